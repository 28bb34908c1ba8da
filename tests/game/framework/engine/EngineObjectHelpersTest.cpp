/*
 * Exercises the scene-object, transform, vector and entity-id helpers against a live scene,
 * checking both their results and the component callbacks they cause. Tests on the `EngineObjects`
 * fixture each get a fresh scene, so sibling indices and callback counts start anew every time.
 * `Watcher` turns activation into numbers that can be compared, while `Marker` only gives a
 * component type to look up. The last two tests need no fixture, and the entity one builds its own
 * framework host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Root.h"
#include "game/framework/engine/SceneObjectEntityIdComponent.h"
#include "game/framework/engine/SceneObjectHelpers.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

// Counts activation callbacks, so a test can tell a call that changed nothing from one that
// switched the object off and on again, which would leave the same final flag.
class Watcher final : public scene::ComponentOf<Watcher, scene::Behaviour> {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct Marker final : scene::ComponentOf<Marker> {};

class Shown final : public Entity {};

class EngineObjects : public ::testing::Test {
protected:
    scene::Scene scene{"Game"};
};

TEST_F(EngineObjects, SetActiveChangesOnlyAnObjectThatIsAliveAndDifferent) {
    scene::SceneObject& parent = scene.CreateObject("Parent");
    scene::SceneObject& child = scene.CreateObject("Child", &parent);
    Watcher& watcher = child.AddComponent<Watcher>();
    // Adding the component to an active object has already enabled it once, so the later counts
    // start from 1 rather than 0.
    ASSERT_EQ(watcher.enables, 1);

    // Both overloads ask for the state the child already has, one through a component and one
    // through the object, so neither may raise a callback.
    ScriptBehaviourExtension::SetActive(&watcher, true);
    ScriptBehaviourExtension::SetActiveEx(&child, true);
    EXPECT_EQ(watcher.enables, 1);
    EXPECT_EQ(watcher.disables, 0);

    // The first call deactivates the child and the second finds it inactive already, which is why
    // two calls give a single disable.
    ScriptBehaviourExtension::SetActive(&watcher, false);
    ScriptBehaviourExtension::SetActiveEx(&child, false);
    EXPECT_FALSE(child.ActiveSelf());
    EXPECT_EQ(watcher.disables, 1);

    // The object's own flag decides: under a hidden parent, showing a shown child changes nothing.
    ScriptBehaviourExtension::SetActiveEx(&child, true);
    // Showing the child again brings enables to 2, and hiding the parent then disables the watcher
    // a second time although the child's own flag stays true.
    parent.SetActive(false);
    ScriptBehaviourExtension::SetActiveEx(&child, true);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(watcher.enables, 2);
    EXPECT_EQ(watcher.disables, 2);

    // The reference is taken while the child is alive, because `child` itself dangles after
    // `DestroyImmediate`. A reference to a destroyed object and a plain null must both be ignored.
    const scene::ObjectRef gone(&child);
    scene.DestroyImmediate(child);
    ScriptBehaviourExtension::SetActiveEx(gone, false);
    ScriptBehaviourExtension::SetActiveEx(nullptr, false);
    ScriptBehaviourExtension::SetActive(nullptr, false);
}

TEST_F(EngineObjects, FindWithNameAndAddOrGetComponent) {
    scene::SceneObject& a = scene.CreateObject("A");
    scene::SceneObject& b1 = scene.CreateObject("B");
    scene::SceneObject& b2 = scene.CreateObject("B");
    // The leading null shows that empty entries are skipped, and the two objects named "B" show
    // that the first match in list order wins. The lookup is case-sensitive, so "b" finds nothing.
    const std::vector<scene::SceneObject*> objects{nullptr, &a, &b1, &b2};
    EXPECT_EQ(SceneObjectExtension::FindWithName(objects, "B"), &b1);
    EXPECT_EQ(SceneObjectExtension::FindWithName(objects, "b"), nullptr);
    EXPECT_EQ(SceneObjectExtension::FindWithName({}, "A"), nullptr);

    Marker& added = SceneObjectExtension::AddOrGetComponent<Marker>(a);
    Watcher& watcher = a.AddComponent<Watcher>();
    // Passing a component searches the object it sits on. The existing marker comes back, so the
    // object ends with two components, not three.
    EXPECT_EQ(&SceneObjectExtension::AddOrGetComponent<Marker>(watcher), &added);
    EXPECT_EQ(a.Components().size(), 2u);
}

TEST_F(EngineObjects, FollowMovesByTheClampedFraction) {
    struct Case {
        const char* what;
        scene::Vec3 target;
        float speed;
        float deltaTime;
        scene::Vec3 expected;
    };
    // The fraction travelled is speed times deltaTime, held between 0 and 1. In the first case 5 *
    // 0.05 = 0.25, and a quarter of 4 is 1; a product of 100 lands exactly on the target, and -1
    // counts as 0. The last case has a fraction of 1 but a tiny distance, and the follower is
    // expected to stay at the origin.
    const Case cases[] = {
        {"a quarter of the way", {4, 0, 0}, 5.0f, 0.05f, {1, 0, 0}},
        {"never past the target", {0, 8, 0}, 100.0f, 1.0f, {0, 8, 0}},
        {"never backwards", {0, 0, 2}, -1.0f, 1.0f, {0, 0, 0}},
        {"already there", {0.000001f, 0, 0}, 1.0f, 1.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        scene::SceneObject& follower = scene.CreateObject("Follower");
        scene::SceneObject& target = scene.CreateObject("Target");
        target.GetTransform().SetPosition(c.target);
        TransformExtension::Follow(&follower.GetTransform(), &target.GetTransform(), c.speed, c.deltaTime);
        EXPECT_EQ(follower.GetTransform().Position(), c.expected) << c.what;
    }
    // A null on either side makes the call do nothing, so the lone follower remains at the origin.
    TransformExtension::Follow(nullptr, &scene.CreateObject("T").GetTransform(), 1.0f, 1.0f);
    scene::SceneObject& alone = scene.CreateObject("Alone");
    TransformExtension::Follow(&alone.GetTransform(), nullptr, 1.0f, 1.0f);
    EXPECT_EQ(alone.GetTransform().Position(), scene::Vec3{});
}

TEST_F(EngineObjects, ResetLocalKeepsTheScaleAndClearDestroysEveryChild) {
    scene::SceneObject& parent = scene.CreateObject("Parent");
    scene::Transform& transform = parent.GetTransform();
    transform.SetLocalPosition({1, 2, 3});
    transform.SetLocalRotation(scene::Quat::FromEulerDegrees({0, 90, 0}));
    transform.SetLocalScale({2, 2, 2});
    TransformExtension::ResetLocal(transform);
    EXPECT_EQ(transform.LocalPosition(), scene::Vec3{});
    EXPECT_EQ(transform.LocalRotation(), scene::Quat{});
    EXPECT_EQ(transform.LocalScale(), (scene::Vec3{2, 2, 2}));

    for (const char* name : {"A", "B", "C"})
        scene.CreateObject(name, &parent);
    EXPECT_EQ(&TransformExtension::Clear(transform), &transform);
    // The children are counted only after pending destruction has been carried out, so the check
    // does not depend on `Clear` removing them at once.
    scene.FlushDestroyed();
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST_F(EngineObjects, SortingBySiblingIndex) {
    scene::SceneObject& left = scene.CreateObject("Left");
    scene::SceneObject& right = scene.CreateObject("Right");
    scene::SceneObject& l0 = scene.CreateObject("L0", &left);
    scene::SceneObject& l1 = scene.CreateObject("L1", &left);
    scene::SceneObject& r0 = scene.CreateObject("R0", &right);

    const TransformSort sort;
    struct Case {
        const scene::SceneObject* a;
        const scene::SceneObject* b;
        int expected;
    };
    // Null sorts before any object and equals another null, and siblings compare by their index.
    // For children of different parents the result is -1 whichever comes first, so the sign says
    // nothing about their order.
    const Case cases[] = {{&l0, &l0, 0}, {nullptr, nullptr, 0}, {nullptr, &l0, -1}, {&l0, nullptr, 1},
                          {&l1, &l0, 1}, {&l0, &l1, -1},        {&l0, &r0, -1},     {&r0, &l0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(sort.Compare(c.a, c.b), c.expected);

    // Entries with equal indices keep their input order. `r0` and `l0` both have index 0 and `r0`
    // was listed first; `l1` and `right`, the second root object, share index 1 and `l1` was
    // listed first. Null moves to the front.
    std::vector<scene::SceneObject*> objects{&l1, &r0, nullptr, &right, &l0};
    TransformExtension::SortBySiblingIndex(objects);
    EXPECT_EQ(objects, (std::vector<scene::SceneObject*>{nullptr, &r0, &l0, &l1, &right}));
}

TEST(Vector3Extension, IsNanWhenAnyComponentIsNotANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Infinity is not NaN, so a check for finite values would fail here. The loop then puts NaN in
    // one component at a time, so that leaving out any of the three is noticed.
    EXPECT_FALSE(Vector3Extension::IsNan({1, 2, std::numeric_limits<float>::infinity()}));
    for (const scene::Vec3 v : {scene::Vec3{nan, 0, 0}, scene::Vec3{0, nan, 0}, scene::Vec3{0, 0, nan}})
        EXPECT_TRUE(Vector3Extension::IsNan(v));
}

TEST(SceneObjectEntityIdComponent, TakesTheIdsOfTheEntityAndItsScene) {
    testing::FrameworkHost host;
    EntityScene& root = host.Scene();
    Shown& entity = root.AddChild<Shown>();
    SceneObjectEntityIdComponent ids;
    // The null call comes first, while the component is still fresh, and must leave the instance
    // id at 0.
    ids.Set(nullptr);
    EXPECT_EQ(ids.EntityInstanceId, 0);
    ids.Set(&entity);
    EXPECT_EQ(ids.EntitySceneId, root.Id());
    EXPECT_EQ(ids.EntitySceneInstanceId, root.InstanceId());
    EXPECT_EQ(ids.EntityId, entity.Id());
    EXPECT_EQ(ids.EntityInstanceId, entity.InstanceId());
}

} // namespace
} // namespace framework
