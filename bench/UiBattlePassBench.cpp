// What the battle-pass window adds to a gem change: the refresh of its track, its task rows and its bar while
// it is shown, against the same change with the window never opened (what the rest of the game's handlers
// cost). Every case counts the heap allocations of one change ("allocs"). On a new game of the shipped
// content, headless.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BaselineReporter.h"
#include "engine/platform/Log.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/EntityEventSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/GameBoot.h"

namespace {

std::atomic<int64_t> allocations{0};

} // namespace

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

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
    int64_t counted = 0;
    for (auto _ : state) {
        const int64_t before = allocations.load(std::memory_order_relaxed);
        events.Publish(scene, economy::GemRefreshEvent{1});
        counted += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
}

BENCHMARK_CAPTURE(Measure, GemRefreshWithBattlePassShown, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, GemRefreshWithoutBattlePass, false)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    return bench::RunWithBaselines(argc, argv,
                                   {{"Measure/GemRefreshWithBattlePassShown", "Measure/GemRefreshWithoutBattlePass"}});
}
