/*
 * Checks how a skeleton animation picks its sprite from authored data by skin, animation, track
 * time, loop and time scale. The fixture writes JSON content, registers the components and loads
 * templates through a library; the tests then move a track with Advance or through the scene and
 * read back its sprite. Two later tests use a skeleton whose sprite keys contain the skin's name,
 * and the last one draws it through the UI. Faulty content throws when its template loads, while
 * wrong calls throw from the component itself.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Registration.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/ContentError.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Registration.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/assets/ContentFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using anim::SkeletonAnimation;

constexpr const char* kCat = R"({
    "setup": "T_Cat_Setup", "skins": ["01", "02"],
    "animations": {
        "Walk": {"length": 1.0, "frames": ["T_Cat_Walk_0", "T_Cat_Walk_1", "T_Cat_Walk_2", "T_Cat_Walk_3"]},
        "Appear": {"length": 0.5, "frames": ["T_Cat_Appear_0", "T_Cat_Appear_1"]}
    }
})";

class Skeletons : public assets_test::ContentFixture {
protected:
    anim::AnimationClock clock;
    scene::Scene game{"Game"};
    // Null until the end of SetUp. A test may replace it, and the registered components then load
    // through the new one.
    std::unique_ptr<assets::ContentLibrary> library;

    void SetUp() override {
        ContentFixture::SetUp();
        // The callback returns whatever `library` holds when it is called. At this point that is
        // still null, so no skeleton may be loaded through it before SetUp has finished.
        anim::RegisterComponents(registry, clock, [this]() -> assets::ContentLibrary& { return *library; });
        // "Skel_Dog", which Stray.json asks for, has no entry in this table; that is the error
        // expected for "Stray".
        Write("references.json", R"({
            "Skel_Cat": "skeletons/Cat.json", "Cat": "Cat.json", "Cat2": "Cat2.json", "Stray": "Stray.json",
            "Bare": "Bare.json", "Broken": "Broken.json", "Skel_Broken": "skeletons/Broken.json"
        })");
        Write("skeletons/Cat.json", kCat);
        // "Cat" and "Cat2" get the same text, so two separate templates refer to one skeleton. The
        // component sits on the child "Root", not on the top node.
        const std::string cat = R"({"name": "Cat", "children": [{"name": "Root", "components": [
            {"type": "SkeletonAnimation", "values": {"skeleton": "Skel_Cat", "skin": "02", "animation": "Walk"}}]}]})";
        Write("Cat.json", cat);
        Write("Cat2.json", cat);
        Write("Stray.json", R"({"name": "Stray", "components": [{"type": "SkeletonAnimation",
            "values": {"skeleton": "Skel_Dog"}}]})");
        Write("Bare.json", R"({"name": "Bare", "components": [{"type": "SkeletonAnimation"}]})");
        Write("Broken.json", R"({"name": "Broken", "components": [{"type": "SkeletonAnimation",
            "values": {"skeleton": "Skel_Broken"}}]})");
        Write("skeletons/Broken.json", R"({"skins": ["01"], "animations": {"Walk": {"length": 0, "frames": ["a"]}}})");
        library = std::make_unique<assets::ContentLibrary>(root, registry);
    }

    // Each call puts another instance into the scene, so a test that needs the same cat twice has
    // to keep the reference.
    SkeletonAnimation& Cat() {
        return *library->Instantiate("Cat", game).Find("Root")->GetComponent<SkeletonAnimation>();
    }

    // Loads the template without making an instance, so a message returned here shows that the
    // content was checked at load time. Exceptions other than ContentError pass through to the
    // test.
    std::string ErrorOf(std::string_view key) {
        try {
            static_cast<void>(library->LoadTemplate(key));
        } catch (const assets::ContentError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(Skeletons, AnimationStateAfterFramesWithLoopFlipAndTimeScale) {
    struct Case {
        const char* animation;
        bool loop;
        float timeScale;
        int frames; // of 0.25 s each
        size_t frame;
        bool complete;
    };
    // The track time is frames * 0.25 s * time scale. Nine frames of a looped Walk give 2.25 s,
    // which wraps to 0.25 s and sprite 1. Five frames played once give 1.25 s, past the end, so
    // the last sprite stays and the track is complete. One frame at x2 gives 0.5 s and sprite 2.
    const Case cases[] = {
        {"Walk", true, 1, 0, 0, false},    {"Walk", true, 1, 1, 1, false},   {"Walk", true, 1, 3, 3, false},
        {"Walk", true, 1, 4, 0, false},    {"Walk", true, 1, 9, 1, false},   {"Walk", false, 1, 5, 3, true},
        {"Appear", false, 1, 1, 1, false}, {"Appear", false, 1, 2, 1, true}, {"Appear", false, 1, 7, 1, true},
        {"Appear", true, 1, 3, 1, false},  {"Walk", true, 2, 1, 2, false},   {"Walk", true, 0.5f, 2, 1, false},
        {"Walk", true, 0, 3, 0, false},
    };
    SkeletonAnimation& cat = Cat();
    for (const Case& c : cases) {
        const std::string what = std::string(c.animation) + (c.loop ? " looped" : " once") + " at x" +
                                 std::to_string(c.timeScale) + " after " + std::to_string(c.frames) + " frames";
        // One cat serves for all cases, so SetAnimation has to start the track at 0 even when the
        // same animation is already playing; otherwise the third case would wrap to sprite 0
        // instead of showing 3. It also has to keep the time scale set just before it.
        cat.SetTimeScale(c.timeScale);
        cat.SetAnimation(c.animation, c.loop);
        for (int f = 0; f < c.frames; ++f)
            cat.Advance(0.25f);
        EXPECT_EQ(cat.AnimationName(), c.animation) << what;
        EXPECT_EQ(cat.TrackLoop(), c.loop) << what;
        EXPECT_EQ(cat.FrameIndex(), c.frame) << what;
        EXPECT_EQ(cat.CurrentSprite(), std::string("T_Cat_") + c.animation + "_" + std::to_string(c.frame)) << what;
        EXPECT_EQ(cat.IsComplete(), c.complete) << what;
    }
    cat.SetScaleX(-1);
    EXPECT_EQ(cat.ScaleX(), -1.0f);
    cat.SetScaleX(1);
    EXPECT_EQ(cat.ScaleX(), 1.0f);
}

TEST_F(Skeletons, AnInstanceStartsWithItsAuthoredSkinAndAnimationAndRunsOnTheClock) {
    SkeletonAnimation& cat = Cat();
    EXPECT_EQ(cat.Skin(), "02");
    EXPECT_EQ(cat.AnimationName(), "Walk");
    // The template says nothing about looping, so this is the default for an authored animation.
    EXPECT_TRUE(cat.TrackLoop());
    clock.deltaTime = 0.25f;
    game.Update();
    EXPECT_EQ(cat.FrameIndex(), 1u);
    clock.deltaTime = 0.0f; // the time scale is 0
    game.Update();
    EXPECT_EQ(cat.FrameIndex(), 1u);
}

TEST_F(Skeletons, ASkinShowsTheSetupPoseUntilTheAnimationIsAppliedAgain) {
    SkeletonAnimation& cat = Cat();
    // Walk stands at 0.5 s. SetSkin changes the sprite but not the time, so the later 0.25 s leads
    // to 0.75 s and sprite 3.
    cat.Advance(0.5f);
    cat.SetSkin("01");
    EXPECT_EQ(cat.Skin(), "01");
    EXPECT_EQ(cat.CurrentSprite(), "T_Cat_Setup");
    EXPECT_FLOAT_EQ(cat.TrackTime(), 0.5f) << "the track goes on";
    cat.Advance(0.25f);
    EXPECT_EQ(cat.CurrentSprite(), "T_Cat_Walk_3");
}

TEST_F(Skeletons, ASecondAnimationReplacesTheFirstAtOnce) {
    SkeletonAnimation& cat = Cat();
    cat.SetAnimation("Walk", true);
    cat.Advance(0.5f);
    cat.SetAnimation("Appear", false);
    EXPECT_EQ(cat.AnimationName(), "Appear");
    // The 0.5 s of the replaced track is not carried over, and the first new sprite shows without
    // an Advance.
    EXPECT_EQ(cat.TrackTime(), 0.0f);
    EXPECT_EQ(cat.CurrentSprite(), "T_Cat_Appear_0");
}

TEST_F(Skeletons, TemplatesShareOneSkeletonReadOnce) {
    SkeletonAnimation& first = Cat();
    SkeletonAnimation& second = *library->Instantiate("Cat2", game).Find("Root")->GetComponent<SkeletonAnimation>();
    // The same data: unknown names fail the same way for both, naming the skeleton.
    for (SkeletonAnimation* cat : {&first, &second}) {
        EXPECT_THROW(cat->SetAnimation("Dance", true), std::invalid_argument);
    }
    try {
        // The message names the skeleton by its asset key, not by its file.
        first.SetSkin("09");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "the skeleton 'Skel_Cat' has no skin '09'");
    }
    try {
        first.SetAnimation("Dance", true);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "the skeleton 'Skel_Cat' has no animation 'Dance'");
    }
    EXPECT_EQ(first.AnimationName(), "Walk") << "a failed call changes nothing";
}

TEST_F(Skeletons, AMissingSkeletonFailsClearly) {
    // The message leads from the template's file to the node, the component and the cause. For
    // "Broken" the cause lies in the skeleton's own file, so both files are named.
    EXPECT_EQ(ErrorOf("Stray"),
              "Stray.json: node 'Stray': SkeletonAnimation: no asset key 'Skel_Dog' in references.json");
    EXPECT_EQ(ErrorOf("Broken"),
              "Broken.json: node 'Broken': SkeletonAnimation: skeletons/Broken.json: animation 'Walk': "
              "needs a \"length\" in seconds above 0");

    // A SkeletonAnimation without a "skeleton" value is no content error: it loads and can be
    // instantiated, but the calls below, which need the data, throw.
    SkeletonAnimation& bare = *library->Instantiate("Bare", game).GetComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare.HasData());
    // std::invalid_argument derives from std::logic_error, so this handler would also take the
    // error for an unknown name; the exact text tells the two apart.
    try {
        bare.SetAnimation("Walk", true);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "the skeleton animation on 'Bare' has no skeleton data");
    }
    EXPECT_THROW(bare.SetSkin("01"), std::logic_error);
    EXPECT_THROW(bare.SetTimeScale(2), std::logic_error);
    EXPECT_THROW(bare.SetScaleX(-1), std::logic_error);
}

// A band of four cats, one skeleton with a skin each; the sprites name their skin.
constexpr const char* kBand = R"({
    "setup": "T_{skin}_Setup", "skins": ["Red", "Blue", "Green", "White"],
    "animations": {"Play": {"length": 1.0, "frames": ["T_{skin}_Play_0", "T_{skin}_Play_1"]},
                   "Bow": {"length": 1.0, "frames": ["T_Bow"]}}
})";

TEST_F(Skeletons, EachSkinShowsItsOwnSpritesAndAChangeShowsAtOnceFromTheSetupPose) {
    Write("skeletons/Band.json", kBand);
    Write("references.json", R"({"Skel_Band": "skeletons/Band.json"})");
    assets::ContentLibrary band(root, registry);
    library.reset(); // the components load their data through `library`
    // Loaded once and handed to each cat below, so the four cats differ in their skin and not in
    // their data.
    const std::shared_ptr<const anim::SkeletonData> data = anim::LoadSkeletonData(band, "Skel_Band");
    struct Case {
        const char* skin;
        const char* setup;
        const char* playing; // half way through "Play"
    };
    const Case cases[] = {{"Red", "T_Red_Setup", "T_Red_Play_1"},
                          {"Blue", "T_Blue_Setup", "T_Blue_Play_1"},
                          {"Green", "T_Green_Setup", "T_Green_Play_1"},
                          {"White", "T_White_Setup", "T_White_Play_1"}};
    for (const Case& c : cases) {
        // The skin is the one authored value, so no animation plays yet and the setup sprite
        // shows.
        const nlohmann::json values = {{"skin", c.skin}};
        SkeletonAnimation& cat =
            game.CreateObject(c.skin).AddComponent<SkeletonAnimation>(clock, data, assets::AuthoredValues(values));
        EXPECT_EQ(cat.CurrentSprite(), c.setup);
        cat.SetAnimation("Play", true);
        cat.Advance(0.5f);
        EXPECT_EQ(cat.CurrentSprite(), c.playing);
        // A reset puts another skin on a cat that is playing: its setup pose shows at once.
        cat.SetSkin("Red");
        // In the first case the cat already wears "Red"; setting the same skin again still goes
        // back to the setup pose.
        EXPECT_EQ(cat.CurrentSprite(), "T_Red_Setup");
        // Advancing by 0 s applies the animation again without moving the track, so the sprite for
        // 0.5 s returns.
        cat.Advance(0.0f);
        EXPECT_EQ(cat.CurrentSprite(), "T_Red_Play_1");
        cat.SetAnimation("Bow", false);
        EXPECT_EQ(cat.CurrentSprite(), "T_Bow") << "a key without {skin} is the same in every skin";
    }
}

TEST_F(Skeletons, ASkeletonGraphicDrawsItsSkinsSpriteInItsRectangleLikeAnImage) {
    Write("skeletons/Band.json", kBand);
    Write("references.json", R"({"Skel_Band": "skeletons/Band.json", "Portrait": "Portrait.json"})");
    Write("Portrait.json", R"({"name": "Window", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}],
        "children": [{"name": "Portrait", "transform": {"type": "RectTransform", "sizeDelta": [200, 300]},
            "components": [{"type": "SkeletonGraphic", "values": {"skeleton": "Skel_Band", "skin": "Blue",
                                                                  "animation": "Play", "color": "#FFFFFF80"}}]}]})");
    // The window's Canvas is a UI component, so these have to be registered before the template is
    // loaded.
    uikit::RegisterComponents(registry);
    // The callback registered in SetUp reads this member, so the figure's skeleton comes from the
    // new library.
    library = std::make_unique<assets::ContentLibrary>(root, registry);
    const camera::Screen screen{{1080, 1920}};
    uikit::UiSystem ui(game, screen);
    scene::SceneObject& window = library->Instantiate("Portrait", game);
    auto& figure = *window.Find("Portrait")->GetComponent<anim::SkeletonGraphic>();
    EXPECT_FALSE(figure.RaycastTarget()) << "a figure does not take the pointer";

    // Builds the draw list again at each call, so a change to the figure shows up at once. The
    // size of 1 also shows that the window itself draws nothing.
    const auto drawn = [&ui]() -> const uikit::DrawItem& {
        const uikit::DrawList& list = ui.BuildDrawList();
        EXPECT_EQ(list.items.size(), 1u);
        return list.items.front();
    };
    EXPECT_EQ(drawn().sprite, "T_Blue_Play_0");
    // The last two digits of the authored colour are hex 80, which is 128 of 255.
    EXPECT_EQ(drawn().color.a, 128.0f / 255.0f);
    // The figure is centred on the screen: (1080 - 200) / 2 = 440 and (1920 - 300) / 2 = 810.
    EXPECT_EQ(drawn().quad.Bounds(), (uikit::Rect{440, 810, 200, 300}));
    // 0.5 s is half of "Play", where the second of its two sprites begins.
    clock.deltaTime = 0.5f;
    game.Update();
    EXPECT_EQ(drawn().sprite, "T_Blue_Play_1") << "it plays on the animation clock";
    figure.Track().SetSkin("Green");
    EXPECT_EQ(drawn().sprite, "T_Green_Setup") << "a new skin shows at once";
    figure.Track().SetScaleX(-1.0f);
    const uikit::DrawList& list = ui.BuildDrawList();
    // The flip is read from the texture coordinates, where the first corner takes u = 1.
    EXPECT_EQ(list.Vertices(list.items[0])[0].uv, (uikit::Vec2{1, 1})) << "mirrored";

    Write("Faceless.json", R"({"name": "Faceless", "transform": {"type": "RectTransform"},
        "components": [{"type": "SkeletonGraphic"}]})");
    Write("references.json", R"({"Faceless": "Faceless.json"})");
    assets::ContentLibrary faceless(root, registry);
    // Unlike a SkeletonAnimation, a SkeletonGraphic without a skeleton is a content error and
    // fails as its template loads.
    EXPECT_THROW(static_cast<void>(faceless.LoadTemplate("Faceless")), assets::ContentError);
}

} // namespace
