// Scene costs on the start-up and per-frame paths, each beside a baseline of the same run:
//   a 200-node template instantiated from the content library and destroyed at the end of a frame,
//   against building and freeing a plain tree of the same shape (the allocation floor); a frame of
//   10,000 objects with update hooks, against a loop of virtual calls over 10,000 heap objects (the
//   dispatch floor).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BaselineReporter.h"
#include "engine/app/Engine.h"
#include "engine/assets/ContentLibrary.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kTemplateNodes = 200;
constexpr int kFrameObjects = 10'000;

// Node i hangs under node (i - 1) / 4, so its children are 4i + 1 to 4i + 4: a four-way tree.
int ParentOf(int node) {
    return (node - 1) / 4;
}

// Time per template node (printed in seconds with an SI prefix).
benchmark::Counter PerNode() {
    return benchmark::Counter(kTemplateNodes,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct Payload : scene::ComponentOf<Payload> {
    explicit Payload(const assets::AuthoredValues& values)
        : speed(values.Float("speed", 0.0f)), direction(values.Vector("direction", {})),
          label(values.String("label", "")) {}
    float speed;
    scene::Vec3 direction;
    std::string label;
};

struct Ticker : scene::ComponentOf<Ticker, scene::Behaviour> {
    Ticker() = default;
    explicit Ticker(const assets::AuthoredValues&) {}
    int64_t ticks = 0;
    void OnUpdate() override { ++ticks; }
};

// A content root holding one template of kTemplateNodes nodes, every node with a Payload and every
// fourth with a Ticker.
nlohmann::json TemplateNode(int i) {
    nlohmann::json node;
    node["name"] = "Node_" + std::to_string(i);
    node["transform"] = {{"position", {i, 0, 0}}};
    node["components"] = {
        {{"type", "Payload"}, {"values", {{"speed", 1.5}, {"direction", {0, 1, 0}}, {"label", "E_Label"}}}}};
    if (i % 4 == 0) node["components"].push_back({{"type", "Ticker"}});
    for (int child = 4 * i + 1; child <= 4 * i + 4 && child < kTemplateNodes; ++child)
        node["children"].push_back(TemplateNode(child));
    return node;
}

std::filesystem::path WriteTemplateContent() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "scene-bench-content";
    std::filesystem::create_directories(root);
    std::ofstream(root / "references.json") << R"({"Tree": "Tree.json"})";
    std::ofstream(root / "Tree.json") << TemplateNode(0).dump();
    return root;
}

void InstantiateAndDestroyTemplate(benchmark::State& state) {
    assets::ComponentRegistry registry;
    registry.Add<Payload>("Payload");
    registry.Add<Ticker>("Ticker");
    assets::ContentLibrary library(WriteTemplateContent(), registry);
    scene::Scene game{"Game"};
    scene::SceneObject& holder = game.CreateObject("holder");
    for (auto _ : state) {
        scene::SceneObject& instance = library.Instantiate("Tree", game, &holder);
        benchmark::DoNotOptimize(&instance);
        assets::ContentLibrary::ReleaseInstance(instance);
        game.FlushDestroyed();
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(InstantiateAndDestroyTemplate);

struct PlainNode {
    std::string name;
    std::vector<std::unique_ptr<PlainNode>> children;
    float speed = 1.5f;
    scene::Vec3 direction{0, 1, 0};
    std::string label = "E_Label";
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
    return bench::RunWithGoals(argc, argv,
                               {bench::TimeOver("InstantiateAndDestroyTemplate", "BaselinePlainTree", bench::AtMost(4)),
                                bench::TimeOver("FrameOfUpdatingObjects", "BaselineVirtualLoop", bench::AtMost(8))});
}
