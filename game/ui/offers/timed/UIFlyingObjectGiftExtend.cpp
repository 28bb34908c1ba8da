/*
 * Offers one more stretch of a timed bonus when its countdown ends. The stop event's handler opens
 * or queues the pop-up, the show stores the bonus in `data`, and Refresh fills the widgets around
 * a picture load. Both claim buttons lead to the same grant, Extend, followed by OnClose; they
 * differ in that the ad button waits for the ad to pay and sends an analytics event. A decline
 * returns the bonus to the pool and then asks for the next flight. `data` must be set before
 * Refresh or a claim runs.
 */
#include "game/ui/offers/timed/UIFlyingObjectGiftExtend.h"

#include <stdexcept>
#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "game/ui/offers/timed/FlyingObjectPopups.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {
namespace {

UIFlyingObjectGiftExtendViewComponent& ViewOf(const UIFlyingObjectGiftExtend& self) {
    return *self.GetComponent<UIFlyingObjectGiftExtendViewComponent>();
}

// Refresh and the claims can't go on without a bonus, so an empty or dead reference throws.
// OnClose checks `data` itself and lets an empty one pass.
offers::FlyingObject& Shown(const UIFlyingObjectGiftExtend& self) {
    offers::FlyingObject* bonus = self.data.Get();
    if (!bonus) throw std::logic_error("UIFlyingObjectGiftExtend: no flying object is shown");
    return *bonus;
}

// The one grant behind both buttons: OnGet calls it at once, OnAd passes it on to run after the
// ad. Its signature is the one AdClaim::grant takes, with the bonus looked up at the time of the
// grant.
void Extend(UIFlyingObjectGiftExtend& self) {
    offers::FlyingObjectSystem::ClaimExtendAdReward(Shown(self));
}

} // namespace

void UIFlyingObjectGiftExtendSystem::RegisterUIEvent(UIFlyingObjectGiftExtend& self) {
    UIFlyingObjectGiftExtendViewComponent& view = ViewOf(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    // OnCloseBtn gets the bonus that was shown at the tap, since hiding the window may already
    // have brought up the next one in the queue.
    TimedOffer::RegisterDecline(self, view.ES_NothanksBtn(), &OnCloseBtn);
}

async::Task<> UIFlyingObjectGiftExtendSystem::ShowWindowAsync(UIFlyingObjectGiftExtend& self,
                                                              framework::Entity* contextData) {
    offers::FlyingObject* bonus = ContextAs<offers::FlyingObject>(contextData);
    if (!bonus) co_return;
    // A later show of the same window overwrites this reference. That is how a picture load or an
    // ad still under way for the earlier bonus notices that its offer is no longer shown.
    self.data = *bonus;
    TimedOffer::BindDecline(ViewOf(self).ES_NothanksBtn(), self);
    // Started and left to run, so the pop-up appears without waiting for its picture.
    Refresh(self).Forget();
}

async::Task<> UIFlyingObjectGiftExtendSystem::Refresh(UIFlyingObjectGiftExtend& self) {
    const offers::FlyingObject& bonus = Shown(self);
    UIFlyingObjectGiftExtendViewComponent& view = ViewOf(self);
    // An extension has no free use: the ad button unless rewarded ads are removed.
    TimedOffer::ShowClaimButton(view.ES_AdBtn(), view.ES_GetBtn(), offers::IsRewardAdEnable(bonus));

    // These references outlast the wait, while `self` and `bonus` might not. If bonus A's picture
    // arrives when the window already shows bonus B, the check below drops it, and B's own Refresh
    // fills the widgets.
    const framework::EntityRef<UIFlyingObjectGiftExtend> window(self);
    const framework::EntityRef<offers::FlyingObject> shown = self.data;
    std::shared_ptr<const assets::Sprite> picture = co_await FlyingObjectPopups::LoadPicture(self, bonus);
    UIFlyingObjectGiftExtend* live = window.Get();
    if (!live || !shown || live->data.Get() != shown.Get()) co_return;
    // The view is fetched again from the live window, as the one found before the wait may be gone
    // with it.
    UIFlyingObjectGiftExtendViewComponent& loaded = ViewOf(*live);
    if (uikit::Image* image = loaded.E_BigImage()) image->SetSprite(std::move(picture));
    RichTextHelper::SetTextL10N(loaded.E_Desc(), shown->DocData().UIExtendDesc);
    RichTextHelper::SetTextL10N(
        FlyingObjectPopups::ClockText(loaded), FlyingObjectPopups::kDurationKey,
        TimeFormat::SixWithUnit(offers::FlyingObjectSystem::GetActionExtendDuration(*shown.Get())));
}

void UIFlyingObjectGiftExtendSystem::OnAd(UIFlyingObjectGiftExtend& self) {
    // Throws before an ad is asked for when no bonus is shown. The placement is the extension's
    // own, apart from the one used for the bonus's first run.
    const offers::FlyingObject& bonus = Shown(self);
    TimedOffer::ClaimWithAd(self, bonus.adRewardExtendEvent,
                            TimedOffer::AdClaim<UIFlyingObjectGiftExtend>{
                                .grant = &Extend,
                                .analyticsEvent = std::string(
                                    economy::LoadedTables().Get<config::TbDesignEventConfig>()->FlyingObjectExtendAd),
                                .analyticsValue = static_cast<int32_t>(bonus.Type()),
                                .then = &OnClose});
}

void UIFlyingObjectGiftExtendSystem::OnGet(UIFlyingObjectGiftExtend& self) {
    // Extend reads the shown bonus, so it must run before OnClose hides the window.
    Extend(self);
    OnClose(self);
}

void UIFlyingObjectGiftExtendSystem::OnCloseBtn(UIFlyingObjectGiftExtend& self, offers::FlyingObject& declined) {
    // First the pool, then Close, which asks for the next flight; both work on the declined bonus
    // even if the window has moved on to another.
    FlyingObjectPopups::BackToPool(declined);
    FlyingObjectPopups::Close(self, declined, UIFlyingObjectGiftExtend::kWindowId);
}

void UIFlyingObjectGiftExtendSystem::OnClose(UIFlyingObjectGiftExtend& self) {
    if (offers::FlyingObject* bonus = self.data.Get())
        FlyingObjectPopups::Close(self, *bonus, UIFlyingObjectGiftExtend::kWindowId);
}

void UIFlyingObjectGiftExtendEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIFlyingObjectGiftExtend* window = uiWindow.GetComponent<UIFlyingObjectGiftExtend>())
        UIFlyingObjectGiftExtendSystem::RegisterUIEvent(*window);
}

async::Task<> UIFlyingObjectGiftExtendEventHandler::OnShowWindowAsync(UIWindow& uiWindow,
                                                                      framework::Entity* contextData) {
    if (UIFlyingObjectGiftExtend* window = uiWindow.GetComponent<UIFlyingObjectGiftExtend>())
        co_await UIFlyingObjectGiftExtendSystem::ShowWindowAsync(*window, contextData);
}

async::Task<> FlyingObjectActionStopEventUICheckShow::Run(framework::EntityScene& scene,
                                                          offers::FlyingObjectActionStopEvent a) {
    // The event carries a reference, so the bonus may be gone by now; then nothing opens.
    offers::FlyingObject* bonus = a.data.Get();
    UIComponent* windows = scene.GetComponent<UIComponent>();
    // A bonus that ends for the first time has the flag false and gets the pop-up; one that ends
    // after its extension has it true and is not offered another. ShowOrQueue takes the window's
    // id and the bonus as context, which comes back as `contextData` in ShowWindowAsync.
    if (bonus && windows && !bonus->alreadyExtendTime)
        ShowOrQueue(*windows, UIFlyingObjectGiftExtend::kWindowId, bonus);
    co_return;
}

} // namespace ui
