#pragma once

// What the windows of the timed offers share (flying gifts, special ads, selective features): which claim
// button shows, the decline button's wiring, and the claim paid for by a rewarded ad.
//
// The pattern: an offer's first claim is free through the plain get button; later claims take the ad
// button while rewarded ads are on; once they are removed the get button takes every claim. A window whose
// rule differs (an extension offers no free use) passes its own answer to ShowClaimButton.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/sidebar/OfferSupport.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui::TimedOffer {

/// The claim takes the ad button: rewarded ads are on and the offer's free first use is taken.
[[nodiscard]] bool ClaimsByAd(const framework::Entity& offer, bool freeUseTaken);
/// Shows the ad button or the get button, and hides the other.
void ShowClaimButton(ESAdBtn* ad, ESGetBtn* get, bool byAd);

/// Lets the shown ad button take taps or not: at the daily limit it stays in sight but takes none, so that
/// no ad is watched for nothing.
void SetAdInteractable(ESAdBtn* ad, bool interactable);

/// The picture `key` from the resources folder, in the scene of `owner`; null when the scene or the picture
/// is missing.
async::Task<std::shared_ptr<const assets::Sprite>> LoadPicture(const framework::Entity& owner, std::string_view key);
/// The time left of a running boost's `timer` on `text` in style Five ("mm:ss"). The text follows the whole
/// second alone, so it is formatted only when that differs from `shownSeconds`, the second last written.
void WriteCountDown(uikit::Text& text, const economy::WrapRepeatedRestTimer& timer,
                    std::optional<int64_t>& shownSeconds);
/// A claim's duration as the windows print it: seconds to one decimal place, invariant ("300", "12.5").
[[nodiscard]] std::string DurationText(double seconds);

/// Hides the window `windowId`, of which `window` is the entity.
void HideWindow(const framework::Entity& window, UIWindowId windowId);
/// What the model runs once a claim the window asked for was granted: the window hides while it still shows
/// the offer it showed at the tap.
template <class W> [[nodiscard]] offers::ClaimCompletion CloseWhenGranted(W& window) {
    return [target = framework::EntityRef<W>(window), shown = window.data] {
        W* live = target.Get();
        if (live && shown.Get() && live->data.Get() == shown.Get()) HideWindow(*live, W::kWindowId);
    };
}

/// The decline button binds to the window that holds `window` (a UIWindow's component) and fades in.
void BindDecline(ESNoThanksBtn* button, const framework::Entity& window);

/// The decline button's own handler first (one no-thanks counted, the window hidden), then `decline` with
/// the offer the window showed at the tap: the hide may already have brought up the next offer waiting for
/// the window.
template <class W, class O> void RegisterDecline(W& window, ESNoThanksBtn* button, void (*decline)(W&, O&)) {
    uikit::Button* control = button ? button->View()->E_Button() : nullptr;
    if (!control) return;
    control->OnClick().Add(
        [target = framework::EntityRef<W>(window), own = framework::EntityRef<ESNoThanksBtn>(*button), decline] {
            W* live = target.Get();
            if (!live) return;
            const framework::EntityRef<O> shown = live->data;
            if (ESNoThanksBtn* declining = own.Get()) ESNoThanksBtnSystem::OnClose(*declining);
            W* after = target.Get();
            if (O* offer = shown.Get(); after && offer) decline(*after, *offer);
        });
}

/// The scene's ad view; null before the game entry made it.
[[nodiscard]] offers::AdViewComponent* AdView(const framework::Entity& any);

/// What a claim paid for by an ad does once the ad has paid: the model's grant, then the analytics event,
/// then the window's own step (closing, as a rule).
template <class W> struct AdClaim {
    void (*grant)(W&) = nullptr;
    /// A TbDesignEventConfig name, sent with one integer.
    std::string analyticsEvent;
    int32_t analyticsValue = 0;
    void (*then)(W&) = nullptr;
};

/// Pays for `claim` with a rewarded ad of `placement` (ads removed or a ticket used: at once). The payment
/// may come inside this call, after the ad, or never; it is made only while the window still shows the
/// offer it showed at the tap.
template <class W> void ClaimWithAd(W& window, std::string_view placement, AdClaim<W> claim) {
    offers::AdViewComponent* view = AdView(window);
    auto* offer = window.data.Get();
    if (!view || !offer) return;
    offers::AdViewComponentSystem::ShowRewarded(
        *view, placement, [target = framework::EntityRef<W>(window), shown = window.data, claim = std::move(claim)] {
            W* live = target.Get();
            if (!live || !shown.Get() || live->data.Get() != shown.Get()) return;
            claim.grant(*live);
            offers::ADSdkWrapper::TrackCustomEvent(claim.analyticsEvent, {claim.analyticsValue});
            if (claim.then) claim.then(*live);
        });
}

} // namespace ui::TimedOffer
