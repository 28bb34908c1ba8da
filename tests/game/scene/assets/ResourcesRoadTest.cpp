/*
 * Checks how asset keys become loaded assets and scene objects, using a temporary content folder
 * instead of the shipped one. A key is looked up in references.json, the file it names is read,
 * and the result is kept per file, so two keys of one file share one asset. The tests rewrite,
 * remove or add files between loads to see whether an answer came from memory or from disk. The
 * last test stands apart from the folder and covers the search for child objects by name or path.
 */
#include "game/scene/assets/ResourcesComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ContentError.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ManagedAsset.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/assets/Registration.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/TempFolder.h"

namespace presentation {
namespace {

using ::testing::HasSubstr;

/// A decoded asset: the file's text.
struct Note {
    std::string text;
    // Load<Note> gets its asset through this function. The bytes are copied into the string, so
    // the note does not depend on the buffer after the call.
    static Note Decode(std::span<const uint8_t> bytes, const std::string&, std::string_view) {
        return {std::string(bytes.begin(), bytes.end())};
    }
};

framework::ClassList AssetClasses() {
    framework::ClassList classes;
    RegisterAssetClasses(classes);
    return classes;
}

// A content folder of its own: two keys of one note, a template, a key whose file is missing.
struct RoadFiles {
    // The folder member is initialised before this body runs, so there is a place to write to.
    // Later is mapped but gets no file; tests that need one write it themselves.
    RoadFiles() {
        Write("notes/a.txt", "first");
        // One child under the root is enough for a template: the tests look at the instance's
        // parent, scene and mark.
        Write("templates/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
        Write("references.json", R"({"Note": "notes/a.txt", "SameNote": "notes/a.txt",
            "Box": "templates/Box.json", "Later": "notes/later.txt"})");
    }
    void Write(const std::string& path, const std::string& text) const {
        // Parent folders are made on demand, and ones that exist already are no error.
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next load. An existing file is replaced, not extended.
        std::ofstream(folder.Path() / path, std::ios::trunc) << text;
    }
    testsupport::TempFolder folder{"resources-road"};
};

// The order of the members matters: the files are written before the library opens their folder,
// and the library and the scene exist before the component that receives their addresses. They are
// destroyed in reverse, so the component does not outlive either.
class ResourcesRoad : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) const { files.Write(path, text); }

    RoadFiles files;
    const testsupport::TempFolder& folder = files.folder;
    assets::ComponentRegistry registry;
    assets::ContentLibrary library{folder.Path(), registry};
    scene::Scene running{"Game"};
    framework::testing::FrameworkHost host{AssetClasses()};
    ResourcesComponent& road = host.Scene().AddComponent<ResourcesComponent>(&library, &running);
};

// The text changes on disk after the first load, so a second read would show. Equal pointers prove
// that both keys lead to one object.
TEST_F(ResourcesRoad, OneKeyIsReadOnceAndEveryKeyOfItsFileSharesIt) {
    const auto first = ResourcesComponentSystem::Load<Note>(road, "Note");
    ASSERT_NE(first, nullptr);
    Write("notes/a.txt", "changed");
    EXPECT_EQ(ResourcesComponentSystem::Load<Note>(road, "Note"), first);
    EXPECT_EQ(ResourcesComponentSystem::Load<Note>(road, "SameNote"), first);
    EXPECT_EQ(first->text, "first");
}

TEST_F(ResourcesRoad, AnotherTypeGivesNullWithoutReadingTheFile) {
    ASSERT_NE(ResourcesComponentSystem::Load<Note>(road, "Note"), nullptr);
    // With its file gone, the note exists in memory alone, so the calls below have no content to
    // read for another type.
    std::filesystem::remove(folder.Path() / "notes/a.txt");
    EXPECT_EQ(ResourcesComponentSystem::LoadTemplate(road, "Note"), nullptr);
    // Asks through the other key of the same file: the type of a loaded asset belongs to the file,
    // not to the key it was loaded by.
    EXPECT_EQ(ResourcesComponentSystem::LoadSprite(road, "SameNote"), nullptr);
}

TEST_F(ResourcesRoad, UnloadingAKeyReadsItsFileAgainForEveryOwner) {
    ASSERT_NE(ResourcesComponentSystem::Load<Note>(road, "Note"), nullptr);
    Write("notes/a.txt", "changed");
    // The note was loaded as Note and is released as SameNote, under an id that never loaded it.
    // What is dropped is the file's asset, so the load below for id 8 reads the new text.
    AssetManagementHelper::Release(host.Scene(), 7, "SameNote");
    const auto again = ResultOf(AssetManagementHelper::LoadAssetAsync<Note>(host.Scene(), 8, "Note"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text, "changed");
}

TEST_F(ResourcesRoad, AMissingFileGivesNullAndIsLookedForAgain) {
    EXPECT_EQ(ResourcesComponentSystem::Load<Note>(road, "Later"), nullptr);
    // Get takes the path in the folder, not the key, and shows what is held at the moment without
    // loading it.
    EXPECT_EQ(ResourcesComponentSystem::Get(road, "notes/later.txt"), nullptr) << "nothing is kept for it";
    // Had the null been remembered, the load after this would still give null although the file is
    // there.
    Write("notes/later.txt", "here now");
    const auto note = ResourcesComponentSystem::Load<Note>(road, "Later");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "here now");
}

TEST_F(ResourcesRoad, ALinkThatLeadsNowhereInAFilesPlaceFailsNamingTheFile) {
    // The target is relative to the notes folder and does not exist. A plain existence check
    // follows the link and reports nothing there, which would make this look like the missing file
    // of the test above.
    std::filesystem::create_symlink("gone.txt", folder.Path() / "notes/later.txt");
    try {
        static_cast<void>(ResourcesComponentSystem::Load<Note>(road, "Later"));
        FAIL() << "the link was taken for a missing file";
    } catch (const assets::ContentError& failure) {
        // The message has to carry the full path, so that whoever reads it can find the link.
        EXPECT_THAT(failure.what(), HasSubstr((folder.Path() / "notes/later.txt").string() + " is a link"));
    }
}

TEST_F(ResourcesRoad, KeysReachFilesOnlyThroughTheMapAndAnUnmappedOneFailsNamingIt) {
    // A made-up key, the real path of a mapped file, and a path that climbs out of the folder. All
    // three are treated as keys that the map lacks.
    for (const char* key : {"Nope", "notes/a.txt", "../references.json"}) {
        try {
            static_cast<void>(ResourcesComponentSystem::Load<Note>(road, key));
            FAIL() << key << " was read";
        } catch (const assets::ContentError& failure) {
            // Compared as a whole, so the key has to appear exactly as it was asked for.
            EXPECT_EQ(std::string(failure.what()), "no asset key '" + std::string(key) + "' in references.json");
        }
    }
}

TEST_F(ResourcesRoad, InstancesAreMarkedAndOnlyMarkedOnesAreReleased) {
    scene::SceneObject& parent = running.CreateObject("Parent");
    scene::SceneObject* box = ResultOf(AssetManagementHelper::InstantiateAsync(host.Scene(), "Box", &parent));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Parent(), &parent);
    // The mark is a ManagedAsset component on the instance, and ReleaseInstance goes by it.
    EXPECT_NE(box->GetComponent<ManagedAsset>(), nullptr);
    scene::SceneObject* root = ResultOf(AssetManagementHelper::InstantiateAsync(host.Scene(), "Box", nullptr));
    EXPECT_EQ(root->Parent(), nullptr) << "without a parent, a root of the running scene";
    EXPECT_EQ(&root->GetScene(), &running);

    scene::SceneObject& stranger = running.CreateObject("Stranger");
    // Without the mark the object is left alone and an error is logged. Its survival is checked
    // after the flush below.
    AssetManagementHelper::ReleaseInstance(host.Scene(), &stranger);
    AssetManagementHelper::ReleaseInstance(host.Scene(), box);
    // ElementsAre allows exactly one entry, so this also shows that releasing the box logged
    // nothing.
    EXPECT_THAT(host.log->errors, ::testing::ElementsAre(HasSubstr("Stranger was not made by the asset loader")));
    // The released box still exists here, because destruction waits for FlushDestroyed; until then
    // a reference to it can be made.
    const scene::ObjectRef released(box);
    running.FlushDestroyed();
    EXPECT_EQ(released.Get(), nullptr);
    EXPECT_EQ(running.Find("Stranger"), &stranger);
}

TEST_F(ResourcesRoad, AKeyWithoutATemplateCannotBeInstantiated) {
    // Later is mapped but has no file. Load answers that with null, while instantiating has no
    // object to return and throws.
    EXPECT_THROW(static_cast<void>(ResultOf(AssetManagementHelper::InstantiateAsync(host.Scene(), "Later", nullptr))),
                 assets::ContentError);
}

TEST(NodePaths, ADirectPathWinsThenTheFirstSubtreeInSiblingOrder) {
    scene::Scene scene{"Game"};
    scene::SceneObject& root = scene.CreateObject("Root");
    scene::SceneObject& a = scene.CreateObject("A", &root);
    // Lies three levels down, at A/Inner/E_Icon, while the one under B lies two levels down. A
    // search by levels would find B's first; the expected search goes through the whole of A
    // before it looks at B.
    scene::SceneObject& deep = scene.CreateObject("E_Icon", &scene.CreateObject("Inner", &a));
    scene::SceneObject& b = scene.CreateObject("B", &root);
    scene::SceneObject& shallow = scene.CreateObject("E_Icon", &b);
    EXPECT_EQ(FindDeepChild(root, "E_Icon"), &deep) << "the first subtree wins over a shallower later one";
    // Created last and so the last sibling, yet it wins: a direct path from the root is tried
    // before any subtree.
    scene::SceneObject& direct = scene.CreateObject("E_Icon", &root);
    EXPECT_EQ(FindDeepChild(root, "E_Icon"), &direct);
    EXPECT_EQ(FindDeepChild(root, "B/E_Icon"), &shallow);
    EXPECT_EQ(FindDeepChild(root, "Missing"), nullptr);
    const NodePath rootImage{"", scene::TypeOf<ManagedAsset>(), "ManagedAsset"};
    // The node is found, but it has no such component yet, and that gives null as well.
    EXPECT_EQ(BindNode(root, rootImage), nullptr);
    root.AddComponent<ManagedAsset>();
    EXPECT_EQ(BindNode<ManagedAsset>(root, rootImage), root.GetComponent<ManagedAsset>())
        << "the empty path is the root";
}

} // namespace
} // namespace presentation
