/*
 * Runs small entity classes through the event system and checks which systems ran, in what order
 * and with which arguments. The systems and timer handlers write lines to a shared journal, while
 * exceptions caught by the framework land in the host's log. EventClasses registers them, the
 * fixture starts a host with that list, and tests then create entities, advance frames or call
 * Invoke before comparing the journal. A frame runs the update pass and then the late update pass.
 */
#include "game/framework/EntityEventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/EntityScene.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

// Systems are registered by type, so the tests have no system object to inspect and read their
// effects here. The fixture clears it before a test body starts.
std::vector<std::string> journal;

struct Ticker final : Entity {
    std::string name;
    bool spawn = false;
    bool disposeSibling = false;
    Entity* sibling = nullptr;
};
struct Broken final : Entity {};
struct SelfDisposer final : Entity {};
struct Quiet final : Entity, IDestroy {};
struct Typed final : Entity {};

// Written from inside an update, so a test can compare the time a system saw with the host's
// clock.
int64_t lastUpdateFrameTime = 0;

struct TickerUpdate final : UpdateSystem<Ticker> {
    void Update(Ticker& self) override {
        lastUpdateFrameTime = TimeHelper::ClientFrameTime();
        journal.push_back("update " + self.name);
        if (self.spawn) {
            // Cleared before the child is added, so one request produces one entity even when the
            // test runs a second frame.
            self.spawn = false;
            self.Parent()->AddChild<Ticker>().name = "spawned";
        }
        if (self.disposeSibling && self.sibling) self.sibling->Dispose();
    }
};
struct TickerLateUpdate final : LateUpdateSystem<Ticker> {
    void LateUpdate(Ticker& self) override { journal.push_back("late " + self.name); }
};
struct SelfDisposerUpdate final : UpdateSystem<SelfDisposer> {
    void Update(SelfDisposer& self) override {
        journal.push_back("disposing itself");
        self.Dispose();
        // Code after the disposal still reads its entity, which the pass keeps until the system is done.
        journal.push_back(self.IsDisposed() ? "reads itself disposed" : "reads itself live");
    }
};
// Registered after the system that disposes the entity. Its line is absent from the expected
// journal, which shows that the remaining systems are skipped once the entity is disposed.
struct SelfDisposerSecondUpdate final : UpdateSystem<SelfDisposer> {
    void Update(SelfDisposer&) override { journal.push_back("second system"); }
};
struct BrokenUpdate final : UpdateSystem<Broken> {
    void Update(Broken&) override { throw std::runtime_error("update broke"); }
};
// Throws ahead of QuietAwakeAfter, whose journal line proves that one failing awake does not stop
// the next.
struct QuietAwake final : AwakeSystem<Quiet> {
    void Awake(Quiet&) override { throw std::runtime_error("awake broke"); }
};
struct QuietAwakeAfter final : AwakeSystem<Quiet> {
    void Awake(Quiet&) override { journal.push_back("second awake"); }
};
struct QuietDestroy final : DestroySystem<Quiet> {
    void Destroy(Quiet&) override { journal.push_back("destroy"); }
};
// The four systems for Typed differ in their argument lists, and the text they write names the
// types, so the journal tells which overload was chosen.
struct TypedNone final : AwakeSystem<Typed> {
    void Awake(Typed&) override { journal.push_back("()"); }
};
struct TypedInt final : AwakeSystem<Typed, int32_t> {
    void Awake(Typed&, const int32_t& a) override { journal.push_back("(int32 " + std::to_string(a) + ")"); }
};
struct TypedLong final : AwakeSystem<Typed, int64_t> {
    void Awake(Typed&, const int64_t& a) override { journal.push_back("(int64 " + std::to_string(a) + ")"); }
};
struct TypedPair final : AwakeSystem<Typed, int32_t, std::string> {
    void Awake(Typed&, const int32_t& a, const std::string& b) override {
        journal.push_back("(int32 " + std::to_string(a) + ", string " + b + ")");
    }
};

// The handler can be called with null: this happens when the callback's entity is disposed or is
// not a Ticker.
struct SeenTimer final : ATimer<Ticker> {
    void Run(Ticker* self) override { journal.push_back(self ? "timer " + self->name : "timer null"); }
};
struct FailingTimer final : ATimer<Ticker> {
    void Run(Ticker*) override { throw std::runtime_error("timer broke"); }
};
struct DisposingTimer final : ATimer<Ticker> {
    void Run(Ticker* self) override {
        self->Dispose();
        journal.push_back("after disposing " + self->name);
    }
};

// Order matters here: SelfDisposerUpdate must precede SelfDisposerSecondUpdate, and QuietAwake
// must precede QuietAwakeAfter, or the tests about skipping and continuing would prove nothing.
// Key 9 is left free for the test of an unknown key.
ClassList EventClasses() {
    ClassList classes;
    classes.AddSystem<TickerUpdate>();
    classes.AddSystem<TickerLateUpdate>();
    classes.AddSystem<BrokenUpdate>();
    classes.AddSystem<SelfDisposerUpdate>();
    classes.AddSystem<SelfDisposerSecondUpdate>();
    classes.AddSystem<QuietAwake>();
    classes.AddSystem<QuietAwakeAfter>();
    classes.AddSystem<QuietDestroy>();
    classes.AddSystem<TypedNone>();
    classes.AddSystem<TypedInt>();
    classes.AddSystem<TypedLong>();
    classes.AddSystem<TypedPair>();
    classes.AddInvoke<SeenTimer>(7);
    classes.AddInvoke<FailingTimer>(8);
    classes.AddInvoke<DisposingTimer>(10);
    return classes;
}

class EventSystem : public ::testing::Test {
protected:
    // The body runs after the members are set up, so lines written while the host starts are
    // discarded too.
    EventSystem() { journal.clear(); }
    // Must be declared before the scene and the event system, since members initialise in
    // declaration order and both come from the running host.
    testing::FrameworkHost host{EventClasses()};
    EntityScene& scene = host.Scene();
    EntityEventSystem& events = *EntityEventSystem::Instance();
};

TEST_F(EventSystem, EntitiesCreatedDuringAPassAreUpdatedFromTheNextFrame) {
    Ticker& first = scene.AddChild<Ticker>();
    first.name = "first";
    first.spawn = true;
    host.Frame();
    // The late pass comes after the update pass, so the new entity is already queued for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"update first", "late first", "late spawned"}));
    journal.clear();
    host.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"update first", "update spawned", "late first", "late spawned"}));
}

TEST_F(EventSystem, UpdateSystemsSeeTheFrameTimeSampledAtTheStartOfTheFrame) {
    scene.AddChild<Ticker>();
    host.Frame(250);
    EXPECT_EQ(lastUpdateFrameTime, host.clock.NowUtcMs());
}

TEST_F(EventSystem, DisposedEntitiesGetNoFurtherUpdatesAndLeaveTheQueue) {
    Ticker& killer = scene.AddChild<Ticker>();
    Ticker& victim = scene.AddChild<Ticker>();
    killer.name = "killer";
    victim.name = "victim";
    killer.sibling = &victim;
    killer.disposeSibling = true;
    // Both entities are queued on creation, before a frame has run.
    EXPECT_EQ(events.QueuedCount(InstanceQueueIndex::Update), 2u);
    host.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"update killer", "late killer"}));
    // The victim is gone from both queues after a single frame, having had neither its update nor
    // its late update.
    EXPECT_EQ(events.QueuedCount(InstanceQueueIndex::Update), 1u);
    EXPECT_EQ(events.QueuedCount(InstanceQueueIndex::LateUpdate), 1u);
}

TEST_F(EventSystem, AnEntityDisposedByItsOwnUpdateStaysReadableAndGetsNoFurtherSystems) {
    scene.AddChild<SelfDisposer>();
    host.Frame();
    // A second frame would add more lines if the disposed entity were still queued.
    host.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"disposing itself", "reads itself disposed"}));
    EXPECT_EQ(events.QueuedCount(InstanceQueueIndex::Update), 0u);
}

TEST_F(EventSystem, ClassesWithoutPerFrameSystemsNeverEnterAQueue) {
    scene.AddChild<Quiet>();
    scene.AddChild<Typed>();
    // Quiet has awake and destroy systems and Typed has awake systems, none of which runs per
    // frame, so the three queues stay empty.
    for (auto queue : {InstanceQueueIndex::Update, InstanceQueueIndex::LateUpdate, InstanceQueueIndex::Load}) {
        EXPECT_EQ(events.QueuedCount(queue), 0u);
    }
}

TEST_F(EventSystem, AFailingUpdateIsLoggedEveryFrameAndTheOthersStillRun) {
    // Created before the ticker, so the exception comes first in the pass and the ticker's update
    // shows that the pass went on. The entity stays queued after failing, hence two errors for two
    // frames.
    scene.AddChild<Broken>();
    scene.AddChild<Ticker>().name = "after";
    host.Frame();
    host.Frame();
    EXPECT_EQ(host.log->errors, (std::vector<std::string>{"update broke", "update broke"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"update after", "late after", "update after", "late after"}));
}

TEST_F(EventSystem, AFailingLifecycleSystemIsLoggedAndTheNextOneRuns) {
    // The exception goes to the log and not to the caller: AddChild still returns a usable entity,
    // which can then be disposed normally.
    Quiet& quiet = scene.AddChild<Quiet>();
    quiet.Dispose();
    EXPECT_EQ(host.log->errors, std::vector<std::string>{"awake broke"});
    EXPECT_EQ(journal, (std::vector<std::string>{"second awake", "destroy"}));
}

TEST_F(EventSystem, AwakeArgumentsMatchByExactTypes) {
    struct Case {
        const char* what;
        void (*add)(Entity&);
        std::vector<std::string> expected;
    };
    // Types must match exactly: an int16 is not widened to int32, so no awake runs and the journal
    // stays empty. The id 77 is used for the entity and is not passed to Awake. The cases share
    // one scene, and a class can be attached as a component once, so a second component case would
    // need another class.
    const Case cases[] = {
        {"none", [](Entity& s) { s.AddChild<Typed>(); }, {"()"}},
        {"int32", [](Entity& s) { s.AddChild<Typed>(int32_t{3}); }, {"(int32 3)"}},
        {"int64", [](Entity& s) { s.AddChild<Typed>(int64_t{4}); }, {"(int64 4)"}},
        {"int32 and string",
         [](Entity& s) { s.AddChild<Typed>(int32_t{5}, std::string("x")); },
         {"(int32 5, string x)"}},
        {"undeclared types", [](Entity& s) { s.AddChild<Typed>(int16_t{6}); }, {}},
        {"with id", [](Entity& s) { s.AddChildWithId<Typed>(77, int64_t{8}); }, {"(int64 8)"}},
        {"component", [](Entity& s) { s.AddComponent<Typed>(int32_t{9}); }, {"(int32 9)"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        c.add(scene);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

TEST_F(EventSystem, InvokeReachesTheHandlerOfItsKey) {
    Ticker& ticker = scene.AddChild<Ticker>();
    ticker.name = "t";
    events.Invoke(7, TimerCallback{EntityRef<Entity>(ticker)});
    // The scene is a live entity but not a Ticker, so the handler receives null.
    events.Invoke(7, TimerCallback{EntityRef<Entity>(scene)});
    // Built while the ticker is still alive. The handle inside is what goes stale on disposal, so
    // the later call delivers null instead of a dangling pointer.
    const TimerCallback callback{EntityRef<Entity>(ticker)};
    ticker.Dispose();
    events.Invoke(7, callback);
    EXPECT_EQ(journal, (std::vector<std::string>{"timer t", "timer null", "timer null"}));
    // Unlike a failing system, a failing handler is not logged and swallowed; its exception
    // reaches whoever called Invoke.
    EXPECT_THROW(events.Invoke(8, TimerCallback{}), std::runtime_error);
}

TEST_F(EventSystem, ATimerHandlerMayTouchItsEntityAfterDisposingIt) {
    Ticker& ticker = scene.AddChild<Ticker>();
    // Long enough to live outside the entity, where reading it after the entity is freed shows.
    ticker.name = "a ticker with a name too long for the string itself";
    // The test holds no owning pointer, so the object has to be kept alive by the call itself
    // until the handler returns.
    events.Invoke(10, TimerCallback{EntityRef<Entity>(ticker)});
    EXPECT_EQ(journal, std::vector<std::string>{"after disposing a ticker with a name too long for the string itself"});
}

TEST_F(EventSystem, InvokeAndRegistrationFailuresCarryTheirMessages) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // The list accepts two handlers for the same argument type and key; the clash surfaces when
    // AddTypes processes it.
    ClassList duplicate;
    duplicate.AddInvoke<SeenTimer>(7);
    duplicate.AddInvoke<FailingTimer>(7);
    const Case cases[] = {
        {"no key", [&] { events.Invoke(9, TimerCallback{}); }, "Invoke error: TimerCallback 9"},
        {"no argument type", [&] { events.Invoke(7, int32_t{1}); }, "Invoke error: int"},
        {"duplicate key", [&] { events.AddTypes(duplicate); }, "action type duplicate: TimerCallback 7"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records a failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message) << c.what;
        }
    }
}

} // namespace
} // namespace framework
