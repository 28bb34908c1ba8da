#pragma once

// The money the studio earned while the game was away, offered when the player comes back (at start-up and
// whenever the game regains the focus). Closing the window pays the plain amount; its ad button pays the
// amount times the ad multiplier. Once rewarded ads are removed, a money button takes the ad button's
// place and every claim, the close button's included, pays the multiplied amount. The offer itself is the
// model's: it stays pending, and the game's saves keep the absence it pays for, until a claim.

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

/// The money button's own button, which the layout starts hidden: it shows only once rewarded ads are removed.
inline constexpr std::string_view kOfflineMoneyButtonPath = "Panel/ES_MoneyBtnOffline/E_MoneyButton";

class UIOfflineRevenue final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIOfflineRevenue;
    /// The money icons a claim flies into the currency bar.
    static constexpr int32_t kFlyingIcons = 10;
};

class UIOfflineRevenueViewComponent final : public UIView {
public:
    /// The description with the plain amount; the coins fly from it.
    ESNode<ESMoneyText> ES_MoneyText_OfflineRevenue{this, "Panel/MiddleArea/Reward/ES_MoneyText_OfflineRevenue"};
    ESNode<ESAdCurrencyValueBtn> ES_AdCurrencyValueBtnOfflineRevenue{this, "Panel/ES_AdCurrencyValueBtnOfflineRevenue"};
    ESNode<ESMoneyBtn> ES_MoneyBtnOffline{this, "Panel/ES_MoneyBtnOffline"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Image> E_Parkling{this, "Panel/MiddleArea/E_Parkling"};
};

namespace UIOfflineRevenueSystem {

/// The ad claim on the ad button, the money claim on the money button, and on the close button first its
/// own hide, then the close claim.
void RegisterUIEvent(UIOfflineRevenue& self);
/// Binds the close button and fills the window (Refresh); the context is not used.
async::Task<> ShowWindowAsync(UIOfflineRevenue& self, framework::Entity* contextData);
/// Fills the window with the pending offer, for the way it is paid now.
void Refresh(UIOfflineRevenue& self);
/// The multiplied amount for a rewarded ad; an ad not watched to the end leaves the window open.
void OnGetAdReward(UIOfflineRevenue& self);
/// The multiplied amount without an ad (rewarded ads removed).
void OnGet(UIOfflineRevenue& self);
/// The close button's claim: the plain amount, or the multiplied one once rewarded ads are removed.
void OnGetReward(UIOfflineRevenue& self);
/// Money icons from the description into the currency bar.
void FlyParticle(UIOfflineRevenue& self);
void OnClose(UIOfflineRevenue& self);

} // namespace UIOfflineRevenueSystem

class UIOfflineRevenueEventHandler final : public AUIEventHandler<UIOfflineRevenue, UIOfflineRevenueViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    /// The model asks for it when the offer on screen takes in a new absence.
    void OnRefreshWindow(UIWindow& uiWindow) override;
};

} // namespace ui
