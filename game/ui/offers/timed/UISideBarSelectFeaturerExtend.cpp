/*
 * Offers a longer run of a side-bar feature when it stops. The stop event's handler shows or
 * queues the pop-up with the feature as context, the show stores it in `data`, and Refresh writes
 * the texts and buttons before it waits for the picture. The get button claims and hides the
 * window itself, while the ad button leaves the ad to the model and gives it a completion that
 * hides the window after the grant. A decline makes the model start a new feature. `data` must be
 * set before Refresh or a claim.
 */
#include "game/ui/offers/timed/UISideBarSelectFeaturerExtend.h"

#include <memory>
#include <stdexcept>
#include <utility>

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
// The offer window's duration text serves the extension too.
inline constexpr std::string_view kDurationKey = "疯狂制作界面/时间";

UISideBarSelectFeaturerExtendViewComponent& ViewOf(const UISideBarSelectFeaturerExtend& self) {
    return *self.GetComponent<UISideBarSelectFeaturerExtendViewComponent>();
}

// Guards Refresh and both claims: with no feature shown, or one already destroyed, they throw here
// before touching the model.
offers::SideBarSelectiveFeature& Shown(const UISideBarSelectFeaturerExtend& self) {
    offers::SideBarSelectiveFeature* feature = self.data.Get();
    if (!feature) throw std::logic_error("UISideBarSelectFeaturerExtend: no selective feature is shown");
    return *feature;
}

} // namespace

void UISideBarSelectFeaturerExtendSystem::RegisterUIEvent(UISideBarSelectFeaturerExtend& self) {
    UISideBarSelectFeaturerExtendViewComponent& view = ViewOf(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnGetAdReward));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    // The handler receives the feature shown at the tap, because the button's own close runs first
    // and may change `data`.
    TimedOffer::RegisterDecline(self, view.ES_NothanksBtn(), &OnNoThanks);
}

async::Task<> UISideBarSelectFeaturerExtendSystem::ShowWindowAsync(UISideBarSelectFeaturerExtend& self,
                                                                   framework::Entity* contextData) {
    offers::SideBarSelectiveFeature* feature = ContextAs<offers::SideBarSelectiveFeature>(contextData);
    // A context that isn't a selective feature leaves the window with its former `data` and texts.
    if (!feature) co_return;
    // Must come before Refresh, which reads the feature through Shown.
    self.data = *feature;
    TimedOffer::BindDecline(ViewOf(self).ES_NothanksBtn(), self);
    Refresh(self).Forget();
}

async::Task<> UISideBarSelectFeaturerExtendSystem::Refresh(UISideBarSelectFeaturerExtend& self) {
    const offers::SideBarSelectiveFeature& feature = Shown(self);
    UISideBarSelectFeaturerExtendViewComponent& view = ViewOf(self);
    // The texts and buttons are written before the wait, so they show at once and need no check
    // that the window is still there.
    RichTextHelper::SetTextL10N(
        view.E_Text(), kDurationKey,
        TimedOffer::DurationText(offers::SideBarSelectiveFeatureSystem::GetActionExtendDuration(feature)));
    const config::DocSideBarSelectiveFeature& row = feature.DocData();
    // An empty title or description in the row keeps the text the widget already has, rather than
    // blanking it.
    if (!row.UITitle.empty()) RichTextHelper::SetTextL10N(view.E_Title(), row.UITitle);
    if (!row.UIExtendDesc.empty()) RichTextHelper::SetTextL10N(view.E_Desc(), row.UIExtendDesc);
    ESAdBtn* adBtn = view.ES_AdBtn();
    if (adBtn) RichTextHelper::SetTextL10N(adBtn->View()->E_AdText(), kAdCaptionKey);
    // An extension has no free use: the ad button unless rewarded ads are removed.
    TimedOffer::ShowClaimButton(adBtn, view.ES_GetBtn(), offers::IsRewardAdEnable(feature));

    // The window may be destroyed while the picture loads. After the wait it is reached only
    // through this reference, and its view is looked up afresh.
    const framework::EntityRef<UISideBarSelectFeaturerExtend> window(self);
    std::shared_ptr<const assets::Sprite> picture = co_await TimedOffer::LoadPicture(self, row.SpritePath);
    if (UISideBarSelectFeaturerExtend* live = window.Get())
        if (uikit::Image* image = ViewOf(*live).E_BigImage()) image->SetSprite(std::move(picture));
}

void UISideBarSelectFeaturerExtendSystem::OnGet(UISideBarSelectFeaturerExtend& self) {
    // The claim runs while the window still shows this feature. Hiding comes second because it may
    // bring up the next feature in the queue, and the claim would then extend that one.
    static_cast<void>(offers::SideBarSelectiveFeatureSystem::ClaimExtendAdReward(Shown(self)));
    OnClose(self);
}

void UISideBarSelectFeaturerExtendSystem::OnGetAdReward(UISideBarSelectFeaturerExtend& self) {
    // Nothing is hidden here: the model runs the completion once the claim is granted. The
    // completion remembers the window and its feature as they are now, so if feature A is granted
    // when the window already shows B, B stays open. A claim that is not granted leaves the pop-up
    // as it is.
    static_cast<void>(
        offers::SideBarSelectiveFeatureSystem::ClaimExtendWithAd(Shown(self), TimedOffer::CloseWhenGranted(self)));
}

void UISideBarSelectFeaturerExtendSystem::OnNoThanks(UISideBarSelectFeaturerExtend& self,
                                                     offers::SideBarSelectiveFeature& declined) {
    // Acts on the feature that was declined, not on `data`, which the hide before this call may
    // have changed.
    offers::SideBarSelectiveFeatureSystem::StartNewOne(declined);
    // The decline's hide may have brought up the other feature waiting for the pop-up: that one stays.
    if (self.data.Get() == &declined) OnClose(self);
}

void UISideBarSelectFeaturerExtendSystem::OnClose(UISideBarSelectFeaturerExtend& self) {
    // The hide names the window's id, so it takes down whichever feature the window shows at that
    // moment. Callers that may run after a change of feature compare `data` first, as OnNoThanks
    // does.
    TimedOffer::HideWindow(self, UISideBarSelectFeaturerExtend::kWindowId);
}

void UISideBarSelectFeaturerExtendEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UISideBarSelectFeaturerExtend>())
        UISideBarSelectFeaturerExtendSystem::RegisterUIEvent(*window);
}

async::Task<> UISideBarSelectFeaturerExtendEventHandler::OnShowWindowAsync(UIWindow& uiWindow,
                                                                           framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UISideBarSelectFeaturerExtend>())
        co_await UISideBarSelectFeaturerExtendSystem::ShowWindowAsync(*window, contextData);
}

async::Task<> SideBarSelectiveFeatureActionStopEventCheckUIShow::Run(framework::EntityScene& scene,
                                                                     offers::SideBarSelectiveFeatureActionStopEvent a) {
    // The feature may have been destroyed since the event was raised; the reference is then null
    // and no pop-up opens.
    offers::SideBarSelectiveFeature* feature = a.data.Get();
    UIComponent* windows = scene.GetComponent<UIComponent>();
    // One extension per run: the first stop finds the flag false and offers the pop-up, a stop
    // after an extension finds it true and shows nothing. If the pop-up is busy with another
    // feature, ShowOrQueue keeps this one waiting.
    if (feature && windows && !feature->alreadyExtendTime)
        ShowOrQueue(*windows, UISideBarSelectFeaturerExtend::kWindowId, feature);
    co_return;
}

} // namespace ui
