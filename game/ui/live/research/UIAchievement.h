#pragma once

// The achievements: the main window's button (shown while the world's achievements are open, a red dot
// while a listed one waits to be claimed, a finger until the first tap) and the window listing the world's
// display list (at most four, claimed ones kept in place) with progress, target and claim. The window shows
// the model as it stood when it opened; a claim redraws its own row only.

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/achievement/Achievement.h"
#include "game/production/world/World.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/LoopVerticalScrollView.h"
#include "game/ui/framework/core/ScrollViewHelper.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/GuideFinger.h"

namespace ui {

// The button

class ESAchievementBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_AchievementButton{this, "E_AchievementButton"};
    ENode<uikit::Image> E_AchievementButtonImage{this, "E_AchievementButton"};
    ENode<uikit::Image> E_RedDot{this, "E_AchievementButton/E_RedDot"};
    ENode<uikit::RectTransform> EG_Guide{this, "E_AchievementButton/EG_Guide"};
};
class ESAchievementBtn final : public UIWidget<ESAchievementBtnViewComponent> {
public:
    GuideFinger beginnerGuideFingerView;
};

namespace ESAchievementBtnSystem {
void RegisterUIEvent(ESAchievementBtn& self);
/// Refresh; the context is not used.
void ShowWindow(ESAchievementBtn& self, framework::Entity* contextData);
void Refresh(ESAchievementBtn& self);
void RefreshGuide(ESAchievementBtn& self);
/// Notes the first tap (the finger goes) and opens the window, not waiting for it.
void OnAchievement(ESAchievementBtn& self);
} // namespace ESAchievementBtnSystem

// The row

class Scroll_ItemAchievementInfo final : public UIScrollItem<Scroll_ItemAchievementInfo> {
public:
    framework::EntityRef<production::Achievement> achievement;

    ENode<uikit::Text> E_RewardText{this, "Bg/E_RewardText"};
    ENode<uikit::Text> E_DescText{this, "Bg/E_DescText"};
    ESNode<ESProgressBar> ES_ProgressBar{this, "Bg/ES_ProgressBar"};
    ENode<uikit::Text> E_NeedValue{this, "Bg/E_NeedValue"};
    ENode<uikit::Image> E_Prize{this, "Bg/E_Prize"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Bg/ES_GetBtn"};
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "Bg/ES_GrayGetBtn"};
};

/// The bar's fill for `total` of `target`: a target of 0 (or less) is met at once and fills the bar.
[[nodiscard]] float AchievementFill(double total, double target);

namespace Scroll_ItemAchievementInfoSystem {
/// OnGet becomes the get button's only listener.
void RegisterUIEvent(Scroll_ItemAchievementInfo& self);
void RefreshInScrollView(Scroll_ItemAchievementInfo& self, int32_t index,
                         const std::vector<framework::EntityRef<production::Achievement>>& list);
/// The claimed mark, the get button or the gray one, by the achievement's state.
void RefreshBtn(Scroll_ItemAchievementInfo& self);
/// Claims; a claim plays the upgrade sound and redraws the buttons, a refusal does nothing.
void OnGet(Scroll_ItemAchievementInfo& self);
} // namespace Scroll_ItemAchievementInfoSystem

// The window

class UIAchievement final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIAchievement;

    std::vector<framework::EntityRef<Scroll_ItemAchievementInfo>> ScrollItemAchievementInfos;
    framework::EntityRef<production::World> world;
};

class UIAchievementViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<LoopVerticalScrollView> E_LoopVerticalScrollView{this, "Panel/E_LoopVerticalScrollView"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIAchievementSystem {
void RegisterUIEvent(UIAchievement& self);
/// Takes the current world, then RefreshItems; the context is not used.
async::Task<> ShowWindowAsync(UIAchievement& self, framework::Entity* contextData);
void RefreshItems(UIAchievement& self);
void RenderCell(UIAchievement& self, int32_t index, scene::SceneObject& cell);
[[nodiscard]] production::AchievementComponent* GetCurrentPage(const UIAchievement& self);
} // namespace UIAchievementSystem

class UIAchievementEventHandler final : public AUIEventHandler<UIAchievement, UIAchievementViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
