#pragma once

// The like rewards window, opened from the like panel: the panel again at its top (without its click), then
// one row per level of the chain in chain order with the likes a minute it adds, its reward and a claim
// button, scrolled to the first level whose reward waits. A claim succeeds once, for an unlocked level: the
// reward is granted in the level's currency, its icons fly to the currency bar and the row shows it taken.
// The rows are made at every show and go at every hide.

#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/live/LiveLikes.h"

namespace ui {

// One row

class ESLiveLikeItemViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_RewardBtn{this, "EG_Prise/E_RewardBtn"};
    ENode<uikit::Image> E_Tick{this, "EG_Prise/E_RewardBtn/E_Tick"};
    ENode<uikit::Image> E_Finish{this, "E_Finish"};
    ENode<uikit::Text> E_Level{this, "LevelBg/E_Level"};
    ENode<uikit::Text> E_AddNum{this, "EG_Info/E_AddNum"};
    ENode<uikit::Text> E_PriseNum{this, "EG_Prise/E_RewardBtn/E_PriseNum"};
    ENode<uikit::Image> E_RedDot{this, "EG_Prise/E_RewardBtn/E_RedDot"};
    ENode<uikit::Image> E_PriseIcon{this, "EG_Prise/E_RewardBtn/E_PriseIcon"};
};

class ESLiveLikeItem final : public UIWidget<ESLiveLikeItemViewComponent> {
public:
    framework::EntityRef<production::LiveLike> data;
};

namespace ESLiveLikeItemSystem {
void RegisterUIEvent(ESLiveLikeItem& self);
/// A like level context becomes `data`, then Refresh; any other context is ignored.
void ShowWindow(ESLiveLikeItem& self, framework::Entity* contextData);
/// The tick and the finish mark once claimed; the red dot while unlocked and unclaimed.
void Refresh(ESLiveLikeItem& self);
/// Claims the level's reward once: the icons of its currency fly, the reward is granted and the row redrawn.
/// A refused claim does nothing.
void GetReward(ESLiveLikeItem& self);
} // namespace ESLiveLikeItemSystem

// The window

class UILiveLikes final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UILiveLikes;

    framework::EntityRef<production::LiveLikeComponent> data;
    std::vector<framework::EntityRef<ESLiveLikeItem>> items;
    tween::Tween scrollTween;
};

class UILiveLikesViewComponent final : public UIView {
public:
    ESNode<ESLiveLike> ES_LiveLike{this, "Panel/ES_LiveLike"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::ScrollRect> E_ScrollView{this, "Panel/E_ScrollView"};
    ENode<uikit::Image> E_Content{this, "Panel/E_ScrollView/Viewport/E_Content"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UILiveLikesSystem {
void RegisterUIEvent(UILiveLikes& self);
/// A like chain context becomes `data`: the top panel, every level's row, then the scroll to the first
/// unclaimed level. Any other context shows no rows.
async::Task<> ShowWindowAsync(UILiveLikes& self, framework::Entity* contextData);
/// The top panel.
void Refresh(UILiveLikes& self);
/// To (n − i) / n over 0.3 s for the first unclaimed row i of n; no scroll when every reward is taken.
void ScrollToPosition(UILiveLikes& self);
/// The rows go with their objects, so that the next show builds them anew.
void HideWindow(UILiveLikes& self);
void OnClose(UILiveLikes& self);
} // namespace UILiveLikesSystem

class UILiveLikesEventHandler final : public AUIEventHandler<UILiveLikes, UILiveLikesViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

/// A taken reward redraws the window's top panel, while the window is loaded.
class LiveLikeGetRewardEventUILiveLikesRefresh final : public framework::AEvent<production::LiveLikeGetRewardEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveLikeGetRewardEvent a) override;
};

} // namespace ui
