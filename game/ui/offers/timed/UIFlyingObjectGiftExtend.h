#pragma once

// The end of a timed bonus: the pop-up that offers one more stretch of it, for a rewarded ad (by the get
// button once rewarded ads are removed), opened when the bonus's countdown runs out unless it was extended
// once already. Declining puts the bonus back into the spawn pool. An end that comes while the pop-up shows
// another bonus waits its turn (ShowOrQueue), so that no bonus is left out of the pool.

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/offers/timed/FlyingObjectPopups.h"

namespace ui {

class UIFlyingObjectGiftExtendViewComponent final : public FlyingObjectPopupView {
public:
    ENode<uikit::Image> E_AddTimeIcon{this, "Panel/MiddleArea/E_AddTimeIcon"};
};

class UIFlyingObjectGiftExtend final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIFlyingObjectGiftExtend;

    /// The bonus offered for extension; the flying objects' component owns it.
    framework::EntityRef<offers::FlyingObject> data;
};

namespace UIFlyingObjectGiftExtendSystem {

void RegisterUIEvent(UIFlyingObjectGiftExtend& self);
/// A flying object becomes `data`, the decline button fades in, and Refresh starts; any other context
/// leaves the pop-up as it was.
async::Task<> ShowWindowAsync(UIFlyingObjectGiftExtend& self, framework::Entity* contextData);
/// The ad button while rewarded ads are on, else the get button; the picture, then the extension's
/// description and duration.
async::Task<> Refresh(UIFlyingObjectGiftExtend& self);
/// The extension for an ad, counted in analytics, then OnClose.
void OnAd(UIFlyingObjectGiftExtend& self);
/// The extension without an ad, then OnClose.
void OnGet(UIFlyingObjectGiftExtend& self);
/// The declined bonus back into the pool, and the next flight asked for; the pop-up is hidden by then.
void OnCloseBtn(UIFlyingObjectGiftExtend& self, offers::FlyingObject& declined);
/// Asks for the next flight and hides the pop-up.
void OnClose(UIFlyingObjectGiftExtend& self);

} // namespace UIFlyingObjectGiftExtendSystem

class UIFlyingObjectGiftExtendEventHandler final
    : public AUIEventHandler<UIFlyingObjectGiftExtend, UIFlyingObjectGiftExtendViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// A timed bonus ended: the extension pop-up offers it unless it was extended once.
class FlyingObjectActionStopEventUICheckShow final : public framework::AEvent<offers::FlyingObjectActionStopEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::FlyingObjectActionStopEvent a) override;
};

} // namespace ui
