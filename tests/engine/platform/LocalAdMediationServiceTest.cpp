/*
 * Plays ads on a simulated service and checks which notices it sends and when. Time passes only
 * through Update, which the tests call in half-second frames; a recorder stamps each notice with
 * its own count of those frames. Load and Show merely start something, and the outcome arrives in
 * a later frame. Scripted outcomes are set before the load or show they are meant for, and without
 * one an ad loads and can be shown.
 */
#include "engine/platform/LocalAdMediationService.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {
using platform::AdFormat;
using platform::LocalLoadOutcome;
using platform::LocalShowOutcome;

constexpr std::string_view kRewarded = "rewarded-unit";
constexpr std::string_view kInterstitial = "interstitial-unit";

/// Every notice with the time in seconds since the recording began: "5.0 hidden rewarded". The service runs
/// in frames of half a second, which add up exactly.
class Recorder final : public platform::AdMediationListener {
public:
    void OnInitialized() override { Note("initialized", ""); }
    void OnAdLoaded(AdFormat format, std::string_view) override { Note("loaded", platform::AdFormatName(format)); }
    void OnAdLoadFailed(AdFormat format, std::string_view) override {
        Note("load failed", platform::AdFormatName(format));
    }
    void OnAdDisplayed(AdFormat format, std::string_view) override {
        Note("displayed", platform::AdFormatName(format));
    }
    void OnAdHidden(AdFormat format, std::string_view) override { Note("hidden", platform::AdFormatName(format)); }
    void OnAdDisplayFailed(AdFormat format, std::string_view) override {
        Note("display failed", platform::AdFormatName(format));
    }
    // Notes the unit and not the format, since this notice carries no format.
    void OnRewardEarned(std::string_view unitId) override { Note("reward", unitId); }

    std::vector<std::string> notices;
    // Time in half seconds, moved on by the tests and not by the service.
    int halves = 0;

private:
    void Note(std::string_view what, std::string_view subject) {
        // Whole numbers avoid rounding: 5 halves give 5 / 2 = 2 and a remainder, so "2.5".
        std::string time = std::to_string(halves / 2) + (halves % 2 ? ".5" : ".0");
        notices.push_back(time + " " + std::string(what) + (subject.empty() ? "" : " " + std::string(subject)));
    }
};

class LocalAds : public testing::Test {
protected:
    // Done in the body because the recorder is declared after the service and exists only once all
    // members are built.
    LocalAds() { service.Initialize("no key", recorder); }

    void Run(double seconds) {
        // Anything below a half second is cut off: 1.5 runs three frames, 0.7 just one.
        for (int i = 0; i < static_cast<int>(seconds * 2); ++i) {
            // Counted before the update, so a notice carries the time at the end of its frame.
            ++recorder.halves;
            service.Update(0.5);
        }
    }

    /// Loads an ad of `format` and lets it arrive; the notices so far are forgotten.
    void Loaded(AdFormat format, std::string_view unit) {
        service.Load(format, unit);
        // One frame is just enough for the ad to arrive. It also delivers the initialized notice,
        // which is cleared with the rest.
        Run(0.5);
        recorder.notices.clear();
        recorder.halves = 0;
    }

    platform::LocalAdMediationService service;
    Recorder recorder;
};

TEST_F(LocalAds, IsReadyAtOnceAndLoadsAfterHalfASecond) {
    // A frame of no length is enough for the initialized notice, hence its time of 0.0.
    service.Update(0);
    service.Load(AdFormat::Rewarded, kRewarded);
    EXPECT_FALSE(service.IsReady(AdFormat::Rewarded, kRewarded));
    Run(0.5);
    EXPECT_TRUE(service.IsReady(AdFormat::Rewarded, kRewarded));
    EXPECT_FALSE(service.IsReady(AdFormat::Interstitial, kInterstitial));
    EXPECT_EQ(recorder.notices, (std::vector<std::string>{"0.0 initialized", "0.5 loaded rewarded"}));
}

TEST_F(LocalAds, ScriptedShowsPlayOutInOrder) {
    struct Case {
        AdFormat format;
        LocalShowOutcome outcome;
        std::vector<std::string> notices;
    };
    // An ad appears one frame after Show and runs 4.5 seconds, so it ends at 5.0; closed early, it
    // ends 2 seconds after appearing, at 2.5. An interstitial never gives a reward, so both orders
    // of reward and close look the same for it.
    const Case cases[] = {
        {AdFormat::Rewarded,
         LocalShowOutcome::RewardThenClose,
         {"0.5 displayed rewarded", "5.0 reward rewarded-unit", "5.0 hidden rewarded"}},
        {AdFormat::Rewarded,
         LocalShowOutcome::CloseThenReward,
         {"0.5 displayed rewarded", "5.0 hidden rewarded", "5.0 reward rewarded-unit"}},
        {AdFormat::Rewarded, LocalShowOutcome::ClosedEarly, {"0.5 displayed rewarded", "2.5 hidden rewarded"}},
        {AdFormat::Rewarded, LocalShowOutcome::FailsToShow, {"0.5 display failed rewarded"}},
        {AdFormat::Interstitial,
         LocalShowOutcome::RewardThenClose,
         {"0.5 displayed interstitial", "5.0 hidden interstitial"}},
        {AdFormat::Interstitial,
         LocalShowOutcome::CloseThenReward,
         {"0.5 displayed interstitial", "5.0 hidden interstitial"}},
        {AdFormat::Interstitial, LocalShowOutcome::FailsToShow, {"0.5 display failed interstitial"}},
    };
    for (const Case& c : cases) {
        // A new service for each case keeps scripts and loaded ads from reaching the next one.
        platform::LocalAdMediationService fresh;
        Recorder heard;
        fresh.Initialize("", heard);
        const std::string_view unit = c.format == AdFormat::Rewarded ? kRewarded : kInterstitial;
        fresh.Load(c.format, unit);
        fresh.Update(0.5);
        fresh.ScriptShow(c.format, c.outcome);
        // Drops the initialized and loaded notices, so that the list starts with the show.
        heard.notices.clear();
        fresh.Show(c.format, unit);
        // The count starts at 1 so that the first frame is stamped 0.5. Twelve frames make 6
        // seconds, long enough to catch a notice that comes after the end at 5.0.
        for (heard.halves = 1; heard.halves <= 12; ++heard.halves)
            fresh.Update(0.5);
        EXPECT_EQ(heard.notices, c.notices) << static_cast<int>(c.outcome) << " " << unit;
    }
}

TEST_F(LocalAds, AShownAdIsGoneAndTheNextShowFails) {
    Loaded(AdFormat::Rewarded, kRewarded);
    service.Show(AdFormat::Rewarded, kRewarded);
    // The ad is used up by the call itself, before any frame has passed.
    EXPECT_FALSE(service.IsReady(AdFormat::Rewarded, kRewarded));
    service.Show(AdFormat::Rewarded, kRewarded);
    Run(0.5);
    // The second show finds no ad and fails, but the failure waits for the next frame, like the
    // display of the first.
    EXPECT_EQ(recorder.notices, (std::vector<std::string>{"0.5 displayed rewarded", "0.5 display failed rewarded"}));
}

TEST_F(LocalAds, ScriptedLoadFailuresComeFirstThenLoadsSucceed) {
    // Outcomes queue up, one for each load: the first two attempts fail and the third, with the
    // queue empty, succeeds.
    service.ScriptLoad(AdFormat::Interstitial, LocalLoadOutcome::Fails);
    service.ScriptLoad(AdFormat::Interstitial, LocalLoadOutcome::Fails);
    for (int attempt = 0; attempt < 3; ++attempt) {
        service.Load(AdFormat::Interstitial, kInterstitial);
        // Each attempt starts on a whole second and is answered half a second later, giving 0.5,
        // 1.5 and 2.5.
        Run(1);
    }
    EXPECT_TRUE(service.IsReady(AdFormat::Interstitial, kInterstitial));
    EXPECT_EQ(recorder.notices, (std::vector<std::string>{"0.5 initialized", "0.5 load failed interstitial",
                                                          "1.5 load failed interstitial", "2.5 loaded interstitial"}));
}

TEST_F(LocalAds, PlaybackTellsWhatIsShowingAndTheSecondsLeft) {
    Loaded(AdFormat::Interstitial, kInterstitial);
    // A loaded ad does not count as showing.
    EXPECT_FALSE(service.Playback().showing);
    service.Show(AdFormat::Interstitial, kInterstitial);
    Run(0.5);
    EXPECT_TRUE(service.Playback().showing);
    EXPECT_EQ(service.Playback().format, AdFormat::Interstitial);
    // The seconds are counted from the moment the ad appears, so the frame spent waiting for it
    // takes nothing off the 4.5.
    EXPECT_EQ(service.Playback().secondsLeft, 4.5);
    Run(3);
    EXPECT_EQ(service.Playback().secondsLeft, 1.5);
    Run(1.5);
    // 4.5 - 3 - 1.5 leaves nothing, and the ad ends in that very frame.
    EXPECT_FALSE(service.Playback().showing);
}

} // namespace
