// Building world 1's views, against instantiating the same five templates alone (the world's at the scene's
// root, each line's under its "生产线") and nothing more: what the views add to the instantiation they cannot
// avoid. BuildWorldOneView is the world's view built (its template with its four lines, its environment,
// canvas and panels); BuildWorldOneViewsAtEntry the whole step of the game entry (a view for every world,
// world 1's built, then the world shown, with the model's own part of the show: its seats, live stream and
// pickups). Each iteration takes down what it built, the instances destroyed, outside the timing. On a new
// game of the shipped content, headless. FrameOfWorldOneProducing is one frame of world 1 at work, against
// the same frame with its stations stopped.

#include <benchmark/benchmark.h>

#include <string>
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

void BuildWorldOneView(benchmark::State& state) {
    testsupport::SceneHost host;
    host.NewGame();
    for (auto _ : state) {
        if (!presentation::WorldViewSystem::Load(host.WorldOf(1).AddComponent<WorldView>()).IsCompleted()) {
            state.SkipWithError("the world view did not build at once");
            return;
        }
        state.PauseTiming();
        TakeDown(host);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildWorldOneView)->Unit(benchmark::kMicrosecond);

void BuildWorldOneViewsAtEntry(benchmark::State& state) {
    testsupport::SceneHost host;
    host.NewGame();
    auto& worlds = host.production.Worlds();
    for (auto _ : state) {
        auto& list = worlds.AddComponent<presentation::WorldComponentView>();
        if (!presentation::WorldComponentViewSystem::Load(list).IsCompleted()) {
            state.SkipWithError("the world views did not build at once");
            return;
        }
        state.PauseTiming();
        presentation::WorldViewSystem::Hide(*host.ViewOf(1)).Forget();
        TakeDown(host);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildWorldOneViewsAtEntry)->Unit(benchmark::kMicrosecond);

void InstantiateWorldOneTemplates(benchmark::State& state) {
    testsupport::SceneHost host;
    host.NewGame();
    framework::EntityScene& scene = host.Scene();
    const production::World& world = host.WorldOf(1);
    std::vector<std::string> lineKeys;
    production::ProductionLineComponentSystem::ForEachLine(
        *world.GetComponent<production::ProductionLineComponent>(),
        [&](const production::ProductionLine& line) { lineKeys.push_back(line.DocData().PrefabPath.Str()); });
    const std::string worldKey = world.DocData().PrefabPath.Str();
    for (auto _ : state) {
        auto instance = presentation::AssetManagementHelper::InstantiateAsync(scene, worldKey, nullptr);
        scene::SceneObject* root = instance.operator co_await().await_resume();
        scene::SceneObject* lines = root->Find("生产线");
        for (const std::string& key : lineKeys) {
            auto line = presentation::AssetManagementHelper::InstantiateAsync(scene, key, lines);
            benchmark::DoNotOptimize(line.operator co_await().await_resume());
        }
        state.PauseTiming();
        presentation::AssetManagementHelper::ReleaseInstance(scene, root);
        TakeDown(host);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateWorldOneTemplates)->Unit(benchmark::kMicrosecond);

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
    return bench::RunWithBaselines(argc, argv,
                                   {{"BuildWorldOneView", "InstantiateWorldOneTemplates"},
                                    {"BuildWorldOneViewsAtEntry", "InstantiateWorldOneTemplates"},
                                    {"FrameOfWorldOneProducing", "FrameOfWorldOneStopped"}});
}
