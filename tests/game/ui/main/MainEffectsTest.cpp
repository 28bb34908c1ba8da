/*
 * Steps the main window through its timed effects and compares the scene with what each moment
 * should show. Like emoji appear one after another, wait, rise and go back to the pool; the
 * backpack button leaves its bar for the pop-up root and returns. The fixture counts its own time
 * from the window's show, so tests name absolute moments and run forward to them. The last test
 * sends likes through the live windows' hook instead of calling the window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/framework/TimeScaleComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/windows/LiveWindows.h"
#include "tests/game/ui/main/MainHostFixture.h"

namespace ui {
namespace {

using ::testing::IsEmpty;
using testing::Journal;
using testing::MainHost;

constexpr int64_t kStepMs = 100;

// The shown main window over a new game, stepped on the virtual clock a tenth of a second at a time.
class MainEffects : public ::testing::Test {
protected:
    // Takes an absolute time, not a duration: RunTo(500) then RunTo(3500) runs 5 frames and then
    // 30. Times must rise and be multiples of kStepMs, since the division drops any rest. Frames
    // run directly on the host are not counted here.
    void RunTo(int64_t ms) {
        main.host.Frames(static_cast<int>((ms - now_) / kStepMs), kStepMs);
        now_ = ms;
    }
    /// The emoji over the live area, oldest first.
    std::vector<scene::SceneObject*> Emoji() const {
        std::vector<scene::SceneObject*> shown;
        for (size_t i = 0; i < area.ChildCount(); ++i) {
            scene::SceneObject& child = area.Child(i);
            // Pooled emoji stay as inactive children, and destroyed ones may linger until their
            // release, so neither counts as shown.
            if (child.ActiveSelf() && !child.IsDestroyPending()) shown.push_back(&child);
        }
        return shown;
    }

    // The order of these members matters: the recorders in main keep a reference to the journal,
    // so it must be built before main and destroyed after it, and window and area are taken from
    // main.
    Journal journal;
    MainHost main{testing::BoundMainClasses(journal)};
    UIMain& window = main.Show();
    scene::SceneObject& area = main.Node("Panel/EG_Live/E_AutoLikeEffect");

private:
    int64_t now_ = 0;
};

TEST_F(MainEffects, ALikeEffectOfThreeShowsAnEmojiEveryTwoHundredMsAndEachForThirteenHundred) {
    UIMainSystem::CreateLiveLikeEffect(window, 3);
    ASSERT_EQ(Emoji().size(), 1u) << "the first at once";
    scene::SceneObject& first = *Emoji().front();
    const float x = first.GetTransform().LocalPosition().x;
    EXPECT_GE(x, -40.0f);
    EXPECT_LT(x, 40.0f);
    EXPECT_EQ(x, std::floor(x)) << "a whole number of units";

    struct Step {
        int64_t atMs;
        size_t shown;
    };
    // The emoji come at 0, 200 and 400 ms and each stays 1300, so they leave at 1300, 1500 and
    // 1700. At 1200 all three are out; at 1300 the first has gone.
    const Step steps[] = {{100, 1},  {200, 2},  {300, 2},  {400, 3},  {1200, 3},
                          {1300, 2}, {1400, 2}, {1500, 1}, {1600, 1}, {1700, 0}};
    for (const Step& step : steps) {
        RunTo(step.atMs);
        EXPECT_EQ(Emoji().size(), step.shown) << "at " << step.atMs << " ms";
        if (step.atMs == 300) {
            EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().y, 0.0f) << "it waits 0.3 s";
        }
        // The last step at which the first emoji is still out, so its height is read here and not
        // later.
        if (step.atMs == 1200) {
            EXPECT_GT(first.GetTransform().LocalPosition().y, 0.0f) << "then rises";
            EXPECT_LE(first.GetTransform().LocalPosition().y, 400.0f);
        }
    }
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

TEST_F(MainEffects, NoCountShowsNothing) {
    for (const int32_t count : {0, -3}) {
        UIMainSystem::CreateLiveLikeEffect(window, count);
        EXPECT_THAT(Emoji(), IsEmpty()) << count;
    }
}

TEST_F(MainEffects, WhileTheGameIsPausedTheEmojiStandStill) {
    UIMainSystem::CreateLiveLikeEffect(window, 3);
    // By 500 ms all three are out and the first is past its 0.3 s wait, so it has a height to
    // hold.
    RunTo(500);
    ASSERT_EQ(Emoji().size(), 3u);
    scene::SceneObject& first = *Emoji().front();
    const float risen = first.GetTransform().LocalPosition().y;

    framework::TimeScaleComponentSystem::Pause(*framework::TimeScaleComponent::Instance);
    // Three seconds pass on the clock, more than an emoji's whole stay, while game time stands at
    // 500 ms.
    RunTo(3500);
    EXPECT_EQ(Emoji().size(), 3u) << "none goes back to the pool";
    EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().y, risen) << "none rises";

    framework::TimeScaleComponentSystem::Restart(*framework::TimeScaleComponent::Instance);
    // 800 ms after the restart, game time is 500 + 800 = 1300, when the first emoji ends; at 4700
    // it is 1700, when the last does.
    RunTo(4300);
    EXPECT_EQ(Emoji().size(), 2u) << "the first goes 1.3 s of game time after it came";
    RunTo(4700);
    EXPECT_THAT(Emoji(), IsEmpty());
}

TEST_F(MainEffects, OverlappingBackpackTripsAllEndUnderTheUpperRightBar) {
    scene::SceneObject& bar = main.Node("Panel/EG_RightUpperBar");
    scene::SceneObject& button = main.Node("Panel/EG_RightUpperBar/ES_BackpackBtn");
    const scene::SceneObject* popUp = main.host.windows->PopUpRoot.Get();
    const scene::Vec3 scale = button.GetTransform().LocalScale();
    button.SetActive(true); // shown, as once the backpack holds something
    main.host.Frames(1);
    // Read after a frame with the button active, as the place it must come back to.
    const scene::Vec3 place = button.GetTransform().Position();

    UIMainSystem::SetOtherRootAsParent(window, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(button.Parent(), popUp);
    EXPECT_FLOAT_EQ(button.GetTransform().Position().x, 1.0f);
    RunTo(200);
    // The second trip starts 200 ms into the first, while the button is already under the pop-up
    // root, so the way back must still lead to the bar and not to that root.
    UIMainSystem::SetOtherRootAsParent(window, {3.0f, 4.0f, 0.0f});
    EXPECT_EQ(button.Parent(), popUp);
    RunTo(900);
    EXPECT_EQ(button.Parent(), popUp) << "the first punch is still on";
    RunTo(1300);
    EXPECT_EQ(button.Parent(), &bar);
    EXPECT_EQ(&bar.Child(bar.ChildCount() - 1), &button) << "last in the bar";
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, scale.x) << "the punch ends where it began";
    // One more step after the return to the bar, before the position is compared.
    RunTo(1400);
    EXPECT_NEAR(button.GetTransform().Position().x, place.x, 0.01f) << "back in its own place in the bar";
    EXPECT_NEAR(button.GetTransform().Position().y, place.y, 0.01f);
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

// The live stream's auto and easy likes reach the main window through the live windows' hook.
TEST(MainLikeHook, TheLiveStreamsLikesRiseOverTheShownMainWindow) {
    MainHost main{testing::ShippedMainClasses()};
    main.Show();
    const scene::SceneObject& area = main.Node("Panel/EG_Live/E_AutoLikeEffect");
    // Counts every child, active or not, so only the increase matters.
    const size_t before = area.ChildCount();
    auto previous = production::LiveWindows::Install(std::make_unique<LiveWindowsOfWindowManager>());
    // Two likes are asked for but no frame runs, so only the first emoji exists; the second would
    // follow 200 ms later.
    production::LiveWindows::Get().CreateLiveLikeEffect(2);
    // The earlier hook is put back before the checks, so this one does not stay installed for
    // other tests.
    production::LiveWindows::Install(std::move(previous));
    EXPECT_EQ(area.ChildCount(), before + 1) << "the first emoji at once";
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

} // namespace
} // namespace ui
