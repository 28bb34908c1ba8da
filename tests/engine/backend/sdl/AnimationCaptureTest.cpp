/*
 * Plays animated scenes in a window and checks them by the pixels they leave on screen. SetUp
 * opens the content before it instantiates the scene and opens the window before it starts the
 * backend, since each later step needs the earlier one. A test then moves time with Step, calls
 * Capture and reads colours where OnScreen says a node now stands. Colours come from the last
 * picture captured, so a Capture must follow a change before its pixels are read.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectConversions.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

#include <gtest/gtest.h>

namespace {

using sdl_test::kBlue;
using sdl_test::kClear;
using sdl_test::kCoin;
using sdl_test::kGreen;
using sdl_test::kRed;
using sdl_test::Rgba;

// The ride scene: a note that rides six units to the right over its state's 2.5 s, and four operators of
// one skeleton in four skins.
class Animations : public sdl_test::WindowFixture {
protected:
    scene::SceneObject* scene = nullptr;

    void SetUp() override {
        engine.OpenContent(MS_TEST_PATH(MS_SDL_FIXTURES));
        scene = &engine.Content().Instantiate("RideScene", engine.GetScene());
        Open();
        backend->Start(engine, &game);
    }
    /// Where the world shows a node's position on screen.
    [[nodiscard]] uikit::Vec2 OnScreen(const char* path) const {
        const camera::Camera* camera = scene->Find("Main Camera")->GetComponent<camera::Camera>();
        return uikit::WorldToScreenPoint(camera, scene->Find(path)->GetTransform().Position());
    }
    // The place is the node's present one but the colour is from the last Capture, so a Step
    // between the two would pair a new place with an old picture.
    [[nodiscard]] Rgba AtNode(const char* path) const {
        const uikit::Vec2 at = OnScreen(path);
        return AtScreen(at.x, at.y);
    }
};

TEST_F(Animations, ANoteRidesItsLineInItsStatesLengthOverTheSpeedAndStandsStillWhileTimeIsFrozen) {
    auto& ride = *scene->Find("Note")->GetComponent<anim::Animator>();
    ride.SetSpeed(2.0f); // 2.5 s of ride in 1.25 s
    const float start = OnScreen("Note").x;
    // A frame of no length comes first, so the ride's time is made of the 0.3125 s steps alone:
    // two of them are 0.625 s, half of the 1.25 s ride.
    ASSERT_TRUE(backend->Step(0.0));
    ASSERT_TRUE(backend->Step(0.3125));
    ASSERT_TRUE(backend->Step(0.3125));
    Capture();
    const uikit::Vec2 middle = OnScreen("Note");
    EXPECT_NEAR(middle.x, start + 300.0f, 0.5f) << "half of its 600 pixels";
    EXPECT_TRUE(sdl_test::Near(AtScreen(middle.x, middle.y), kCoin)) << AtScreen(middle.x, middle.y);
    EXPECT_TRUE(sdl_test::Near(AtScreen(start, middle.y), kClear)) << "it left its start";

    // An advertisement freezes time for a second.
    engine.SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    // Compared exactly: frames that add no time must not shift the note even by a rounding error.
    EXPECT_EQ(OnScreen("Note").x, middle.x);
    EXPECT_TRUE(sdl_test::Near(AtScreen(middle.x, middle.y), kCoin)) << "unmoved";
    EXPECT_EQ(ride.CurrentStateName(), "Ride");

    engine.SetTimeScale(1.0f);
    // These two bring the ride to 4 x 0.3125 = 1.25 s, its full length, so the animator must also
    // have left the ride state.
    ASSERT_TRUE(backend->Step(0.3125));
    ASSERT_TRUE(backend->Step(0.3125));
    Capture();
    EXPECT_NEAR(OnScreen("Note").x, start + 600.0f, 0.5f);
    EXPECT_TRUE(sdl_test::Near(AtNode("Note"), kCoin));
    EXPECT_EQ(ride.CurrentStateName(), "Sold");
}

TEST_F(Animations, FourSkinsOfOneSkeletonShowFourPicturesAndAResetsSkinShowsAtOnce) {
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    const std::pair<const char*, Rgba> operators[] = {
        {"Operators/Red", kRed}, {"Operators/Blue", kBlue}, {"Operators/Green", kGreen}, {"Operators/Coin", kCoin}};
    for (const auto& [path, colour] : operators)
        EXPECT_TRUE(sdl_test::Near(AtNode(path), colour)) << path << ": " << AtNode(path);

    auto& blue = *scene->Find("Operators/Blue")->GetComponent<anim::SkeletonAnimation>();
    blue.SetAnimation("Play", true);
    ASSERT_TRUE(backend->Step(0.6));
    Capture();
    EXPECT_TRUE(sdl_test::Near(AtNode("Operators/Blue"), sdl_test::kWhite)) << "its second frame";
    blue.SetSkin("Green");
    // No Step comes between the skin change and this picture, so the new look cannot rely on a
    // later frame's update.
    Capture();
    EXPECT_TRUE(sdl_test::Near(AtNode("Operators/Blue"), kGreen)) << "the new skin's setup pose, at once";
}

TEST_F(Animations, ASkeletonGraphicInAMaskedFadedPanelIsClippedAndFaded) {
    scene::SceneObject& window = engine.Content().Instantiate("UI_Portraits", engine.GetScene());
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    uikit::Quad portrait;
    uikit::Quad panel;
    ASSERT_TRUE(engine.Ui().ScreenQuadOf(*window.Find("Panel/Portrait"), portrait));
    ASSERT_TRUE(engine.Ui().ScreenQuadOf(*window.Find("Panel"), panel));
    // The figure reaches past the panel's right edge: the overlap is what the mask keeps, and the
    // strip beyond it is what the mask must cut.
    const uikit::Rect inside = uikit::Intersect(portrait.Bounds(), panel.Bounds());
    const uikit::Rect outside{panel.Bounds().XMax(), portrait.Bounds().y,
                              portrait.Bounds().XMax() - panel.Bounds().XMax(), portrait.Bounds().height};
    ASSERT_GT(inside.width, 50.0f);
    ASSERT_GT(outside.width, 50.0f);
    const Rgba fadedPanel = sdl_test::Blend({48, 80, 144, 255}, 1.0f, 0.5f, kClear);
    // The panel's 0.5 fades both layers, so the pixel is 0.5 figure, 0.25 panel and 0.25 clear
    // colour.
    const Rgba expected = sdl_test::Blend(kRed, 1.0f, 0.5f, fadedPanel);
    const Rgba in = AtScreen(inside.Center().x, inside.Center().y);
    EXPECT_TRUE(sdl_test::Near(in, expected, 4)) << "half the figure over half the panel: " << in;
    const Rgba out = AtScreen(outside.Center().x, outside.Center().y);
    EXPECT_TRUE(sdl_test::Near(out, kClear)) << "clipped at the panel's edge: " << out;
}

} // namespace
