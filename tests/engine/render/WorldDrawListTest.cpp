/*
 * Builds small scenes and checks the draw list that WorldDrawList::Build makes of them: which
 * sprites it holds, in what order, and where their corners fall in screen pixels. The fixture
 * feeds a SpriteCache from an in-memory map through a counting loader, so a sprite goes from its
 * key through the cache into a WorldSprite without a file being read. Two further tests cover
 * FindMainCamera and the making of a SpriteRenderer from authored JSON, which needs
 * RegisterComponents to have filled the registry first.
 */
#include "engine/render/WorldDrawList.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ContentError.h"
#include "engine/camera/Camera.h"
#include "engine/render/Registration.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using render::SpriteRenderer;
using scene::Vec3;

// A camera that shows 100 screen pixels per world unit: 10.8 x 19.2 units, centred on the origin.
class WorldSprites : public ::testing::Test {
protected:
    // Members are built from top to bottom and lean on those above them: the camera needs the
    // screen and its object, the cache's loader reads files and loads, and the list is made from
    // the cache.
    camera::Screen screen{{1080, 1920}};
    scene::Scene game{"Game"};
    scene::SceneObject& cameraObject = game.CreateObject("Main Camera");
    camera::Camera& camera = cameraObject.AddComponent<camera::Camera>(screen, 9.6f);
    // The transparent comparator std::less<> lets the loader look up a string_view without
    // building a std::string.
    std::map<std::string, std::shared_ptr<const assets::Sprite>, std::less<>> files;
    int loads = 0;
    render::SpriteCache cache{[this](std::string_view key) {
        // Counted before the lookup, so a load that fails counts as well.
        ++loads;
        const auto found = files.find(key);
        if (found == files.end()) throw assets::ContentError("no asset key '" + std::string(key) + "'");
        return found->second;
    }};
    render::WorldDrawList list{cache};

    void SetUp() override {
        // With the camera at z = -10, a sprite's depth is its z plus 10: z = 3 gives 13, z = -11
        // gives -1, which is behind the camera.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        for (const char* name : {"T_Red", "T_Blue", "T_Wide"}) {
            assets::Sprite sprite;
            sprite.name = name;
            // Wrapping the name in a string_view compares the characters; comparing two const
            // char* would compare addresses.
            sprite.width = std::string_view(name) == "T_Wide" ? 200 : 100;
            sprite.height = 100;
            // Four bytes per pixel, all 255, so the pixels are opaque and a sprite can't drop out
            // of the list for its own transparency.
            sprite.rgba.assign(static_cast<size_t>(sprite.width * sprite.height * 4), 255);
            files[name] = std::make_shared<const assets::Sprite>(std::move(sprite));
        }
    }

    // Creates an object with a SpriteRenderer and returns the renderer, so that a test can change
    // it further or reach its object through Owner(). Objects join the scene in call order, which
    // is what decides ties in the draw order.
    SpriteRenderer& Sprite(const char* name, const char* key, Vec3 position, int32_t order = 0,
                           scene::SceneObject* parent = nullptr) {
        scene::SceneObject& object = game.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSpriteKey(key);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Builds the list anew on each call and reduces it to object names in drawing order, so it
    // reflects whatever the test changed since the last call.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const render::WorldSprite& sprite : list.Build(game, camera))
            names.push_back(sprite.node->Name());
        return names;
    }
};

// Compares x and y in pixels, to a hundredth of a pixel; z is not looked at.
void ExpectCorner(Vec3 actual, float x, float y, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, y, 1e-2f) << what;
}

TEST_F(WorldSprites, SpritesLandWhereTheCameraShowsTheirCorners) {
    // The screen's centre is pixel (540, 960), so (-3, 5) lands on (240, 1460). A 100 pixel sprite
    // is one unit wide, 50 pixels to each side, which gives 190 to 290 across and 1410 to 1510 up.
    Sprite("Plain", "T_Red", {-3, 5, 0});
    SpriteRenderer& turned = Sprite("Turned", "T_Wide", {2, -1, 0});
    turned.Owner().GetTransform().SetRotation(scene::Quat::FromEulerDegrees({0, 0, 30}));
    turned.Owner().GetTransform().SetLocalScale({1.5f, 0.5f, 1});
    SpriteRenderer& mirrored = Sprite("Mirrored", "T_Red", {0, 0, 0});
    mirrored.SetFlipX(true);

    const std::vector<render::WorldSprite>& sprites = list.Build(game, camera);
    ASSERT_EQ(sprites.size(), 3u);
    ExpectCorner(sprites[0].corners[0], 190, 1410, "bottom left of a plain sprite");
    ExpectCorner(sprites[0].corners[2], 290, 1510, "top right of a plain sprite");
    EXPECT_NEAR(sprites[0].depth, 10.0f, 1e-4f);
    // The turned, scaled sprite: each corner where the camera sees the world point of that corner.
    const scene::Transform& transform = turned.Owner().GetTransform();
    // Half of 200 x 100 pixels at 100 pixels per unit is 1 x 0.5 units. The corners run bottom
    // left, top left, top right, bottom right, the order Build must use as well.
    const Vec3 local[4] = {{-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        // The expected pixels come from the transform and the camera directly, so rotation and
        // scale are checked without working the numbers out by hand.
        const Vec3 expected = camera.WorldToScreenPoint(transform.TransformPoint(local[i]));
        ExpectCorner(sprites[1].corners[i], expected.x, expected.y, "corner of a turned sprite");
    }
    // Mirrored: the sprite's left edge is drawn on the right.
    ExpectCorner(sprites[2].corners[0], 590, 910, "bottom left of a mirrored sprite");
    // The centre is at x = 540, so flipping swaps 490 and 590 between the corners while y stays as
    // it was.
    ExpectCorner(sprites[2].corners[2], 490, 1010, "top right of a mirrored sprite");
}

TEST_F(WorldSprites, OrderBySortingOrderThenFartherFirstThenSceneOrder) {
    // Created out of drawing order on purpose. Sorting order decides first (-1, then 0, then 2);
    // within 0 the depths are 13 for Far and 9 for Near and SameAsNear, and that last tie falls
    // back to scene order.
    Sprite("Front", "T_Red", {0, 0, 0}, 2);
    Sprite("Near", "T_Red", {0, 0, -1});
    Sprite("Far", "T_Red", {0, 0, 3});
    Sprite("Behind", "T_Red", {0, 0, 0}, -1);
    Sprite("SameAsNear", "T_Blue", {0.5f, 0, -1});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Behind", "Far", "Near", "SameAsNear", "Front"}));

    // A crowd of one order and depth, after the others in the scene and sorted in among them, keeps its order.
    std::vector<std::string> crowd;
    // Forty equal entries are enough to expose a sort that isn't stable, since common
    // implementations keep very short ranges in order by chance. The alternating keys would show
    // any grouping by sprite, and x stays at or below 3.9, inside the visible 5.4.
    for (int i = 0; i < 40; ++i) {
        crowd.push_back("Crowd" + std::to_string(i));
        Sprite(crowd.back().c_str(), i % 2 ? "T_Red" : "T_Blue", {0.1f * static_cast<float>(i), 0, 3});
    }
    std::vector<std::string> expected{"Behind", "Far"};
    expected.insert(expected.end(), crowd.begin(), crowd.end());
    expected.insert(expected.end(), {"Near", "SameAsNear", "Front"});
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(WorldSprites, OnlyLiveSpritesOnScreenAndInFrontOfTheCameraAreDrawn) {
    Sprite("Shown", "T_Red", {0, 0, 0});
    Sprite("Disabled", "T_Red", {0, 0, 0}).SetEnabled(false);
    scene::SceneObject& hidden = game.CreateObject("Hidden");
    Sprite("UnderHidden", "T_Red", {0, 0, 0}, 0, &hidden);
    // Only the parent is switched off; the child's own flag stays on, so the list has to follow
    // the hierarchy.
    hidden.SetActive(false);
    // The view ends at x = -5.4. Centred on -6, a sprite one unit wide reaches only to -5.5 and is
    // dropped; centred on -5.4, its right half still shows.
    Sprite("OffTheLeft", "T_Red", {-6, 0, 0});
    Sprite("HalfOnTheLeft", "T_Red", {-5.4f, 0, 0});
    // The top edge of the view is y = 9.6, and this sprite's lower edge is at 9.7.
    Sprite("AboveTheTop", "T_Red", {0, 10.2f, 0});
    Sprite("BehindTheCamera", "T_Red", {0, 0, -11});
    Sprite("Transparent", "T_Red", {0, 0, 0}).SetColor({1, 1, 1, 0});
    Sprite("NoSprite", "", {0, 0, 0});
    // NaN compares false with every number, so a depth like this has no place in a sort order and
    // must be left out before sorting.
    Sprite("Nowhere", "T_Red", {0, 0, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Shown", "HalfOnTheLeft"}));
}

TEST_F(WorldSprites, AKeyWithoutPixelsIsALabelledPlaceholderLoggedOnce) {
    testsupport::LogCapture log;
    Sprite("Lost", "T_Lost", {0, 0, 0});
    Sprite("LostToo", "T_Lost", {1, 0, 0});
    // Several frames and two users of one key show that the failed load is remembered: the loader
    // runs once and warns once, not once per frame or per sprite.
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<render::WorldSprite>& sprites = list.Build(game, camera);
        ASSERT_EQ(sprites.size(), 2u);
        // The loader's ContentError doesn't reach the caller of Build; the entry stays in the list
        // and carries the key as its name.
        EXPECT_TRUE(sprites[0].sprite->placeholder);
        EXPECT_EQ(sprites[0].sprite->name, "T_Lost");
    }
    EXPECT_EQ(loads, 1);
    const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'T_Lost' is drawn as a placeholder"), std::string::npos) << warnings[0];
}

TEST_F(WorldSprites, SkeletonsDrawTheSpriteOfTheirFrameWithTheirMeshRenderersOrder) {
    auto data = std::make_shared<anim::SkeletonData>();
    data->name = "Skel_Cat";
    data->setup = "T_Red";
    data->skins = {"01"};
    data->animations = {{"Walk", 1.0f, {"T_Red", "T_Blue"}}};
    // Called once the skins and animations are filled in, and before a component uses the data.
    data->ResolveSkinSprites();
    anim::AnimationClock clock;
    const nlohmann::json values = {{"animation", "Walk"}};
    scene::SceneObject& cat = game.CreateObject("Cat");
    auto& skeleton = cat.AddComponent<anim::SkeletonAnimation>(clock, data, assets::AuthoredValues(values));
    auto& mesh = cat.AddComponent<render::MeshRenderer>();
    mesh.SetSortingOrder(-5);
    Sprite("Ground", "T_Red", {0, 0, 0});

    const std::vector<render::WorldSprite>& first = list.Build(game, camera);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].node, &cat);
    EXPECT_EQ(first[0].sprite->name, "T_Red");
    EXPECT_EQ(first[0].sortingOrder, -5);

    // Two frames share the animation's length of 1, so 0.6 falls in the second half and shows
    // T_Blue.
    skeleton.Advance(0.6f);
    skeleton.SetScaleX(-1.0f);
    mesh.SetEnabled(false);
    const std::vector<render::WorldSprite>& later = list.Build(game, camera);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].node, &cat) << "without its mesh renderer the skeleton sorts at 0, before the later ground";
    EXPECT_EQ(later[0].sprite->name, "T_Blue");
    EXPECT_EQ(later[0].sortingOrder, 0);
    // A negative x scale puts the bottom left corner to the right of the top right one, as a flip
    // does.
    EXPECT_GT(later[0].corners[0].x, later[0].corners[2].x) << "mirrored";
}

TEST_F(WorldSprites, TheMainCameraIsTheOneMarkedMainOnAnActiveObject) {
    EXPECT_EQ(render::FindMainCamera(game), nullptr) << "no camera is marked main yet";
    camera.SetMain(true);
    scene::SceneObject& holder = game.CreateObject("Holder");
    // Left unmarked at first, so being a camera on an active object isn't enough to be chosen.
    auto& nested = game.CreateObject("Nested", &holder).AddComponent<camera::Camera>(screen);
    EXPECT_EQ(render::FindMainCamera(game), &camera);

    // A camera before it in the scene (the user-interface camera) is not the main one.
    holder.SetSiblingIndex(0);
    EXPECT_EQ(render::FindMainCamera(game), &camera);

    // The mark stays set, but an inactive object takes its camera out of the search.
    cameraObject.SetActive(false);
    EXPECT_EQ(render::FindMainCamera(game), nullptr);
    nested.SetMain(true);
    EXPECT_EQ(render::FindMainCamera(game), &nested);
}

TEST(SpriteRenderers, AuthoredValuesAndTheirErrors) {
    assets::ComponentRegistry registry;
    render::RegisterComponents(registry);
    // Looks up the factory by its component name and runs it on parsed JSON. The parsed values are
    // gone when this returns, so the component has to have taken what it needs by then.
    const auto make = [&registry](const char* json) {
        const nlohmann::json values = nlohmann::json::parse(json);
        return (*registry.FindComponent("SpriteRenderer"))(assets::AuthoredValues(values));
    };
    const auto renderer = make(R"({"sprite": "T_Red", "color": "#FF800040", "flipX": true, "sortingOrder": 7,
                                   "pixelsPerUnit": 50})");
    const auto& sprite = static_cast<const SpriteRenderer&>(*renderer);
    EXPECT_EQ(sprite.SpriteKey(), "T_Red");
    // Colour digits are read in pairs as red, green, blue and alpha: 80 is 128 and 40 is 64, each
    // divided by 255.
    EXPECT_NEAR(sprite.GetColor().g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(sprite.GetColor().a, 64.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(sprite.FlipX());
    EXPECT_FALSE(sprite.FlipY());
    EXPECT_EQ(sprite.SortingOrder(), 7);
    EXPECT_EQ(sprite.PixelsPerUnit(), 50.0f);
    // Six digits leave the alpha out, and it becomes 1.
    EXPECT_EQ(static_cast<const SpriteRenderer&>(*make(R"({"color": "#00FF00"})")).GetColor(),
              (render::Color{0, 1, 0, 1}));
    // One case per kind of mistake: a colour name, a wrong digit count, a digit that isn't
    // hexadecimal, a zero scale, text for a number, and a misspelt field name, which must be
    // refused and not ignored.
    for (const char* bad : {R"({"color": "red"})", R"({"color": "#12345"})", R"({"color": "#GG0000"})",
                            R"({"pixelsPerUnit": 0})", R"({"sortingOrder": "front"})", R"({"colour": "#FF0000"})"})
        EXPECT_THROW(static_cast<void>(make(bad)), assets::ContentError) << bad;
}

} // namespace
