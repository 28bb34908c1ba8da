/*
 * Checks the scene tree: finding objects by path, sibling order, component searches, activity
 * inherited from parents, and transforms composed through the hierarchy. Most tests share one
 * fixture tree, built afresh for each test, and change it step by step, so later expectations in a
 * test rest on the changes before them. The Transform tests build their own scenes and check world
 * values, reparenting and cloning by numbers.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using scene::Quat;
using scene::SceneObject;
using scene::Vec3;

// A component with a label, so a search result can be compared as a list of strings that shows
// both what was found and in which order.
struct Marker : scene::ComponentOf<Marker> {
    explicit Marker(std::string text = {}) : label(std::move(text)) {}
    std::string label;
};

// A second component type that the fixture never adds, for lookups that must find nothing.
struct Other : scene::ComponentOf<Other> {};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Dereferences each entry, so the list must not hold null.
std::vector<std::string> Labels(const std::vector<Marker*>& markers) {
    std::vector<std::string> labels;
    for (const Marker* m : markers)
        labels.push_back(m->label);
    return labels;
}

// root
//   a            Marker "a"
//     b          Marker "b1", Marker "b2"
//       c        Marker "c"
//     hidden     (inactive) Marker "hidden"
//       deep     Marker "deep"
//   a            Marker "a2"  (a second child with the same name)
class Tree : public ::testing::Test {
protected:
    // The declaration order is also the creation order: the scene comes first, and a parent has to
    // exist before its address is passed on. It fixes the sibling order too, with b before hidden
    // and a before a2.
    scene::Scene scene{"Test"};
    SceneObject& root = scene.CreateObject("root");
    SceneObject& a = scene.CreateObject("a", &root);
    SceneObject& b = scene.CreateObject("b", &a);
    SceneObject& c = scene.CreateObject("c", &b);
    SceneObject& hidden = scene.CreateObject("hidden", &a);
    SceneObject& deep = scene.CreateObject("deep", &hidden);
    SceneObject& a2 = scene.CreateObject("a", &root);

    void SetUp() override {
        a.AddComponent<Marker>("a");
        b.AddComponent<Marker>("b1");
        b.AddComponent<Marker>("b2");
        c.AddComponent<Marker>("c");
        hidden.AddComponent<Marker>("hidden");
        deep.AddComponent<Marker>("deep");
        a2.AddComponent<Marker>("a2");
        // Clears only this object's own flag; deep keeps its own and becomes inactive through its
        // parent.
        hidden.SetActive(false);
    }
};

// Each part of a path is matched against direct children only, so "b" isn't found from root
// although it lies two levels down. Inactive objects are found, and an empty part, whether
// leading, trailing or in the middle, makes the whole path fail.
TEST_F(Tree, RelativePathsPickTheFirstChildOfEachName) {
    struct Case {
        const char* path;
        SceneObject* expected;
    };
    const Case cases[] = {
        {"a", &a},      {"a/b", &b},   {"a/b/c", &c},     {"a/hidden/deep", &deep}, {"a/missing", nullptr},
        {"b", nullptr}, {"", nullptr}, {"a//b", nullptr}, {"/a", nullptr},          {"a/", nullptr},
    };
    for (const auto& step : cases)
        EXPECT_EQ(root.Find(step.path), step.expected) << step.path;
    // From the scene, a path starts with the name of a root object.
    EXPECT_EQ(scene.Find("root/a/b"), &b);
}

TEST_F(Tree, ChildrenKeepSiblingOrderAndCanBeReordered) {
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(&root.Child(0), &a);
    EXPECT_EQ(&root.Child(1), &a2);
    a2.SetAsFirstSibling();
    EXPECT_EQ(&root.Child(0), &a2);
    EXPECT_EQ(a.SiblingIndex(), 1u);
    // With two children of the same name, the lookup result depends on the sibling order, so
    // reordering changes which one is found.
    EXPECT_EQ(root.Find("a"), &a2);
    a2.SetAsLastSibling();
    EXPECT_EQ(root.Find("a"), &a);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(c.PathInScene(), "root/a/b/c");
}

TEST_F(Tree, EverySiblingIndexFollowsEachChangeOfTheChildren) {
    SceneObject& row = scene.CreateObject("row");
    SceneObject& other = scene.CreateObject("other");
    for (const char* name : {"p", "q", "r", "s", "t"})
        scene.CreateObject(name, &row);
    // Looks the child up at the moment of the change. The name must exist under row, because the
    // result is dereferenced unchecked; that is why r is fetched from other once it has moved
    // there.
    const auto named = [&](const char* name) -> SceneObject& { return *row.Find(name); };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes build on each other. From p q r s t the row becomes s p q r t, s q r t p, s q t
    // r p, s q t r p u, s t r p u, s t p u, and at last s t p u r.
    const Case cases[] = {
        {"as made", [] {}},
        {"one moved first", [&] { named("s").SetAsFirstSibling(); }},
        {"one moved last", [&] { named("p").SetAsLastSibling(); }},
        {"one moved into the middle", [&] { named("t").SetSiblingIndex(2); }},
        {"one added", [&] { scene.CreateObject("u", &row); }},
        {"one destroyed", [&] { scene.DestroyImmediate(named("q")); }},
        {"one moved away", [&] { named("r").SetParent(&other, false); }},
        {"and back, last", [&] { other.Find("r")->SetParent(&row, false); }},
    };
    for (const Case& c : cases) {
        c.change();
        // Compares the index each child reports with its real place, which catches a change that
        // forgets to renumber the siblings it shifted.
        for (size_t i = 0; i < row.ChildCount(); ++i)
            EXPECT_EQ(row.Child(i).SiblingIndex(), i) << c.what << ": " << row.Child(i).Name();
    }
    EXPECT_EQ(other.ChildCount(), 0u);
}

TEST_F(Tree, SubtreeSearchesVisitSelfThenActiveDescendantsDepthFirst) {
    // The root has no Marker of its own, so the search goes on to its first child.
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->label, "a");
    EXPECT_EQ(b.GetComponentInChildren<Marker>()->label, "b1");
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>()->label, "hidden"); // the object itself always counts
    EXPECT_EQ(root.GetComponentInChildren<Other>(), nullptr);

    std::vector<Marker*> all;
    root.GetComponentsInChildren(all);
    EXPECT_EQ(Labels(all), (std::vector<std::string>{"a", "b1", "b2", "c", "a2"}));
    all.clear();
    root.GetComponentsInChildren(all, true);
    // With inactive objects included, hidden and deep come after c, because the whole subtree of b
    // is walked before its next sibling, and before a2, which is a later child of root.
    EXPECT_EQ(Labels(all), (std::vector<std::string>{"a", "b1", "b2", "c", "hidden", "deep", "a2"}));
    all.clear();
    b.GetComponents(all);
    EXPECT_EQ(Labels(all), (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(Tree, ComponentsAreFoundByTheirExactType) {
    EXPECT_EQ(a.GetComponent<Marker>()->label, "a");
    EXPECT_EQ(a.GetComponent<Other>(), nullptr);
    Other& added = a.AddComponent<Other>();
    EXPECT_EQ(a.GetComponent<Other>(), &added);
    EXPECT_EQ(&added.Owner(), &a);
    // Marker and Other make two; the transform isn't counted among the components.
    EXPECT_EQ(a.Components().size(), 2u);
}

TEST_F(Tree, ActiveInHierarchyFollowsTheParents) {
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    EXPECT_TRUE(deep.ActiveSelf());
    EXPECT_FALSE(deep.ActiveInHierarchy());

    // Switching off a leaves the flags below it alone. Activity in the hierarchy needs the object
    // and each of its ancestors to be on.
    a.SetActive(false);
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());
    EXPECT_FALSE(c.ActiveInHierarchy());

    hidden.SetActive(true); // still under the inactive a
    EXPECT_FALSE(deep.ActiveInHierarchy());
    a.SetActive(true);
    EXPECT_TRUE(deep.ActiveInHierarchy());
    EXPECT_TRUE(c.ActiveInHierarchy());

    hidden.SetActive(false);
    deep.SetParent(&b, false); // moving out from under an inactive parent activates it
    EXPECT_TRUE(deep.ActiveInHierarchy());
    // The own flag of c is still on, but its new parent is inactive.
    c.SetParent(&hidden, false);
    EXPECT_FALSE(c.ActiveInHierarchy());
}

TEST_F(Tree, ObjectsStayInTheirSceneAndOutOfTheirOwnSubtree) {
    scene::Scene elsewhere{"Elsewhere"};
    SceneObject& foreign = elsewhere.CreateObject("foreign");
    // Moving a below its own grandchild, or below itself, would close a loop and cut the subtree
    // off from the roots.
    EXPECT_THROW(a.SetParent(&c, false), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a, false), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&foreign, false), std::invalid_argument);
    EXPECT_THROW(scene.Destroy(foreign), std::invalid_argument);
    EXPECT_THROW(scene.DestroyImmediate(foreign), std::invalid_argument);
    EXPECT_THROW(scene.CreateObject("stray", &foreign), std::invalid_argument);
    // A refused move leaves the object where it was.
    EXPECT_EQ(a.Parent(), &root);
    a.SetParent(nullptr, false);
    EXPECT_EQ(a.Parent(), nullptr);
    // Without a parent, a becomes a root and is placed after the existing ones.
    EXPECT_EQ(&scene.Root(scene.RootCount() - 1), &a);
}

TEST(Transform, WorldValuesComposeThroughTheParents) {
    scene::Scene scene{"Test"};
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quat::FromEulerDegrees({0, 0, 90}));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turned by 90
    // degrees (0, 2, 0), and moved by the parent (10, 2, 0).
    ExpectNear(child.GetTransform().Position(), {10, 2, 0});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});

    child.GetTransform().SetPosition({10, 0, 4});
    // Setting a world position runs the same steps backwards: (10, 0, 4) less (10, 0, 0) is (0, 0,
    // 4), and halving it for the scale gives (0, 0, 2).
    ExpectNear(child.GetTransform().LocalPosition(), {0, 0, 2});
    ExpectNear(child.GetTransform().Position(), {10, 0, 4});
    ExpectNear(Quat::FromEulerDegrees({0, 180, 0}).Rotate({1, 0, 0}), {-1, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlacementOnlyWhenAsked) {
    scene::Scene scene{"Test"};
    SceneObject& from = scene.CreateObject("from");
    SceneObject& to = scene.CreateObject("to");
    from.GetTransform().SetLocalPosition({5, 5, 0});
    to.GetTransform().SetLocalPosition({-3, 0, 0});
    to.GetTransform().SetLocalRotation(Quat::FromEulerDegrees({0, 0, 90}));
    to.GetTransform().SetLocalScale({2, 2, 1});

    SceneObject& kept = scene.CreateObject("kept", &from);
    SceneObject& moved = scene.CreateObject("moved", &from);
    kept.GetTransform().SetLocalPosition({1, 0, 0});
    moved.GetTransform().SetLocalPosition({1, 0, 0});

    kept.SetParent(&to, true);
    // The world position is 5 + 1 = 6 in x, as before the move. To keep the world scale at 1 and
    // the rotation at none, the local values must undo the new parent's doubling and quarter turn.
    ExpectNear(kept.GetTransform().Position(), {6, 5, 0});
    ExpectNear(kept.GetTransform().LossyScale(), {1, 1, 1});
    const Quat rotation = kept.GetTransform().Rotation();
    ExpectNear(rotation.Rotate({1, 0, 0}), {1, 0, 0});

    moved.SetParent(&to, false);
    ExpectNear(moved.GetTransform().LocalPosition(), {1, 0, 0});
    // Here the local values stay and the world ones change: (1, 0, 0) doubled and turned is (0, 2,
    // 0), and from (-3, 0, 0) that leads to (-3, 2, 0).
    ExpectNear(moved.GetTransform().Position(), {-3, 2, 0});
}

TEST(Transform, SpecialisedTransformsKeepTheirClassThroughClones) {
    struct Panel : scene::TransformOf<Panel> {
        float width = 0.0f;
    };
    scene::Scene scene{"Test"};
    auto panel = std::make_unique<Panel>();
    panel->width = 320.0f;
    panel->SetLocalPosition({4, 5, 6});
    // The object takes over the transform, so panel is empty after this line and the values must
    // be set before it.
    SceneObject& object = scene.CreateObject("panel", std::move(panel), nullptr);
    EXPECT_EQ(object.GetTransformAs<scene::Transform>(), nullptr); // exact types only
    ASSERT_NE(object.GetTransformAs<Panel>(), nullptr);

    SceneObject& copy = scene.Clone(object);
    ASSERT_NE(copy.GetTransformAs<Panel>(), nullptr);
    EXPECT_EQ(copy.GetTransformAs<Panel>()->width, 320.0f);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vec3{4, 5, 6}));
    // A copied transform must point at its new object; still pointing at the source, it would
    // report the wrong owner.
    EXPECT_EQ(&copy.GetTransform().Owner(), &copy);
    EXPECT_NE(scene.CreateObject("plain").GetTransformAs<scene::Transform>(), nullptr);
}

} // namespace
