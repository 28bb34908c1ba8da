/*
 * Pins the saved form of the ad components and what a load brings back. One test compares
 * serialized records with hex strings written out here, so a reordered or newly saved member shows
 * up as a byte difference. The other two put a component through the host's RoundTrip and check
 * which state came back and which was reset. The game's entry steps then run on the loaded state,
 * as views and loop timer are not part of the save.
 */
#include "game/offers/ads/AdComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"
#include "tests/support/AdsHost.h"

namespace offers {
namespace {

// What a component or child set reads as in a record when there is nothing in it to save.
constexpr const char* kNoSet = "FF FF FF FF";
constexpr const char* kIdZero = "00 00 00 00 00 00 00 00";

int32_t CountOf(const framework::Entity& owner) {
    return owner.GetComponent<economy::WrapCounter>()->currentCount;
}

TEST(AdSave, TheAdStateIsWrittenInItsMemberOrder) {
    testsupport::AdsHost host;
    host.ad->isRemoveReward = true;
    const AdInterstitialComponent& interstitial = host.Interstitial();
    // Taken from the serializer instead of being spelled out, so this test pins the layout around
    // the feature record and not the feature's own bytes.
    const std::string feature = testsupport::RecordHex(*interstitial.GetComponent<economy::WrapFeatureComponent>());
    // componentsDB (the switch, tag 1006), childrenDB, Id: the loop and the counter are not saved.
    const std::string interstitialRecord = "03 01 00 00 00 FA EE 03 " + feature + " " + kNoSet + " " + kIdZero;
    // The leading byte equals the number of saved members, 03 here and 05 for the ad. The two
    // bytes after FA hold the tag with the low byte first: EE 03 is 0x03EE, or 1006.
    EXPECT_EQ(testsupport::RecordHex(interstitial), interstitialRecord);
    // componentsDB (the interstitial machinery, tag 3003), isRemoveInterstitial, childrenDB, Id, isRemoveReward.
    EXPECT_EQ(testsupport::RecordHex(*host.ad),
              "05 01 00 00 00 FA BB 0B " + interstitialRecord + " 00 " + kNoSet + " " + kIdZero + " 01");
}

TEST(AdSave, FlagsAndTheSwitchSurviveALoadAndEveryCountStartsAgain) {
    testsupport::AdsHost host;
    host.Run(1000);
    host.ad->isRemoveInterstitial = true;
    host.ActivateInterstitials();
    AdInterstitialLoopComponentSystem::Start(host.Loop());
    // Five seconds of countdown and one step on both counters give the load something to lose;
    // without them the zero checks below would pass trivially.
    host.Run(5000);
    AdInterstitialCounterComponentSystem::Add(host.NoThanks());
    RemoveAdUIAfterInterstitialComponentSystem::Add(*host.ad->GetComponent<RemoveAdUIAfterInterstitialComponent>());

    AdComponent& loaded = host.feature.RoundTrip<AdComponent>();
    EXPECT_TRUE(loaded.isRemoveInterstitial);
    EXPECT_FALSE(loaded.isRemoveReward);
    AdInterstitialComponent& interstitial = *AdComponentSystem::GetAdInterstitial(loaded);
    EXPECT_TRUE(AdInterstitialComponentSystem::IsFeatureActive(interstitial));
    // An assertion, because the next line dereferences the counter.
    ASSERT_NE(interstitial.noThanksAdInterCounterComponent.Get(), nullptr);
    EXPECT_EQ(CountOf(*interstitial.noThanksAdInterCounterComponent.Get()), 0);
    EXPECT_EQ(CountOf(*loaded.GetComponent<RemoveAdUIAfterInterstitialComponent>()), 0);
    AdInterstitialLoopComponent& loop = *AdInterstitialComponentSystem::GetAdInterstitialLoop(interstitial);
    EXPECT_FALSE(loop.spawnTimer->hasTimer) << "the loop starts again at the game's entry";
    EXPECT_EQ(loop.dt, 1000);
    EXPECT_EQ(loaded.GetComponent<AdViewComponent>(), nullptr) << "the ad views come with the game's entry";
    EXPECT_EQ(loaded.GetComponent<AdInterstitialViewComponent>(), nullptr);

    // The steps are handed the scene alone, so the check below also shows that they reach the
    // loaded loop. The views are added before the loop is started.
    static_cast<void>(AdViewComponentSystem::AddStep(host.Scene()));
    static_cast<void>(AdInterstitialLoopComponentSystem::StartStep(host.Scene()));
    EXPECT_EQ(loop.spawnTimer->restTime, 180'000) << "from its full duration";
}

TEST(AdSave, GrantedRemovalsStayGranted) {
    testsupport::AdsHost host;
    auto& removals = host.Scene().AddComponent<testsupport::Holder>().AddComponent<RemoveAdComponent>();
    RemoveInterstitialAdComponentSystem::Purchase(*removals.GetComponent<RemoveInterstitialAdComponent>());
    // componentsDB, hasPurchased, childrenDB, Id.
    EXPECT_EQ(testsupport::RecordHex(*removals.GetComponent<RemoveInterstitialAdComponent>()),
              std::string("04 ") + kNoSet + " 01 " + kNoSet + " " + kIdZero);

    auto& loaded = *host.feature.RoundTrip<testsupport::Holder>().GetComponent<RemoveAdComponent>();
    EXPECT_EQ(loaded.Components().Size(), 3u);
    EXPECT_FALSE(loaded.GetComponent<RemoveAllAdsPermanentlyComponent>()->hasPurchased);
    EXPECT_TRUE(loaded.GetComponent<RemoveInterstitialAdComponent>()->hasPurchased);
    EXPECT_FALSE(loaded.GetComponent<RemoveRewardAdComponent>()->hasPurchased);
    // A purchase of something already owned returns false, which shows that the loaded flag is
    // honoured and not merely stored.
    EXPECT_FALSE(RemoveInterstitialAdComponentSystem::Purchase(*loaded.GetComponent<RemoveInterstitialAdComponent>()));
}

} // namespace
} // namespace offers
