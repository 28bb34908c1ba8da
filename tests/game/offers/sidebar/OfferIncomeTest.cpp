/*
 * Checks that running offers change the income the game computes, and that the change ends with
 * them. One test compares income per second before, during and after a boost, passing through the
 * whole formula. The other two call OfferIncome directly and look at the terms it fills for a
 * producer and for the live stream, which shows where a wrong total would come from.
 */
#include "game/offers/sidebar/OfferIncome.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "tests/game/offers/sidebar/SideBarHost.h"

namespace offers {
namespace {

using testing::SideBarHost;

/// A new game whose first world has three acknowledged producers (a selective feature chooses all of them),
/// with the income formulas reading the model.
struct ThreeProducers {
    ThreeProducers() {
        SideBarHost::Acknowledge(World(), 1, 1);
        SideBarHost::Acknowledge(World(), 1, 2);
        SideBarHost::Acknowledge(World(), 2, 3);
    }

    [[nodiscard]] const production::World& World() const { return host.WorldOf(1); }
    // Side-bar ads belong to the scene, whereas special ads and selective features belong to a
    // world, so this lookup starts elsewhere than the next two.
    [[nodiscard]] SideBarAd& SideBar(config::ESideBarAdType type) const {
        return *SideBarAdComponentSystem::GetChild(*host.Scene().GetComponent<SideBarAdComponent>(), type);
    }
    [[nodiscard]] SpecialAd& Special(config::ESpecialAdType type) const {
        return *SpecialAdComponentSystem::GetChildByType(*World().GetComponent<SpecialAdComponent>(), type);
    }
    [[nodiscard]] SideBarSelectiveFeature& Selective(config::ESideBarSelectiveFeatureType type) const {
        return *SidebarSelectiveFeatureComponentSystem::GetChild(
            *World().GetComponent<SideBarSelectiveFeatureComponent>(), type);
    }

    SideBarHost host;
};

class OfferBoosts : public ::testing::Test, protected ThreeProducers {};

TEST(OfferBoostIncome, EveryRunningBoostReachesTheGamesIncomePerSecondThroughTheFormulas) {
    using Start = void (*)(const ThreeProducers&);
    struct Case {
        const char* what;
        Start start;
        double factor;
    };
    // The factor is the expected multiple of the base income. Separate boosts multiply, so both
    // side-bar ads give 2 × 2 = 4; halving the production times doubles income; the conductor's
    // 0.5 is added to 1, giving 1.5. The live-stream ad must leave this figure alone.
    const Case cases[] = {
        {"nothing runs", [](const ThreeProducers&) {}, 1.0},
        {"side-bar double income",
         [](const ThreeProducers& t) {
             SideBarAdSystem::ClaimAdReward(t.SideBar(config::ESideBarAdType::DoubleIncome));
         },
         2.0},
        {"side-bar double speed",
         [](const ThreeProducers& t) {
             SideBarAdSystem::ClaimAdReward(t.SideBar(config::ESideBarAdType::DoubleSpeed));
         },
         2.0},
        {"both side-bar ads",
         [](const ThreeProducers& t) {
             SideBarAdSystem::ClaimAdReward(t.SideBar(config::ESideBarAdType::DoubleIncome));
             SideBarAdSystem::ClaimAdReward(t.SideBar(config::ESideBarAdType::DoubleSpeed));
         },
         4.0},
        {"selective double income",
         [](const ThreeProducers& t) {
             auto& feature = t.Selective(config::ESideBarSelectiveFeatureType::DoubleIncome);
             // Producers are chosen before the reward is claimed, because the buff acts on the
             // chosen ones only.
             SideBarSelectiveFeatureSystem::ChooseItems(feature);
             SideBarSelectiveFeatureSystem::ClaimGetReward(feature);
         },
         2.0},
        {"selective reduce times by half",
         [](const ThreeProducers& t) {
             auto& feature = t.Selective(config::ESideBarSelectiveFeatureType::ReduceTimes);
             SideBarSelectiveFeatureSystem::ChooseItems(feature);
             SideBarSelectiveFeatureSystem::ClaimGetReward(feature);
         },
         2.0},
        {"senior conductor of 0.5",
         [](const ThreeProducers& t) {
             SpecialAdSystem::ClaimGetReward(t.Special(config::ESpecialAdType::SeniorConductor));
         },
         1.5},
        {"a live-stream special ad",
         [](const ThreeProducers& t) { SpecialAdSystem::ClaimGetReward(t.Special(config::ESpecialAdType::HotLive)); },
         1.0},
    };
    for (const Case& c : cases) {
        // A new game for each row keeps boosts, free uses and choices of one case out of the next.
        ThreeProducers fresh;
        const double base = testing::IncomePerSecond();
        // With a base of zero each comparison below would hold for whatever factor, so the case
        // would prove nothing.
        ASSERT_GT(base, 0);
        c.start(fresh);
        // The tolerance scales with the base, allowing one millionth of it for rounding in the
        // formulas.
        EXPECT_NEAR(testing::IncomePerSecond(), base * c.factor, base * 1e-6) << c.what;
        // Has to outlast the boosts started above, so that the income is measured again with none
        // of them running.
        fresh.host.Run(300'000, 1000);
        EXPECT_NEAR(testing::IncomePerSecond(), base, base * 1e-6) << c.what << ": back once it ended";
    }
}

// Expects no particular producers to be chosen: each term is compared with the value the feature
// itself gives for that producer.
TEST_F(OfferBoosts, ASelectiveBuffActsOnlyOnItsChosenProducers) {
    // With only three producers the feature would choose them all, and a buff wrongly applied to
    // everyone would pass unnoticed.
    SideBarHost::Acknowledge(World(), 2, 4);
    auto& feature = Selective(config::ESideBarSelectiveFeatureType::DoubleIncome);
    SideBarSelectiveFeatureSystem::ChooseItems(feature);
    SideBarSelectiveFeatureSystem::ClaimGetReward(feature);
    for (int32_t id = 1; id <= 4; ++id) {
        const production::Producer& producer =
            SideBarHost::ProducerOf(SideBarHost::LineOf(World(), id <= 2 ? 1 : 2), id);
        // Created anew for each producer, so a value filled for one cannot pass for the next.
        economy::ProducerIncomeTerms terms;
        OfferIncome::FillProducer(World(), producer, terms);
        EXPECT_EQ(terms.selectiveDoubleIncome.Factor(), SideBarSelectiveFeatureSystem::GetValue(feature, producer))
            << id;
        // Only the double-income feature was started, so its sibling must stay off for chosen and
        // unchosen producers alike.
        EXPECT_FALSE(terms.selectiveReduceTimes.running) << id;
    }
}

TEST_F(OfferBoosts, TheLiveStreamsSpecialAdsReachItsTerms) {
    economy::LiveIncomeTerms live;
    OfferIncome::FillLive(World(), live);
    EXPECT_FALSE(live.superAdvertise.running);
    EXPECT_FALSE(live.hotLive.running);
    SpecialAdSystem::ClaimGetReward(Special(config::ESpecialAdType::SuperAdvertise));
    // Fills the same struct a second time, so the call has to replace the earlier state of the
    // terms. Only the claimed ad may switch on.
    OfferIncome::FillLive(World(), live);
    EXPECT_TRUE(live.superAdvertise.running);
    EXPECT_EQ(live.superAdvertise.value, 2.0f);
    EXPECT_FALSE(live.hotLive.running);
}

} // namespace
} // namespace offers
