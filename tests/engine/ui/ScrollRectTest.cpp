#include "engine/ui/ScrollRect.h"
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using uikit::MovementType;
using uikit::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// A 400x600 viewport over a content of twenty 100-high rows (2000 high), the content pinned to the
// viewport's top.
class ScrollRects : public ui_test::UiFixture {
protected:
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    scene::SceneObject& viewport = Node("Viewport", &canvas, ui_test::At({}, {400, 600}));
    scene::SceneObject& content = Node("Content", &viewport, {{0, 1}, {1, 1}, {0, 0}, {}, {0.5f, 1}});
    uikit::ScrollRect& scroll = viewport.AddComponent<uikit::ScrollRect>();

    void SetUp() override {
        viewport.AddComponent<uikit::Image>();
        viewport.AddComponent<uikit::RectMask2D>();
        content.AddComponent<uikit::VerticalLayoutGroup>().SetFit(false, true);
        for (int i = 0; i < 20; ++i)
            Node("Row" + std::to_string(i), &content, ui_test::At({}, {400, 100}));
        scroll.SetContent(&RectOf(content));
        ui.Refresh();
    }

    [[nodiscard]] float ContentY() { return RectOf(content).AnchoredPosition().y; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            ui.Update(kFrame);
    }
    const Vec2 centre{540, 960};
};

TEST_F(ScrollRects, ADragMovesTheContentByThePointersTravelAfterTheDragBegins) {
    ASSERT_EQ(RectOf(content).Size().y, 2000);
    // Thirty moves of 10 pixels: the drag begins with the first, so 290 of the 300 pixels scroll.
    uikit::DragAt(ui, centre, {0, 300}, 30);
    EXPECT_FLOAT_EQ(ContentY(), 290.0f);
    uikit::DragAt(ui, centre, {50, -100}, 10);
    EXPECT_FLOAT_EQ(ContentY(), 200.0f);
    EXPECT_EQ(RectOf(content).AnchoredPosition().x, 0.0f); // not a horizontal scroll rect
}

TEST_F(ScrollRects, ContentPulledPastAnEndStretchesLessAndSpringsBack) {
    struct Case {
        const char* name;
        MovementType type;
        float pull; // screen pixels past the end, once the drag has begun
        float duringDrag;
        float afterASecond;
    };
    // Elastic: 200 past the top shows (1 - 1 / (200 * 0.55 / 600 + 1)) * 600 of it.
    const float rubber = (1.0f - 1.0f / (200.0f * 0.55f / 600.0f + 1.0f)) * 600.0f;
    const Case cases[] = {
        {"elastic past the top", MovementType::Elastic, -200, -rubber, 0},
        {"elastic past the bottom", MovementType::Elastic, 1600, 1400 + rubber, 1400},
        {"clamped past the top", MovementType::Clamped, -200, 0, 0},
        {"clamped past the bottom", MovementType::Clamped, 1600, 1400, 1400},
        {"unrestricted", MovementType::Unrestricted, -200, -200, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll.SetMovementType(c.type);
        scroll.SetInertia(false);
        scroll.SetVerticalNormalizedPosition(1.0f);
        const Vec2 begin = centre + Vec2{0, c.pull < 0 ? -10.0f : 10.0f};
        ui.PointerDown(0, centre);
        ui.PointerMove(0, begin);
        ui.PointerMove(0, begin + Vec2{0, c.pull});
        EXPECT_NEAR(ContentY(), c.duringDrag, 0.01f);
        Frames(30); // held still: no spring while the finger holds it
        EXPECT_NEAR(ContentY(), c.duringDrag, 0.01f);
        ui.PointerUp(0, begin + Vec2{0, c.pull});
        Frames(60);
        EXPECT_NEAR(ContentY(), c.afterASecond, 0.5f);
    }
}

TEST_F(ScrollRects, LetGoContentKeepsItsSpeedAndSlowsDown) {
    const auto frame = [this] { ui.Update(kFrame); };
    uikit::DragAt(ui, centre, {0, 200}, 10, frame); // 20 pixels a frame: 1200 a second
    const float released = ContentY();
    EXPECT_GT(scroll.Velocity().y, 600.0f);
    Frames(1);
    const float first = ContentY() - released;
    Frames(1);
    const float second = ContentY() - released - first;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(second, first);
    Frames(600);
    EXPECT_EQ(scroll.Velocity(), (Vec2{0, 0}));
    EXPECT_GT(ContentY(), released + 100.0f);
    EXPECT_LE(ContentY(), 1400.0f);

    // A new press stops the motion.
    scroll.SetVelocity({0, 500});
    ui.PointerDown(0, centre);
    EXPECT_EQ(scroll.Velocity(), (Vec2{0, 0}));
    ui.PointerUp(0, centre);
}

TEST_F(ScrollRects, TheNormalizedPositionSaysWhereTheViewIsOverTheContent) {
    const std::pair<float, float> cases[] = {{1.0f, 0.0f}, {0.0f, 1400.0f}, {0.5f, 700.0f}, {0.25f, 1050.0f}};
    for (const auto& [position, contentY] : cases) {
        scroll.SetVerticalNormalizedPosition(position);
        EXPECT_NEAR(ContentY(), contentY, 0.01f) << position;
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), position, 1e-4f) << position;
    }
    // Rows added in this frame count at once.
    for (int i = 0; i < 6; ++i)
        Node("Extra", &content, ui_test::At({}, {400, 100}));
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentY(), 2000.0f, 0.01f);
}

TEST_F(ScrollRects, TheWheelScrollsTheRectUnderThePointer) {
    struct Case {
        const char* name;
        Vec2 at;
        Vec2 wheel;
        float contentY;
    };
    // 60 units a notch; a notch towards the player shows later rows (the content goes up).
    const Case cases[] = {
        {"towards the player", centre, {0, -1}, 60},
        {"two notches more", centre, {0, -2}, 180},
        {"away from the player", centre, {0, 1}, 120},
        {"a sideways wheel scrolls a vertical rect", centre, {1, 0}, 180},
        {"beside the viewport, nothing", {100, 100}, {0, -1}, 180},
    };
    for (const Case& c : cases) {
        ui.PointerScroll(c.at, c.wheel);
        EXPECT_NEAR(ContentY(), c.contentY, 0.01f) << c.name;
    }
    // Past the top: clamped content stops there, elastic content springs back.
    scroll.SetMovementType(MovementType::Clamped);
    ui.PointerScroll(centre, {0, 10});
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
    scroll.SetMovementType(MovementType::Elastic);
    ui.PointerScroll(centre, {0, 2});
    EXPECT_NEAR(ContentY(), -120.0f, 0.01f);
    Frames(120);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRects, TheHorizontalPositionRunsFromTheLeftEnd) {
    // A reward track: a 2000-wide strip under a 400-wide view, pinned to the view's left.
    scene::SceneObject& view = Node("E_ScrollView", &canvas, ui_test::At({0, -700}, {400, 100}));
    scene::SceneObject& strip = Node("Content", &view, {{0, 0}, {0, 1}, {2000, 0}, {}, {0, 0.5f}});
    auto& track = view.AddComponent<uikit::ScrollRect>();
    track.SetContent(&RectOf(strip));
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {1.0f, -1600.0f}, {0.5f, -800.0f}};
    for (const auto& [position, stripX] : cases) {
        track.SetHorizontalNormalizedPosition(position);
        EXPECT_NEAR(RectOf(strip).AnchoredPosition().x, stripX, 0.01f) << position;
        EXPECT_NEAR(track.HorizontalNormalizedPosition(), position, 1e-4f) << position;
    }
}

} // namespace
