#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Registration.h"
#include "engine/assets/ContentError.h"
#include "tests/engine/assets/ContentFixture.h"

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
    std::unique_ptr<assets::ContentLibrary> library;

    void SetUp() override {
        ContentFixture::SetUp();
        anim::RegisterComponents(registry, clock, [this]() -> assets::ContentLibrary& { return *library; });
        Write("references.json", R"({
            "Skel_Cat": "skeletons/Cat.json", "Cat": "Cat.json", "Cat2": "Cat2.json", "Stray": "Stray.json",
            "Bare": "Bare.json", "Broken": "Broken.json", "Skel_Broken": "skeletons/Broken.json"
        })");
        Write("skeletons/Cat.json", kCat);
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

    SkeletonAnimation& Cat() {
        return *library->Instantiate("Cat", game).Find("Root")->GetComponent<SkeletonAnimation>();
    }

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
    EXPECT_EQ(ErrorOf("Stray"),
              "Stray.json: node 'Stray': SkeletonAnimation: no asset key 'Skel_Dog' in references.json");
    EXPECT_EQ(ErrorOf("Broken"),
              "Broken.json: node 'Broken': SkeletonAnimation: skeletons/Broken.json: animation 'Walk': "
              "needs a \"length\" in seconds above 0");

    SkeletonAnimation& bare = *library->Instantiate("Bare", game).GetComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare.HasData());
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

} // namespace
