/*
 * Keeps a rewarded and an interstitial ad requested from the mediation service and reports what
 * happens to them. Start passes this object to the service as its listener, and the callbacks
 * drive the rest: initialisation requests both formats, and a closed or failed display requests
 * that format again at once. A failed load only sets a countdown, which Update runs down before it
 * loads again. Each format has its own failure count and countdown, so trouble with one does not
 * delay the other.
 */
#include "game/offers/ads/AdsHandler.h"

#include <algorithm>
#include <cmath>

#include "game/framework/LogPrinter.h"
#include "game/offers/ads/PublisherBundle.h"

namespace offers::publisher {

using platform::AdFormat;

void AdNotification::Raise() const {
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i)
        framework::Guarded([&] { actions_[i](); });
}

void AdsHandler::Start() {
    bundle_.Ads().Initialize(bundle_.Settings().sdkKey, *this);
}

// Asks the service on each call; the handler keeps no ready flag of its own that could go stale.
bool AdsHandler::IsRewardedLoaded() const {
    return bundle_.Ads().IsReady(AdFormat::Rewarded, UnitId(AdFormat::Rewarded));
}

bool AdsHandler::IsInterstitialLoaded() const {
    return bundle_.Ads().IsReady(AdFormat::Interstitial, UnitId(AdFormat::Interstitial));
}

// Does not check readiness first, so a caller that needs a loaded ad has to ask IsRewardedLoaded
// itself.
void AdsHandler::ShowRewarded() {
    bundle_.Ads().Show(AdFormat::Rewarded, UnitId(AdFormat::Rewarded));
}

void AdsHandler::ShowInterstitial() {
    bundle_.Ads().Show(AdFormat::Interstitial, UnitId(AdFormat::Interstitial));
}

void AdsHandler::Update(double deltaSeconds) {
    // The pairs hold pointers to the countdowns, so the loop body changes the members and not
    // copies.
    for (auto [wait, format] :
         {std::pair{&rewardedRetryIn_, AdFormat::Rewarded}, std::pair{&interstitialRetryIn_, AdFormat::Interstitial}}) {
        if (*wait < 0) continue;
        *wait -= deltaSeconds;
        // A wait of exactly 0 is due: 2 seconds at 0.5 a frame load on the fourth frame. The wait
        // returns to -1 before Load, so a failure reported from inside that call could set a new
        // wait without losing it.
        if (*wait > 0) continue;
        *wait = -1;
        Load(format);
    }
}

double AdsHandler::RetryDelay(int32_t failures) {
    // The cap is on the exponent, so a long row of failures cannot make the wait grow past 2^6 =
    // 64.
    return std::pow(2.0, std::min(6, failures));
}

void AdsHandler::OnInitialized() {
    bundle_.Coordinator().OnMediationInitialized();
    Load(AdFormat::Rewarded);
    Load(AdFormat::Interstitial);
}

void AdsHandler::OnAdLoaded(AdFormat format, std::string_view) {
    if (format == AdFormat::Rewarded) {
        // Ends the row of failures, so the next failed load waits 2 seconds again.
        retryRVAttempt = 0;
        PublisherBundle::TrackAdEvent("ad_Total_Reward_Loaded");
    } else {
        retryAttempt = 0;
        PublisherBundle::TrackAdEvent("ad_Total_Interstitial_Loaded");
    }
}

void AdsHandler::OnAdLoadFailed(AdFormat format, std::string_view) {
    if (format == AdFormat::Rewarded) {
        // Counted before the delay is worked out: the first failure waits 2^1 = 2 seconds, the
        // third 2^3 = 8.
        ++retryRVAttempt;
        OnRVLoadFailedEvent.Raise();
        PublisherBundle::TrackAdEvent("ad_Total_Reward_LoadFailed");
        rewardedRetryIn_ = RetryDelay(retryRVAttempt);
    } else {
        ++retryAttempt;
        OnInterLoadFailEvent.Raise();
        PublisherBundle::TrackAdEvent("ad_Total_Interstitial_LoadFailed");
        interstitialRetryIn_ = RetryDelay(retryAttempt);
    }
}

void AdsHandler::OnAdDisplayed(AdFormat format, std::string_view) {
    const int64_t minutes = bundle_.PlayMinutes();
    if (format == AdFormat::Rewarded) {
        OnRVShownEvent.Raise();
        // Whole minutes are compared, so 3059 seconds still report minute 50 and 3060 report
        // nothing. The ":" written here gives the same form that TrackCustomEvent builds from two
        // parameters in the other branch.
        if (minutes <= 50) PublisherBundle::TrackAdEvent("minutes_Ad_Reward:" + std::to_string(minutes));
        PublisherBundle::TrackAdDisplay("ad_Total_Reward_Showed");
    } else {
        OnInterShownEvent.Raise();
        if (minutes <= 50)
            PublisherBundle::TrackCustomEvent(PublisherBundle::kAdEvent, {"minutes_Ad_Interstitial", minutes});
        PublisherBundle::TrackAdDisplay("ad_Total_Interstitial_Showed");
    }
}

void AdsHandler::OnAdHidden(AdFormat format, std::string_view) {
    if (format == AdFormat::Rewarded) {
        OnRVCloseEvent.Raise();
    } else {
        OnInterCloseEvent.Raise();
    }
    Load(format);
}

void AdsHandler::OnAdDisplayFailed(AdFormat format, std::string_view) {
    // The handler's own report goes first: the manager's, heard through the notification, follows it.
    if (format == AdFormat::Rewarded) {
        PublisherBundle::TrackAdEvent("ad_Total_Reward_FailedShow");
        OnRVFailedToShowEvent.Raise();
    } else {
        PublisherBundle::TrackAdEvent("ad_Total_Interstitial_FailedShow");
        OnInterFailedToShowEvent.Raise();
    }
    Load(format);
}

void AdsHandler::OnRewardEarned(std::string_view) {
    // No load is requested here: the close of the same ad does that in OnAdHidden, and a second
    // request would double it.
    PublisherBundle::TrackAdEvent("ad_Total_Reward_Done");
    OnRVRewardUserEvent.Raise();
}

void AdsHandler::Load(AdFormat format) {
    // Counts retries as well as first requests, so this figure can exceed the number of ads shown.
    PublisherBundle::TrackAdEvent(format == AdFormat::Rewarded ? "ad_Total_Reward_Request"
                                                               : "ad_Total_Interstitial_Request");
    bundle_.Ads().Load(format, UnitId(format));
}

// The view points into the bundle's settings and holds only while those strings stay unchanged.
std::string_view AdsHandler::UnitId(AdFormat format) const {
    return format == AdFormat::Rewarded ? bundle_.Settings().androidRewardAdUnitID
                                        : bundle_.Settings().androidInterstitialAdUnitID;
}

} // namespace offers::publisher
