#pragma once

// A world's research tree: one page of items, each bought once with money, with gems or after a rewarded
// advertisement, and a bonus of its world until the world is reset. Most item types add their value to an
// income formula (prices, speeds, the rare-note chance, the audience); two unlock the world's conductor and
// its live stream, whose owners react to ResearchUpgradeEvent. The research window lists the four cheapest
// unbought items of the page. The operations are in ResearchSystem.h.
//
// Sections: events; ResearchItem; ResearchPage; ResearchComponent; lifecycle systems; save layouts.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/config/ResearchConfig.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"
#include "game/production/world/IncomeCache.h"

namespace production {

class ResearchItem;

// -- Events -----------------------------------------------------------------------------------------------

/// The research feature switched on.
struct ResearchFeatureActivateEvent {};

/// An item was bought; `data` is the item.
struct ResearchUpgradeEvent {
    framework::EntityRef<ResearchItem> data;
};

// -- ResearchItem ---------------------------------------------------------------------------------------------

/// One item of a page; its WrapLevelComponent is at level 1 while unbought and at 2 once bought.
class ResearchItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 4002;
    static constexpr int32_t kMaxLevel = 2;

    int32_t configId = 0; // the TbResearchItem row

    /// The item's row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocResearchItem& DocData() const;
};

// -- ResearchPage ---------------------------------------------------------------------------------------------

class ResearchPage final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 4003;
    /// Items the research window lists at most.
    static constexpr size_t kUpgradeListSize = 4;

    int32_t configId = 0; // the TbResearchPage row

    // Not saved: rebuilt from the children after a load.
    std::vector<framework::EntityRef<ResearchItem>> childList;          // by the row's Cost after every rebuild
    std::vector<framework::EntityRef<ResearchItem>> childToUpgradeList; // the display list

    [[nodiscard]] const config::DocResearchPage& DocData() const;
};

// -- ResearchComponent ----------------------------------------------------------------------------------------

/// A component of its World.
class ResearchComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 4001;

    int32_t configId = 0; // the TbResearch row
    // Children, bound again after a load.
    framework::EntityRef<economy::WrapFeatureComponent> featureComponent;          // ResearchFeatureId
    framework::EntityRef<economy::WrapFeatureComponent> addOptionFeatureComponent; // ResearchAddOptionFeatureId
    // Not saved: the pages by their ResearchPageType, and the bonus of the bought items.
    framework::OrderedMap<int32_t, framework::EntityRef<ResearchPage>> researchPageDict;
    WorldBonusSums bonusSums;

    [[nodiscard]] const config::DocResearch& DocData() const;
};

// -- Lifecycle --------------------------------------------------------------------------------------------------

/// Created with its TbResearch row id: the first page, then the research switch and the add-option switch.
class ResearchComponentAwakeSystem final : public framework::AwakeSystem<ResearchComponent, int32_t> {
protected:
    void Awake(ResearchComponent& self, const int32_t& configId) override;
};

/// Files the restored pages by type and binds the two switches to their children.
class ResearchComponentDeserializeSystem final : public framework::DeserializeSystem<ResearchComponent> {
protected:
    void Deserialize(ResearchComponent& self) override;
};

/// Created with its TbResearchPage row id: one item per id from ItemStartId to ItemEndId.
class ResearchPageAwakeSystem final : public framework::AwakeSystem<ResearchPage, int32_t> {
protected:
    void Awake(ResearchPage& self, const int32_t& configId) override;
};

/// Lists the restored items again and rebuilds the display list.
class ResearchPageDeserializeSystem final : public framework::DeserializeSystem<ResearchPage> {
protected:
    void Deserialize(ResearchPage& self) override;
};

/// Created with its TbResearchItem row id, unbought.
class ResearchItemAwakeSystem final : public framework::AwakeSystem<ResearchItem, int32_t> {
protected:
    void Awake(ResearchItem& self, const int32_t& configId) override;
};

/// Sets the level's maximum again, which is not saved.
class ResearchItemDeserializeSystem final : public framework::DeserializeSystem<ResearchItem> {
protected:
    void Deserialize(ResearchItem& self) override;
};

} // namespace production

// -- Save layouts -------------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<production::ResearchComponent> {
    using R = production::ResearchComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               &R::configId,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               economy::SavedChildRef<&R::featureComponent>{},
                                               economy::SavedChildRef<&R::addOptionFeatureComponent>{}};
};

template <> struct framework::SaveLayout<production::ResearchPage> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &production::ResearchPage::configId,
                                               EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::ResearchItem> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &production::ResearchItem::configId,
                                               EntityMember::childrenDB, EntityMember::Id};
};
