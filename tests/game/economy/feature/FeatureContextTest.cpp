/*
 * Fills every activation slot but the rating one with a function that records its step number, and
 * records the rating step through a listener for its event. One call of AllFeatureActivate then
 * shows the order of all steps, the progress handed to them, and that an exception in step 3 ends
 * up in the host's errors while the later steps still run. The recordings are globals, so the test
 * clears them first.
 */
#include "game/economy/feature/FeatureContext.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/RateComponent.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using testsupport::FeatureConfig;
using testsupport::FeatureHost;

// Has to be a step that RecordStep fills, so not the rating step.
constexpr size_t kFailingStep = 3;

std::vector<size_t> ran; // step numbers, in the order they ran
// The id and level each filled step received. The rating listener adds nothing here, which is why
// one entry fewer than kSize is expected.
std::vector<std::pair<int32_t, int32_t>> offered;

// Records before it throws, so the failing step still appears in ran.
template <size_t N> void RecordStep(framework::EntityScene&, const ProducerProgress& progress) {
    ran.push_back(N);
    offered.emplace_back(progress.id, progress.level);
    if (N == kFailingStep) throw std::runtime_error("step 3 failed");
}

// The rating step is the economy's own; its event shows where it ran.
struct RecordRating final : framework::AEvent<RateFeatureActivateEvent> {
    async::Task<> Run(framework::EntityScene&, RateFeatureActivateEvent) override {
        // This fits the other recorded numbers because the enum counts its steps from 1, just as I
        // + 1 does.
        ran.push_back(static_cast<size_t>(FeatureActivateStep::RateFeatureActivate));
        co_return;
    }
};

framework::ClassList EveryOtherStep() {
    framework::ClassList classes;
    classes.AddEvent<RecordRating>();
    auto& steps = classes.Slots<FeatureActivateSteps>();
    // The step number is a template argument of RecordStep, so a runtime loop could not supply it;
    // the index sequence expands the inner lambda once per slot at compile time.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr FeatureActivateStep step = FeatureActivateSteps::SlotAt(I);
                if constexpr (step != FeatureActivateStep::RateFeatureActivate) steps.Fill(step, &RecordStep<I + 1>);
            }(),
            ...);
    }
    (std::make_index_sequence<FeatureActivateSteps::kSize>{});
    return classes;
}

FeatureConfig RatingConfig() {
    FeatureConfig config;
    config.Row<config::TbRateConfig>({{}, 7});
    // The feature names producer 1 at level 2. The test reports producer 4 at level 2, a later
    // producer at the required level, so the rating feature turns on and its event is raised.
    config.Row<config::TbFeature>({{}, 7, 1, 2});
    config::DocProducer producer;
    producer.Id = 1;
    config.Row<config::TbProducer>(producer);
    return config;
}

TEST(AllFeatureActivate, EveryStepRunsInOrderEachInItsOwnGuard) {
    ran.clear();
    offered.clear();
    FeatureHost host{RatingConfig(), EveryOtherStep()};
    host.Scene().AddComponent<RateComponent>();
    framework::Entity& producer = host.Scene().AddChild<testsupport::Holder>();

    FeatureContext::AllFeatureActivate(host.Scene(), {producer, 4, 2});

    std::vector<size_t> everyStep;
    for (size_t step = 1; step <= FeatureActivateSteps::kSize; ++step)
        everyStep.push_back(step);
    EXPECT_EQ(ran, everyStep) << "a failing step holds none of the later ones back";
    EXPECT_EQ(offered.size(), FeatureActivateSteps::kSize - 1);
    for (const auto& pair : offered)
        EXPECT_EQ(pair, (std::pair<int32_t, int32_t>{4, 2}));
    EXPECT_EQ(host.Errors(), std::vector<std::string>{"step 3 failed"});
}

} // namespace
} // namespace economy
