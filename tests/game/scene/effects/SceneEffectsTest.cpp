/*
 * Covers the scene's visual helpers: skeleton figures, awaitable tweens, pooled particle bursts
 * and canvas cameras. The skeleton tests run on a bare framework host and move the animation by
 * hand with Advance. The others use the full presentation host and let time pass in frames, which
 * is needed because tweens follow the game clock and its pause. A recurring point is that a task's
 * completion and its visible effect are separate: a cancelled walk still arrives, and a particle
 * request ends before its burst does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/async/CancellationToken.h"
#include "engine/ui/Image.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/effects/CanvasViewComponent.h"
#include "game/scene/effects/ParticleUtil.h"
#include "game/scene/effects/SkeletonViewComponent.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/scene/effects/WrapCanvas.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/TestPaths.h"

namespace presentation {
namespace {

// The {skin} mark is filled with the current skin's name, so skin 02 has the setup sprite
// T_Cat02_Setup.
constexpr std::string_view kCat = R"({
    "setup": "T_Cat{skin}_Setup", "skins": ["01", "02"],
    "animations": {
        "Walk": {"length": 1.0, "frames": ["T_Cat{skin}_Walk_0", "T_Cat{skin}_Walk_1"]},
        "Listen": {"length": 0.5, "frames": ["T_Cat{skin}_Listen_0"]}
    }
})";

// The parser takes bytes, hence the copy out of the text. Each call parses anew, so the two
// skeletons below do not share their data.
std::shared_ptr<const anim::SkeletonData> CatData() {
    const std::vector<uint8_t> bytes(kCat.begin(), kCat.end());
    return std::make_shared<anim::SkeletonData>(anim::ParseSkeletonData(bytes, "Skel_Cat", "Cat.json"));
}

// A figure whose skeleton sits on an active child, behind an inactive sibling with a skeleton of its own.
class Skeleton : public ::testing::Test {
protected:
    Skeleton() {
        // Created first, so it precedes the active child. A search that ignored the active state
        // would pick this skeleton and fail the tests.
        scene::SceneObject& hidden = game.CreateObject("Hidden", &figure);
        hidden.AddComponent<anim::SkeletonAnimation>(clock, CatData(), none);
        hidden.SetActive(false);
        skeleton = &game.CreateObject("Root", &figure).AddComponent<anim::SkeletonAnimation>(clock, CatData(), none);
        // Load searches the figure's tree, so both children must be in place by now.
        ResultOf(SkeletonViewComponentSystem::Load(view, figure));
    }

    // Declared ahead of the object built from it. In the same way the clock precedes the scene, so
    // the skeletons that use it are destroyed before it is.
    const nlohmann::json noValues;
    const assets::AuthoredValues none{noValues};
    anim::AnimationClock clock;
    scene::Scene game{"Game"};
    scene::SceneObject& figure = game.CreateObject("Figure");
    anim::SkeletonAnimation* skeleton = nullptr;
    framework::testing::FrameworkHost host;
    SkeletonViewComponent& view = host.Scene().AddComponent<SkeletonViewComponent>();
};

TEST_F(Skeleton, DrivesTheFirstSkeletonOfTheFiguresActiveTree) {
    EXPECT_EQ(view.skeletonAnimation.Get(), skeleton);
    // True gives a scale of 1 and false gives -1, the reverse of what the name suggests.
    SkeletonViewComponentSystem::FlipX(view, true);
    EXPECT_FLOAT_EQ(skeleton->ScaleX(), 1.0f);
    SkeletonViewComponentSystem::FlipX(view, false);
    EXPECT_FLOAT_EQ(skeleton->ScaleX(), -1.0f) << "mirrored";
    SkeletonViewComponentSystem::SetAnimSpeed(view, 0.5f);
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 0.5f);
    SkeletonViewComponentSystem::SetAnimLoop(view, false);
    EXPECT_FALSE(skeleton->Loop());
}

TEST_F(Skeleton, ASecondAnimationReplacesTheFirstAtOnce) {
    SkeletonViewComponentSystem::PlayAnim(view, "Walk", true);
    // Puts Walk 0.6 s into its 1 s. Listen must then start at time 0, neither waiting for Walk to
    // end nor taking over its position.
    skeleton->Advance(0.6f);
    SkeletonViewComponentSystem::PlayAnim(view, "Listen", false);
    EXPECT_EQ(skeleton->AnimationName(), "Listen");
    EXPECT_FALSE(skeleton->TrackLoop());
    EXPECT_FLOAT_EQ(skeleton->TrackTime(), 0.0f);
}

TEST_F(Skeleton, ASkinChangeShowsTheSkinsSetupPose) {
    SkeletonViewComponentSystem::PlayAnim(view, "Walk", true);
    skeleton->Advance(0.6f);
    SkeletonViewComponentSystem::SetSkin(view, "02");
    EXPECT_EQ(skeleton->Skin(), "02");
    // Changing the skin drops the pose of the running animation: the sprite is the setup one, not
    // a Walk frame.
    EXPECT_EQ(skeleton->CurrentSprite(), "T_Cat02_Setup");
}

TEST_F(Skeleton, WithoutASkeletonEveryOperationFails) {
    scene::SceneObject& empty = game.CreateObject("Empty");
    // Loading a figure without a skeleton succeeds and replaces the earlier one; the failure comes
    // with the first use.
    ResultOf(SkeletonViewComponentSystem::Load(view, empty));
    EXPECT_THROW(SkeletonViewComponentSystem::PlayAnim(view, "Walk", true), std::logic_error);
    EXPECT_THROW(SkeletonViewComponentSystem::FlipX(view, true), std::logic_error);
    EXPECT_THROW(SkeletonViewComponentSystem::SetSkin(view, "01"), std::logic_error);
}

// The tweens and the game clocks of a scene: the shipped content's, with the time scale on the root scene.
class Tweening : public ::testing::Test {
protected:
    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    framework::TimeScaleComponent& scale = host.Scene().AddComponent<framework::TimeScaleComponent>();
    scene::SceneObject& walker = host.engine.GetScene().CreateObject("Walker");
};

TEST_F(Tweening, AMoveCompletesOnTheGameClockAndACancelledOneAtOnceWhileTheWalkGoesOn) {
    struct Case {
        const char* what;
        bool cancelAt300;
        int framesToComplete;
    };
    // At 100 ms a frame, the full second takes 10 frames, while the cancelled walk must complete
    // on frame 3.
    const Case cases[] = {{"the whole second", false, 10}, {"cancelled after 300 ms", true, 3}};
    for (const Case& c : cases) {
        // The second case would otherwise start at x = 10, where the first one ended, and prove
        // nothing about the movement.
        walker.GetTransform().SetPosition({});
        async::CancellationToken token;
        async::Task<> walk = TweenWrap::DoMoveWrap(walker.GetTransform(), {10, 0, 0}, 1.0f, tween::Ease::Linear, token);
        int frames = 0;
        // The limit of 20 frames turns a walk that does not complete into a failed check instead
        // of an endless loop.
        while (!walk.IsCompleted() && frames < 20) {
            host.Frames(1, 100);
            // Cancelling completes the task within this call, so the loop stops with the count
            // still at 3.
            if (++frames == 3 && c.cancelAt300) token.Cancel();
        }
        EXPECT_EQ(frames, c.framesToComplete) << c.what;
        // Another 1.2 s is more than the 0.7 s the cancelled walk has left. Cancelling ends the
        // wait, not the tween.
        host.Frames(12, 100);
        EXPECT_FLOAT_EQ(walker.GetTransform().Position().x, 10.0f) << c.what << ": the walk ends where it was going";
    }
}

TEST_F(Tweening, AZeroDurationCompletesAtOnce) {
    // Completion is checked before a frame has run; the position and the alpha are read after one
    // frame.
    EXPECT_TRUE(TweenWrap::DoMoveWrap(walker.GetTransform(), {1, 2, 3}, 0.0f, tween::Ease::Linear,
                                      async::CancellationToken::None())
                    .IsCompleted());
    auto& image = walker.AddComponent<uikit::Image>();
    EXPECT_TRUE(TweenWrap::DoFadeWrap(image, 0.0f, 0.0f, async::CancellationToken::None()).IsCompleted());
    host.Frames(1);
    EXPECT_EQ(walker.GetTransform().Position(), (scene::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
}

TEST_F(Tweening, AFadeFollowsThePausedGameClock) {
    auto& image = walker.AddComponent<uikit::Image>();
    async::Task<> fade = TweenWrap::DoFadeWrap(image, 0.0f, 0.5f, async::CancellationToken::None());
    framework::TimeScaleComponentSystem::Pause(scale);
    // A full second passes while paused, twice the length of the fade.
    host.Frames(10, 100);
    EXPECT_FALSE(fade.IsCompleted());
    framework::TimeScaleComponentSystem::Restart(scale);
    // Five frames are exactly the 0.5 s of the fade, so it completes here only if it did not
    // restart or fall behind during the pause.
    host.Frames(5, 100);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
}

TEST(Particles, ABurstShowsUnderItsParentWhileItPlaysAndTheRequestEndsAtOnce) {
    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    host.Scene().AddComponent<framework::TimeScaleComponent>();
    auto& particles = host.Scene().AddComponent<ParticleViewComponent>();
    scene::SceneObject& button = host.engine.GetScene().CreateObject("Button");
    for (const std::string_view key : {ParticleUtil::kMoneyParticle1, ParticleUtil::kMoneyParticle3}) {
        // The task is complete as soon as the call returns, although the burst has yet to be shown
        // and played.
        EXPECT_TRUE(ParticleViewComponentSystem::PlayAsync(particles, key, &button).IsCompleted()) << key;
        host.Frames(1);
        ASSERT_EQ(button.ChildCount(), 1u) << key;
        // The name is compared by its start, so an instance may carry more than the key.
        EXPECT_TRUE(button.Child(0).Name().starts_with(key) && button.Child(0).ActiveSelf()) << key;
        // By now 0.7 s have passed since the burst was seen, enough for it to finish and leave the
        // button.
        host.Frames(7, 100);
        EXPECT_EQ(button.ChildCount(), 0u) << key << ": back in the pool once played";
    }
    // A missing parent is accepted, and this request completes at once as well.
    EXPECT_TRUE(
        ParticleViewComponentSystem::PlayAsync(particles, ParticleUtil::kMoneyParticle1, nullptr).IsCompleted());

    // A control that goes while its burst plays takes the burst with it; the pool hands out another.
    scene::SceneObject& closing = host.engine.GetScene().CreateObject("Closing");
    ParticleViewComponentSystem::PlayAsync(particles, ParticleUtil::kMoneyParticle1, &closing).Forget();
    host.Frames(1);
    // Destroys the parent in the middle of the burst. The pool must cope with losing that
    // instance, and the next request must still produce a live one.
    host.engine.GetScene().Destroy(closing);
    host.Frames(7, 100);
    ParticleViewComponentSystem::PlayAsync(particles, ParticleUtil::kMoneyParticle1, &button).Forget();
    host.Frames(1);
    EXPECT_EQ(button.ChildCount(), 1u);
}

TEST(WrapCanvasTest, AWorldSpaceCanvasIsSeenThroughTheMainCameraAndAScreenSpaceOneKeepsItsCamera) {
    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    const auto& cameras = host.Scene().AddComponent<CameraViewComponent>();
    struct Case {
        uikit::RenderMode mode;
        const camera::Camera* expected;
    };
    // Both canvases start with the UI camera, so the world-space case shows a replacement and the
    // screen-space case shows that nothing was touched.
    const Case cases[] = {{uikit::RenderMode::WorldSpace, cameras.mainCamera.Get()},
                          {uikit::RenderMode::ScreenSpace, cameras.uiCamera.Get()}};
    for (const Case& c : cases) {
        scene::SceneObject& panel = host.engine.GetScene().CreateObject("3DCanvas");
        auto& canvas = panel.AddComponent<uikit::Canvas>();
        canvas.SetRenderMode(c.mode);
        canvas.SetWorldCamera(cameras.uiCamera.Get());
        // The wrapper handles the camera as it is created, so the render mode and the starting
        // camera have to be set before this.
        const auto& wrap = host.Scene().AddChild<WrapCanvas>(&canvas);
        EXPECT_EQ(wrap.canvas.Get(), &canvas);
        EXPECT_EQ(wrap.trans.Get(), &panel);
        EXPECT_EQ(canvas.WorldCamera(), c.expected);
    }
}

} // namespace
} // namespace presentation
