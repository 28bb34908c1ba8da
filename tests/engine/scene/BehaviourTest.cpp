/*
 * Checks the order in which a scene calls the hooks of its behaviours, and what creation,
 * activation, cloning and destruction do to that order. A Recorder writes one line per hook into
 * the journal that the fixture owns; a test drives the scene by hand with Update, LateUpdate and
 * FlushDestroyed, then compares the journal with the expected lines. Taking the journal empties
 * it, so a comparison covers what happened since the last take. Small local behaviours step in
 * where a hook has to throw, count, or change the tree while the scene is walking it.
 */
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using scene::ObjectRef;
using scene::SceneObject;

using Journal = std::vector<std::string>;

// Writes "<label>:<hook>" for every hook; `onUpdate` lets a test act from inside a frame.
class Recorder : public scene::ComponentOf<Recorder, scene::Behaviour> {
public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Runs after the update line is written, so what a test does here shows up behind that line in
    // the journal. Left empty, it is skipped.
    std::function<void()> onUpdate;
    float speed = 1.0f; // an authored value

private:
    void Note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    // Not owned. A clone copies the pointer too, so a template and its copies write to the same
    // journal.
    Journal* journal_;
    std::string label_;
};

class Lifecycle : public ::testing::Test {
protected:
    Journal journal;
    // Declared after the journal, so it is destroyed first and a hook that runs while the scene
    // goes down can still write its line.
    scene::Scene scene{"Test"};

    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, HooksRunInEngineOrder) {
    SceneObject& object = scene.CreateObject("o");
    Recorder& recorder = object.AddComponent<Recorder>(&journal, "o");
    EXPECT_EQ(Take(), (Journal{"o:create", "o:enable"}));

    // Start belongs to the first Update, not to enabling: it comes right before the first update
    // line and is missing from the second.
    scene.Update();
    scene.LateUpdate();
    scene.Update();
    EXPECT_EQ(Take(), (Journal{"o:start", "o:update", "o:late", "o:update"}));

    scene.Focus(false);
    scene.Pause(true);
    EXPECT_EQ(Take(), (Journal{"o:blur", "o:pause"}));

    // Hooks follow the combined state of object and behaviour. The second SetActive(false) changes
    // nothing, disabling a behaviour on an inactive object changes nothing, and reactivating the
    // object finds the behaviour off; enabling it at last gives the one enable line.
    object.SetActive(false);
    object.SetActive(false);
    scene.Update();
    recorder.SetEnabled(false);
    object.SetActive(true);
    recorder.SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"o:disable", "o:enable"}));

    // Destroy marks the object, and the flush ends it. The missing start line also shows that
    // disabling and enabling again does not start a behaviour twice.
    scene.Destroy(object);
    scene.Update();
    EXPECT_EQ(Take(), (Journal{"o:update"})); // still alive until the end of the frame
    scene.FlushDestroyed();
    EXPECT_EQ(Take(), (Journal{"o:disable", "o:destroy"}));
}

TEST_F(Lifecycle, InactiveObjectsCreateTheirBehavioursOnFirstActivation) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Recorder>(&journal, "child");
    // Switched off by itself as well, so activation gives it create but no enable.
    parent.AddComponent<Recorder>(&journal, "parent").SetEnabled(false);
    scene.Update();
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"parent:create", "child:create", "child:enable"}));

    SceneObject& never = scene.CreateObject("never");
    never.SetActive(false);
    never.AddComponent<Recorder>(&journal, "never");
    scene.DestroyImmediate(never);
    EXPECT_TRUE(journal.empty()); // no create, so no destroy
}

TEST_F(Lifecycle, BehavioursEnabledDuringAFrameStartOnTheNext) {
    SceneObject& spawner = scene.CreateObject("spawner");
    Recorder& recorder = spawner.AddComponent<Recorder>(&journal, "spawner");
    recorder.onUpdate = [&] {
        recorder.onUpdate = nullptr;
        scene.CreateObject("late").AddComponent<Recorder>(&journal, "late");
    };
    // The new object's create and enable run at once, inside the spawner's update; its start has
    // to wait although the frame is still going on.
    scene.Update();
    EXPECT_EQ(Take(), (Journal{"spawner:create", "spawner:enable", "spawner:start", "spawner:update", "late:create",
                               "late:enable"}));
    // The pending start runs ahead of the updates, even ahead of the spawner's, which was there
    // first.
    scene.Update();
    EXPECT_EQ(Take(), (Journal{"late:start", "spawner:update", "late:update"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameThenHandlesReadNull) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    Recorder& recorder = child.AddComponent<Recorder>(&journal, "child");
    const ObjectRef parentRef = &parent;
    const ObjectRef childRef = &child;
    const scene::Ref<Recorder> recorderRef = &recorder;
    Take();

    // The mark lands while the child's own hook is running, so nothing may be freed here: handles
    // still resolve below and LateUpdate still runs.
    recorder.onUpdate = [&] { scene.Destroy(parent); };
    scene.Update();
    scene.Destroy(parent); // twice is once
    ASSERT_EQ(parentRef.Get(), &parent);
    EXPECT_TRUE(parent.IsDestroyPending());
    EXPECT_EQ(recorderRef.Get(), &recorder);
    scene.LateUpdate();
    Take();

    scene.FlushDestroyed();
    EXPECT_EQ(Take(), (Journal{"child:disable", "child:destroy"}));
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(scene.LiveBehaviourCount(), 0u);

    // A new object may take the freed slot; the old handle must not see it.
    SceneObject& reborn = scene.CreateObject("reborn");
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(ObjectRef(&reborn).Get(), &reborn);
    EXPECT_EQ(ObjectRef().Get(), nullptr);
}

TEST_F(Lifecycle, ImmediateDestructionFromAHookWaitsForTheEndOfTheFrame) {
    SceneObject& first = scene.CreateObject("first");
    SceneObject& second = scene.CreateObject("second");
    Recorder& killer = first.AddComponent<Recorder>(&journal, "first");
    second.AddComponent<Recorder>(&journal, "second");
    scene.Update();
    Take();

    // Even the immediate form is put off while hooks run. The second object therefore still gets
    // its update in this frame, and the flush takes the two in the order they were asked for:
    // second, then first.
    killer.onUpdate = [&] {
        scene.DestroyImmediate(second);
        scene.DestroyImmediate(first); // its own object, while its hook runs
    };
    scene.Update();
    EXPECT_EQ(Take(), (Journal{"first:update", "second:update"}));
    scene.FlushDestroyed();
    EXPECT_EQ(Take(), (Journal{"second:disable", "second:destroy", "first:disable", "first:destroy"}));
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(Lifecycle, HooksThatDestroyOrReactivateDuringTeardownAreSafe) {
    // OnEnable runs inside AddComponent, before the test has set sleeper, so it must not touch
    // that pointer. OnDisable runs in the flush, when it is set.
    struct Meddler : scene::ComponentOf<Meddler, scene::Behaviour> {
        SceneObject* sleeper = nullptr;
        void OnEnable() override { Owner().GetScene().DestroyImmediate(Owner()); }
        void OnDisable() override { sleeper->SetActive(true); }
    };
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& sleeper = scene.CreateObject("sleeper", &parent);
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(&journal, "sleeper");
    parent.AddComponent<Meddler>().sleeper = &sleeper;
    EXPECT_TRUE(parent.IsDestroyPending());
    scene.FlushDestroyed();
    // The sleeper wakes in the middle of its parent's teardown and still gets a full life: four
    // lines in order, with no behaviour left over.
    EXPECT_EQ(Take(), (Journal{"sleeper:create", "sleeper:enable", "sleeper:disable", "sleeper:destroy"}));
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(scene.LiveBehaviourCount(), 0u);
}

TEST_F(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Failing : scene::ComponentOf<Failing, scene::Behaviour> {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    testsupport::LogCapture log;
    SceneObject& parent = scene.CreateObject("parent");
    scene.CreateObject("bad", &parent).AddComponent<Failing>();
    scene.CreateObject("good").AddComponent<Recorder>(&journal, "good");
    scene.Update();

    EXPECT_EQ(log.Messages(platform::LogLevel::Error),
              (std::vector<std::string>{"OnUpdate of 'parent/bad' failed: boom"}));
    EXPECT_EQ(journal.back(), "good:update");
}

TEST_F(Lifecycle, ClonesCopyTheTreeAndItsValuesAndStartTheirOwnLifecycle) {
    scene::Scene templates{"Templates", scene::Scene::Kind::Storage};
    SceneObject& prototype = templates.CreateObject("Prototype");
    prototype.GetTransform().SetLocalPosition({1, 2, 3});
    Recorder& authored = prototype.AddComponent<Recorder>(&journal, "clone");
    authored.speed = 2.5f;
    SceneObject& off = templates.CreateObject("off", &prototype);
    off.SetActive(false);
    off.AddComponent<Recorder>(&journal, "off");
    templates.CreateObject("leaf", &off);
    templates.Update();
    EXPECT_TRUE(journal.empty()); // templates never run

    SceneObject& holder = scene.CreateObject("holder");
    // Components in the copied tree run create and enable during the call, except under the
    // inactive child, whose first activation further down brings them.
    SceneObject& clone = scene.Clone(prototype, &holder);
    EXPECT_EQ(Take(), (Journal{"clone:create", "clone:enable"}));
    EXPECT_EQ(clone.Parent(), &holder);
    EXPECT_EQ(clone.Name(), "Prototype");
    EXPECT_EQ(clone.GetTransform().LocalPosition(), (scene::Vec3{1, 2, 3}));
    ASSERT_NE(clone.Find("off/leaf"), nullptr);
    EXPECT_FALSE(clone.Find("off")->ActiveSelf());
    EXPECT_NE(clone.InstanceId(), prototype.InstanceId());

    Recorder* copied = clone.GetComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &authored);
    EXPECT_EQ(copied->speed, 2.5f);
    copied->speed = 9.0f;
    EXPECT_EQ(authored.speed, 2.5f);

    clone.Find("off")->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"off:create", "off:enable"}));
}

TEST_F(Lifecycle, EachPerFrameHookReachesEveryBehaviourThatOverridesIt) {
    struct LateOnly : scene::ComponentOf<LateOnly, scene::Behaviour> {
        int late = 0;
        void OnLateUpdate() override { ++late; }
    };
    struct UpdateOnly : scene::ComponentOf<UpdateOnly, scene::Behaviour> {
        int updates = 0;
        void OnUpdate() override { ++updates; }
    };
    struct Idle : scene::ComponentOf<Idle, scene::Behaviour> {};
    SceneObject& object = scene.CreateObject("o");
    object.AddComponent<Idle>();
    LateOnly& late = object.AddComponent<LateOnly>();
    UpdateOnly& update = object.AddComponent<UpdateOnly>();
    for (int frame = 0; frame < 3; ++frame) {
        scene.Update();
        scene.LateUpdate();
        // Toggling between two frames makes the behaviours leave and rejoin the per-frame calls. A
        // lost entry would give a count of 2 at the end and a doubled one 4, instead of 3.
        if (frame == 1) {
            object.SetActive(false);
            object.SetActive(true);
        }
    }
    EXPECT_EQ(late.late, 3);
    EXPECT_EQ(update.updates, 3);
    EXPECT_EQ(scene.LiveBehaviourCount(), 3u);
}

TEST_F(Lifecycle, HooksThatMoveOrAddChildrenDoNotMakeWalksSkipAny) {
    // Leaves its parent while the parent is activating its children. Walking the live child list
    // by index would then shift b into slot 0 and skip it.
    struct Runaway : scene::ComponentOf<Runaway, scene::Behaviour> {
        Journal* journal = nullptr;
        void OnEnable() override { Owner().SetParent(nullptr, false); }
        void OnDisable() override {
            // A new child under an object that is going away, with a behaviour of its own.
            SceneObject& late = Owner().GetScene().CreateObject("late", Owner().Parent());
            late.AddComponent<Recorder>(journal, "late");
        }
    };
    SceneObject& parent = scene.CreateObject("parent");
    // Inactive first, so that adding the Runaway does not fire OnEnable yet.
    parent.SetActive(false);
    SceneObject& runaway = scene.CreateObject("runaway", &parent);
    runaway.AddComponent<Runaway>().journal = &journal;
    scene.CreateObject("b", &parent).AddComponent<Recorder>(&journal, "b");
    scene.CreateObject("c", &parent).AddComponent<Recorder>(&journal, "c");

    parent.SetActive(true);
    EXPECT_EQ(runaway.Parent(), nullptr);
    EXPECT_EQ(Take(), (Journal{"b:create", "b:enable", "c:create", "c:enable"}));

    // Back under the parent as its first child, so that its disable hook, which adds a sibling,
    // runs while b and c are still to come. The newcomer goes to the end of the list and is torn
    // down last.
    runaway.SetParent(&parent, false);
    runaway.SetAsFirstSibling();
    scene.DestroyImmediate(parent);
    EXPECT_EQ(Take(), (Journal{"late:create", "late:enable", "b:disable", "b:destroy", "c:disable", "c:destroy",
                               "late:disable", "late:destroy"}));
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(scene.LiveBehaviourCount(), 0u);
    scene.Update(); // no list keeps an entry for what was freed
}

} // namespace
