// The save's bytes on synthetic late-game trees, beside the same data through cereal's binary archive, each
// pair timed in turn in the same run (PairedTiming.h). Two shapes of tree, of `worlds` worlds of 65
// producers each:
// - WideRecords: each producer a record of 13 values with a timer and a level component and the ids of its
//   12 cats, and a statistics component with 150 flags a world: 1 world is about 20 KB, 10 worlds (a late
//   game) about 200 KB, 100 worlds about 2 MB;
// - SmallComponents: the shape of the game's own save, where nearly every entity is a component of one to
//   three values (a row id and its neighbours, a level, an unlock, a counter, a timer's rest) written in
//   about 28 bytes: each producer its row id with five of those as its components and a timer as its child.
// Cereal gets the form its users write: plain values, producers and their parts held by value in their
// world, with no tree of shared owners to build.
//
// Cases, each for both shapes at every size: encode (tree to bytes), decode (bytes to a tree), and both one
// after the other; what a run makes is freed after it is timed, on both sides. Each reports its size in KB,
// its bytes per entity, its MB/s, and "x_cereal": cereal's time over ours (above 1 is faster).

#include <benchmark/benchmark.h>

#include <cereal/archives/binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BaselineReporter.h"
#include "bench/PairedTiming.h"

#include "game/entry/CodeLoader.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"
#include "game/framework/SaveRegistration.h"
#include "tests/support/TestPaths.h"

namespace bench {

// The top level of both trees. GameSave hangs Producer entities under it and SmallComponentsSave
// hangs Station entities, so a change to its fields shifts the sizes of both shapes and has to be
// repeated in CWorldOf.
struct World final : framework::Entity {
    // The ten types of this benchmark use 30001 to 30010 once each. They share one table with the
    // classes that AddSaveClasses adds in Tags(), so a new type needs a number that is free in
    // both.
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
    // Empty until assigned. GameSave gives it the 12 ids from CatIds, while the cereal record
    // holds a plain vector because its list is filled for each producer.
    std::optional<std::vector<int64_t>> cats;
};

// Used by both shapes: as a component of a Producer, and under a Station once as a component and
// once as a child.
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

// The small components' shape.
struct Station final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30006;
    int32_t configId = 0;
};

struct RowIds final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30007;
    int32_t configId = 0;
    int32_t preConfigId = 0;
    int32_t nextConfigId = 0;
};

struct Level final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30008;
    int32_t level = 0;
};

struct Unlock final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30009;
    bool isUnlock = false;
};

struct Counter final : framework::Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 30010;
    int32_t count = 0;
    int32_t target = 0;
};

} // namespace bench

// Specialisations of a framework template can't be declared inside namespace bench, so the layouts
// stand between its two blocks. They must also come before the first use that would instantiate
// them, which is why they precede Tags(). The lists are written by hand: a field added to a struct
// does not appear here by itself.
template <> struct framework::SaveLayout<bench::World> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id,
                   &bench::World::configId,    &bench::World::money,     &bench::World::title};
};

// The members of the entity base are mixed in among the type's own 13 values, and their places
// differ from one layout to the next, so don't copy the order of another type.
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

template <> struct framework::SaveLayout<bench::Station> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &bench::Station::configId, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<bench::RowIds> {
    using R = bench::RowIds;
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &R::configId,    &R::preConfigId, &R::nextConfigId,
                   EntityMember::childrenDB,   EntityMember::Id};
};

template <> struct framework::SaveLayout<bench::Level> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &bench::Level::level, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<bench::Unlock> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &bench::Unlock::isUnlock, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<bench::Counter> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &bench::Counter::count,
                                               &bench::Counter::target, EntityMember::childrenDB, EntityMember::Id};
};

namespace bench {
namespace {
constexpr int kProducersPerWorld = 65;
// Multiplied by the number of worlds, yet kept in a single map for the whole save: 10 worlds give
// one Stats entity with the keys 0 to 1499.
constexpr int kFlagsPerWorld = 150;
// Also the stride between the id ranges of neighbouring producers in CatIds, so changing it moves
// the ids as well as their count.
constexpr int kCatsPerProducer = 12;

// The same data as plain records for cereal.
struct CRestTimer {
    int64_t id = 0;
    int64_t rest = 0;
    bool running = false;
    // Cereal calls this one function both to write and to read. The binary archive stores no field
    // names, so the order of the arguments is the format; this holds for the other records too.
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
    // The timer and the level state are written in place through their own serialize functions, as
    // the last parts of the producer's bytes.
    template <class A> void serialize(A& archive) {
        archive(id, configId, level, stars, income, unlocked, name, resetCount, catCount, totalIncome, lastSaleTime,
                boost, skin, cats, timer, levelState);
    }
};

// Inside this template Producer means the parameter, not bench::Producer. It is CProducer for the
// wide shape and CStation for the small one.
template <class Producer> struct CWorldOf {
    int64_t id = 0;
    int32_t configId = 0;
    double money = 0;
    std::string title;
    std::vector<Producer> children;
    template <class A> void serialize(A& archive) { archive(id, configId, money, title, children); }
};
using CWorld = CWorldOf<CProducer>;

// The index already defaults to the 1 that GameSave sets by hand, so CerealSave only has to set
// the id.
struct CSave {
    int64_t id = 0;
    int32_t index = 1;
    std::map<int32_t, bool> flags;
    std::vector<CWorld> entities;
    template <class A> void serialize(A& archive) { archive(id, index, flags, entities); }
};

// The small components' shape: every part a record with its id, held by value in its producer.
struct CRowIds {
    int64_t id = 0;
    int32_t configId = 0;
    int32_t preConfigId = 0;
    int32_t nextConfigId = 0;
    template <class A> void serialize(A& archive) { archive(id, configId, preConfigId, nextConfigId); }
};

struct CLevel {
    int64_t id = 0;
    int32_t level = 0;
    template <class A> void serialize(A& archive) { archive(id, level); }
};

struct CUnlock {
    int64_t id = 0;
    bool isUnlock = false;
    template <class A> void serialize(A& archive) { archive(id, isUnlock); }
};

struct CCounter {
    int64_t id = 0;
    int32_t count = 0;
    int32_t target = 0;
    template <class A> void serialize(A& archive) { archive(id, count, target); }
};

struct CStation {
    int64_t id = 0;
    int32_t configId = 0;
    CRowIds rowIds;
    CLevel level;
    CUnlock unlock;
    CCounter counter;
    // The counterpart of the RestTimer that SmallComponentsSave adds as a component; the field
    // after it stands for the one added as a child. Cereal's side makes no such difference and
    // holds both by value.
    CRestTimer available;
    CRestTimer timer;
    template <class A> void serialize(A& archive) {
        archive(id, configId, rowIds, level, unlock, counter, available, timer);
    }
};

using CStationWorld = CWorldOf<CStation>;

struct CSmallSave {
    int64_t id = 0;
    int32_t index = 1;
    std::vector<CStationWorld> entities;
    template <class A> void serialize(A& archive) { archive(id, index, entities); }
};

// The table is built on the first call and kept for the rest of the process. Writing, reading and
// counting go through this same table, so a type known to one is known to the others.
const framework::SaveTagTable& Tags() {
    static const framework::SaveTagTable tags = [] {
        framework::SaveTagTable table;
        framework::ClassList classes;
        // Fills the table with the framework's own classes before the ten types below are added.
        // Save, the root of both trees, is not among those ten. The class list is needed only for
        // this call and goes away with the lambda.
        framework::AddSaveClasses(classes, table);
        table.Register<World>();
        table.Register<Producer>();
        table.Register<RestTimer>();
        table.Register<LevelState>();
        table.Register<Stats>();
        table.Register<Station>();
        table.Register<RowIds>();
        table.Register<Level>();
        table.Register<Unlock>();
        table.Register<Counter>();
        return table;
    }();
    return tags;
}

std::string ProducerName(int world, int producer) {
    // Even the shortest name, world 0 and producer 0, has 41 characters. That is more than the
    // usual standard libraries keep inside the string object, so each name costs a heap allocation
    // on either side.
    return "the producer of world " + std::to_string(world) + ", station number " + std::to_string(producer);
}

// Producer fields beyond the name, the same on both sides.
template <class P> void FillProducer(P& producer, int p) {
    // Works for Producer and CProducer alike because their fields have the same names. For p = 7
    // it gives configId 8, level 57, stars 2, unlocked true, resetCount 3, catCount 21 and skin 0.
    // The values depend on p alone, so they repeat from world to world; the id, name and cats are
    // set by the callers.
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
    // Each producer gets a run of 12 ids that overlaps no other: world 1, producer 2 starts at
    // 2'000'000 + (1 * 65 + 2) * 12 = 2'000'804 and ends at 2'000'815. The world is widened first,
    // so the product is worked out in 64 bits.
    for (int c = 0; c < kCatsPerProducer; ++c)
        cats.push_back(2'000'000 + (int64_t{world} * kProducersPerWorld + producer) * kCatsPerProducer + c);
    return cats;
}

template <class T> std::shared_ptr<T> Make() {
    // Entities are constructed through the framework's type object, not with make_shared. The cast
    // is not checked at run time, so it relies on Construct returning an object that really is a
    // T.
    return std::static_pointer_cast<T>(framework::TypeOf<T>().Construct());
}

// Built as the reader builds a tree: unattached entities with their saved sets filled in.
std::shared_ptr<framework::Save> GameSave(int worlds) {
    auto save = Make<framework::Save>();
    save->index = 1;
    save->SetId(1);
    auto stats = Make<Stats>();
    // The optional starts empty, and inserting through it before this line would be undefined
    // behaviour.
    stats->flags.emplace();
    for (int f = 0; f < kFlagsPerWorld * worlds; ++f)
        stats->flags->Insert(f, f % 3 == 0);
    // Insert takes the entity's address together with a shared owner. The save's own set is used
    // as it comes from Construct, whereas the sets of worlds and producers are asked for through
    // the Ensure calls.
    save->entities->Insert(stats.get(), stats);
    for (int w = 0; w < worlds; ++w) {
        auto world = Make<World>();
        world->configId = w + 1;
        world->money = 1.5e12 * (w + 1);
        world->title = "world " + std::to_string(w);
        for (int p = 0; p < kProducersPerWorld; ++p) {
            auto producer = Make<Producer>();
            // Numbers the producers across worlds without a gap: world 2, producer 3 gets
            // 1'000'000 + 2 * 65 + 3 = 1'000'133. In this shape only the save and the producers
            // are given ids here.
            producer->SetId(1'000'000 + w * kProducersPerWorld + p);
            FillProducer(*producer, p);
            producer->name = ProducerName(w, p);
            producer->cats = CatIds(w, p);
            // Timer and level state are entities of their own, so a producer brings three entities
            // to the tree, and a full world 1 + 65 * 3 = 196.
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

// Follows GameSave step by step with the same formulas. A value changed in one must be changed in
// the other, or the two sides are timed on different data.
CSave CerealSave(int worlds) {
    CSave save;
    save.id = 1;
    for (int f = 0; f < kFlagsPerWorld * worlds; ++f)
        save.flags[f] = f % 3 == 0;
    for (int w = 0; w < worlds; ++w) {
        // This reference lasts only until the next emplace_back on the same vector, which may move
        // the records. It is used within one pass of the loop, and growing world.children does not
        // move the world itself.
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

// The values of the small parts of producer `p`, the same on both sides.
template <class RowIdsT> void FillRowIds(RowIdsT& ids, int p) {
    // Neighbours are plain numbers and need not exist: the first producer of a world gets 1, 0, 2
    // and the last one 65, 64, 66.
    ids.configId = p + 1;
    ids.preConfigId = p;
    ids.nextConfigId = p + 2;
}
template <class LevelT> void FillLevel(LevelT& level, int p) {
    level.level = 50 + p;
}
template <class UnlockT> void FillUnlock(UnlockT& unlock, int p) {
    unlock.isUnlock = p % 3 != 0;
}
template <class CounterT> void FillCounter(CounterT& counter, int p) {
    // Runs from 0 to 4, so it stays below the target of 5.
    counter.count = p % 5;
    counter.target = 5;
}
template <class RestT> void FillRest(RestT& rest, int64_t value, bool running) {
    rest.rest = value;
    rest.running = running;
}

// The ids the game's generator hands out are large numbers, so each takes its full width in the bytes.
constexpr int64_t kFirstId = 1'705'320'000'000'000;

// Makes a part, gives it the next id and hands its ownership to the set. The counter is taken by
// reference, so calls that share one number the whole tree in the order they are made. The
// returned reference is good for as long as the set keeps the part.
template <class T> T& AddPart(framework::EntitySet& set, int64_t& nextId) {
    auto part = Make<T>();
    part->SetId(nextId++);
    T& made = *part;
    // The address comes from the reference and not from the pointer being moved, because the order
    // in which arguments are evaluated is not fixed and the pointer might already be empty.
    set.Insert(&made, std::move(part));
    return made;
}

std::shared_ptr<framework::Save> SmallComponentsSave(int worlds) {
    auto save = Make<framework::Save>();
    save->index = 1;
    save->SetId(1);
    // One counter runs through the whole tree. A station takes 7 ids, itself and six parts, and a
    // world 1 + 65 * 7 = 456, so world w has the id kFirstId + 456 * w.
    int64_t nextId = kFirstId;
    for (int w = 0; w < worlds; ++w) {
        // The world goes into the save before it is filled. That works because the set owns the
        // same heap object that this reference names, so later changes reach the tree.
        World& world = AddPart<World>(*save->entities, nextId);
        world.configId = w + 1;
        world.money = 1.5e12 * (w + 1);
        world.title = "world " + std::to_string(w);
        for (int p = 0; p < kProducersPerWorld; ++p) {
            Station& station = AddPart<Station>(world.EnsureChildrenDB(), nextId);
            station.configId = p + 1;
            framework::EntitySet& parts = station.EnsureComponentsDB();
            FillRowIds(AddPart<RowIds>(parts, nextId), p);
            FillLevel(AddPart<Level>(parts, nextId), p);
            FillUnlock(AddPart<Unlock>(parts, nextId), p);
            FillCounter(AddPart<Counter>(parts, nextId), p);
            FillRest(AddPart<RestTimer>(parts, nextId), 30'000 + p, true);
            // Goes into the station's children, unlike the five parts above. Its rest starts from
            // 60'000 and it runs only for even p, so it can be told from the component timer.
            FillRest(AddPart<RestTimer>(station.EnsureChildrenDB(), nextId), 60'000 + p, p % 2 == 0);
        }
    }
    return save;
}

CSmallSave CerealSmallComponentsSave(int worlds) {
    CSmallSave save;
    save.id = 1;
    int64_t nextId = kFirstId;
    for (int w = 0; w < worlds; ++w) {
        CStationWorld& world = save.entities.emplace_back();
        world.id = nextId++;
        world.configId = w + 1;
        world.money = 1.5e12 * (w + 1);
        world.title = "world " + std::to_string(w);
        for (int p = 0; p < kProducersPerWorld; ++p) {
            CStation& station = world.children.emplace_back();
            station.id = nextId++;
            station.configId = p + 1;
            // The ids are given out in the order of the AddPart calls in SmallComponentsSave, so
            // matching parts carry equal ids on both sides. The first station has kFirstId + 1,
            // its row ids + 2 and its last timer + 7. Reordering either list breaks the match.
            for (int64_t* id : {&station.rowIds.id, &station.level.id, &station.unlock.id, &station.counter.id,
                                &station.available.id, &station.timer.id})
                *id = nextId++;
            FillRowIds(station.rowIds, p);
            FillLevel(station.level, p);
            FillUnlock(station.unlock, p);
            FillCounter(station.counter, p);
            FillRest(station.available, 30'000 + p, true);
            FillRest(station.timer, 60'000 + p, p % 2 == 0);
        }
    }
    return save;
}

// The two shapes, each as our tree and as cereal's records.
struct WideRecords {
    // A shape is a type with two static functions, one for each side. The benchmark templates
    // reach the data only through them, so a further shape needs just another such struct and its
    // registrations.
    static std::shared_ptr<framework::Save> Ours(int worlds) { return GameSave(worlds); }
    static CSave Cereal(int worlds) { return CerealSave(worlds); }
};

struct SmallComponents {
    static std::shared_ptr<framework::Save> Ours(int worlds) { return SmallComponentsSave(worlds); }
    static CSmallSave Cereal(int worlds) { return CerealSmallComponentsSave(worlds); }
};

template <class Plain> std::string CerealBytes(const Plain& save) {
    std::ostringstream out(std::ios::binary);
    {
        // The archive gets a scope of its own because cereal promises complete output only once an
        // archive is destroyed, so it has to be gone before the string is taken.
        cereal::BinaryOutputArchive archive(out);
        archive(save);
    }
    // Copies the bytes out of the stream's buffer, and that copy is part of cereal's measured
    // time.
    return out.str();
}

// The record type can't be deduced from the bytes, so the caller has to name it. The stream makes
// its own copy of the input, which counts as part of the read, and cereal throws if the bytes run
// out early.
template <class Plain> Plain CerealRead(const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    cereal::BinaryInputArchive archive(in);
    Plain save;
    archive(save);
    return save;
}

std::vector<uint8_t> OurBytes(const framework::Save& save) {
    return framework::BinaryPackHelper::Serialize(Tags(), save);
}

// The span owns nothing. In EncodeDecode it looks into a temporary vector, which lives until this
// call has returned.
std::shared_ptr<framework::Save> OurRead(std::span<const uint8_t> bytes) {
    return framework::BinaryPackHelper::Deserialize<framework::Save>(Tags(), bytes);
}

// A turn lasts about a millisecond or more at every size.
int RunsPerTurn(int worlds) {
    // Small trees are repeated more often within a turn: 1 world gives 10 runs, 3 give 3, and 10
    // or more give 1. Without the lower bound, 30 worlds would give 10 / 30 = 0 runs. The number
    // of worlds must not be zero.
    return std::max(1, 10 / worlds);
}

size_t SavedEntities(const framework::Save& save) {
    size_t count = 0;
    framework::ForEachSavedEntity(Tags(), save, [&](const framework::Entity&) { ++count; });
    return count;
}

void Report(benchmark::State& state, const framework::Save& save, const PairTimes& times) {
    // Encodes the tree once more, outside the timed turns, so decoding reports the same size as
    // encoding. The size, the bytes per entity and the MB/s describe our format only; cereal
    // enters through its time alone.
    const size_t bytes = OurBytes(save).size();
    state.counters["KB"] = static_cast<double>(bytes) / 1000;
    state.counters["B_per_entity"] = static_cast<double>(bytes) / static_cast<double>(SavedEntities(save));
    // Divides the bytes of one tree by the seconds of the case, with a MB of a million bytes:
    // 20'000 bytes in 20 microseconds are 1000 MB/s.
    state.counters["MB_per_s"] = static_cast<double>(bytes) / times.caseSeconds / 1e6;
    // If cereal takes 3 ms where ours takes 1.5 ms, this shows 2.
    state.counters["x_cereal"] = times.baselineSeconds / times.caseSeconds;
}

template <class Shape> void Encode(benchmark::State& state) {
    const auto worlds = static_cast<int>(state.range(0));
    // Both trees are built before the timing starts. The lambdas below return what they make
    // instead of dropping it, since letting go of it inside them would put the freeing into the
    // measured time.
    const auto save = Shape::Ours(worlds);
    const auto plain = Shape::Cereal(worlds);
    const PairTimes times = TimeInTurn(
        state, RunsPerTurn(worlds), [&] { return OurBytes(*save); }, [&] { return CerealBytes(plain); });
    Report(state, *save, times);
}

// The record type is taken from the return type of Shape::Cereal inside decltype, which names the
// type without running the call.
template <class Shape> void Decode(benchmark::State& state) {
    using Plain = decltype(Shape::Cereal(1));
    const auto worlds = static_cast<int>(state.range(0));
    const auto save = Shape::Ours(worlds);
    // The bytes of both sides are made once, ahead of the timing, and the same bytes are read in
    // each run. The tree itself is kept only for Report.
    const std::vector<uint8_t> bytes = OurBytes(*save);
    const std::string cerealBytes = CerealBytes(Shape::Cereal(worlds));
    const PairTimes times = TimeInTurn(
        state, RunsPerTurn(worlds), [&] { return OurRead(bytes); }, [&] { return CerealRead<Plain>(cerealBytes); });
    Report(state, *save, times);
}

template <class Shape> void EncodeDecode(benchmark::State& state) {
    using Plain = decltype(Shape::Cereal(1));
    const auto worlds = static_cast<int>(state.range(0));
    const auto save = Shape::Ours(worlds);
    const auto plain = Shape::Cereal(worlds);
    // The bytes between the two steps are temporaries, so they are freed inside the lambda and
    // count toward the time on both sides. Only the tree that was read is handed back.
    const PairTimes times = TimeInTurn(
        state, RunsPerTurn(worlds), [&] { return OurRead(OurBytes(*save)); },
        [&] { return CerealRead<Plain>(CerealBytes(plain)); });
    Report(state, *save, times);
}

// The game's own late save, the seed the save fuzz corpus keeps (scripts/save-seeds writes it again), with
// every class of the game in its tag table.
const framework::SaveTagTable& GameTags() {
    static const framework::SaveTagTable tags = [] {
        framework::SaveTagTable table;
        static_cast<void>(entry::CodeLoader::GetAssemblyTypes(table));
        return table;
    }();
    return tags;
}

const std::vector<uint8_t>& LateGameSave() {
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream file(MS_TEST_PATH(MS_SAVE_FUZZ_CORPUS) / "late-game.bin", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// The real late save decoded, timed in turn with the synthetic small components of about its size:
// "x_per_byte" is its time per byte over theirs, the same codec on the same shape of tree.
void DecodeLateGameSave(benchmark::State& state) {
    const std::vector<uint8_t>& real = LateGameSave();
    if (real.empty()) {
        state.SkipWithError("no late-game.bin in the save fuzz corpus");
        return;
    }
    const size_t perWorld = OurBytes(*SmallComponents::Ours(1)).size();
    const int worlds =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(real.size()) / static_cast<double>(perWorld))));
    const std::vector<uint8_t> synthetic = OurBytes(*SmallComponents::Ours(worlds));
    const PairTimes times = TimeInTurn(
        state, RunsPerTurn(worlds),
        [&] { return framework::BinaryPackHelper::Deserialize<framework::Save>(GameTags(), real); },
        [&] { return OurRead(synthetic); });
    const auto realBytes = static_cast<double>(real.size());
    state.counters["KB"] = realBytes / 1000;
    state.counters["MB_per_s"] = realBytes / times.caseSeconds / 1e6;
    state.counters["x_per_byte"] =
        (times.caseSeconds / realBytes) / (times.baselineSeconds / static_cast<double>(synthetic.size()));
}

} // namespace
} // namespace bench

namespace {

// 20 KB to 2 MB.
constexpr int kSizes[] = {1, 3, 10, 30, 100};
// What Google Benchmark adds to the names of the cases timed as Sizes times them.
constexpr const char* kTimed = "/min_time:0.100/manual_time";

void Sizes(benchmark::internal::Benchmark* sweep) {
    // Only our side's time counts toward the minimum, which cereal's runs roughly double.
    sweep->ArgName("worlds")->UseManualTime()->MinTime(0.1);
    for (const int worlds : kSizes)
        sweep->Arg(worlds);
}

} // namespace

using bench::Decode;
using bench::DecodeLateGameSave;
using bench::Encode;
using bench::EncodeDecode;
using bench::SmallComponents;
using bench::WideRecords;

BENCHMARK_TEMPLATE(Encode, WideRecords)->Apply(Sizes);
BENCHMARK_TEMPLATE(Decode, WideRecords)->Apply(Sizes);
BENCHMARK_TEMPLATE(EncodeDecode, WideRecords)->Apply(Sizes);
BENCHMARK_TEMPLATE(Encode, SmallComponents)->Apply(Sizes);
BENCHMARK_TEMPLATE(Decode, SmallComponents)->Apply(Sizes);
BENCHMARK_TEMPLATE(EncodeDecode, SmallComponents)->Apply(Sizes);
BENCHMARK(DecodeLateGameSave)->UseManualTime()->MinTime(0.1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    using bench::AtLeast;
    using bench::CounterOf;
    // Decoding at least twice as fast as cereal's fair form, encoding no slower, on both shapes and at every
    // size; the real late save decoding within half again the time per byte of its synthetic shape.
    std::vector<bench::Goal> goals;
    for (const char* shape : {"WideRecords", "SmallComponents"}) {
        for (const int worlds : kSizes) {
            const std::string args = "<" + std::string(shape) + ">/worlds:" + std::to_string(worlds) + kTimed;
            goals.push_back(CounterOf("Encode" + args, "x_cereal", AtLeast(1)));
            goals.push_back(CounterOf("Decode" + args, "x_cereal", AtLeast(2)));
            goals.push_back(CounterOf("EncodeDecode" + args, "x_cereal", AtLeast(1)));
        }
    }
    goals.push_back(CounterOf(std::string("DecodeLateGameSave") + kTimed, "x_per_byte", bench::AtMost(1.5)));
    return bench::RunWithGoals(argc, argv, std::move(goals));
}
