/*
 * Tests the ad bundle from the wrapper's calls down to the local mediation service and the
 * analytics ports. A request goes through ADSdkWrapper, the coordinator decides whether an ad
 * shows, and the scripted service answers with loads, rewards, closes or failures as frames pass.
 * What happened is read from callbacks, recorded port calls, log lines and the preferences file.
 * Time moves only when a test runs frames, so a bundle must be built and given time to load before
 * ads can show. Outcomes are scripted ahead of the load or show they apply to.
 */
#include "game/offers/ads/PublisherBundle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/offers/ads/ADSdkWrapper.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/FeatureHost.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace offers::publisher {
namespace {
using platform::AdFormat;
using platform::LocalLoadOutcome;
using platform::LocalShowOutcome;
using ::testing::ElementsAre;

constexpr int64_t kFrameMs = 250; // frames that add up exactly

/// The bundle, started and with both ads loaded, as a player meets it a second into the game.
class Bundle : public testing::Test {
protected:
    // Tests that script load outcomes build the rig themselves, because the first loads happen
    // within the second that runs here.
    void Start(const PublisherSettings& settings = testsupport::AdBundleRig::TestSettings()) {
        rig_ = std::make_unique<testsupport::AdBundleRig>(settings, Preferences());
        Run(1000);
    }

    /// Stops the bundle and starts a new one on the same preferences, as a new run of the game would.
    void Restart(const PublisherSettings& settings = testsupport::AdBundleRig::TestSettings()) {
        // The old bundle goes before the host it ran on is replaced, the same order in which the
        // members are destroyed. The folder is kept, so counts and flags in the preferences carry
        // over. Recorded calls in ports_ are kept as well.
        rig_.reset();
        host_.emplace();
        Start(settings);
    }

    void Run(int64_t ms) {
        // Runs whole frames, so a time that is not a multiple of 250 is rounded up: 600 ms would
        // run three frames, or 750 ms. Zero runs none, which the tables below use for a request at
        // the very start.
        for (int64_t done = 0; done < ms; done += kFrameMs)
            host_->Frame(kFrameMs);
    }

    [[nodiscard]] std::filesystem::path Preferences() const { return folder_.Path() / "DevicePreferences.txt"; }
    // This and Manager() dereference rig_, so they need a built rig.
    [[nodiscard]] platform::LocalAdMediationService& Ads() const { return *rig_->ads; }
    [[nodiscard]] AdCoordinator& Manager() const { return rig_->bundle->Coordinator(); }

    /// The design events sent since the last call, with "ad_aa_Total_Event:" left out of the bundle's.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        const std::string design = "TrackDesignEvent ";
        const std::string adEvent = design + "ad_aa_Total_Event:";
        // The longer prefix is tested first because it begins with the shorter one.
        // "TrackDesignEvent ad_aa_Total_Event:ad_G_X_Reward_Showed" becomes
        // "ad_G_X_Reward_Showed", while "TrackDesignEvent G_E:3:7" becomes "G_E:3:7". Calls to
        // other ports are dropped, and the list is cleared, so a later Calls() does not see them
        // either.
        for (const std::string& call : ports_.calls) {
            if (call.starts_with(adEvent)) {
                events.push_back(call.substr(adEvent.size()));
            } else if (call.starts_with(design)) {
                events.push_back(call.substr(design.size()));
            }
        }
        ports_.calls.clear();
        return events;
    }
    /// Every request to the analytics ports since the last call.
    std::vector<std::string> Calls() { return std::exchange(ports_.calls, {}); }

    testsupport::TempFolder folder_{"bundle"};
    std::optional<testsupport::FeatureHost> host_{std::in_place};
    testsupport::RecordingPorts ports_;
    // Declared last and so destroyed first, while the host, the ports and the folder still exist.
    std::unique_ptr<testsupport::AdBundleRig> rig_;
};

TEST_F(Bundle, ARewardedAdOfPlacementXReachesTheBundleAsGX) {
    Start();
    // Discards what start-up reported, mainly the loads. No frame runs after the request, so the
    // events checked below are sent during the call itself.
    Events();
    ADSdkWrapper::ShowRewardAD("X", {}, {});
    EXPECT_EQ(Manager().AdName, "G_X");
    EXPECT_THAT(Events(), ElementsAre("ad_G_X_Reward_BtnClick", "ad_G_X_Reward_Showed",
                                      "ad_aa_Reward_Showed:ad_G_X_Reward_Showed"));
}

TEST_F(Bundle, CustomEventsCarryTheShortNameAndTheirParameters) {
    Start();
    Events();
    ADSdkWrapper::TrackCustomEvent("E", {3, 7});
    ADSdkWrapper::TrackCustomEvent("E");
    ADSdkWrapper::TrackCustomEvent("E", {"DoubleIncome", -1});
    EXPECT_THAT(Events(), ElementsAre("G_E:3:7", "G_E", "G_E:DoubleIncome:-1"));
    EXPECT_TRUE(host_->Errors().empty());

    // Five parameters are over the limit, yet the event still goes out in full; the limit shows up
    // as a logged error and nothing more.
    ADSdkWrapper::TrackCustomEvent("E", {1, 2, 3, 4, 5});
    EXPECT_THAT(Events(), ElementsAre("G_E:1:2:3:4:5"));
    EXPECT_THAT(host_->Errors(), ElementsAre("Event Error: More than  4 events count, please use other methods!"));
}

TEST_F(Bundle, AWatchedRewardedAdReportsEveryStepInOrder) {
    Start();
    Calls();
    ADSdkWrapper::ShowRewardAD("X", {}, {});
    // Covers the five seconds of the ad and two more frames, enough for the reward to be reported
    // and the next ad to be requested and loaded. The showing events go to the design, display and
    // attribution ports in turn, while the count milestone goes to attribution alone.
    Run(5500);
    EXPECT_THAT(Calls(),
                ElementsAre("TrackDesignEvent ad_aa_Total_Event:ad_G_X_Reward_BtnClick",
                            "TrackDesignEvent ad_aa_Total_Event:ad_G_X_Reward_Showed",
                            "TrackAdDisplay ad_G_X_Reward_Showed", "TrackAttributionEvent ad_G_X_Reward_Showed",
                            "TrackDesignEvent ad_aa_Total_Event:ad_aa_Reward_Showed:ad_G_X_Reward_Showed",
                            "TrackAdDisplay ad_aa_Reward_Showed:ad_G_X_Reward_Showed",
                            "TrackAttributionEvent ad_aa_Reward_Showed:ad_G_X_Reward_Showed",
                            "TrackDesignEvent ad_aa_Total_Event:minutes_Ad_Reward:0",
                            "TrackDesignEvent ad_aa_Total_Event:ad_Total_Reward_Showed",
                            "TrackAdDisplay ad_Total_Reward_Showed", "TrackAttributionEvent ad_Total_Reward_Showed",
                            "TrackDesignEvent ad_aa_Total_Event:ad_Total_Reward_Done",
                            "TrackAttributionEvent ad_Reward_Count_1",
                            "TrackDesignEvent ad_aa_Total_Event:ad_G_X_Reward_Done",
                            "TrackDesignEvent ad_aa_Total_Event:ad_Total_Reward_Request",
                            "TrackDesignEvent ad_aa_Total_Event:ad_Total_Reward_Loaded"));
    EXPECT_EQ(Manager().AdName, "");
    EXPECT_FALSE(Manager().IsPlayingAD);
}

TEST_F(Bundle, NotLoadedReportsAreHeldOffForFiveSeconds) {
    // Every rewarded load fails; the retries come 2, 4, 8 ... s apart, so none is loaded at the requests.
    rig_ = std::make_unique<testsupport::AdBundleRig>(testsupport::AdBundleRig::TestSettings(), Preferences());
    // More failures than the test's twelve seconds can use up, scripted before the first frame so
    // that the initial load fails too.
    for (int i = 0; i < 10; ++i)
        rig_->ads->ScriptLoad(AdFormat::Rewarded, LocalLoadOutcome::Fails);
    Run(1000);
    struct Case {
        int64_t atMs; // after the first request
        bool reported;
    };
    // The hold-off runs from the last report, not from the last request: 6000 is reported although
    // a request was made at 4750. That report starts a new wait, so 8000 is silent and 11250,
    // which is 5.25 seconds later, is reported. A silent request leaves out the button click as
    // well.
    const Case cases[] = {{0, true}, {2000, false}, {4750, false}, {6000, true}, {8000, false}, {11250, true}};
    int64_t now = 0;
    for (const Case& c : cases) {
        Run(c.atMs - now);
        now = c.atMs;
        Events();
        ADSdkWrapper::ShowRewardAD("X", {}, {});
        const std::vector<std::string> events = Events();
        if (c.reported) {
            EXPECT_THAT(events,
                        ElementsAre("ad_G_X_Reward_BtnClick", "ad_Total_Reward_Not_Load", "ad_G_X_Reward_Not_Load"))
                << c.atMs;
        } else {
            EXPECT_TRUE(events.empty()) << c.atMs;
        }
    }
}

TEST_F(Bundle, TheSuccessRunsOnce0Point1SecondsAfterTheRewardWhateverTheOrderOfClose) {
    struct Case {
        LocalShowOutcome outcome;
        int successes;
    };
    // An ad closed early runs neither action: no reward came, but the display did not fail.
    const Case cases[] = {{LocalShowOutcome::RewardThenClose, 1},
                          {LocalShowOutcome::CloseThenReward, 1},
                          {LocalShowOutcome::ClosedEarly, 0},
                          {LocalShowOutcome::FailsToShow, 0}};
    Start();
    for (const Case& c : cases) {
        Ads().ScriptShow(AdFormat::Rewarded, c.outcome);
        int successes = 0;
        int failures = 0;
        ADSdkWrapper::ShowRewardAD(
            "X", [&] { ++successes; }, [&] { ++failures; });
        // The reward (if any) comes in the frame that ends 5 s after the request.
        Run(5000);
        EXPECT_EQ(successes, 0) << static_cast<int>(c.outcome);
        // The wait starts with the next frame: two frames of 50 ms make 0.1 s.
        host_->Frame(50);
        EXPECT_EQ(successes, 0);
        host_->Frame(50);
        EXPECT_EQ(successes, c.successes) << static_cast<int>(c.outcome);
        // Long enough to expose a second success from the other order of events, and to load the
        // ad for the next case. The callbacks refer to this round's counters, so they must be
        // finished before it ends.
        Run(10000);
        EXPECT_EQ(successes, c.successes) << static_cast<int>(c.outcome);
        EXPECT_EQ(failures, c.outcome == LocalShowOutcome::FailsToShow ? 1 : 0);
    }
}

TEST_F(Bundle, ADisplayThatFailsRunsTheFailureActionAndReportsIt) {
    Start();
    Ads().ScriptShow(AdFormat::Rewarded, LocalShowOutcome::FailsToShow);
    bool failed = false;
    ADSdkWrapper::ShowRewardAD("X", {}, [&] { failed = true; });
    // Drops the click and showing events of the request itself; the failure arrives with the next
    // frame. A new load is requested in that same frame.
    Events();
    Run(kFrameMs);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(Manager().IsPlayingAD);
    EXPECT_THAT(Events(),
                ElementsAre("ad_Total_Reward_FailedShow", "ad_G_X_Reward_FailedShow", "ad_Total_Reward_Request"));
}

TEST_F(Bundle, InterstitialsWaitForTheOpenCutDownAndThenTheInterval) {
    PublisherSettings settings;
    settings.enableOpenIntervalTime = true;
    settings.firstOpenInterstitialIntervalTime = 120;
    settings.OpenInterstitialIntervalTime = 30;
    settings.interstitialIntervalTime = 60;
    Start(settings); // a second of the cut-down has gone
    int shown = 0;
    ADSdkWrapper::OnInterstitialShownEvent([&] { ++shown; });

    struct Case {
        int64_t atSeconds; // since the bundle started
        bool shows;
        const char* declined;
    };
    // The first two requests fall within the 120 second cut-down. After the ad at 121 the 60
    // second interval applies: 150 and 176 are 29 and 55 seconds later and are declined, while 182
    // is 61 seconds later and shows. The 30 second value plays no part, since this is a first
    // open.
    const Case cases[] = {
        {10, false, "【Skip Inter! CutDown Open Time"},
        {119, false, "【Skip Inter! CutDown Open Time"},
        {121, true, nullptr},
        {150, false, "【Skip Inter! IsRemoveAD_False:InterTime_False"},
        {176, false, "【Skip Inter! IsRemoveAD_False:InterTime_False"},
        {182, true, nullptr},
    };
    int64_t nowMs = 1000;
    int expected = 0;
    for (const Case& c : cases) {
        Run(c.atSeconds * 1000 - nowMs);
        // Old lines would otherwise satisfy the search for the decline message.
        host_->economy.host.log->infos.clear();
        ADSdkWrapper::ShowInterstitialAD();
        Run(kFrameMs);
        // Includes the frame run after the request, so the next wait still ends at its stated
        // second.
        nowMs = c.atSeconds * 1000 + kFrameMs;
        if (c.shows) ++expected;
        EXPECT_EQ(shown, expected) << c.atSeconds;
        if (c.declined) {
            EXPECT_THAT(host_->economy.host.log->infos, testing::Contains(c.declined)) << c.atSeconds;
        }
    }
}

TEST_F(Bundle, LaterStartsUseTheShorterOpenCutDown) {
    PublisherSettings settings;
    settings.enableOpenIntervalTime = true;
    settings.firstOpenInterstitialIntervalTime = 120;
    settings.OpenInterstitialIntervalTime = 30;
    Start(settings);
    EXPECT_EQ(Manager().interIntervalTime, 120);
    // Already cleared once the first start is done, which is how the next run knows to take the
    // shorter time.
    EXPECT_FALSE(Manager().m_isFirstOpen);
    Restart(settings);
    EXPECT_EQ(Manager().interIntervalTime, 30);
    // The cut-down counts from the frame after the service came up.
    EXPECT_FLOAT_EQ(Manager().cutdownOpenTime, 29.25f);
}

TEST_F(Bundle, FailedLoadsAreRetriedAfter2ToTheFailuresSecondsUpTo64) {
    rig_ = std::make_unique<testsupport::AdBundleRig>(testsupport::AdBundleRig::TestSettings(), Preferences());
    // Eight failures make nine requests: the first load and eight retries, the last of which
    // succeeds. The waits add up to 254 seconds, well within the 400 run below.
    for (int i = 0; i < 8; ++i)
        rig_->ads->ScriptLoad(AdFormat::Interstitial, LocalLoadOutcome::Fails);
    int failures = 0;
    ADSdkWrapper::OnInterstitialLoadFailEvent([&] { ++failures; });
    std::vector<int64_t> requests;
    std::vector<int64_t> failed;
    for (int64_t ms = 0; ms < 400'000; ms += kFrameMs) {
        host_->Frame(kFrameMs);
        for (const std::string& event : Events()) {
            // Times are noted by frame. Both kinds use the same clock, so their differences are
            // the exact waits.
            if (event == "ad_Total_Interstitial_Request") requests.push_back(ms);
            if (event == "ad_Total_Interstitial_LoadFailed") failed.push_back(ms);
        }
    }
    ASSERT_EQ(failed.size(), 8u);
    EXPECT_EQ(failures, 8);
    // An assertion, because the loop below reads one request past each failure.
    ASSERT_EQ(requests.size(), 9u);
    std::vector<int64_t> waits;
    for (size_t i = 0; i < failed.size(); ++i)
        waits.push_back(requests[i + 1] - failed[i]);
    EXPECT_THAT(waits, ElementsAre(2000, 4000, 8000, 16000, 32000, 64000, 64000, 64000));
    EXPECT_TRUE(Ads().IsReady(AdFormat::Interstitial, "interstitial"));
    // A successful load resets the exponent, so a later failure would wait two seconds again.
    EXPECT_EQ(rig_->bundle->Handler().retryAttempt, 0);
}

TEST_F(Bundle, WatchedAdsAreCountedInThePreferencesWithMilestones) {
    Start();
    for (int i = 0; i < 5; ++i) {
        ADSdkWrapper::ShowRewardAD("X", {}, {});
        // Time for the ad, its reward and the next load, without which the following request would
        // find no ad.
        Run(7000);
    }
    std::vector<std::string> milestones;
    for (const std::string& call : Calls()) {
        if (call.starts_with("TrackAttributionEvent ad_Reward_Count_")) milestones.push_back(call);
    }
    // The second to fourth ads bring no milestone.
    EXPECT_THAT(milestones,
                ElementsAre("TrackAttributionEvent ad_Reward_Count_1", "TrackAttributionEvent ad_Reward_Count_5"));

    Restart();
    EXPECT_EQ(Manager().m_rewardAdCount, 5);
    ADSdkWrapper::ShowInterstitialAD();
    Run(7000);
    // Read through a new object on the same file, which shows that the count was written out and
    // not just held in memory. Interstitials have a key of their own, so the rewarded count stays
    // at five until the next ad.
    EXPECT_EQ(platform::FileDevicePreferences(Preferences()).GetInt("PLAYER_INTERSTITIAL_AD_COUNT", 0), 1);
    EXPECT_THAT(Calls(), testing::Contains("TrackAttributionEvent ad_Interstitial_Count_1"));

    ADSdkWrapper::ShowRewardAD("X", {}, {});
    Run(7000);
    EXPECT_EQ(platform::FileDevicePreferences(Preferences()).GetInt("PLAYER_AD_COUNT", 0), 6);
}

TEST_F(Bundle, TheDevicesOwnRemovalFlagMeansAdsAreRemoved) {
    // Written before the bundle exists, so that it finds the flag when it starts.
    platform::FileDevicePreferences(Preferences()).SetInt("REMOVE_NO_KEY", 1);
    rig_ = std::make_unique<testsupport::AdBundleRig>(testsupport::AdBundleRig::TestSettings(), Preferences());
    for (int i = 0; i < 3; ++i)
        rig_->ads->ScriptLoad(AdFormat::Rewarded, LocalLoadOutcome::Fails);
    Run(1000);
    ASSERT_FALSE(Ads().IsReady(AdFormat::Rewarded, "rewarded"));
    // The failed load leaves no ad ready, so this answer can come only from the removal flag. The
    // request then succeeds within a frame without anything being played.
    EXPECT_TRUE(ADSdkWrapper::IsRewardADReady());
    int successes = 0;
    ADSdkWrapper::ShowRewardAD("X", [&] { ++successes; }, {});
    Run(kFrameMs);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(Ads().Playback().showing);

    host_->economy.host.log->infos.clear();
    ADSdkWrapper::ShowInterstitialAD();
    EXPECT_THAT(host_->economy.host.log->infos, testing::Contains("【Skip Inter! IsRemoveAD_True:InterTime_False"));
}

TEST_F(Bundle, RatingPromptGoesToThePlatformsPrompt) {
    // No bundle has been started here: the prompt reaches the port without one.
    RatingPromptManager::ShowRate();
    EXPECT_THAT(ports_.calls, ElementsAre("ShowRate"));
}

} // namespace
} // namespace offers::publisher
