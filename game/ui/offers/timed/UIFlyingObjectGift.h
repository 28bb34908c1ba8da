#pragma once

// The pop-up a tapped flying gift opens: the bonus's picture and description, the clock with its duration
// (the timed bonuses), the money it pays (the money bonus), and its claim: the first one free by the get
// button, later ones for a rewarded ad (by the get button again once rewarded ads are removed). The claims,
// the pool and the timers are the model's (FlyingObjectSystem); every way out asks the model for the next
// flight. The pop-up keeps nothing but the bonus it shows, rebound and refreshed at every show.

#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/offers/timed/FlyingObjectPopups.h"

namespace ui {

class UIFlyingObjectGiftViewComponent final : public FlyingObjectPopupView {
public:
    ENode<uikit::Text> E_MoneyText{this, "Panel/MiddleArea/E_UIIfnfo/E_MoneyText"};
};

class UIFlyingObjectGift final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIFlyingObjectGift;
    static constexpr int32_t kFlyingIcons = 10;

    /// The bonus shown; the flying objects' component owns it.
    framework::EntityRef<offers::FlyingObject> data;
};

namespace UIFlyingObjectGiftSystem {

/// The ad button claims for an ad, the get button claims, and the decline button counts one no-thanks and
/// hides the pop-up before OnCloseBtn.
void RegisterUIEvent(UIFlyingObjectGift& self);
/// A flying object becomes `data`, the decline button fades in, and Refresh starts; any other context
/// leaves the pop-up as it was.
async::Task<> ShowWindowAsync(UIFlyingObjectGift& self, framework::Entity* contextData);
/// The buttons, then the picture; once it is loaded the description, the clock and the money preview,
/// which shows what the button on show pays.
async::Task<> Refresh(UIFlyingObjectGift& self);
void OnGet(UIFlyingObjectGift& self);
void OnAd(UIFlyingObjectGift& self);
/// The declined bonus back into the pool, and the next flight asked for; the pop-up is hidden by then.
void OnCloseBtn(UIFlyingObjectGift& self, offers::FlyingObject& declined);
/// Asks for the next flight and hides the pop-up.
void OnClose(UIFlyingObjectGift& self);
/// The plain claim by the bonus's type; a type outside the four throws std::out_of_range before any grant.
void ClaimGetReward(UIFlyingObjectGift& self);
/// The claim after an ad, as ClaimGetReward.
void ClaimAdReward(UIFlyingObjectGift& self);
/// Ten money icons from the ad button's place (shown or not) to the currency bar.
void FlyParticle(UIFlyingObjectGift& self);

} // namespace UIFlyingObjectGiftSystem

class UIFlyingObjectGiftEventHandler final
    : public AUIEventHandler<UIFlyingObjectGift, UIFlyingObjectGiftViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
