// Cost of the framework's hot paths beside a baseline measured in the same run:
// - an entity created, attached to the scene and disposed, with 0 and with 3 components, against plain
//   allocation of as many objects of the same size ("x_plain_alloc"); "ns_per_node" counts each component
//   as the entity it is;
// - Publish to 1, 10 and 100 handlers that complete without waiting, against a direct virtual call of as
//   many plain handlers ("x_direct_call");
// - one update pass over 1,000 queued entities, against a direct virtual call per entity ("x_direct_call").
// Each case reports ns per entity or per handler call.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/BaselineReporter.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "tests/game/framework/FrameworkHost.h"

namespace {

using namespace framework;
using Clock = std::chrono::steady_clock;

struct Leaf final : Entity {};
struct First final : Entity {};
struct Second final : Entity {};
struct Third final : Entity {};

// The same size as an entity, for the baseline.
struct PlainNode {
    unsigned char bytes[sizeof(Leaf)];
};

// Ids count per second of frame time; moving the clock on keeps the per-second counters far from their
// limits however many iterations run.
constexpr int kEntitiesPerFrame = 10'000;

template <class Body> double NsPer(int64_t count, Body body) {
    const Clock::time_point start = Clock::now();
    body();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(count);
}

double PlainAllocNs(int objects) {
    constexpr int rounds = 1'000'000;
    return NsPer(rounds, [&] {
        for (int i = 0; i < rounds; ++i) {
            for (int o = 0; o < objects; ++o)
                benchmark::DoNotOptimize(std::make_shared<PlainNode>());
        }
    });
}

void BM_EntityCreateAttachDispose(benchmark::State& state) {
    const bool withComponents = state.range(0) == 3;
    testing::FrameworkHost host;
    EntityScene& scene = host.Scene();
    int sinceFrame = 0;
    const double ns = NsPer(1, [&] {
        for (auto _ : state) {
            Leaf& leaf = scene.AddChild<Leaf>();
            if (withComponents) {
                leaf.AddComponent<First>();
                leaf.AddComponent<Second>();
                leaf.AddComponent<Third>();
            }
            leaf.Dispose();
            if (++sinceFrame == kEntitiesPerFrame) {
                sinceFrame = 0;
                host.Frame(1000);
            }
        }
    });
    const double perEntity = ns / static_cast<double>(state.iterations());
    state.counters["ns_per_entity"] = perEntity;
    // Every component is an entity too: the cost per entity the tree handles.
    state.counters["ns_per_node"] = perEntity / (withComponents ? 4.0 : 1.0);
    state.counters["x_plain_alloc"] = perEntity / PlainAllocNs(withComponents ? 4 : 1);
}

struct PingEvent {
    int32_t value = 0;
};

int64_t handled = 0;

struct PingHandler final : AEvent<PingEvent> {
    async::Task<> Run(EntityScene&, PingEvent a) override {
        handled += a.value;
        co_return;
    }
};

struct PlainHandler {
    virtual ~PlainHandler() = default;
    virtual void Run(EntityScene& scene, const PingEvent& a) = 0;
};
struct PlainPing final : PlainHandler {
    [[gnu::noinline]] void Run(EntityScene&, const PingEvent& a) override { handled += a.value; }
};

double DirectCallNs(EntityScene& scene, int handlers) {
    std::vector<std::unique_ptr<PlainHandler>> plain;
    for (int i = 0; i < handlers; ++i)
        plain.push_back(std::make_unique<PlainPing>());
    const int rounds = 10'000'000 / handlers;
    return NsPer(int64_t{rounds} * handlers, [&] {
        for (int r = 0; r < rounds; ++r) {
            for (auto& handler : plain)
                handler->Run(scene, PingEvent{1});
            benchmark::DoNotOptimize(handled);
        }
    });
}

void BM_Publish(benchmark::State& state) {
    const auto handlers = static_cast<int>(state.range(0));
    ClassList classes;
    for (int i = 0; i < handlers; ++i)
        classes.AddEvent<PingHandler>();
    testing::FrameworkHost host(classes);
    EntityScene& scene = host.Scene();
    EntityEventSystem& events = *EntityEventSystem::Instance();
    const double ns = NsPer(1, [&] {
        for (auto _ : state) {
            events.Publish(scene, PingEvent{1});
            benchmark::DoNotOptimize(handled);
        }
    });
    const double perHandler = ns / (static_cast<double>(state.iterations()) * handlers);
    state.counters["ns_per_handler"] = perHandler;
    state.counters["x_direct_call"] = perHandler / DirectCallNs(scene, handlers);
}

struct Ticking final : Entity {
    int64_t ticks = 0;
};

struct TickingUpdate final : UpdateSystem<Ticking> {
    void Update(Ticking& self) override { ++self.ticks; }
};

struct PlainTicker {
    virtual ~PlainTicker() = default;
    virtual void Update(Ticking& self) = 0;
};
struct PlainTick final : PlainTicker {
    [[gnu::noinline]] void Update(Ticking& self) override { ++self.ticks; }
};

void BM_UpdatePass(benchmark::State& state) {
    constexpr int kEntities = 1000;
    ClassList classes;
    classes.AddSystem<TickingUpdate>();
    testing::FrameworkHost host(classes);
    std::vector<Ticking*> entities;
    for (int i = 0; i < kEntities; ++i)
        entities.push_back(&host.Scene().AddChild<Ticking>());
    EntityEventSystem& events = *EntityEventSystem::Instance();
    const double ns = NsPer(int64_t{kEntities}, [&] {
        for (auto _ : state)
            events.Update();
    });
    const double perEntity = ns / static_cast<double>(state.iterations());
    PlainTick plain;
    PlainTicker& ticker = plain;
    constexpr int rounds = 10'000;
    const double directNs = NsPer(int64_t{rounds} * kEntities, [&] {
        for (int r = 0; r < rounds; ++r) {
            for (Ticking* entity : entities)
                ticker.Update(*entity);
        }
    });
    state.counters["ns_per_entity"] = perEntity;
    state.counters["x_direct_call"] = perEntity / directNs;
}

} // namespace

BENCHMARK(BM_EntityCreateAttachDispose)->Arg(0)->Arg(3);
BENCHMARK(BM_Publish)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_UpdatePass);

int main(int argc, char** argv) {
    using bench::AtMost;
    using bench::CounterOf;
    // An entity made, attached and disposed within 300 ns, a handler call within 30 ns. With three components
    // a case makes four entities, so its bound is on each of them.
    return bench::RunWithGoals(argc, argv,
                               {CounterOf("BM_EntityCreateAttachDispose/0", "ns_per_entity", AtMost(300)),
                                CounterOf("BM_EntityCreateAttachDispose/0", "x_plain_alloc", AtMost(10)),
                                CounterOf("BM_EntityCreateAttachDispose/3", "ns_per_node", AtMost(300)),
                                CounterOf("BM_EntityCreateAttachDispose/3", "x_plain_alloc", AtMost(10)),
                                CounterOf("BM_Publish/1", "ns_per_handler", AtMost(30)),
                                CounterOf("BM_Publish/10", "ns_per_handler", AtMost(30)),
                                CounterOf("BM_Publish/100", "ns_per_handler", AtMost(30)),
                                CounterOf("BM_Publish/100", "x_direct_call", AtMost(15)),
                                CounterOf("BM_UpdatePass", "x_direct_call", AtMost(15))});
}
