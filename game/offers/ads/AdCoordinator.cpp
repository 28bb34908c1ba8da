/*
 * Paces interstitials, carries rewarded requests through to their reward and counts watched ads.
 * ShowRewardAD parks the caller's actions in members, and the notifications subscribed in
 * Initialize pick them up: a reward moves the success action to deferred_, where Update runs it
 * when due, and a failed display calls the failure action directly. Update also advances the
 * pacing that sets isReadyInterTime, which ShowInterstitialAD spends. The counts and the
 * first-open flag live in the device preferences, so they outlast the process.
 */
#include "game/offers/ads/AdCoordinator.h"

#include <algorithm>
#include <utility>

#include "game/economy/AnalyticsPort.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"
#include "game/offers/ads/PublisherBundle.h"

namespace offers::publisher {

namespace {

constexpr float kNotLoadedHoldOff = 5;

} // namespace

void AdCoordinator::Initialize() {
    platform::DevicePreferences& preferences = bundle_.Preferences();
    m_rewardAdCount = preferences.GetInt(REWARD_AD_COUNT, 0);
    m_intertitialAdCount = preferences.GetInt(INTERSTITIAL_AD_COUNT, 0);
    // A missing key reads as 1, so a device without the entry counts as a first open.
    m_isFirstOpen = preferences.GetInt(IS_FIRST_OPEN, 1) == 1;
    m_isRemoveAD = IsAdRemovedOnDevice(preferences);

    const PublisherSettings& settings = bundle_.Settings();
    if (settings.enableOpenIntervalTime) {
        interIntervalTime =
            m_isFirstOpen ? settings.firstOpenInterstitialIntervalTime : settings.OpenInterstitialIntervalTime;
        cutdownOpenTime = interIntervalTime;
        if (m_isFirstOpen) {
            m_isFirstOpen = false;
            // Stored at once, so the first-open interval applies to a single start.
            preferences.SetInt(IS_FIRST_OPEN, 0);
        }
    } else {
        interIntervalTime = settings.interstitialIntervalTime;
        cutdownOpenTime = 0;
    }
    // The counter starts full. With an open cut-down of 60 s, the frame after it ends already
    // finds 60 plus the frame time, which passes an interval of 60 s or less. A reward granted
    // meanwhile sets the counter back to 0.
    curInterTime = interIntervalTime;

    AdsHandler& handler = bundle_.Handler();
    handler.OnInterCloseEvent.Add([this] { OnInterClose(); });
    handler.OnRVCloseEvent.Add([this] { OnRVClose(); });
    handler.OnRVRewardUserEvent.Add([this] { OnRVRewardUser(); });
    handler.OnRVFailedToShowEvent.Add([this] { OnRVFailedToShow(); });
}

bool AdCoordinator::IsRewardADReady() const {
    return m_isRemoveAD || bundle_.Handler().IsRewardedLoaded();
}

void AdCoordinator::ShowRewardAD(std::string_view adName, AdAction doneCallBack, AdAction failedCallBack) {
    const std::string name(adName);
    // Clicks go unreported while the hold-off runs, so repeated taps on an ad that isn't loaded
    // send one event, not many.
    if (rewardLogEvent <= 0) PublisherBundle::TrackAdEvent("ad_" + name + "_Reward_BtnClick");
    if (m_isRemoveAD) {
        // Ads count as removed on this device: the request succeeds without one.
        Defer(std::move(doneCallBack));
        return;
    }
    if (IsRewardADReady()) {
        // Kept because the reward and failure notifications carry no placement; their handlers
        // build the event names from this member.
        AdName = name;
        rewardDoneCallBack = std::move(doneCallBack);
        rewardFailedCallBack = std::move(failedCallBack);
        PublisherBundle::TrackAdDisplay("ad_" + name + "_Reward_Showed");
        PublisherBundle::TrackAdDisplay("ad_aa_Reward_Showed:ad_" + name + "_Reward_Showed");
        bundle_.Handler().ShowRewarded();
        IsPlayingAD = true;
        return;
    }
    if (rewardLogEvent <= 0) {
        // Added rather than assigned, so the overshoot of the last hold-off carries over: from
        // -0.01 the next one starts at 4.99.
        rewardLogEvent += kNotLoadedHoldOff;
        PublisherBundle::TrackAdEvent("ad_Total_Reward_Not_Load");
        PublisherBundle::TrackAdEvent("ad_" + name + "_Reward_Not_Load");
    }
}

bool AdCoordinator::IsInterstitialADReady() const {
    return bundle_.Handler().IsInterstitialLoaded();
}

void AdCoordinator::ShowInterstitialAD() {
    if (cutdownOpenTime > 0) {
        framework::LogPrinter::Info("【Skip Inter! CutDown Open Time");
        return;
    }
    if (m_isRemoveAD || !isReadyInterTime) {
        framework::LogPrinter::Info(framework::StringFormat::Format("【Skip Inter! IsRemoveAD_{0}:InterTime_{1}",
                                                                    m_isRemoveAD, isReadyInterTime));
        return;
    }
    if (IsInterstitialADReady()) {
        bundle_.Handler().ShowInterstitial();
        // An interstitial is counted when its display is requested, a rewarded ad only when its
        // reward arrives.
        CountWatched(INTERSTITIAL_AD_COUNT, m_intertitialAdCount, "Interstitial");
        curInterTime = 0;
        isReadyInterTime = false;
        IsPlayingAD = true;
        return;
    }
    if (interLogEvent <= 0) {
        interLogEvent += kNotLoadedHoldOff;
        PublisherBundle::TrackAdEvent("ad_Total_Interstitial_Not_Load");
    }
}

void AdCoordinator::Update(double deltaSeconds) {
    // Runs before the mediation check, so waiting rewards are paid out whatever the state of the
    // service. It also precedes the pacing, so an interval reset by a reward starts counting in
    // this same frame.
    RunDueSuccesses(deltaSeconds);
    if (!mediationInitialized_) return;
    const auto dt = static_cast<float>(deltaSeconds);
    if (interLogEvent > 0) interLogEvent -= dt;
    if (rewardLogEvent > 0) rewardLogEvent -= dt;
    // The counter stands still while a permission is unspent, so a long wait never earns more than
    // one interstitial.
    if (m_isRemoveAD || isReadyInterTime) return;
    if (cutdownOpenTime > 0) {
        cutdownOpenTime -= dt;
        if (cutdownOpenTime <= 0) {
            cutdownOpenTime = 0;
            // The open interval served only as the cut-down; from here on the regular interval
            // applies.
            interIntervalTime = bundle_.Settings().interstitialIntervalTime;
        }
        return;
    }
    curInterTime += dt;
    if (curInterTime >= interIntervalTime) {
        curInterTime = 0;
        isReadyInterTime = true;
    }
}

void AdCoordinator::OnInterClose() {
    IsPlayingAD = false;
    isReadyInterTime = false;
}

void AdCoordinator::OnRVClose() {
    IsPlayingAD = false;
}

void AdCoordinator::OnRVRewardUser() {
    CountWatched(REWARD_AD_COUNT, m_rewardAdCount, "Reward");
    PublisherBundle::TrackAdEvent("ad_" + AdName + "_Reward_Done");
    AdName.clear();
    // The exchange empties the member, so a second reward notification would defer only an empty
    // action, which is skipped when due.
    Defer(std::exchange(rewardDoneCallBack, {}));
}

void AdCoordinator::OnRVFailedToShow() {
    // Nothing is on screen after a display that failed.
    IsPlayingAD = false;
    PublisherBundle::TrackAdEvent("ad_" + AdName + "_Reward_FailedShow");
    // Taken out of the member before the call, so the action can request another ad without its
    // new callbacks being wiped.
    if (AdAction failed = std::exchange(rewardFailedCallBack, {})) failed();
}

void AdCoordinator::CountWatched(std::string_view key, int32_t& count, std::string_view kind) {
    ++count;
    bundle_.Preferences().SetInt(key, count);
    // Reports only the listed counts: the fifth rewarded ad sends "ad_Reward_Count_5", the sixth
    // sends nothing.
    if (std::find(adCountList.begin(), adCountList.end(), count) != adCountList.end())
        economy::Analytics::Get().TrackAttributionEvent(
            framework::StringFormat::Format("ad_{0}_Count_{1}", kind, count));
}

void AdCoordinator::Defer(AdAction action) {
    deferred_.push_back({delayRewardTime, std::move(action)});
}

void AdCoordinator::RunDueSuccesses(double deltaSeconds) {
    // Due actions are gathered and removed before any runs, because an action may request another
    // ad and so append to deferred_, which would break a loop over it. With frames of 0.04 s, a
    // wait of 0.1 s goes to 0.06, 0.02 and -0.02, so the action runs on the third frame.
    std::vector<AdAction> due;
    for (DeferredSuccess& waiting : deferred_) {
        waiting.secondsLeft -= deltaSeconds;
        if (waiting.secondsLeft <= 0) due.push_back(std::move(waiting.action));
    }
    // Uses the same test as the loop above, so exactly the entries whose actions were moved out
    // are dropped.
    std::erase_if(deferred_, [](const DeferredSuccess& waiting) { return waiting.secondsLeft <= 0; });
    for (AdAction& action : due) {
        // A granted rewarded ad starts the interstitial interval again.
        curInterTime = 0;
        isReadyInterTime = false;
        if (action) framework::Guarded(action);
    }
}

} // namespace offers::publisher
