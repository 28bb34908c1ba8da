/*
 * Checks the switch that asks for a rating once a producer reaches a configured level.
 * RateComponent owns the switch as a child; level reports reach it through FeatureContext, and
 * turning on publishes RateFeatureActivateEvent. The config tables and the recorder have to be
 * ready before the component is added, because the switch is made and checked at that moment. A
 * switch that is already on, whether loaded or set by that first check, publishes nothing.
 */
#include "game/economy/RateComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/feature/FeatureContext.h"
#include "tests/support/FeatureHost.h"
#include "tests/support/RecordedEvents.h"

namespace economy {
namespace {

using testsupport::FeatureConfig;
using testsupport::FeatureHost;

// Joins the two tables: the rate row names this feature, and the feature row holds its condition.
constexpr int32_t kRateFeature = 17;

size_t Published() {
    return testsupport::Recorded<RateFeatureActivateEvent>().size();
}

// Also empties the recorded events. The host is built from this list, so each test starts at 0.
framework::ClassList RatingClasses() {
    testsupport::Recorded<RateFeatureActivateEvent>().clear();
    framework::ClassList classes;
    classes.AddEvent<testsupport::RecordEvent<RateFeatureActivateEvent>>();
    return classes;
}

FeatureConfig RatingConfig() {
    FeatureConfig config;
    config.Row<config::TbRateConfig>({{}, kRateFeature});
    // The switch turns on when producer 3 reaches level 5.
    config.Row<config::TbFeature>({{}, kRateFeature, 3, 5});
    config::DocProducer producer;
    producer.Id = 3;
    config.Row<config::TbProducer>(producer);
    return config;
}

class Rating : public ::testing::Test {
protected:
    void LevelUp(int32_t id, int32_t level) { FeatureContext::AllFeatureActivate(host.Scene(), {producer, id, level}); }

    // Comes before the component and the producer, whose initialisers use its scene.
    FeatureHost host{RatingConfig(), RatingClasses()};
    RateComponent& rate = host.Scene().AddComponent<RateComponent>();
    framework::Entity& producer = host.Scene().AddChild<testsupport::Holder>();
};

TEST_F(Rating, TheSwitchIsMadeForTheRatingRow) {
    ASSERT_NE(rate.featureComponent.Get(), nullptr);
    EXPECT_EQ(rate.featureComponent->configId, kRateFeature);
    EXPECT_EQ(rate.featureComponent->Parent(), &rate);
    EXPECT_FALSE(rate.featureComponent->active);
}

TEST_F(Rating, TheEventComesOnceWhenAProducerReachesTheSwitch) {
    struct Step {
        int32_t id;
        int32_t level;
        size_t publishedSoFar;
    };
    // The counts are running totals. Level 4 is too low and producer 2 is the wrong one; producer
    // 3 at level 5 publishes, and its level 6 finds the switch already on.
    const Step steps[] = {{3, 4, 0}, {2, 9, 0}, {3, 5, 1}, {3, 6, 1}, {8, 40, 1}};
    for (const Step& step : steps) {
        LevelUp(step.id, step.level);
        EXPECT_EQ(Published(), step.publishedSoFar) << step.id << " at " << step.level;
    }
    EXPECT_TRUE(rate.featureComponent->active);
}

TEST_F(Rating, ALoadedSwitchIsTheRestoredChild) {
    rate.featureComponent->active = true;
    // The switch's bytes are taken from the object itself, so the expected text pins only the
    // layout around them. They appear twice, once in place and once among the children.
    const std::string feature = testsupport::RecordHex(*rate.featureComponent.Get());
    // Members: componentsDB, featureComponent (in place), childrenDB (the switch, tag 1006), Id.
    EXPECT_EQ(testsupport::RecordHex(rate),
              "04 FF FF FF FF " + feature + " 01 00 00 00 FA EE 03 " + feature + " 00 00 00 00 00 00 00 00");

    RateComponent& back = host.RoundTrip<RateComponent>();
    ASSERT_NE(back.featureComponent.Get(), nullptr);
    // After loading, the reference has to lead to the child of the new component, not to a
    // separate copy without a parent.
    EXPECT_EQ(back.featureComponent->Parent(), &back);
    EXPECT_TRUE(back.featureComponent->active);
    LevelUp(3, 9);
    EXPECT_EQ(Published(), 0u) << "a switch loaded on stays on and publishes nothing again";
}

// Answers the self-check with exactly the level the feature row demands, so the condition holds
// from the start.
std::optional<ProducerStanding> QualifyingProducer(framework::EntityScene&, const config::DocProducer& row) {
    return ProducerStanding{row.Id, 5};
}

TEST(RatingSelfCheck, AProducerThatQualifiesAlreadyTurnsTheSwitchOnWithoutTheEvent) {
    framework::ClassList classes = RatingClasses();
    // Filled before the host is built from the list, since adding the component already runs the
    // check.
    classes.Slots<SelfCheckLookups>().Fill(SelfCheckLookup::UnlockedProducer, &QualifyingProducer);
    FeatureHost host{RatingConfig(), classes};
    const RateComponent& rate = host.Scene().AddComponent<RateComponent>();
    EXPECT_TRUE(rate.featureComponent->active);
    framework::Entity& producer = host.Scene().AddChild<testsupport::Holder>();
    FeatureContext::AllFeatureActivate(host.Scene(), {producer, 3, 6});
    EXPECT_EQ(Published(), 0u) << "the rating window never opens by this road";
}

} // namespace
} // namespace economy
