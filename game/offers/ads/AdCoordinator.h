#pragma once

// The bundle's ad manager: it decides when an ad may be shown, completes rewarded ads and counts what was
// watched. A rewarded ad's success action runs 0.1 s of engine frame time after its reward, once; an
// interstitial is allowed only after the open cut-down of a start and then once per interval, counted on
// engine frame time from the moment the mediation service is up. When nothing is loaded, the not-loaded
// analytics go out at most once per 5 s for each format.
//
// Sections: state (in the order the bundle declares it); start; rewarded ads; interstitials; the frame.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DevicePreferences.h"
#include "game/offers/ads/AdsHandler.h"

namespace offers::publisher {

class PublisherBundle;

class AdCoordinator {
public:
    explicit AdCoordinator(PublisherBundle& bundle) : bundle_(bundle) {}

    // -- State --------------------------------------------------------------------------------------------

    float curInterTime = 0; // seconds counted toward the next allowed interstitial
    std::string AdName;     // the full placement of the rewarded ad on screen, until its reward
    bool isReadyInterTime = false;
    AdAction rewardDoneCallBack;
    AdAction rewardFailedCallBack;
    static constexpr double delayRewardTime = 0.1;
    float interLogEvent = 0; // hold-offs of the not-loaded analytics, in seconds
    float rewardLogEvent = 0;
    static constexpr std::array<int32_t, 5> adCountList{1, 5, 10, 15, 20};
    static constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";
    int32_t m_rewardAdCount = 0;
    static constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
    int32_t m_intertitialAdCount = 0;
    static constexpr std::string_view IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
    bool m_isFirstOpen = true;
    static constexpr std::string_view REMOVE_NO_KEY = "REMOVE_NO_KEY";
    /// The device's own ad-removal flag. The game never sets it; where it is set, ads count as removed:
    /// rewarded requests succeed without an ad and no interstitial shows.
    bool m_isRemoveAD = false;
    /// Whether `preferences` hold the device's own ad-removal flag.
    [[nodiscard]] static bool IsAdRemovedOnDevice(const platform::DevicePreferences& preferences) {
        return preferences.GetInt(REMOVE_NO_KEY, -1) == 1;
    }
    bool IsPlayingAD = false;
    float interIntervalTime = 0;
    float cutdownOpenTime = 0;

    // -- Start --------------------------------------------------------------------------------------------

    /// Reads the counts and flags from the device preferences, sets up the interval and the open cut-down,
    /// and subscribes the manager's own handlers to the ad handler's notifications.
    void Initialize();
    /// The mediation service is up: the interstitial pacing starts counting.
    void OnMediationInitialized() { mediationInitialized_ = true; }

    // -- Rewarded ads -------------------------------------------------------------------------------------

    [[nodiscard]] bool IsRewardADReady() const;
    /// Shows the rewarded ad for the full placement `adName`; `doneCallBack` runs 0.1 s after its reward.
    /// With nothing loaded it only reports so (at most every 5 s) and calls neither action.
    void ShowRewardAD(std::string_view adName, AdAction doneCallBack, AdAction failedCallBack);

    // -- Interstitials ------------------------------------------------------------------------------------

    [[nodiscard]] bool IsInterstitialADReady() const;
    /// Shows an interstitial when the pacing allows one and one is loaded; otherwise declines, with a log
    /// line and no notification.
    void ShowInterstitialAD();

    // -- The frame ----------------------------------------------------------------------------------------

    /// Runs the success actions that are due, then moves the hold-offs and the pacing on.
    void Update(double deltaSeconds);

private:
    struct DeferredSuccess {
        double secondsLeft;
        AdAction action;
    };

    void OnInterClose();
    void OnRVClose();
    void OnRVRewardUser();
    void OnRVFailedToShow();
    void CountWatched(std::string_view key, int32_t& count, std::string_view kind);
    void Defer(AdAction action);
    void RunDueSuccesses(double deltaSeconds);

    PublisherBundle& bundle_;
    bool mediationInitialized_ = false;
    std::vector<DeferredSuccess> deferred_;
};

} // namespace offers::publisher
