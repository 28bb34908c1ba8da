// Building world 1's views, against instantiating alone the same templates the build instantiates (recorded
// from one build through the asset facade's instantiation gate), each at the scene's root, and nothing more:
// what the views add to the instantiation they cannot avoid. Build/WorldOneView is the world's view built
// (its template with its four lines, their stations, cats and seats, its environment, canvas and panels);
// Build/EntryStep the whole step of the game entry (a view for every world, world 1's built, then
// the world shown, with the model's own part of the show: its seats, live stream and pickups). Each iteration
// takes down what it built, the instances destroyed, outside the timing. On a new game of the shipped
// content, headless. FrameOfWorldOneProducing is one frame of world 1 at work, against the same frame with
// its stations stopped.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BaselineReporter.h"
#include "engine/platform/Log.h"
#include "game/economy/GameStatsComponent.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/WorldView.h"
#include "tests/support/SceneHost.h"
#include "tests/support/WorldProducers.h"

namespace {

using presentation::WorldView;

// The views of every world removed again, their instances destroyed, and the host's record of the log
// (the information lines of what this build has no views or panels for yet) emptied.
void TakeDown(testsupport::SceneHost& host) {
    production::WorldComponentSystem::ForEachWorld(host.production.Worlds(), [](production::World& world) {
        world.RemoveComponent<WorldView>();
        if (auto* lines = world.GetComponent<production::ProductionLineComponent>())
            lines->RemoveComponent<presentation::ProductionLineComponentView>();
    });
    host.production.Worlds().RemoveComponent<presentation::WorldComponentView>();
    host.engine.GetScene().FlushDestroyed();
    host.production.feature.economy.host.log->infos.clear();
}

[[nodiscard]] bool BuildWorldOne(testsupport::SceneHost& host) {
    return presentation::WorldViewSystem::Load(host.WorldOf(1).AddComponent<WorldView>()).IsCompleted();
}

[[nodiscard]] bool BuildEntryStep(testsupport::SceneHost& host) {
    return presentation::WorldComponentViewSystem::Load(
               host.production.Worlds().AddComponent<presentation::WorldComponentView>())
        .IsCompleted();
}

// The entry step leaves world 1 shown: it is hidden before the views go.
void TakeDownEntryStep(testsupport::SceneHost& host) {
    presentation::WorldViewSystem::Hide(*host.ViewOf(1)).Forget();
    TakeDown(host);
}

void Build(benchmark::State& state, bool (*build)(testsupport::SceneHost&), void (*takeDown)(testsupport::SceneHost&)) {
    testsupport::SceneHost host;
    host.NewGame();
    for (auto _ : state) {
        if (!build(host)) {
            state.SkipWithError("the views did not build at once");
            return;
        }
        state.PauseTiming();
        takeDown(host);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(Build, WorldOneView, &BuildWorldOne, &TakeDown)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Build, EntryStep, &BuildEntryStep, &TakeDownEntryStep)->Unit(benchmark::kMicrosecond);

async::Task<> LetThrough() {
    co_return;
}

// The templates one build instantiates, in its order, its instances let through at once.
std::vector<std::string> TemplatesOf(testsupport::SceneHost& host, bool (*build)(testsupport::SceneHost&),
                                     void (*takeDown)(testsupport::SceneHost&)) {
    std::vector<std::string> keys;
    presentation::AssetManagementHelper::SetInstantiateGate([&keys](std::string_view path) {
        keys.emplace_back(path);
        return LetThrough();
    });
    const bool built = build(host);
    presentation::AssetManagementHelper::SetInstantiateGate(nullptr);
    takeDown(host);
    if (!built) keys.clear();
    return keys;
}

void InstantiateTemplatesOf(benchmark::State& state, bool (*build)(testsupport::SceneHost&),
                            void (*takeDown)(testsupport::SceneHost&)) {
    testsupport::SceneHost host;
    host.NewGame();
    framework::EntityScene& scene = host.Scene();
    const std::vector<std::string> keys = TemplatesOf(host, build, takeDown);
    if (keys.empty()) {
        state.SkipWithError("the views did not build at once");
        return;
    }
    std::vector<scene::SceneObject*> instances;
    instances.reserve(keys.size());
    for (auto _ : state) {
        for (const std::string& key : keys) {
            auto instance = presentation::AssetManagementHelper::InstantiateAsync(scene, key, nullptr);
            instances.push_back(instance.operator co_await().await_resume());
        }
        state.PauseTiming();
        for (scene::SceneObject* instance : instances)
            presentation::AssetManagementHelper::ReleaseInstance(scene, instance);
        instances.clear();
        TakeDown(host);
        state.ResumeTiming();
    }
    state.counters["templates"] = static_cast<double>(keys.size());
}

BENCHMARK_CAPTURE(InstantiateTemplatesOf, WorldOneView, &BuildWorldOne, &TakeDown)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InstantiateTemplatesOf, EntryStep, &BuildEntryStep, &TakeDownEntryStep)
    ->Unit(benchmark::kMicrosecond);

// A frame of world 1 with its ten producers working at four cats each, their notes riding; against the same
// frame with every station stopped: what production adds to a frame.
void WorldOneAtWork(testsupport::SceneHost& host) {
    host.NewGame();
    host.Run(host.EnterWorlds());
    host.production.AcquireEverything(1);
    economy::GameStatsComponentSystem::SetBool(*host.Scene().GetComponent<economy::GameStatsComponent>(),
                                               economy::GameStatsType::FirstTimeProduction);
    testsupport::ForEachProducer(host.WorldOf(1), [](production::Producer& producer) {
        producer.GetComponent<production::ProducerPeopleComponent>()->count = 4;
        presentation::ProducerViewProductionProcessSystem::ReloadOperator(
            *producer.GetComponent<presentation::ProducerView>());
    });
    // Past the first rides, so that notes come and go as they will for the rest of the run.
    host.Frames(600);
}

void FrameOfWorldOneProducing(benchmark::State& state) {
    testsupport::SceneHost host;
    WorldOneAtWork(host);
    for (auto _ : state)
        host.Frames();
    host.production.feature.economy.host.log->infos.clear();
}
BENCHMARK(FrameOfWorldOneProducing)->Unit(benchmark::kMicrosecond);

void FrameOfWorldOneStopped(benchmark::State& state) {
    testsupport::SceneHost host;
    WorldOneAtWork(host);
    auto& lines = *host.WorldOf(1).GetComponent<production::ProductionLineComponent>();
    presentation::ProductionLineComponentViewSystem::Stop(
        *lines.GetComponent<presentation::ProductionLineComponentView>());
    for (auto _ : state)
        host.Frames();
    host.production.feature.economy.host.log->infos.clear();
}
BENCHMARK(FrameOfWorldOneStopped)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    // The views within half again their templates' instantiation; a producing frame within 0.5 ms.
    return bench::RunWithGoals(
        argc, argv,
        {bench::TimeOver("Build/WorldOneView", "InstantiateTemplatesOf/WorldOneView", bench::AtMost(1.5)),
         bench::TimeOver("Build/EntryStep", "InstantiateTemplatesOf/EntryStep", bench::AtMost(1.5)),
         bench::Microseconds("FrameOfWorldOneProducing", bench::AtMost(500)),
         bench::TimeOver("FrameOfWorldOneProducing", "FrameOfWorldOneStopped", bench::AtMost(5))});
}
