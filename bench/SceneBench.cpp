// Scene costs on the start-up and per-frame paths, each beside a baseline of the same run:
//   a 200-node template instantiated and destroyed, against building and freeing a plain tree of the
//   same shape (the allocation floor); a frame of 10,000 objects with update hooks, against a loop of
//   virtual calls over 10,000 heap objects (the dispatch floor).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineReporter.h"
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kTemplateNodes = 200;
constexpr int kFrameObjects = 10'000;

// Node i hangs under node (i - 1) / 4: a four-way tree, three levels below the root.
int ParentOf(int node) {
    return (node - 1) / 4;
}

// Time per template node (printed in seconds with an SI prefix).
benchmark::Counter PerNode() {
    return benchmark::Counter(kTemplateNodes,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct Payload : scene::ComponentOf<Payload> {
    float speed = 1.5f;
    scene::Vec3 direction{0, 1, 0};
    std::string label = "E_Label";
};

struct Ticker : scene::ComponentOf<Ticker, scene::Behaviour> {
    int64_t ticks = 0;
    void OnUpdate() override { ++ticks; }
};

void InstantiateAndDestroyTemplate(benchmark::State& state) {
    scene::Scene templates{"Templates", scene::Scene::Kind::Storage};
    std::vector<scene::SceneObject*> nodes;
    for (int i = 0; i < kTemplateNodes; ++i) {
        scene::SceneObject* parent = i == 0 ? nullptr : nodes[static_cast<size_t>(ParentOf(i))];
        scene::SceneObject& node = templates.CreateObject("Node_" + std::to_string(i), parent);
        node.AddComponent<Payload>();
        if (i % 4 == 0) node.AddComponent<Ticker>();
        nodes.push_back(&node);
    }
    scene::Scene game{"Game"};
    scene::SceneObject& holder = game.CreateObject("holder");
    for (auto _ : state) {
        scene::SceneObject& instance = game.Clone(*nodes[0], &holder);
        benchmark::DoNotOptimize(&instance);
        game.Destroy(instance);
        game.FlushDestroyed();
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(InstantiateAndDestroyTemplate);

struct PlainNode {
    std::string name;
    std::vector<std::unique_ptr<PlainNode>> children;
    Payload payload;
};

void BaselinePlainTree(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<PlainNode*> nodes;
        nodes.reserve(kTemplateNodes);
        auto root = std::make_unique<PlainNode>();
        root->name = "Node_0";
        nodes.push_back(root.get());
        for (int i = 1; i < kTemplateNodes; ++i) {
            auto node = std::make_unique<PlainNode>();
            node->name = "Node_" + std::to_string(i);
            nodes.push_back(node.get());
            nodes[static_cast<size_t>(ParentOf(i))]->children.push_back(std::move(node));
        }
        benchmark::DoNotOptimize(root.get());
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(BaselinePlainTree);

void FrameOfUpdatingObjects(benchmark::State& state) {
    engine::Engine engine({1080, 1920});
    scene::SceneObject& root = engine.GetScene().CreateObject("root");
    for (int i = 0; i < kFrameObjects; ++i)
        engine.GetScene().CreateObject("o", &root).AddComponent<Ticker>();
    engine.Frame(0.016); // the first frame runs the start hooks
    for (auto _ : state)
        engine.Frame(0.016);
    state.counters["objects"] = kFrameObjects;
}
BENCHMARK(FrameOfUpdatingObjects);

struct PlainUpdatable {
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};
struct PlainTicker final : PlainUpdatable {
    int64_t ticks = 0;
    void Update() override { ++ticks; }
};

void BaselineVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainUpdatable>> objects;
    for (int i = 0; i < kFrameObjects; ++i)
        objects.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state) {
        for (auto& object : objects)
            object->Update();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = kFrameObjects;
}
BENCHMARK(BaselineVirtualLoop);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithBaselines(
        argc, argv,
        {{"InstantiateAndDestroyTemplate", "BaselinePlainTree"}, {"FrameOfUpdatingObjects", "BaselineVirtualLoop"}});
}
