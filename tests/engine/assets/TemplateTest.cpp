/*
 * Checks how ContentLibrary turns JSON node trees into templates and templates into scene objects.
 * LoadTemplate parses a file once, builds its components through the registry and keeps the tree
 * by path; Instantiate clones that tree into a scene, below a parent if one is given. Clones run
 * and change while the template keeps its authored values. Errors name the file, the node's path
 * in the tree and the reason.
 */
#include "ContentFixture.h"
#include "engine/assets/ContentError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using assets::ContentError;
using assets::ContentLibrary;
using assets_test::Speed;
using assets_test::Spin;

class Templates : public assets_test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // "Broken" gets its file from the test that needs it, "Absent" never gets one, and the two
        // World keys share one path.
        Write("references.json", R"({
            "World": "templates/World.json",
            "WorldAgain": "templates/World.json",
            "Broken": "templates/Broken.json",
            "Absent": "templates/Absent.json",
            "UI_Main": "layouts/UI_Main.json"
        })");
        Write("templates/World.json", R"({
            "name": "World",
            "transform": {"position": [1, 2, 3], "rotation": [0, 180, 0], "scale": [2, 2, 2]},
            "components": [{"type": "Speed", "values": {"speed": 2.5, "label": "生产线", "direction": [0, 1, 0]}}],
            "children": [
                {"name": "生产线", "components": [{"type": "Spin", "values": {"turns": 10}}]},
                {"name": "未解锁", "active": false, "children": [{"name": "E_Guide"}]},
                {"name": "paused", "components": [{"type": "Spin", "enabled": false}]}
            ]
        })");
    }
};

TEST_F(Templates, InstancesAreClonesOfTheAuthoredTree) {
    ContentLibrary library(root, registry);
    scene::Scene game{"Game"};
    scene::SceneObject& parent = game.CreateObject("parent");
    scene::SceneObject& world = library.Instantiate("World", game, &parent);

    EXPECT_EQ(world.Parent(), &parent);
    EXPECT_EQ(world.GetTransform().LocalPosition(), (scene::Vec3{1, 2, 3}));
    EXPECT_EQ(world.GetTransform().LocalScale(), (scene::Vec3{2, 2, 2}));
    const Speed* speed = world.GetComponent<Speed>();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->speed, 2.5f);
    EXPECT_EQ(speed->label, "生产线");
    EXPECT_EQ(speed->direction, (scene::Vec3{0, 1, 0}));
    // Find takes a path of names joined by slashes, and it also reaches below a node that is
    // inactive.
    ASSERT_NE(world.Find("未解锁/E_Guide"), nullptr);
    EXPECT_FALSE(world.Find("未解锁")->ActiveSelf());
    EXPECT_FALSE(world.Find("paused")->GetComponent<Spin>()->Enabled());

    Spin* spin = world.Find("生产线")->GetComponent<Spin>();
    game.Update();
    // The authored 10 turns plus one update give 11.
    EXPECT_EQ(spin->turns, 11);
    EXPECT_EQ(library.LoadTemplate("World").Find("生产线")->GetComponent<Spin>()->turns, 10); // the template never runs

    scene::SceneObject& second = library.Instantiate("World", game);
    EXPECT_NE(&second, &world);
    // Still 10 after the first instance has reached 11, so the clone comes from the template and
    // not from an earlier instance.
    EXPECT_EQ(second.Find("生产线")->GetComponent<Spin>()->turns, 10);

    const scene::ObjectRef released = &world;
    // Releasing only marks the instance, so the reference to it stays true until FlushDestroyed
    // removes the object. After the flush, world, speed and spin must not be used any more.
    ContentLibrary::ReleaseInstance(world);
    EXPECT_TRUE(released);
    game.FlushDestroyed();
    EXPECT_FALSE(released);
}

TEST_F(Templates, TemplatesAreKeptByPathUntilUnloaded) {
    ContentLibrary library(root, registry);
    const scene::SceneObject* first = &library.LoadTemplate("World");
    EXPECT_EQ(&library.LoadTemplate("World"), first);
    // Two keys with one path give the same object, because the path and not the key identifies a
    // template.
    EXPECT_EQ(&library.LoadTemplate("WorldAgain"), first);

    Write("templates/World.json", R"({"name": "Rewritten"})");
    // The file has changed on disk, but the kept template still answers until it is unloaded.
    EXPECT_EQ(library.LoadTemplate("World").Name(), "World");
    // Unloading through either key drops the shared template. LoadTemplate returns a plain
    // reference without ownership, so first is not used from here on and the reload is checked by
    // name.
    library.Unload("WorldAgain");
    EXPECT_EQ(library.LoadTemplate("World").Name(), "Rewritten");
    // Templates have no placeholder, unlike sprites: a mapped file that is absent throws.
    EXPECT_THROW((void)library.LoadTemplate("Absent"), ContentError);
}

TEST_F(Templates, MalformedTemplatesNameTheFileTheNodeAndTheReason) {
    struct Case {
        const char* json;
        const char* message;
    };
    // A node's path joins the names from the root down. A node without a usable name appears by
    // its index, so the second child of Root is "Root/[1]" and an array in place of the root
    // object is "[0]". Text that is not JSON has no node to name.
    const Case cases[] = {
        {R"({"name": "Root", "children": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "templates/Broken.json: node 'Root/A': unknown component type \"Nope\""},
        {R"({"name": "Root", "children": [{"name": "A"}, {"active": true}]})",
         "templates/Broken.json: node 'Root/[1]': a node needs a non-empty \"name\""},
        {R"({"name": "Root", "children": {"name": "A"}})",
         "templates/Broken.json: node 'Root': \"children\" must be an array"},
        {R"({"name": "Root", "childs": []})", "templates/Broken.json: node 'Root': unknown field \"childs\""},
        {R"({"name": "Root", "components": [{"type": "Speed", "values": {"speed": "fast"}}]})",
         "templates/Broken.json: node 'Root': Speed: the value 'speed' is not a number"},
        {R"({"name": "Root", "components": [{"type": "Speed", "enabled": false}]})",
         "templates/Broken.json: node 'Root': Speed: only behaviours can be disabled"},
        {R"({"name": "Root", "transform": {"position": [1, 2]}})",
         "templates/Broken.json: node 'Root': transform: the value 'position' is not an array of three numbers"},
        {R"({"name": "Root", "transform": {"type": "RectTransform"}})",
         "templates/Broken.json: node 'Root': unknown transform type \"RectTransform\""},
        {R"({"name": "Root", "active": "yes"})",
         "templates/Broken.json: node 'Root': \"active\" must be true or false"},
        {R"([{"name": "Root"}])", "templates/Broken.json: node '[0]': a node must be an object"},
        {R"({"name": "Root",)", "templates/Broken.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        Write("templates/Broken.json", c.json);
        // A new library for each case starts with no kept templates, so the file just written is
        // the one that gets read.
        ContentLibrary library(root, registry);
        try {
            (void)library.LoadTemplate("Broken");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const ContentError& e) {
            // Compares the whole message, so any change in its wording has to be made here too.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(Templates, RegisteredTransformTypesReadTheirOwnValues) {
    struct Panel : scene::TransformOf<Panel> {
        float width = 0.0f;
    };
    registry.AddTransform("Panel", [](const assets::AuthoredValues& values) {
        auto panel = std::make_unique<Panel>();
        // Reads the values common to all transforms, such as the scale checked below. A factory
        // that left this out would lose them without an error.
        assets::ReadTransformValues(*panel, values);
        panel->width = values.Float("width", 0.0f);
        return panel;
    });
    EXPECT_THROW(registry.AddTransform("Panel", nullptr), std::invalid_argument);
    // The fixture has already registered "Speed"; registering a name again is refused and does not
    // replace the first entry.
    EXPECT_THROW(registry.Add<Speed>("Speed"), std::invalid_argument);
    // Transform values stand beside "type" in the same object, whereas a component keeps its own
    // under "values".
    Write("layouts/UI_Main.json",
          R"({"name": "UI_Main", "transform": {"type": "Panel", "width": 1080, "scale": [2, 2, 2]}})");
    ContentLibrary library(root, registry);
    const scene::SceneObject& layout = library.LoadTemplate("UI_Main");
    ASSERT_NE(layout.GetTransformAs<Panel>(), nullptr);
    EXPECT_EQ(layout.GetTransformAs<Panel>()->width, 1080.0f);
    EXPECT_EQ(layout.GetTransform().LocalScale(), (scene::Vec3{2, 2, 2}));
}

} // namespace
