/*
 * Drives one free-money gift through its flight in a hosted scene and checks its hop points,
 * pause, exit, tap and drawn pixel. The model's kind is an entity and the view is a component on
 * it, so a null View() is how the tests see that a flight has ended. InPool() shows the other half
 * of the rule: a kind taken out for a flight may return only when that flight is over or handed
 * on. Most tests begin with Launch() and then move time on in frames of fixed length.
 */
#include "game/scene/views/FlyingObjectView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/Sprite.h"
#include "game/economy/GameStatsComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/scene/assets/SceneGlobal.h"
#include "tests/support/FlyingGiftWindow.h"
#include "tests/support/SceneHost.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TimedOffersHost.h"
#include "tests/support/WindowCapture.h"

namespace presentation {
namespace {

using config::EFlyingObjectType;

constexpr const char* kGiftKey = "Prefab_FlyingObject_FreeMoney";

class FlyingGift : public ::testing::Test {
protected:
    FlyingGift()
        : host(testsupport::WithGiftWindow(), testsupport::TimedOfferClassesAnd(testsupport::GiftWindowClasses())) {
        testsupport::TestWindows::Reset();
        host.NewGame();
        host.Frames(1);
    }

    offers::FlyingObjectComponent& Component() const {
        return *host.Scene().GetComponent<offers::FlyingObjectComponent>();
    }
    offers::FlyingObject& Kind() const {
        return *offers::FlyingObjectComponentSystem::GetChild(Component(), EFlyingObjectType::FreeMoney);
    }
    // The pool stores kinds as plain integers, hence the cast before the search.
    [[nodiscard]] bool InPool() const {
        const auto& pool = Component().tempFlyingObjects;
        return std::find(pool.begin(), pool.end(), static_cast<int32_t>(EFlyingObjectType::FreeMoney)) != pool.end();
    }
    // The model's draw: the kind leaves the pool and its gift takes off.
    FlyingObjectView& Launch() {
        // The kind must be out of the pool before the flight, so that a later InPool() can only
        // mean it was handed back.
        offers::FlyingObjectComponentSystem::RemoveTemp(Component(), Kind());
        FlyingObjectViewsOfKinds().Load(Kind(), kGiftKey);
        host.Frames(2);
        FlyingObjectView* view = Kind().GetComponent<FlyingObjectView>();
        // EXPECT because gtest's ASSERT macros compile only in functions that return void.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    FlyingObjectView* View() const { return Kind().GetComponent<FlyingObjectView>(); }
    // Seconds of frames of 100 ms.
    void Seconds(float seconds) { host.Frames(static_cast<int>(std::lround(seconds * 10)), 100); }

    testsupport::SceneHost host;
};

TEST_F(FlyingGift, HopsBetweenSixPointsOfTheScreenInTwoColumnsAndEntersBelowTheLowerLeftCorner) {
    FlyingObjectView& view = Launch();
    // The reference screen is 1080 x 1920; the normal layer's centre is its origin.
    const scene::Vec3 expected[] = {{-360, 640, 0}, {360, 640, 0},   {-360, 0, 0},
                                    {360, 0, 0},    {-360, -640, 0}, {360, -640, 0}};
    // Asserted before the loop, which indexes posList by the length of the expected array.
    ASSERT_EQ(view.posList.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_FLOAT_EQ(view.posList[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(view.posList[i].y, expected[i].y) << i;
    }
    // The spawn point is the left edge, -1080 / 2 = -540, and 200 units below the bottom edge,
    // -1920 / 2 - 200 = -1160.
    EXPECT_FLOAT_EQ(view.spawnPos.x, -540);
    EXPECT_FLOAT_EQ(view.spawnPos.y, -1160);
    // Comparing x alone is enough: the columns stand at -360 and 360, so a changed x means the
    // gift crossed to the other column. Twenty draws in a row make a lucky pass unlikely.
    for (int hop = 0; hop < 20; ++hop) {
        const float before = view.repeatPos.x;
        FlyingObjectViewSystem::RandomPos(view);
        EXPECT_NE(view.repeatPos.x, before) << hop;
    }
}

TEST_F(FlyingGift, PointsThatShareOneColumnStillGiveATarget) {
    FlyingObjectView& view = Launch();
    // Every point has x = 0, so a search for another column finds no candidate. The draw must
    // still end and pick a point other than the current one, index 0.
    view.posList = {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    view.repeatPos = {0, 1, 0};
    view.randomIndex = 0;
    FlyingObjectViewSystem::RandomPos(view);
    EXPECT_NE(view.randomIndex, 0);
}

TEST_F(FlyingGift, PausesTheWholeSecondsOfItsWaitTime) {
    FlyingObjectView& view = Launch();
    struct Case {
        float waitTime;
        double ms;
    };
    // The fraction is dropped, not rounded: 2.7 s pauses for 2000 ms, and 0.5 s gives no pause at
    // all.
    for (const Case& c : {Case{2.7f, 2000}, Case{3, 3000}, Case{0.5f, 0}}) {
        view.waitTime = c.waitTime;
        EXPECT_DOUBLE_EQ(FlyingObjectViewSystem::PauseMs(view), c.ms) << c.waitTime;
    }
}

TEST_F(FlyingGift, AnUntappedGiftLeavesAfterItsTimeAndOnlyThenGoesBackToThePool) {
    FlyingObjectView& view = Launch();
    ASSERT_FLOAT_EQ(view.rewardDisappearTime, 15);
    // Time since launch in the steps below: at 14.8 s it still flies, at 15.2 s it is recycling,
    // at 16.4 s it stands at endPos, at 21.4 s the view is still there, and at 22.4 s it is gone.
    Seconds(14.8f);
    EXPECT_FALSE(view.isRecycle);
    Seconds(0.4f);
    ASSERT_TRUE(view.isRecycle);
    // It gathers at the centre during the pause, then takes one hop's time to leave.
    Seconds(1.2f);
    scene::SceneObject* gift = view.templateObjTransform.Get();
    ASSERT_NE(gift, nullptr);
    EXPECT_NEAR(gift->GetTransform().LocalPosition().x, view.endPos.x, 1);
    EXPECT_NEAR(gift->GetTransform().LocalPosition().y, view.endPos.y, 1);
    Seconds(5);
    EXPECT_NE(View(), nullptr);
    // Recycling began long ago, but the kind stays out of the pool while its view exists;
    // otherwise it could be drawn again in mid-exit.
    EXPECT_FALSE(InPool());
    Seconds(1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(InPool());
}

TEST_F(FlyingGift, ATapOpensTheGiftWindowForItsKindAndEndsTheFlight) {
    FlyingObjectView& view = Launch();
    EXPECT_TRUE(view.beginnerGuideFingerView);
    // The gift enters from outside the screen, so it needs time to fly in before its button can be
    // tapped.
    Seconds(3);
    testsupport::TapAt(host.engine, testsupport::ScreenPointIn(
                                        host.engine, *view.templateObjTransform->Find("Gift/Button"), 0.5f, 0.5f));
    host.Frames(3);
    // Asked through View() again, because the reference from Launch() must not be used once the
    // component is gone.
    EXPECT_EQ(View(), nullptr);
    // Compares addresses: the window must hold this very kind, not an equal one.
    EXPECT_EQ(testsupport::GiftWindowKind(*host.windows), &Kind());
    const auto& stats = *host.Scene().GetComponent<economy::GameStatsComponent>();
    EXPECT_TRUE(economy::GameStatsComponentSystem::GetBool(stats, economy::GameStatsType::HasClickFlyingObjectBtn));
    // The exit it would have taken finds nothing to do; the window hands the kind back.
    Seconds(25);
    // 25 s outlasts the 15 s stay and the roughly 7 s exit of an untapped gift, so a timer left
    // over from the flight would have returned the kind by now.
    EXPECT_FALSE(InPool());
    // The finger has done its work.
    EXPECT_FALSE(Launch().beginnerGuideFingerView);
}

TEST_F(FlyingGift, AScreenTheNormalLayerCannotMapSendsTheKindBackAtOnce) {
    host.windows->NormalRoot = nullptr;
    // The steps of Launch() are repeated here because Launch() expects a view and dereferences it,
    // while this flight must end without one.
    offers::FlyingObjectComponentSystem::RemoveTemp(Component(), Kind());
    FlyingObjectViewsOfKinds().Load(Kind(), kGiftKey);
    host.Frames(2);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(InPool());
}

// The window's renderer draws the gift over the world, on the pop-up layer.
TEST_F(FlyingGift, OnScreenTheGiftInFlightIsDrawnAboveTheScene) {
    ASSERT_TRUE(host.Run(host.EnterWorlds()).done);
    testsupport::WindowCapture window;
    window.Start(host.engine);
    FlyingObjectView& view = Launch();
    // The window counts in seconds and the feature in milliseconds; both advance by a tenth of a
    // second, so 30 passes are 3 s of flight.
    for (int frame = 0; frame < 30; ++frame) {
        window.Step(0.1);
        host.production.feature.Frame(100);
    }
    window.Capture();
    const auto file = MS_TEST_PATH(MS_STUDIO_CONTENT) / "sprites/scene/live/flying_freemoney.png";
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const assets::Sprite sprite = assets::DecodePng(bytes, "gift", file.string());
    // A point on the present's box, below the centre of the sprite.
    constexpr float kU = 0.5f;
    constexpr float kV = 0.62f;
    const auto x = static_cast<size_t>(kU * static_cast<float>(sprite.width));
    const auto y = static_cast<size_t>(kV * static_cast<float>(sprite.height));
    // Rows lie one after another with four bytes a pixel, so the offset is (y * width + x) * 4.
    const uint8_t* expected = &sprite.rgba[(y * static_cast<size_t>(sprite.width) + x) * 4];
    ASSERT_EQ(expected[3], 255) << "the probe must stand on an opaque point of the sprite";
    const scene::SceneObject& button = *view.templateObjTransform->Find("Gift/Button");
    // Image rows count down from the top while the screen point counts up from the bottom, so 0.62
    // down the sprite is 0.38 up the button.
    const testsupport::Rgba seen = window.At(testsupport::ScreenPointIn(host.engine, button, kU, 1 - kV));
    EXPECT_TRUE(seen.Near({expected[0], expected[1], expected[2], 255}, 12)) << seen;
}

} // namespace
} // namespace presentation
