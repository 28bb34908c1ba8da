#pragma once

// A task of the battle pass in the window's task list: its title, description and icon, a bar with the
// progress over the level's requirement, the rewards of the level the next claim grants as small cells,
// and one of three buttons (claim, the gray claim while the progress falls short, the max marker at the
// last level). A claim raises the task's level through the model, flies musical coins into the currency
// bar and pass points onto the reward track, and shows the cells of the new level.
//
// Sections: the reward cell - the row.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/SharedRecords.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/Bars.h"

namespace ui {

// The reward cell

class ESBattlePassTaskRewardItemViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_RewardIcon{this, "E_RewardIcon"};
    ENode<uikit::Text> E_RewardNumber{this, "E_RewardNumber"};
    ENode<uikit::Image> E_Bg{this, "E_Bg"};
};

class ESBattlePassTaskRewardItem final : public UIWidget<ESBattlePassTaskRewardItemViewComponent> {
public:
    /// The reward shown; a copy, so that a reloaded configuration leaves the cell whole.
    config::DocReward data;
};

namespace ESBattlePassTaskRewardItemSystem {
/// The reward's sprite at its native size and its count.
void Refresh(ESBattlePassTaskRewardItem& self);
} // namespace ESBattlePassTaskRewardItemSystem

// The row

class ESBattlePassTaskItemViewComponent final : public UIView {
public:
    ESNode<ESGetBtn> ES_GetBtn{this, "ES_GetBtn"};
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "ES_GrayGetBtn"};
    ESNode<ESMaxBtn> ES_MaxBtn{this, "ES_MaxBtn"};
    ENode<uikit::RectTransform> EG_RewardGroup{this, "EG_RewardGroup"};
    ENode<uikit::Text> E_Title{this, "LeftArea/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "LeftArea/E_Desc"};
    ESNode<ESProgressBar> ES_ProgressBar{this, "LeftArea/ES_ProgressBar"};
    ENode<uikit::Text> E_ProgressText{this, "E_ProgressText"};
    ENode<uikit::Image> E_Icon{this, "LeftArea/E_Icon"};
    ENode<uikit::Image> E_Bg{this, "E_Bg"};
    ENode<uikit::Image> E_TitleBg{this, "LeftArea/E_TitleBg"};
};

class ESBattlePassTaskItem final : public UIWidget<ESBattlePassTaskItemViewComponent> {
public:
    framework::EntityRef<offers::BattlePassTask> data;
    /// The task whose title, description and icon the row shows, and the progress and requirement it shows:
    /// every wallet change refreshes the rows, and a row writes only what changed.
    framework::EntityRef<offers::BattlePassTask> shownTask;
    std::optional<std::pair<float, float>> shownProgress;
    /// The reward cells of the level shown, in arrival order; children of this entity.
    std::vector<framework::EntityRef<ESBattlePassTaskRewardItem>> itemList;
    /// Counts the cell reloads, so that a cell arriving for a level no longer shown goes back at once.
    int32_t cellsVersion = 0;
};

namespace ESBattlePassTaskItemSystem {

/// Makes OnGet the claim button's only listener.
void RegisterUIEvent(ESBattlePassTaskItem& self);
/// Binds a task context, loads the cells of its level, then Refresh; any other context: nothing.
void ShowWindow(ESBattlePassTaskItem& self, framework::Entity* contextData);
/// Gives back the cells shown and loads one per reward of the task's present level.
void LoadRewardItem(ESBattlePassTaskItem& self);
/// Title, description, bar, "progress/requirement", the icon and then the one button of the task's state;
/// the texts and the icon are written only when they changed.
void Refresh(ESBattlePassTaskItem& self);
/// Claims the level through the model; when it was claimed the coins and pass points fly, the row shows the
/// new level's cells and refreshes.
void OnGet(ESBattlePassTaskItem& self);
/// Gives every cell back to the pool.
void Hide(ESBattlePassTaskItem& self);

/// "progress/requirement", each in its shortest form: "3/10", "2.5/10".
[[nodiscard]] std::string ProgressText(float exp, float totalExp);

} // namespace ESBattlePassTaskItemSystem
} // namespace ui
