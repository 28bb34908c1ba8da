// What the loaded, hidden store adds to two frequent events: a backpack pocket used (its two ad items
// refresh) and a tick of the gem ad item's cool-down (its text), each against the same publish with the
// store never opened (what the rest of the game's handlers cost). Every case counts the heap allocations of
// one publish ("allocs"). On a new game of the shipped content, headless.

#include <benchmark/benchmark.h>

#include <type_traits>

#include "bench/AllocationCount.h"
#include "bench/BaselineReporter.h"
#include "engine/platform/Log.h"
#include "game/economy/BackpackComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/store/StoreEvents.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/GameBoot.h"

namespace {

constexpr int64_t kFrameMs = 50;
constexpr int32_t kAdTicket = 201; // the backpack's ad-ticket pocket

template <class E> void Measure(benchmark::State& state, bool withStore) {
    testsupport::GameSandbox sandbox("store-bench");
    testsupport::GameBoot boot(sandbox);
    boot.Frames(40, kFrameMs);
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    if (withStore) {
        auto& windows = *scene.GetComponent<ui::UIComponent>();
        ui::UIComponentSystem::ShowWindow(windows, ui::UIWindowId::UIInGameStore).Forget();
        boot.Frames(2, kFrameMs);
        ui::UIComponentSystem::HideWindow(windows, ui::UIWindowId::UIInGameStore);
        boot.Frames(2, kFrameMs);
    }
    E event{};
    if constexpr (std::is_same_v<E, economy::PocketUseEvent>)
        event.data = framework::EntityRef<economy::Pocket>(
            *economy::BackpackComponentSystem::GetChild(*scene.GetComponent<economy::BackpackComponent>(), kAdTicket));
    auto& events = *framework::EntityEventSystem::Instance();
    events.Publish(scene, event); // the first pass caches what every later one reuses
    bench::CountAllocations(state, [&] { events.Publish(scene, event); });
}

void PocketUse(benchmark::State& state, bool withStore) {
    Measure<economy::PocketUseEvent>(state, withStore);
}
void CoolDownTick(benchmark::State& state, bool withStore) {
    Measure<offers::StoreGemAdActionRepeatedEvent>(state, withStore);
}

BENCHMARK_CAPTURE(PocketUse, WithHiddenStore, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PocketUse, WithoutStore, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CoolDownTick, WithHiddenStore, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CoolDownTick, WithoutStore, false)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    using bench::AtMost;
    // Each publish with the hidden store within 0.05 ms and without an allocation.
    return bench::RunWithGoals(argc, argv,
                               {bench::Microseconds("PocketUse/WithHiddenStore", AtMost(50)),
                                bench::TimeOver("PocketUse/WithHiddenStore", "PocketUse/WithoutStore", AtMost(5)),
                                bench::CounterOf("PocketUse/WithHiddenStore", "allocs", AtMost(0)),
                                bench::Microseconds("CoolDownTick/WithHiddenStore", AtMost(50)),
                                bench::TimeOver("CoolDownTick/WithHiddenStore", "CoolDownTick/WithoutStore", AtMost(5)),
                                bench::CounterOf("CoolDownTick/WithHiddenStore", "allocs", AtMost(0))});
}
