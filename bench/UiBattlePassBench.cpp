// What the battle-pass window adds to a gem change: the refresh of its track, its task rows and its bar while
// it is shown, against the same change with the window never opened (what the rest of the game's handlers
// cost). Every case counts the heap allocations of one change ("allocs"). On a new game of the shipped
// content, headless.

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/BaselineReporter.h"
#include "engine/platform/Log.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/EntityEventSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/GameBoot.h"

namespace {

constexpr int64_t kFrameMs = 50;

void Measure(benchmark::State& state, bool withWindow) {
    testsupport::GameSandbox sandbox("battlepass-bench");
    testsupport::GameBoot boot(sandbox);
    boot.Frames(40, kFrameMs);
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    if (withWindow) {
        ui::UIComponentSystem::ShowWindow(*scene.GetComponent<ui::UIComponent>(), ui::UIWindowId::UIBattlePass)
            .Forget();
        boot.Frames(20, kFrameMs);
    }
    auto& events = *framework::EntityEventSystem::Instance();
    events.Publish(scene, economy::GemRefreshEvent{1}); // the first pass caches what every later one reuses
    bench::CountAllocations(state, [&] { events.Publish(scene, economy::GemRefreshEvent{1}); });
}

BENCHMARK_CAPTURE(Measure, GemRefreshWithBattlePassShown, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, GemRefreshWithoutBattlePass, false)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    // A gem change with the window shown within 0.2 ms.
    return bench::RunWithGoals(argc, argv,
                               {bench::Microseconds("Measure/GemRefreshWithBattlePassShown", bench::AtMost(200)),
                                bench::TimeOver("Measure/GemRefreshWithBattlePassShown",
                                                "Measure/GemRefreshWithoutBattlePass", bench::AtMost(30))});
}
