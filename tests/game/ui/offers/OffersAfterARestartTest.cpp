// The timed boosts of the main screen across a quit and a new start: what ran goes on from its rest on the
// same producers with its countdown in sight, and what was used stays used.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/ui/offers/OffersGame.h"

namespace ui {
namespace {

using config::ESideBarAdType;
using config::ESideBarSelectiveFeatureType;
using config::ESpecialAdType;

// The test claims a boost, plays five seconds, and compares two snapshots taken by Look, one on
// each side of a restart. Look reads the model and the main screen through OffersGame's static
// accessors, which reach the game running at that moment. A snapshot holds plain copies, so it
// outlives the game it was taken from, whereas timers and offers must be fetched again through
// ActionOf after the restart.
enum class Boost : uint8_t { SpecialAd, SelectiveFeature, SideBarAd };

/// What a boost's offer is, as the model and the main screen show it.
struct Seen {
    bool running = false;
    int64_t restMs = 0;
    bool countDown = false; // on the main screen
    bool button = false;    // on the main screen
    // Config ids, not pointers, so the lists can be compared between two starts; the comparison
    // also requires the same order.
    std::vector<int32_t> producers;
    bool freeUseTaken = false;
    bool extended = false;
    // Filled for the side-bar ad only, as producers is for the selective feature; fields a family
    // lacks keep their defaults and compare equal.
    int32_t usedToday = 0; // the plain claims of the day
};

struct Case {
    const char* name;
    Boost boost;
    std::string_view widget;
    std::string_view countDown;
    std::string_view button;
};

// Looks the timer up anew on each call, so it can be used on both sides of a restart; a pointer
// kept from before must not be.
economy::WrapRepeatedRestTimer* ActionOf(Boost boost) {
    using Game = testing::OffersGame;
    switch (boost) {
    case Boost::SpecialAd:
        return Game::Special(ESpecialAdType::SuperAdvertise).actionTimer.Get();
    case Boost::SelectiveFeature:
        return Game::Selective(ESideBarSelectiveFeatureType::DoubleIncome).actionTimer.Get();
    case Boost::SideBarAd:
        return Game::SideBar(ESideBarAdType::DoubleSpeed).actionTimer.Get();
    }
    return nullptr;
}

Seen Look(const Case& c) {
    using Game = testing::OffersGame;
    Seen seen;
    const economy::WrapRepeatedRestTimer* action = ActionOf(c.boost);
    seen.running = Game::Runs(action);
    // A missing timer reads as no rest, in line with Runs, which answers false for null.
    seen.restMs = action ? action->restTime : 0;
    const std::string widget(c.widget);
    seen.countDown = Game::Shows(UIWindowId::UIMain, widget + "/" + std::string(c.countDown));
    seen.button = Game::Shows(UIWindowId::UIMain, widget + "/" + std::string(c.button));
    switch (c.boost) {
    case Boost::SpecialAd: {
        const offers::SpecialAd& ad = Game::Special(ESpecialAdType::SuperAdvertise);
        seen.freeUseTaken = ad.firstTimeFreeAction;
        seen.extended = ad.alreadyExtendTime;
        break;
    }
    case Boost::SelectiveFeature: {
        const offers::SideBarSelectiveFeature& feature = Game::Selective(ESideBarSelectiveFeatureType::DoubleIncome);
        for (const auto& info : feature.selectedProducerInfos)
            seen.producers.push_back(info->selfConfigId);
        seen.freeUseTaken = feature.firstTimeFreeAction;
        seen.extended = feature.alreadyExtendTime;
        break;
    }
    case Boost::SideBarAd:
        seen.usedToday = Game::SideBar(ESideBarAdType::DoubleSpeed).dailyTimes->times;
        break;
    }
    return seen;
}

TEST(OffersAfterARestart, ARunningBoostGoesOnFromItsRestWithItsCountdownAndKeepsWhatItUsed) {
    const Case cases[] = {
        {"special ad", Boost::SpecialAd, "Panel/E_LeftGroup/ES_SpecialAdSuperAdvertise", "E_SpecialAdsEffect",
         "E_SpecialAdsBtn"},
        {"selective feature", Boost::SelectiveFeature, "Panel/E_LeftGroup/ES_SideBarSelectFeatureCrazy", "EG_TimeInfo",
         "ES_AdCountBtn1/E_AdCountButton"},
        {"side-bar ad", Boost::SideBarAd, "Panel/EG_RightGroup/ES_SideBarAdDoubleSpeed", "EG_TimeInfo",
         "ES_AdCountBtn1/E_AdCountButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::OffersGame game("offers-after-a-restart");
        switch (c.boost) {
        case Boost::SpecialAd:
            // Set by hand so that the flag has a non-default value to carry through the save, and
            // so that no extension is due when the boost ends.
            game.BoostSpecial(ESpecialAdType::SuperAdvertise).alreadyExtendTime = true; // extended once before
            break;
        case Boost::SelectiveFeature:
            game.OfferSelective();
            game.BoostSelective(ESideBarSelectiveFeatureType::DoubleIncome).alreadyExtendTime = true;
            break;
        case Boost::SideBarAd: {
            offers::SideBarAd& ad = game.SideBar(ESideBarAdType::DoubleSpeed);
            ad.featureComponent->active = true;
            // The plain ClaimReward follows the removal of rewarded ads; it is the claim that
            // dailyTimes is expected to count, as asserted below.
            game.RemoveRewardAds();
            offers::SideBarAdSystem::ClaimReward(ad);
            break;
        }
        }
        // Uses up part of the boost, so that a timer begun anew at full length after the restart
        // would show a longer rest than before.
        game.Run(5000);
        const Seen before = Look(c);
        // Without these checks, a boost that never started could match itself across the restart.
        ASSERT_TRUE(before.running);
        ASSERT_TRUE(before.countDown);
        ASSERT_EQ(before.usedToday, c.boost == Boost::SideBarAd ? 1 : 0);

        game.Restart();
        const Seen after = Look(c);
        EXPECT_TRUE(after.running);
        // The start's own two seconds of play run the boost on.
        EXPECT_LE(after.restMs, before.restMs);
        // Two seconds of play plus one of slack: a rest of 55000 ms before the quit must come back
        // between 52000 and 55000.
        EXPECT_GE(after.restMs, before.restMs - 3000);
        EXPECT_TRUE(after.countDown) << "the countdown is in sight again";
        EXPECT_FALSE(after.button);
        EXPECT_EQ(after.producers, before.producers);
        EXPECT_EQ(after.freeUseTaken, before.freeUseTaken);
        EXPECT_EQ(after.extended, before.extended);
        EXPECT_EQ(after.usedToday, before.usedToday);

        // The rest is taken from the second snapshot, since the start has already used some of it;
        // the added second carries play past the end.
        game.Run(after.restMs + 1000);
        EXPECT_FALSE(testing::OffersGame::Runs(ActionOf(c.boost)));
        EXPECT_FALSE(game.Visible(UIWindowId::UISpecialAdExtend)) << "an extended boost is not offered again";
        EXPECT_FALSE(game.Visible(UIWindowId::UISideBarSelectFeaturerExtend));
    }
}

} // namespace
} // namespace ui
