/*
 * Offers a longer run of a special ad's boost when that boost stops. The stop event lets through
 * an ad that was not extended yet and passes it to ShowOrQueue; the show then binds it to `data`
 * and starts Refresh. The two claims go to the model's extension calls, and a decline starts the
 * cool-down instead. Several ads can wait for this one pop-up, so `data` may change during a
 * picture load or a decline, and Refresh and OnCloseBtn check for that.
 */
#include "game/ui/offers/timed/UISpecialAdExtend.h"

#include <stdexcept>

#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {
namespace {

inline constexpr std::string_view kAdCaptionKey = "续时界面/广告按钮";
// The special-ad window's duration text serves the extension too.
inline constexpr std::string_view kDurationKey = "特殊广告界面/时间";

UISpecialAdExtendViewComponent& ViewOf(const UISpecialAdExtend& self) {
    return *self.GetComponent<UISpecialAdExtendViewComponent>();
}

// Needs an ad bound by an earlier show and still alive; otherwise it throws, and the handler that
// asked makes no call on the model.
offers::SpecialAd& Shown(const UISpecialAdExtend& self) {
    offers::SpecialAd* ad = self.data.Get();
    if (!ad) throw std::logic_error("UISpecialAdExtend: no special ad is shown");
    return *ad;
}

} // namespace

void UISpecialAdExtendSystem::RegisterUIEvent(UISpecialAdExtend& self) {
    UISpecialAdExtendViewComponent& view = ViewOf(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    TimedOffer::RegisterDecline(self, view.ES_NoThanksBtn(), &OnCloseBtn);
}

async::Task<> UISpecialAdExtendSystem::ShowWindowAsync(UISpecialAdExtend& self, framework::Entity* contextData) {
    offers::SpecialAd* ad = ContextAs<offers::SpecialAd>(contextData);
    if (!ad) co_return;
    // Set before the decline button is bound and Refresh starts, since Refresh reads the ad back
    // from here.
    self.data = *ad;
    TimedOffer::BindDecline(ViewOf(self).ES_NoThanksBtn(), self);
    Refresh(self).Forget();
}

async::Task<> UISpecialAdExtendSystem::Refresh(UISpecialAdExtend& self) {
    const offers::SpecialAd& ad = Shown(self);
    UISpecialAdExtendViewComponent& view = ViewOf(self);
    ESAdBtn* adBtn = view.ES_AdBtn();
    if (adBtn) RichTextHelper::SetTextL10N(adBtn->View()->E_AdText(), kAdCaptionKey);
    // An extension has no free use: the ad button unless rewarded ads are removed.
    TimedOffer::ShowClaimButton(adBtn, view.ES_GetBtn(), offers::IsRewardAdEnable(ad));
    // The same test as in the special-ad window decides whether the button reacts; it does not
    // affect which button is visible.
    TimedOffer::SetAdInteractable(adBtn, offers::SpecialAdSystem::CanClaimAdReward(ad));
    const config::DocSpecialAd& row = ad.DocData();
    if (!row.Title.empty()) RichTextHelper::SetTextL10N(view.E_Title(), row.Title);
    // The title is shared with the special-ad window, but the description has its own key in the
    // row. An empty key leaves the label unchanged.
    if (!row.UIExtendDesc.empty()) RichTextHelper::SetTextL10N(view.E_Desc(), row.UIExtendDesc);

    const framework::EntityRef<UISpecialAdExtend> window(self);
    const framework::EntityRef<offers::SpecialAd> shown = self.data;
    std::shared_ptr<const assets::Sprite> picture = co_await TimedOffer::LoadPicture(self, row.SpritePath);
    UISpecialAdExtend* live = window.Get();
    // Drops a late result when the pop-up or the ad is gone, or when a queued ad has taken over:
    // A's picture and duration must not land on B. The null test on `shown` keeps two empty
    // references from counting as a match.
    if (!live || !shown || live->data.Get() != shown.Get()) co_return;
    UISpecialAdExtendViewComponent& loaded = ViewOf(*live);
    if (uikit::Image* image = loaded.E_BigImage()) image->SetSprite(std::move(picture));
    // Uses the extension's duration, which the model gives separately from that of a normal claim.
    RichTextHelper::SetTextL10N(
        loaded.E_Text(), kDurationKey,
        TimedOffer::DurationText(offers::SpecialAdSystem::GetActionExtendDuration(*shown.Get())));
}

void UISpecialAdExtendSystem::OnAd(UISpecialAdExtend& self) {
    // Closing is left to the grant callback, so the offer stays up if the ad is not granted.
    static_cast<void>(offers::SpecialAdSystem::ClaimExtendWithAd(Shown(self), TimedOffer::CloseWhenGranted(self)));
}

void UISpecialAdExtendSystem::OnGet(UISpecialAdExtend& self) {
    // No branch on a free first use as in the special-ad window: the get button has a single
    // meaning here.
    offers::SpecialAdSystem::ClaimExtendReward(Shown(self));
    OnClose(self);
}

void UISpecialAdExtendSystem::OnCloseBtn(UISpecialAdExtend& self, offers::SpecialAd& declined) {
    // Comes before the check below, so the declined ad cools down whatever the pop-up shows by
    // now.
    offers::SpecialAdSystem::StartReappear(declined);
    // The decline's hide may have brought up the next ad waiting for the pop-up: that one stays.
    if (self.data.Get() == &declined) OnClose(self);
}

void UISpecialAdExtendSystem::OnClose(UISpecialAdExtend& self) {
    TimedOffer::HideWindow(self, UISpecialAdExtend::kWindowId);
}

void UISpecialAdExtendEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UISpecialAdExtend* window = uiWindow.GetComponent<UISpecialAdExtend>())
        UISpecialAdExtendSystem::RegisterUIEvent(*window);
}

async::Task<> UISpecialAdExtendEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UISpecialAdExtend* window = uiWindow.GetComponent<UISpecialAdExtend>())
        co_await UISpecialAdExtendSystem::ShowWindowAsync(*window, contextData);
}

async::Task<> SpecialAdActionStopEventUICheckShow::Run(framework::EntityScene& scene,
                                                       offers::SpecialAdActionStopEvent a) {
    offers::SpecialAd* ad = a.data.Get();
    UIComponent* windows = scene.GetComponent<UIComponent>();
    // An ad whose flag is already true gets no second offer when its boost stops again.
    // ShowOrQueue is used because another ad may be occupying the pop-up, and showing directly
    // would leave this one without its offer.
    if (ad && windows && !ad->alreadyExtendTime) ShowOrQueue(*windows, UISpecialAdExtend::kWindowId, ad);
    co_return;
}

} // namespace ui
