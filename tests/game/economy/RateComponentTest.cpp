#include "game/economy/RateComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/feature/FeatureContext.h"
#include "tests/game/economy/FeatureTestHost.h"

namespace economy {
namespace {

using testing::FeatureTestHost;
using testing::TestConfig;

constexpr int32_t kRateFeature = 17;

int published = 0;

struct CountRating final : framework::AEvent<RateFeatureActivateEvent> {
    async::Task<> Run(framework::EntityScene&, RateFeatureActivateEvent) override {
        ++published;
        co_return;
    }
};

framework::ClassList RatingClasses() {
    framework::ClassList classes;
    classes.AddEvent<CountRating>();
    return classes;
}

TestConfig RatingConfig() {
    TestConfig config;
    config.Row<config::TbRateConfig>({{}, kRateFeature});
    config.Row<config::TbFeature>({{}, kRateFeature, 3, 5});
    config::DocProducer producer;
    producer.Id = 3;
    config.Row<config::TbProducer>(producer);
    return config;
}

class Rating : public ::testing::Test {
protected:
    Rating() { published = 0; }

    void LevelUp(int32_t id, int32_t level) { FeatureContext::AllFeatureActivate(host.Scene(), {producer, id, level}); }

    FeatureTestHost host{RatingConfig(), RatingClasses()};
    RateComponent& rate = host.Scene().AddComponent<RateComponent>();
    framework::Entity& producer = host.Scene().AddChild<testing::Holder>();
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
        int publishedSoFar;
    };
    const Step steps[] = {{3, 4, 0}, {2, 9, 0}, {3, 5, 1}, {3, 6, 1}, {8, 40, 1}};
    for (const Step& step : steps) {
        LevelUp(step.id, step.level);
        EXPECT_EQ(published, step.publishedSoFar) << step.id << " at " << step.level;
    }
    EXPECT_TRUE(rate.featureComponent->active);
}

TEST_F(Rating, ALoadedSwitchIsTheRestoredChild) {
    rate.featureComponent->active = true;
    const std::string feature = testing::RecordHex(*rate.featureComponent.Get());
    // Members: componentsDB, featureComponent (in place), childrenDB (the switch, tag 1006), Id.
    EXPECT_EQ(testing::RecordHex(rate),
              "04 FF FF FF FF " + feature + " 01 00 00 00 FA EE 03 " + feature + " 00 00 00 00 00 00 00 00");

    RateComponent& back = host.RoundTrip<RateComponent>();
    ASSERT_NE(back.featureComponent.Get(), nullptr);
    EXPECT_EQ(back.featureComponent->Parent(), &back);
    EXPECT_TRUE(back.featureComponent->active);
    LevelUp(3, 9);
    EXPECT_EQ(published, 0) << "a switch loaded on stays on and publishes nothing again";
}

std::optional<ProducerStanding> QualifyingProducer(framework::EntityScene&, const config::DocProducer& row) {
    return ProducerStanding{row.Id, 5};
}

TEST(RatingSelfCheck, AProducerThatQualifiesAlreadyTurnsTheSwitchOnWithoutTheEvent) {
    published = 0;
    framework::ClassList classes = RatingClasses();
    classes.Slots<SelfCheckLookups>().Fill(SelfCheckLookup::UnlockedProducer, &QualifyingProducer);
    FeatureTestHost host{RatingConfig(), classes};
    const RateComponent& rate = host.Scene().AddComponent<RateComponent>();
    EXPECT_TRUE(rate.featureComponent->active);
    framework::Entity& producer = host.Scene().AddChild<testing::Holder>();
    FeatureContext::AllFeatureActivate(host.Scene(), {producer, 3, 6});
    EXPECT_EQ(published, 0) << "the rating window never opens by this road";
}

} // namespace
} // namespace economy
