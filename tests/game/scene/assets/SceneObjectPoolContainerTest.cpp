/*
 * Fetches objects by asset key from a pool in the host's scene and gives them back, checking where
 * they stand and who can get them next. A fetch takes the last object parked under its key or, if
 * none is parked, instantiates the key's template through the resources component. Recycling
 * switches the object off and parks it under a root in the running scene. The ScriptPoolObject on
 * an object carries its key and whether it is parked, and recycling relies on both. Tests also
 * cover loads that fail, loads that outlast their parent, and the removal of the pool.
 */
#include "game/scene/assets/SceneObjectPoolContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "game/scene/assets/Registration.h"
#include "game/scene/assets/ResourcesComponent.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/HeldLoads.h"
#include "tests/support/TempFolder.h"

namespace presentation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

framework::ClassList AssetClasses() {
    framework::ClassList classes;
    RegisterAssetClasses(classes);
    return classes;
}

// A content folder of two templates, and a key whose template is missing.
struct PoolFiles {
    PoolFiles() {
        Write("templates/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
        Write("templates/Lamp.json", R"({"name": "Lamp"})");
        Write("references.json",
              R"({"Box": "templates/Box.json", "Lamp": "templates/Lamp.json", "Gone": "templates/Gone.json"})");
    }
    // Creates the parent folder first, because an output stream makes a missing file but not a
    // missing folder.
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / path, std::ios::trunc) << text;
    }
    testsupport::TempFolder folder{"scene-object-pool"};
};

class ScenePool : public ::testing::Test {
protected:
    // Takes the fetch's result out of its task, so it suits loads that can finish at once. The
    // test with held loads calls FetchAsync itself, since it needs the tasks while they are still
    // pending.
    scene::SceneObject* Fetch(const std::string& key, scene::SceneObject* parent = nullptr) {
        return ResultOf(SceneObjectPoolContainerSystem::FetchAsync(pool, key, parent));
    }
    void Recycle(scene::SceneObject* obj) { SceneObjectPoolContainerSystem::Recycle(pool, obj); }
    // Expects the key to have a stack, even an empty one; asking does not create it. An answer of
    // 0 therefore means that the key was fetched before and has nothing parked.
    [[nodiscard]] size_t Parked(const std::string& key) const { return pool.pools.at(key).size(); }
    // Dereferences the root without a check, so it is for use while the pool component exists.
    [[nodiscard]] scene::SceneObject& Root() const { return *pool.poolRoot.Get(); }

    PoolFiles files;
    assets::ComponentRegistry registry;
    assets::ContentLibrary library{files.folder.Path(), registry};
    scene::Scene running{"Game"};
    framework::testing::FrameworkHost host{AssetClasses()};
    ResourcesComponent& road = host.Scene().AddComponent<ResourcesComponent>(&library, &running);
    // The pool is handed no library and no scene. Both go to the resources component, which is
    // added to the same host scene just before it.
    SceneObjectPoolContainer& pool = host.Scene().AddComponent<SceneObjectPoolContainer>();
    scene::SceneObject& shelf = running.CreateObject("Shelf");
    scene::SceneObject& table = running.CreateObject("Table");
};

// The pool component sits in the host's scene, but its root is an object of the running scene,
// where the fetched objects live.
TEST_F(ScenePool, ItsParkingRootStandsFarAboveThePlayingField) {
    EXPECT_EQ(running.Find("SceneObjectPoolRoot"), &Root());
    EXPECT_EQ(Root().GetTransform().Position(), (scene::Vec3{0, 1000, 0}));
}

TEST_F(ScenePool, AFetchedObjectIsOutActiveAtItsParentsOriginWhetherNewOrParked) {
    scene::SceneObject* box = Fetch("Box", &shelf);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), "Box") << "the first fetch of a key instantiates its template";
    // A position other than the origin is set so that the zero expected after recycling proves a
    // reset.
    box->GetTransform().SetLocalPosition({3, 4, 5});
    Recycle(box);
    EXPECT_EQ(box->Parent(), &Root());
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_TRUE(box->GetComponent<ScriptPoolObject>()->IsPooled);
    EXPECT_EQ(box->GetTransform().LocalPosition(), (scene::Vec3{}));

    struct Case {
        const char* what;
        scene::SceneObject* parent;
        scene::SceneObject* expectedParent;
    };
    const Case cases[] = {
        {"under the new parent", &table, &table},
        {"without a parent, under the parking root", nullptr, &Root()},
    };
    for (const Case& c : cases) {
        // Moves the box while it is parked. Recycling has already zeroed it once, so the origin
        // expected after the fetch shows that fetching resets the position as well.
        box->GetTransform().SetLocalPosition({3, 4, 5});
        scene::SceneObject* again = Fetch("Box", c.parent);
        EXPECT_EQ(again, box) << c.what << ": the parked object comes back";
        EXPECT_EQ(again->Parent(), c.expectedParent) << c.what;
        EXPECT_TRUE(again->ActiveSelf()) << c.what;
        EXPECT_EQ(again->GetTransform().LocalPosition(), (scene::Vec3{})) << c.what;
        const auto* marker = again->GetComponent<ScriptPoolObject>();
        EXPECT_FALSE(marker->IsPooled) << c.what;
        EXPECT_EQ(marker->Key, "Box") << c.what;
        // Parks the box for the next case. Otherwise the stack would be empty and the next fetch
        // would make a new object instead of returning this one.
        Recycle(again);
    }
}

TEST_F(ScenePool, EachKeyHasOneStackAndTheLastParkedComesOutFirst) {
    scene::SceneObject* first = Fetch("Box", &shelf);
    scene::SceneObject* second = Fetch("Box", &shelf);
    scene::SceneObject* lamp = Fetch("Lamp", &shelf);
    Recycle(first);
    Recycle(lamp);
    // The "Box" stack now holds first, then second, with the lamp in a stack of its own. Two
    // fetches give second and then first, and a third finds the stack empty and instantiates a
    // fresh box.
    Recycle(second);
    EXPECT_EQ(Parked("Box"), 2u);
    EXPECT_EQ(Fetch("Box", &table), second);
    EXPECT_EQ(Fetch("Box", &table), first);
    EXPECT_EQ(Fetch("Lamp", &table), lamp) << "a key's objects never come out for another key";
    scene::SceneObject* fresh = Fetch("Box", &table);
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
}

TEST_F(ScenePool, ObjectsItDidNotParkAreLeftAlone) {
    // A cell of a list's own pool: marked with its template's name, which has no stack here.
    scene::SceneObject& cell = running.CreateObject("Row", &shelf);
    cell.AddComponent<ScriptPoolObject>().Key = "Row";
    cell.GetTransform().SetLocalPosition({1, 2, 3});
    scene::SceneObject& stranger = running.CreateObject("Stranger", &shelf);
    // Three ways to be refused: the cell has a mark but its key has no stack, the stranger has no
    // mark, and the last is null. The single expected error shows that the stranger alone is
    // logged.
    Recycle(&cell);
    Recycle(&stranger);
    Recycle(nullptr);
    for (const scene::SceneObject* obj : {&cell, &stranger}) {
        EXPECT_EQ(obj->Parent(), &shelf) << obj->Name();
        EXPECT_TRUE(obj->ActiveSelf()) << obj->Name();
    }
    EXPECT_EQ(cell.GetTransform().LocalPosition(), (scene::Vec3{1, 2, 3}));
    EXPECT_FALSE(cell.GetComponent<ScriptPoolObject>()->IsPooled);
    EXPECT_THAT(host.log->errors, ElementsAre("Shelf/Stranger不是一个ScriptPoolObject对象"));
}

TEST_F(ScenePool, RecyclingAParkedObjectAgainIsLoggedAndIgnored) {
    scene::SceneObject* box = Fetch("Box", &shelf);
    Recycle(box);
    // The mark already says the box is parked, so this call must not push it again. With two
    // entries in the stack, the two fetches below would both return the same box.
    Recycle(box);
    EXPECT_EQ(Parked("Box"), 1u) << "no object is ever twice in a stack";
    EXPECT_THAT(host.log->errors, ElementsAre(HasSubstr("recycled twice")));
    EXPECT_EQ(Fetch("Box", &shelf), box);
    EXPECT_NE(Fetch("Box", &table), box) << "two users never share one object";
}

TEST_F(ScenePool, AFailedInstantiationFailsTheFetchAndKeepsTheKeysEmptyStack) {
    // "Gone" is mapped to a file that does not exist and "Unmapped" is not in references.json.
    // Both fail with the same error type, and the key's stack stays behind, empty, in either case.
    for (const char* key : {"Gone", "Unmapped"}) {
        EXPECT_THROW(static_cast<void>(Fetch(key, &shelf)), assets::ContentError) << key;
        EXPECT_EQ(Parked(key), 0u) << key;
    }
}

// A load that takes its time: the object arrives under a parent that stayed; a parent that went meanwhile
// fails the fetch instead of receiving a child.
TEST_F(ScenePool, AHeldFetchArrivesUnderItsParentOrFailsWhenTheParentWent) {
    // Must exist before the fetches start. Nothing is parked under "Box", so both fetches have to
    // load and both are held.
    testsupport::HeldLoads held({"Box"});
    async::Task<scene::SceneObject*> stays = SceneObjectPoolContainerSystem::FetchAsync(pool, "Box", &table);
    scene::SceneObject& doomed = running.CreateObject("Doomed");
    async::Task<scene::SceneObject*> goes = SceneObjectPoolContainerSystem::FetchAsync(pool, "Box", &doomed);
    ASSERT_EQ(held.Count(), 2u);
    EXPECT_FALSE(stays.IsCompleted());
    // Destroys the parent at once instead of at the next flush, so it is already gone when its
    // load is let through.
    running.DestroyImmediate(doomed);
    held.ReleaseNext();
    held.ReleaseNext();
    EXPECT_EQ(ResultOf(std::move(stays))->Parent(), &table);
    EXPECT_EQ(FailureOf(std::move(goes)), "the parent of 'Box' went while it was loaded");
    // The box that arrived is at Table/Box, which a search for the plain root name "Box" does not
    // find. A box here would be one made for the lost parent.
    EXPECT_EQ(running.Find("Box"), nullptr) << "nothing was made at the scene's root instead";
}

TEST_F(ScenePool, GoingLeavesNoParkedObjectInTheScene) {
    scene::SceneObject* box = Fetch("Box", &shelf);
    scene::SceneObject* out = Fetch("Box", &shelf);
    Recycle(box);
    // Taken before the pool goes, because the raw pointer to the parked box dangles once the root
    // and its children are destroyed.
    const scene::ObjectRef parked(box);
    host.Scene().RemoveComponent(pool);
    running.FlushDestroyed();
    EXPECT_EQ(parked.Get(), nullptr);
    EXPECT_EQ(running.Find("SceneObjectPoolRoot"), nullptr);
    EXPECT_EQ(out->Parent(), &shelf) << "an object out of the pool is its user's to give back";
}

} // namespace
} // namespace presentation
