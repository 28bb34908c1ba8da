// One frame of 1,000 running tweens, beside a baseline of the same run:
//   1,000 local moves with an in-out-quad ease, against a plain loop that eases and writes the same
//   1,000 local positions itself (the floor of the work); and 1,000 Catmull-Rom path moves of five points
//   at resolution 10, the flying gift's hop, against the same plain loop. Each reports the time per tween.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BaselineReporter.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 1'000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends however many frames a run takes.
constexpr float kDuration = 1e7f;

benchmark::Counter PerTween() {
    return benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<scene::Transform*> Objects(scene::Scene& scene) {
    std::vector<scene::Transform*> transforms;
    scene::SceneObject& root = scene.CreateObject("root");
    for (int i = 0; i < kTweens; ++i)
        transforms.push_back(&scene.CreateObject("o", &root).GetTransform());
    return transforms;
}

void LocalMoves(benchmark::State& state) {
    scene::Scene scene{"Bench"};
    tween::Tweens tweens;
    for (scene::Transform* transform : Objects(scene))
        tweens.LocalMove(*transform, {10, 20, 0}, kDuration).SetEase(tween::Ease::InOutQuad);
    tweens.Update(kFrame, kFrame); // every tween takes its start
    for (auto _ : state)
        tweens.Update(kFrame, kFrame);
    state.counters["per_tween"] = PerTween();
}
BENCHMARK(LocalMoves);

void PathMoves(benchmark::State& state) {
    scene::Scene scene{"Bench"};
    tween::Tweens tweens;
    const scene::Vec3 path[] = {{1, 2, 12}, {2, 1, 12}, {3, 2, 12}, {4, 1, 12}, {5, 0, 12}};
    for (scene::Transform* transform : Objects(scene))
        tweens.LocalPath(*transform, path, kDuration, 10).SetEase(tween::Ease::InOutQuad);
    tweens.Update(kFrame, kFrame);
    for (auto _ : state)
        tweens.Update(kFrame, kFrame);
    state.counters["per_tween"] = PerTween();
}
BENCHMARK(PathMoves);

// The same easing and writing, by hand.
void BaselineEasedWrites(benchmark::State& state) {
    scene::Scene scene{"Bench"};
    std::vector<scene::Transform*> transforms = Objects(scene);
    std::vector<double> elapsed(kTweens, 0.0);
    const scene::Vec3 from{0, 0, 0};
    const scene::Vec3 to{10, 20, 0};
    for (auto _ : state) {
        for (size_t i = 0; i < transforms.size(); ++i) {
            elapsed[i] += kFrame;
            const float e = tween::Evaluate(tween::Ease::InOutQuad, static_cast<float>(elapsed[i] / kDuration));
            transforms[i]->SetLocalPosition(from + (to - from) * e);
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_tween"] = PerTween();
}
BENCHMARK(BaselineEasedWrites);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithGoals(argc, argv,
                               {bench::TimeOver("LocalMoves", "BaselineEasedWrites", bench::AtMost(5)),
                                bench::TimeOver("PathMoves", "BaselineEasedWrites", bench::AtMost(14))});
}
