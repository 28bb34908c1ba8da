// The save's bytes on synthetic late-game trees, beside the same data through cereal's binary archive, each
// pair timed in turn in the same run (PairedTiming.h). A tree is `worlds` worlds of 65 producers, each
// producer with a timer and a level component and the ids of its 12 cats, and a statistics component with
// 150 flags a world: 1 world is about 20 KB, 10 worlds (a late game) about 200 KB, 100 worlds about 2 MB.
// Cereal gets the form its users write: plain values, producers held by value in their world, with no
// tree of shared owners to build.
//
// Cases, each at every size: encode (tree to bytes), decode (bytes to a tree), and both one after the other;
// what a run makes is freed after it is timed, on both sides. Each reports its size in KB, its MB/s, and
// "x_cereal": cereal's time over ours (above 1 is faster).

#include <benchmark/benchmark.h>

#include <cereal/archives/binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PairedTiming.h"

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"
#include "game/framework/SaveRegistration.h"

namespace bench {

struct World final : framework::Entity {
    static constexpr uint16_t kSaveTag = 30001;
    int32_t configId = 0;
    double money = 0;
    std::string title;
};

struct Producer final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30002;
    int32_t configId = 0;
    int32_t level = 0;
    int32_t stars = 0;
    double income = 0;
    bool unlocked = false;
    std::string name;
    int32_t resetCount = 0;
    int32_t catCount = 0;
    double totalIncome = 0;
    int64_t lastSaleTime = 0;
    double boost = 0;
    int32_t skin = 0;
    std::optional<std::vector<int64_t>> cats;
};

struct RestTimer final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30003;
    int64_t rest = 0;
    bool running = false;
};

struct LevelState final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30004;
    int32_t level = 0;
    int32_t maxLevel = 0;
    double experience = 0;
};

struct Stats final : framework::Entity {
    static constexpr uint16_t kSaveTag = 30005;
    std::optional<framework::OrderedMap<int32_t, bool>> flags;
};

} // namespace bench

template <> struct framework::SaveLayout<bench::World> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id,
                   &bench::World::configId,    &bench::World::money,     &bench::World::title};
};

template <> struct framework::SaveLayout<bench::Producer> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB,     &bench::Producer::configId,
                                               EntityMember::childrenDB,       EntityMember::Id,
                                               &bench::Producer::level,        &bench::Producer::stars,
                                               &bench::Producer::income,       &bench::Producer::unlocked,
                                               &bench::Producer::name,         &bench::Producer::resetCount,
                                               &bench::Producer::catCount,     &bench::Producer::totalIncome,
                                               &bench::Producer::lastSaleTime, &bench::Producer::boost,
                                               &bench::Producer::skin,         &bench::Producer::cats};
};

template <> struct framework::SaveLayout<bench::RestTimer> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id,
                                               &bench::RestTimer::rest, &bench::RestTimer::running};
};

template <> struct framework::SaveLayout<bench::LevelState> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &bench::LevelState::level,    EntityMember::childrenDB,
                   EntityMember::Id,           &bench::LevelState::maxLevel, &bench::LevelState::experience};
};

template <> struct framework::SaveLayout<bench::Stats> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id, &bench::Stats::flags};
};

namespace bench {
namespace {
constexpr int kProducersPerWorld = 65;
constexpr int kFlagsPerWorld = 150;
constexpr int kCatsPerProducer = 12;

// The same data as plain records for cereal.
struct CRestTimer {
    int64_t id = 0;
    int64_t rest = 0;
    bool running = false;
    template <class A> void serialize(A& archive) { archive(id, rest, running); }
};

struct CLevelState {
    int64_t id = 0;
    int32_t level = 0;
    int32_t maxLevel = 0;
    double experience = 0;
    template <class A> void serialize(A& archive) { archive(id, level, maxLevel, experience); }
};

struct CProducer {
    int64_t id = 0;
    int32_t configId = 0;
    int32_t level = 0;
    int32_t stars = 0;
    double income = 0;
    bool unlocked = false;
    std::string name;
    int32_t resetCount = 0;
    int32_t catCount = 0;
    double totalIncome = 0;
    int64_t lastSaleTime = 0;
    double boost = 0;
    int32_t skin = 0;
    std::vector<int64_t> cats;
    CRestTimer timer;
    CLevelState levelState;
    template <class A> void serialize(A& archive) {
        archive(id, configId, level, stars, income, unlocked, name, resetCount, catCount, totalIncome, lastSaleTime,
                boost, skin, cats, timer, levelState);
    }
};

struct CWorld {
    int64_t id = 0;
    int32_t configId = 0;
    double money = 0;
    std::string title;
    std::vector<CProducer> children;
    template <class A> void serialize(A& archive) { archive(id, configId, money, title, children); }
};

struct CSave {
    int64_t id = 0;
    int32_t index = 1;
    std::map<int32_t, bool> flags;
    std::vector<CWorld> entities;
    template <class A> void serialize(A& archive) { archive(id, index, flags, entities); }
};

const framework::SaveTagTable& Tags() {
    static const framework::SaveTagTable tags = [] {
        framework::SaveTagTable table;
        framework::ClassList classes;
        framework::AddSaveClasses(classes, table);
        table.Register<World>();
        table.Register<Producer>();
        table.Register<RestTimer>();
        table.Register<LevelState>();
        table.Register<Stats>();
        return table;
    }();
    return tags;
}

std::string ProducerName(int world, int producer) {
    return "the producer of world " + std::to_string(world) + ", station number " + std::to_string(producer);
}

// Producer fields beyond the name, the same on both sides.
template <class P> void FillProducer(P& producer, int p) {
    producer.configId = p + 1;
    producer.level = 50 + p;
    producer.stars = p % 5;
    producer.income = 1.25e9 * p;
    producer.unlocked = p % 3 != 0;
    producer.resetCount = p % 4;
    producer.catCount = 3 * p;
    producer.totalIncome = 7.5e13 * p;
    producer.lastSaleTime = 1'705'320'000'000 + p;
    producer.boost = 2.0;
    producer.skin = p % 7;
}

std::vector<int64_t> CatIds(int world, int producer) {
    std::vector<int64_t> cats;
    for (int c = 0; c < kCatsPerProducer; ++c)
        cats.push_back(2'000'000 + (int64_t{world} * kProducersPerWorld + producer) * kCatsPerProducer + c);
    return cats;
}

template <class T> std::shared_ptr<T> Make() {
    return std::static_pointer_cast<T>(framework::TypeOf<T>().Construct());
}

// Built as the reader builds a tree: unattached entities with their saved sets filled in.
std::shared_ptr<framework::Save> GameSave(int worlds) {
    auto save = Make<framework::Save>();
    save->index = 1;
    save->SetId(1);
    auto stats = Make<Stats>();
    stats->flags.emplace();
    for (int f = 0; f < kFlagsPerWorld * worlds; ++f)
        stats->flags->Insert(f, f % 3 == 0);
    save->entities->Insert(stats.get(), stats);
    for (int w = 0; w < worlds; ++w) {
        auto world = Make<World>();
        world->configId = w + 1;
        world->money = 1.5e12 * (w + 1);
        world->title = "world " + std::to_string(w);
        for (int p = 0; p < kProducersPerWorld; ++p) {
            auto producer = Make<Producer>();
            producer->SetId(1'000'000 + w * kProducersPerWorld + p);
            FillProducer(*producer, p);
            producer->name = ProducerName(w, p);
            producer->cats = CatIds(w, p);
            auto timer = Make<RestTimer>();
            timer->rest = 30'000 + p;
            timer->running = true;
            producer->EnsureComponentsDB().Insert(timer.get(), timer);
            auto levelState = Make<LevelState>();
            levelState->level = 50 + p;
            levelState->maxLevel = 400;
            levelState->experience = 12.5 * p;
            producer->EnsureComponentsDB().Insert(levelState.get(), levelState);
            world->EnsureChildrenDB().Insert(producer.get(), producer);
        }
        save->entities->Insert(world.get(), world);
    }
    return save;
}

CSave CerealSave(int worlds) {
    CSave save;
    save.id = 1;
    for (int f = 0; f < kFlagsPerWorld * worlds; ++f)
        save.flags[f] = f % 3 == 0;
    for (int w = 0; w < worlds; ++w) {
        CWorld& world = save.entities.emplace_back();
        world.configId = w + 1;
        world.money = 1.5e12 * (w + 1);
        world.title = "world " + std::to_string(w);
        for (int p = 0; p < kProducersPerWorld; ++p) {
            CProducer& producer = world.children.emplace_back();
            producer.id = 1'000'000 + w * kProducersPerWorld + p;
            FillProducer(producer, p);
            producer.name = ProducerName(w, p);
            producer.cats = CatIds(w, p);
            producer.timer.rest = 30'000 + p;
            producer.timer.running = true;
            producer.levelState.level = 50 + p;
            producer.levelState.maxLevel = 400;
            producer.levelState.experience = 12.5 * p;
        }
    }
    return save;
}

std::string CerealBytes(const CSave& save) {
    std::ostringstream out(std::ios::binary);
    {
        cereal::BinaryOutputArchive archive(out);
        archive(save);
    }
    return out.str();
}

CSave CerealRead(const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    cereal::BinaryInputArchive archive(in);
    CSave save;
    archive(save);
    return save;
}

std::vector<uint8_t> OurBytes(const framework::Save& save) {
    return framework::BinaryPackHelper::Serialize(Tags(), save);
}

std::shared_ptr<framework::Save> OurRead(std::span<const uint8_t> bytes) {
    return framework::BinaryPackHelper::Deserialize<framework::Save>(Tags(), bytes);
}

// A turn lasts about a millisecond or more at every size.
int RunsPerTurn(int worlds) {
    return std::max(1, 10 / worlds);
}

void Report(benchmark::State& state, size_t bytes, const PairTimes& times) {
    state.counters["KB"] = static_cast<double>(bytes) / 1000;
    state.counters["MB_per_s"] = static_cast<double>(bytes) / times.caseSeconds / 1e6;
    state.counters["x_cereal"] = times.baselineSeconds / times.caseSeconds;
}

void Encode(benchmark::State& state) {
    const auto worlds = static_cast<int>(state.range(0));
    const auto save = GameSave(worlds);
    const CSave plain = CerealSave(worlds);
    const PairTimes times = TimeInTurn(
        state, RunsPerTurn(worlds), [&] { return OurBytes(*save); }, [&] { return CerealBytes(plain); });
    Report(state, OurBytes(*save).size(), times);
}

void Decode(benchmark::State& state) {
    const auto worlds = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = OurBytes(*GameSave(worlds));
    const std::string cerealBytes = CerealBytes(CerealSave(worlds));
    const PairTimes times = TimeInTurn(
        state, RunsPerTurn(worlds), [&] { return OurRead(bytes); }, [&] { return CerealRead(cerealBytes); });
    Report(state, bytes.size(), times);
}

void EncodeDecode(benchmark::State& state) {
    const auto worlds = static_cast<int>(state.range(0));
    const auto save = GameSave(worlds);
    const CSave plain = CerealSave(worlds);
    const PairTimes times = TimeInTurn(
        state, RunsPerTurn(worlds), [&] { return OurRead(OurBytes(*save)); },
        [&] { return CerealRead(CerealBytes(plain)); });
    Report(state, OurBytes(*save).size(), times);
}

} // namespace
} // namespace bench

namespace {

// 20 KB to 2 MB.
void Sizes(benchmark::internal::Benchmark* sweep) {
    // Only our side's time counts toward the minimum, which cereal's runs roughly double.
    sweep->ArgName("worlds")->UseManualTime()->MinTime(0.1);
    for (const int worlds : {1, 3, 10, 30, 100})
        sweep->Arg(worlds);
}

} // namespace

BENCHMARK(bench::Encode)->Apply(Sizes);
BENCHMARK(bench::Decode)->Apply(Sizes);
BENCHMARK(bench::EncodeDecode)->Apply(Sizes);
