#pragma once

// The bundle's ad handler: it drives the ad mediation service's two units, turns each of the service's
// notices into a notification of its own, reports the bundle's ad analytics, and loads again after every
// close, failed display and (with a growing wait) failed load.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/platform/AdMediationService.h"

namespace offers::publisher {

class PublisherBundle;

using AdAction = std::function<void()>;

/// A notification's subscribers, called in the order they subscribed; there is no unsubscribing. One that
/// throws is logged and the others are still called; one added while the notification runs hears the next.
class AdNotification {
public:
    void Add(AdAction action) { actions_.push_back(std::move(action)); }
    void Raise() const;

private:
    std::vector<AdAction> actions_;
};

class AdsHandler final : public platform::AdMediationListener {
public:
    explicit AdsHandler(PublisherBundle& bundle) : bundle_(bundle) {}

    /// Starts the mediation service with the settings' SDK key; both units load once it reports back.
    void Start();
    [[nodiscard]] bool IsRewardedLoaded() const;
    [[nodiscard]] bool IsInterstitialLoaded() const;
    void ShowRewarded();
    void ShowInterstitial();
    /// Counts the waits before the next load attempts down by `deltaSeconds` of engine frame time.
    void Update(double deltaSeconds);

    /// The seconds a load waits after `failures` failures in a row: 2, 4, 8 ... and at most 64.
    [[nodiscard]] static double RetryDelay(int32_t failures);

    AdNotification OnRVShownEvent;
    AdNotification OnRVCloseEvent;
    AdNotification OnRVLoadFailedEvent;
    AdNotification OnRVFailedToShowEvent;
    AdNotification OnRVRewardUserEvent;
    AdNotification OnInterShownEvent;
    AdNotification OnInterCloseEvent;
    AdNotification OnInterLoadFailEvent;
    AdNotification OnInterFailedToShowEvent;

    int32_t retryAttempt = 0;   // interstitial load failures in a row
    int32_t retryRVAttempt = 0; // rewarded load failures in a row

private:
    void OnInitialized() override;
    void OnAdLoaded(platform::AdFormat format, std::string_view unitId) override;
    void OnAdLoadFailed(platform::AdFormat format, std::string_view unitId) override;
    void OnAdDisplayed(platform::AdFormat format, std::string_view unitId) override;
    void OnAdHidden(platform::AdFormat format, std::string_view unitId) override;
    void OnAdDisplayFailed(platform::AdFormat format, std::string_view unitId) override;
    void OnRewardEarned(std::string_view unitId) override;

    void Load(platform::AdFormat format);
    [[nodiscard]] std::string_view UnitId(platform::AdFormat format) const;

    PublisherBundle& bundle_;
    double rewardedRetryIn_ = -1; // seconds until the next rewarded load; below 0 while none waits
    double interstitialRetryIn_ = -1;
};

} // namespace offers::publisher
