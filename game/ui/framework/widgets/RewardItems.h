#pragma once

// The reward cells and the records they show. A record is a child of the entity its factory is given and
// lives as long as that entity (or until the one who made it disposes it). A cell is an entity its holder
// adds under itself; its Set fetches the cell's pooled node under the given parent and fills it, and
// disposing the cell hands the node back to the pool, also when the cell goes while its node is still on
// the way.
//
// Sections: records - cells.

#include <cstdint>
#include <span>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/SharedRecords.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

// Records

class ESRewardItemImportData final : public framework::Entity {
public:
    std::string ImagePath;
    int32_t Value = 0;
};

class ESRewardItem1ImportData final : public framework::Entity {
public:
    std::string ImagePath;
    int32_t Value = 0;
    /// The cell shows twice the amount.
    bool IsDouble = false;
};

class UIRewardImportData final : public framework::Entity {
public:
    std::string MainImage;
    std::string Desc;
    bool IsDouble = false;
    /// The rows of the set itself, not a copy: the configuration outlives every record.
    std::span<const config::DocReward> RewardList;
};

class UIRandomRewardImportData final : public framework::Entity {
public:
    std::string MainImage;
    int32_t Count = 0;
};

namespace ESRewardItemImportDataFactory {
ESRewardItemImportData& New(framework::Entity& parent, const config::DocReward& docReward);
}
namespace ESRewardItem1ImportDataFactory {
ESRewardItem1ImportData& New(framework::Entity& parent, const config::DocReward& docReward, bool isDouble);
}
namespace UIRewardImportDataFactory {
UIRewardImportData& New(framework::Entity& parent, const config::DocRewardSet& docRewardSet, bool isDouble);
}
namespace UIRandomRewardImportDataFactory {
UIRandomRewardImportData& New(framework::Entity& parent, std::string image, int32_t v);
}

// Cells

class ESRewardItemViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_ExtraRewardBg{this, "E_ExtraRewardBg"};
    ENode<uikit::Image> E_Icon{this, "E_Icon"};
    ENode<uikit::Text> E_Count{this, "E_Count"};
};

class ESRewardItem final : public UIWidget<ESRewardItemViewComponent> {
public:
    framework::EntityRef<ESRewardItemImportData> data;
    /// The pooled node the cell shows; null until it arrives.
    scene::ObjectRef itemObj;
};

class ESRewardItem1ViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_ExtraRewardBg{this, "E_ExtraRewardBg"};
    ENode<uikit::Image> E_Icon{this, "E_Icon"};
    ENode<uikit::Text> E_RewardText{this, "E_RewardText"};
};

class ESRewardItem1 final : public UIWidget<ESRewardItem1ViewComponent> {
public:
    framework::EntityRef<ESRewardItem1ImportData> data;
    scene::ObjectRef itemObj;
};

namespace ESRewardItemSystem {
/// Fetches the cell's node under `parentTransform` and shows the record's icon and "x" and its amount.
async::Task<> Set(ESRewardItem& self, scene::SceneObject* parentTransform, ESRewardItemImportData& importData);
} // namespace ESRewardItemSystem

namespace ESRewardItem1System {
/// As ESRewardItemSystem::Set, with twice the amount for a doubled record.
async::Task<> Set(ESRewardItem1& self, scene::SceneObject* parentTransform, ESRewardItem1ImportData& importData);
/// The same from a random gift's record, which the cell does not keep.
async::Task<> Load(ESRewardItem1& self, scene::SceneObject* parentTransform, const UIRandomRewardImportData& data);
} // namespace ESRewardItem1System

/// "x" and the amount's short number, as a cell writes it.
[[nodiscard]] std::string RewardCountText(double amount);

} // namespace ui
