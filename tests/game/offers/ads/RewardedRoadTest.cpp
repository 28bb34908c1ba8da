/*
 * Asks for rewarded ads through AdViewComponentSystem::ShowRewarded, or raises ad notifications
 * directly, and checks who pays for the offer and what happens to the game's pause and the
 * interstitial loop. Ad loads are scripted on the host's ad source, and host.Run moves time on so
 * that loads, playback and windows can progress. An offer is paid either inside the call, when it
 * returns true, or later by the success callback once the ad has played. Tests therefore check
 * once right after the call and again after more time has run.
 */
#include "game/offers/ads/AdViewComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/AdsHandler.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"
#include "game/production/world/RewardedAdPort.h"
#include "tests/game/offers/ads/AdTestConfig.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/AdsHost.h"
#include "tests/support/RecordingPorts.h"

namespace offers {
namespace {
using platform::AdFormat;
using platform::LocalLoadOutcome;
using ::testing::ElementsAre;

// Compared whole with the logged error, so it has to match that text to the last exclamation mark.
constexpr const char* kEmptyName = "ShowRewarded eventName 不可为空!!!!!!!!!!!!!!!!!!!!!!!";

// The order is: free when ads are removed, then a ticket, then a loaded ad, and last the not-ready
// window. The free way needs doActionIfAdRemoved set and notAffectedByRemovingAds clear. In the
// last row doActionIfAdRemoved is false, and the ticket is not spent either: one before, one
// after.
TEST(RewardedRoad, TheRoadTakesTheFirstWayThatIsOpen) {
    enum class Then { AtOnce, AfterTheAd, NotReadyWindow };
    struct Case {
        const char* what;
        bool removed;
        bool doActionIfAdRemoved;
        bool notAffectedByRemovingAds;
        int32_t tickets;
        bool loaded;
        // True only when the success callback ran inside the call. A started ad and the not-ready
        // window both give false, so false alone does not mean that no reward will come.
        bool result;
        Then then;
        int32_t ticketsLeft;
    };
    const Case cases[] = {
        {"ads on, one loaded", false, true, false, 0, true, false, Then::AfterTheAd, 0},
        {"ads on, none loaded", false, true, false, 0, false, false, Then::NotReadyWindow, 0},
        {"ads on, a ticket comes before a loaded ad", false, true, false, 1, true, true, Then::AtOnce, 0},
        {"ads removed: free, the tickets stay", true, true, false, 2, false, true, Then::AtOnce, 2},
        {"ads removed, but not for this offer: a ticket pays", true, true, true, 1, false, true, Then::AtOnce, 0},
        {"ads removed, but not for this offer: an ad pays", true, true, true, 0, true, false, Then::AfterTheAd, 0},
        {"the offer takes no free way", true, false, false, 1, false, false, Then::NotReadyWindow, 1},
    };
    for (const Case& c : cases) {
        testsupport::AdsHost host(testing::AdConfigWith());
        testsupport::AdWindowsDriver windows(host.Scene());
        // Scripted before the first Run, so that the loads tried in that second fail and no
        // rewarded ad is ready when the offer is made.
        if (!c.loaded) {
            for (int i = 0; i < 3; ++i)
                host.bundle.ads->ScriptLoad(AdFormat::Rewarded, LocalLoadOutcome::Fails);
        }
        host.Run(1000);
        host.ad->isRemoveReward = c.removed;
        host.AdTickets().count = c.tickets;
        int successes = 0;
        const bool result = AdViewComponentSystem::ShowRewarded(
            *host.view, "X", [&] { ++successes; }, {}, c.doActionIfAdRemoved, c.notAffectedByRemovingAds);
        EXPECT_EQ(result, c.result) << c.what;
        // Checked before time moves on: a ticket or the free way has paid by now, while an ad has
        // not.
        EXPECT_EQ(successes, c.then == Then::AtOnce ? 1 : 0) << c.what;
        EXPECT_EQ(windows.IsOpen(economy::WindowType::UIAdNotReady), c.then == Then::NotReadyWindow) << c.what;
        EXPECT_EQ(host.AdTickets().count, c.ticketsLeft) << c.what;
        // Long enough for an ad to play to its end and for the not-ready tip to disappear.
        host.Run(6000);
        // Still exactly 1 for offers paid at once, so nothing pays a second time later.
        EXPECT_EQ(successes, c.then == Then::NotReadyWindow ? 0 : 1) << c.what;
        // Only an ad that was really shown raises this count; tickets and the free way leave it at
        // 0.
        EXPECT_EQ(host.bundle.bundle->Coordinator().m_rewardAdCount, c.then == Then::AfterTheAd ? 1 : 0) << c.what;
        EXPECT_FALSE(windows.IsOpen(economy::WindowType::UIAdNotReady)) << c.what << ": the tip hides itself";
    }
}

TEST(RewardedRoad, TwoTicketsPayForTwoOffersAndTheThirdNeedsAnAd) {
    testsupport::AdsHost host(testing::AdConfigWith());
    host.Run(1000);
    host.AdTickets().count = 2;
    int successes = 0;
    EXPECT_TRUE(AdViewComponentSystem::ShowRewarded(*host.view, "X", [&] { ++successes; }));
    EXPECT_TRUE(AdViewComponentSystem::ShowRewarded(*host.view, "Y", [&] { ++successes; }));
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(host.AdTickets().count, 0);
    // The tickets went 2, 1, 0, so this call falls through to the loaded ad and returns false,
    // with the reward still to come.
    EXPECT_FALSE(AdViewComponentSystem::ShowRewarded(*host.view, "Z", [&] { ++successes; }));
    host.Run(500);
    EXPECT_TRUE(host.bundle.ads->Playback().showing);
    // The coordinator's name for the ad is the placement with "G_" in front.
    EXPECT_EQ(host.bundle.bundle->Coordinator().AdName, "G_Z");
}

TEST(RewardedRoad, AnEmptyPlacementIsRefusedWithItsError) {
    testsupport::AdsHost host(testing::AdConfigWith());
    testsupport::AdWindowsDriver windows(host.Scene());
    host.Run(1000);
    // A ticket is at hand, so the refusal has to come before the ticket is spent; the count must
    // still be 1 at the end.
    host.AdTickets().count = 1;
    bool succeeded = false;
    EXPECT_FALSE(AdViewComponentSystem::ShowRewarded(*host.view, "", [&] { succeeded = true; }));
    // Gives a wrongly started ad or a late callback time to show itself.
    host.Run(6000);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(host.AdTickets().count, 1);
    EXPECT_THAT(host.feature.Errors(), ElementsAre(kEmptyName));
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_FALSE(host.bundle.ads->Playback().showing);
}

TEST(RewardedRoad, EveryAdNotificationPausesOrRestartsTheGame) {
    using Notification = publisher::AdNotification publisher::AdsHandler::*;
    struct Case {
        const char* what;
        Notification notification;
        bool pauses;
        // How far the notification moves the counter behind the removal offer. Only a closed
        // interstitial counts, not one that failed or a rewarded ad.
        int removalOfferCount;
    };
    const Case cases[] = {
        {"rewarded shown", &publisher::AdsHandler::OnRVShownEvent, true, 0},
        {"rewarded load failed", &publisher::AdsHandler::OnRVLoadFailedEvent, false, 0},
        {"rewarded failed to show", &publisher::AdsHandler::OnRVFailedToShowEvent, false, 0},
        {"rewarded closed", &publisher::AdsHandler::OnRVCloseEvent, false, 0},
        {"interstitial shown", &publisher::AdsHandler::OnInterShownEvent, true, 0},
        {"interstitial load failed", &publisher::AdsHandler::OnInterLoadFailEvent, false, 0},
        {"interstitial failed to show", &publisher::AdsHandler::OnInterFailedToShowEvent, false, 0},
        {"interstitial closed", &publisher::AdsHandler::OnInterCloseEvent, false, 1},
    };
    const int64_t full = testing::TestAdConfig().AdInterstitialLoopSpawnDuration;
    for (const Case& c : cases) {
        testsupport::AdsHost host(testing::AdConfigWith());
        host.ActivateInterstitials();
        AdInterstitialLoopComponentSystem::Start(host.Loop());
        // Uses up 5000 of the countdown, so that a stopped loop (full - 5000) can be told from one
        // started afresh (full).
        host.Run(5000);
        // Filled first, because every notification in the table, shown, failed or closed, must
        // leave this counter at 0.
        AdInterstitialCounterComponentSystem::Add(host.NoThanks());
        AdInterstitialCounterComponentSystem::Add(host.NoThanks());
        if (!c.pauses) {
            // As while an ad plays: the game stands still and the loop is stopped.
            framework::TimeScaleComponentSystem::Pause(*host.feature.scale);
            AdInterstitialLoopComponentSystem::Stop(host.Loop());
        }
        (host.bundle.bundle->Handler().*c.notification).Raise();

        const economy::WrapRepeatedRestTimer& loop = *host.Loop().spawnTimer.Get();
        EXPECT_EQ(host.feature.scale->isTimePause, c.pauses) << c.what;
        EXPECT_EQ(loop.hasTimer, !c.pauses) << c.what;
        // A shown ad freezes the countdown where it was. The end of an ad, or its failure, starts
        // it again from the full duration instead of resuming the rest.
        EXPECT_EQ(loop.restTime, c.pauses ? full - 5000 : full) << c.what;
        EXPECT_EQ(host.NoThanks().GetComponent<economy::WrapCounter>()->currentCount, 0) << c.what;
        const auto* removalOffer = host.ad->GetComponent<RemoveAdUIAfterInterstitialComponent>();
        EXPECT_EQ(removalOffer->GetComponent<economy::WrapCounter>()->currentCount, c.removalOfferCount) << c.what;
    }
}

TEST(RewardedRoad, ALoopCountdownDueDuringAnAdWaitsAndStartsAgainAfterIt) {
    config::DocAdConfig row = testing::TestAdConfig();
    row.AdInterstitialLoopSpawnDuration = 3000;
    testsupport::AdsHost host(testing::AdConfigWith(row));
    testsupport::AdWindowsDriver windows(host.Scene());
    host.ActivateInterstitials();
    // Lets the rewarded ad load before the countdown starts, so that the wait takes nothing from
    // the 3000.
    host.Run(1000);
    AdInterstitialLoopComponentSystem::Start(host.Loop());
    host.Run(2000);
    // The ad begins with 1000 left, far less than the 5000 it is given to play, so the countdown
    // would come due during the ad if it kept running.
    ASSERT_EQ(host.Loop().spawnTimer->restTime, 1000);

    ASSERT_FALSE(AdViewComponentSystem::ShowRewarded(*host.view, "X", [] {}));
    host.Run(5000); // the ad plays to its end and closes
    EXPECT_FALSE(host.feature.scale->isTimePause);
    // The full 3000, not the 1000 that was left when the ad began.
    EXPECT_EQ(host.Loop().spawnTimer->restTime, 3000);
    EXPECT_FALSE(windows.IsOpen(economy::WindowType::UIAdInterstitialTip));
    host.Run(3000);
    EXPECT_TRUE(windows.IsOpen(economy::WindowType::UIAdInterstitialTip));
}

TEST(RewardedRoad, InterstitialsThatNeverLoadKeepTheLoopFromEndingABreak) {
    config::DocAdConfig row = testing::TestAdConfig();
    row.AdInterstitialLoopSpawnDuration = 300'000;
    testsupport::AdsHost host(testing::AdConfigWith(row));
    testsupport::AdWindowsDriver windows(host.Scene());
    // Enough scripted failures to cover the whole run; once they ran out, a load could succeed and
    // a break could follow.
    for (int i = 0; i < 30; ++i)
        host.bundle.ads->ScriptLoad(AdFormat::Interstitial, LocalLoadOutcome::Fails);
    host.ActivateInterstitials();
    AdInterstitialLoopComponentSystem::Start(host.Loop());
    // Failures come at most 64.5 s apart, and each restarts the countdown, which lasts 100 s even once the
    // idle player's speed-up counts three seconds a tick.
    host.Run(600'000, 500);
    // The run is six times the 100 s countdown, so a countdown left alone would have opened the
    // tip. No window call at all shows that the restarts held it back.
    EXPECT_THAT(windows.calls, ElementsAre());
    EXPECT_TRUE(host.Loop().spawnTimer->hasTimer);
}

TEST(RewardedRoad, RatingGoesToThePlatformsPrompt) {
    testsupport::AdsHost host(testing::AdConfigWith());
    testsupport::RecordingPorts ports;
    AdViewComponentSystem::ShowRate(*host.view);
    // The exact list also rules out any other call to the ports.
    EXPECT_THAT(ports.calls, ElementsAre("ShowRate"));
}

TEST(RewardedRoad, TheProductionModelsAdsTakeTheSameRoadOnceTheAdViewsAreThere) {
    testsupport::AdsHost host(testing::AdConfigWith());
    host.Run(1000);
    int successes = 0;
    production::RewardedAds::Get().ShowRewarded("CatAd", [&] { ++successes; });
    // Enough for the ad to start but not to finish, so playback and the pause can be seen before
    // the reward.
    host.Run(500);
    ASSERT_TRUE(host.bundle.ads->Playback().showing);
    EXPECT_EQ(host.bundle.bundle->Coordinator().AdName, "G_CatAd");
    EXPECT_TRUE(host.feature.scale->isTimePause);
    host.Run(6000);
    EXPECT_EQ(successes, 1);

    host.AdTickets().count = 1;
    production::RewardedAds::Get().ShowRewarded("CatAd", [&] { ++successes; });
    // The ticket pays inside the call, so no time needs to run first.
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(host.AdTickets().count, 0);

    // It tells the production model whether rewarded ads are still on.
    EXPECT_TRUE(production::RewardedAds::Get().IsRewardAdEnable());
    AdComponentSystem::RemoveRewardAd(*host.ad);
    EXPECT_FALSE(production::RewardedAds::Get().IsRewardAdEnable());

    // Without the ad views nothing is shown and nothing paid.
    host.ad->RemoveComponent<AdViewComponent>();
    production::RewardedAds::Get().ShowRewarded("CatAd", [&] { ++successes; });
    host.Run(6000);
    // Unchanged after a wait long enough for an ad, so the request ended without a reward.
    EXPECT_EQ(successes, 2);
}

} // namespace
} // namespace offers
