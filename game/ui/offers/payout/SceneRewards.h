#pragma once

// The rewards the offers place in a world's scene. Each stands in the scenery with a small button on its
// world-space canvas, bound through the scene's world-space panels; a press takes the pickup out of the
// scene and opens its window, where the player claims it: the world's first reward of each currency for
// free, later ones multiplied after a rewarded ad, or plainly by declining the ad (plainly as well while
// rewarded ads are removed). Every claim pays, flies five icons of the currency and hands the reward back
// to the model, which places the next one; the window has no other way out.
//
// Sections: the scene button - the window.

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/GuideFinger.h"
#include "game/ui/offers/payout/PayoutSupport.h"

namespace ui {

// -- The scene button ---------------------------------------------------------------------------------------

class ESRewardInEnvironmentBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_Button{this, "E_Button"};
    ENode<uikit::Image> E_ButtonImage{this, "E_Button"};
    ENode<uikit::RectTransform> EG_Guide{this, "EG_Guide"};
    ENode<uikit::Image> E_Icon{this, "E_Button/E_Icon"};
};

/// A child of the pickup's scene view: it goes with the view.
class ESRewardInEnvironmentBtn final : public UIWidget<ESRewardInEnvironmentBtnViewComponent> {
public:
    framework::EntityRef<offers::RewardInEnvironment> data;
    GuideFinger beginnerGuideFingerView;
};

namespace ESRewardInEnvironmentBtnSystem {

void RegisterUIEvent(ESRewardInEnvironmentBtn& self);
/// A placed reward becomes `data` and the finger is refreshed; any other context is ignored.
void ShowWindow(ESRewardInEnvironmentBtn& self, framework::Entity* contextData);
/// The finger until the first press of any scene reward button, for the whole game.
void RefreshGuide(ESRewardInEnvironmentBtn& self);
/// Opens the reward's window; once the window shows the reward, the pickup leaves the scene (this button
/// with it). A press while the window shows another reward does nothing, and the pickup stays.
void OnBtn(ESRewardInEnvironmentBtn& self);

} // namespace ESRewardInEnvironmentBtnSystem

// -- The window ---------------------------------------------------------------------------------------------

class UIRewardInEnvironmentViewComponent final : public PayoutWindowView {
public:
    ESNode<ESAdCurrencyValueBtn> ES_AdCurrencyValueBtn{this, "Panel/ES_AdCurrencyValueBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESNoThanksBtn> ES_NoThanksBtn{this, "Panel/ES_NoThanksBtn"};
    /// The plain value; the icons fly from it.
    ESNode<ESMoneyText> ES_MoneyText{this, "Panel/ES_MoneyText"};
};

class UIRewardInEnvironment final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIRewardInEnvironment;
    static constexpr int32_t kFlyingIcons = 5;
    static constexpr std::string_view kAdCaptionKey = "环境奖励界面/广告按钮";

    /// The reward being claimed; the model owns it until the claim hands it back.
    framework::EntityRef<offers::RewardInEnvironment> data;
};

namespace UIRewardInEnvironmentSystem {

/// The ad claim, the get button's plain claim, and the decline (one no-thanks counted, the window hidden,
/// then the plain claim).
void RegisterUIEvent(UIRewardInEnvironment& self);
/// A placed reward becomes `data`, the decline button fades in, and Refresh starts; any other context binds
/// and draws nothing.
async::Task<> ShowWindowAsync(UIRewardInEnvironment& self, framework::Entity* contextData);
/// The values, the picture, the title and description, and the offers: the free claim alone for the
/// world's first reward of the currency, else the ad claim and the decline while rewarded ads are on, else
/// the get button and the decline.
async::Task<> Refresh(UIRewardInEnvironment& self);
/// The rewarded-ad placement of the reward's currency; empty for another type.
[[nodiscard]] std::string_view GetAdEventName(const UIRewardInEnvironment& self);
/// The plain claim: the first-claim flag, the plain value (computed now), the icons, the reward handed back,
/// the window hidden. A reward of another type pays nothing and is handed back.
void OnGet(UIRewardInEnvironment& self);
/// The ad claim: after the ad the value times the multiplier, then as OnGet without the first-claim flag.
void OnAd(UIRewardInEnvironment& self);
void Close(UIRewardInEnvironment& self);

} // namespace UIRewardInEnvironmentSystem

class UIRewardInEnvironmentEventHandler final
    : public AUIEventHandler<UIRewardInEnvironment, UIRewardInEnvironmentViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
