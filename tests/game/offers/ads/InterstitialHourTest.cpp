#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/PublisherSettings.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/AdsHost.h"
#include "tests/support/TestPaths.h"

namespace offers {
namespace {
using economy::WindowType;

constexpr int64_t kFrameMs = 100;

publisher::PublisherSettings ShippedSettings() {
    std::ifstream file(MS_TEST_PATH(MS_CONTENT_SOURCE_DIR) / ".." / "settings" / "PublisherSettings.txt");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return publisher::ReadPublisherSettings(text);
}

// An hour of play on the shipped tuning and the local ad service, by a player who never touches the screen:
// the main window is always open, the store is open for two minutes, a rewarded ad is watched once, and the
// ad-removal offer is closed three seconds after it comes up.
TEST(InterstitialHour, InterstitialsComeAtTheLoopsPaceAndNeverOverAWindowOrAnotherAd) {
    const publisher::PublisherSettings settings = ShippedSettings();
    ASSERT_TRUE(settings.enableOpenIntervalTime);
    testsupport::AdsHost host({}, {}, settings);
    testsupport::AdWindowsDriver windows(host.Scene());
    const config::DocAdConfig& tuning = *economy::LoadedTables().Get<config::TbAdConfig>();

    bool rewardedPlaying = false;
    bool interstitialPlaying = false;
    int64_t now = 0;
    std::vector<int64_t> shown; // ms
    std::vector<std::string> overlaps;
    ADSdkWrapper::OnRewardShownEvent([&] {
        rewardedPlaying = true;
        if (interstitialPlaying) overlaps.push_back("a rewarded ad over an interstitial");
    });
    ADSdkWrapper::OnRewardCloseEvent([&] { rewardedPlaying = false; });
    ADSdkWrapper::OnInterstitialShownEvent([&] {
        interstitialPlaying = true;
        shown.push_back(now);
        if (rewardedPlaying) overlaps.push_back("an interstitial over a rewarded ad");
        if (windows.IsOpen(WindowType::UIInGameStore)) overlaps.push_back("an interstitial over the store");
    });
    ADSdkWrapper::OnInterstitialCloseEvent([&] { interstitialPlaying = false; });

    constexpr int64_t kStoreOpens = 1'000'000;
    constexpr int64_t kStoreCloses = 1'120'000;
    constexpr int64_t kRewarded = 2'000'000;
    windows.Open(WindowType::UIMain);
    host.ActivateInterstitials();
    static_cast<void>(AdInterstitialLoopComponentSystem::StartStep(host.Scene()));
    int64_t offerSeen = 0;
    int offers = 0;
    for (; now < 3'600'000; now += kFrameMs) {
        if (now == kStoreOpens) windows.Open(WindowType::UIInGameStore);
        if (now == kStoreCloses) windows.Close(WindowType::UIInGameStore);
        if (now == kRewarded) AdViewComponentSystem::ShowRewarded(*host.view, "X", [] {});
        if (!windows.IsOpen(WindowType::UIAdRemove)) {
            offerSeen = 0;
        } else if (offerSeen == 0) {
            offerSeen = now;
            ++offers;
        } else if (now - offerSeen >= 3000) {
            windows.Close(WindowType::UIAdRemove);
        }
        host.Frame(kFrameMs);
    }
    EXPECT_THAT(overlaps, ::testing::ElementsAre());

    // Once the idle speed-up has set in, a loop lasts its countdown at SpeedUpMulValue seconds a tick; the
    // tip, the rest and the interstitial follow it, and the game's clocks stand still while the ad plays.
    const int64_t loop = tuning.AdInterstitialLoopSpawnDuration / tuning.SpeedUpMulValue;
    const int64_t period = loop + tuning.AdInterstitialUITipDuration + tuning.HaveARestDuration +
                           static_cast<int64_t>(platform::LocalAdSettings{}.adSeconds * 1000);
    ASSERT_GE(shown.size(), 40u);
    EXPECT_EQ(offers, static_cast<int>(shown.size()) / 3) << "every third interstitial brings the removal offer";
    // The first break falls within the open cut-down, which declines its interstitial; the second shows.
    const int64_t firstLoop = tuning.AdInterstitialLoopIdleSpeedUpDuration +
                              (tuning.AdInterstitialLoopSpawnDuration - tuning.AdInterstitialLoopIdleSpeedUpDuration) /
                                  tuning.SpeedUpMulValue;
    const int64_t firstBreak = firstLoop + tuning.AdInterstitialUITipDuration + tuning.HaveARestDuration;
    ASSERT_LT(firstBreak, static_cast<int64_t>(settings.firstOpenInterstitialIntervalTime * 1000));
    EXPECT_NEAR(static_cast<double>(shown[0]),
                static_cast<double>(firstBreak + loop + tuning.AdInterstitialUITipDuration + tuning.HaveARestDuration),
                2.0 * kFrameMs);
    for (size_t i = 1; i < shown.size(); ++i) {
        const int64_t gap = shown[i] - shown[i - 1];
        // The store and the rewarded ad hold a break back.
        const bool disturbed = (shown[i] > kStoreOpens && shown[i - 1] < kStoreCloses + period) ||
                               (shown[i] > kRewarded && shown[i - 1] < kRewarded + period);
        EXPECT_GE(gap, period - 2 * kFrameMs) << i;
        if (!disturbed) {
            EXPECT_NEAR(static_cast<double>(gap), static_cast<double>(period), 2.0 * kFrameMs) << i;
        }
    }
}

} // namespace
} // namespace offers
