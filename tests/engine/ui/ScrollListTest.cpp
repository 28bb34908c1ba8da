#include "UiFixture.h"
#include "engine/app/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/PointerSimulation.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRows = 100;
constexpr const char* kContent = "UIRoot/UI_ScrollList/List/Content";

// The sample layout: a window with a scroll list, filled with a hundred rows as a window's show step
// would, each row's button saying which row it is; run by the engine loop on the headless screen.
class ScrollList : public ::testing::Test {
protected:
    engine::Engine engine{{1080, 1920}};
    uikit::UiSystem& ui = engine.Ui();
    std::vector<int> clicked;

    void SetUp() override {
        engine.OpenContent(MS_TEST_PATH(MS_UI_FIXTURES));
        auto root = std::make_unique<uikit::RectTransform>();
        scene::SceneObject& canvas = engine.GetScene().CreateObject("UIRoot", std::move(root), nullptr);
        canvas.AddComponent<uikit::Canvas>();
        scene::SceneObject& window = engine.Content().Instantiate("UI_ScrollList", engine.GetScene(), &canvas);
        scene::SceneObject& content = *window.Find("List/Content");
        for (int i = 0; i < kRows; ++i) {
            scene::SceneObject& row = engine.Content().Instantiate("ES_Row", engine.GetScene(), &content);
            row.SetName("Row_" + std::to_string(i));
            row.Find("E_Name")->GetComponent<uikit::Text>()->SetText("Row " + std::to_string(i));
            row.Find("E_Button")->GetComponent<uikit::Button>()->OnClick().Add([this, i] { clicked.push_back(i); });
        }
        engine.Frame(kFrame);
    }

    [[nodiscard]] std::string RowButton(int row) const {
        return std::string(kContent) + "/Row_" + std::to_string(row) + "/E_Button";
    }
    [[nodiscard]] float ContentY() {
        return engine.GetScene().Find(kContent)->GetTransformAs<uikit::RectTransform>()->AnchoredPosition().y;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
};

TEST_F(ScrollList, TappingRow57AfterADragFiresRow57sButton) {
    // Ten above, ten below, 110 from one row to the next: 11,010 high in a 1,200 high view.
    EXPECT_EQ(engine.GetScene().Find(kContent)->GetTransformAs<uikit::RectTransform>()->Size().y, 11'010);

    // Below the view, the rows are clipped away: row 12, still on the screen, lets the tap through to the
    // window behind it; row 57 is far below the screen's edge.
    EXPECT_EQ(uikit::Tap(ui, RowButton(12)).graphic,
              engine.GetScene().Find("UIRoot/UI_ScrollList")->GetComponent<uikit::Image>());
    EXPECT_EQ(uikit::Tap(ui, RowButton(57)).graphic, nullptr);
    EXPECT_TRUE(clicked.empty());

    // A drag that starts on row 3's button and begins once the finger has moved the drag threshold, a
    // frame a move, held still for a second before the finger lifts: row 57's centre (6,330 below the
    // content's top) comes to the middle of the view (600 below its top).
    const uikit::Vec2 from = uikit::ScreenCentreOf(ui, RowButton(3));
    const uikit::Vec2 begun = from + uikit::Vec2{0, ui.DragThreshold()};
    const float travel = 6330.0f - 600.0f;
    ui.PointerDown(0, from);
    ui.PointerMove(0, begun);
    for (int step = 1; step <= 100; ++step) {
        ui.PointerMove(0, begun + uikit::Vec2{0, travel * static_cast<float>(step) / 100.0f});
        Frames(1);
    }
    Frames(60);
    ui.PointerUp(0, begun + uikit::Vec2{0, travel});
    Frames(60);
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(ContentY(), 5730.0f, 1.0f);

    const uikit::UiSystem::Hit hit = uikit::Tap(ui, RowButton(57) + "/E_Text");
    EXPECT_EQ(hit.clickTarget, engine.GetScene().Find(RowButton(57)));
    uikit::Tap(ui, RowButton(58));
    EXPECT_EQ(clicked, (std::vector<int>{57, 58}));
}

TEST_F(ScrollList, AFlungListComesToRestInsideItsEnds) {
    uikit::Drag(ui, RowButton(2), {0, 1500}, 15, [this] { Frames(1); });
    const float released = ContentY();
    Frames(30);
    EXPECT_GT(ContentY(), released + 500.0f);
    Frames(600);
    auto* list = engine.GetScene().Find("UIRoot/UI_ScrollList/List")->GetComponent<uikit::ScrollRect>();
    EXPECT_EQ(list->Velocity(), (uikit::Vec2{0, 0}));
    // Flung towards the end, it springs back to it.
    for (int fling = 0; fling < 5; ++fling) {
        uikit::DragAt(ui, {540, 700}, {0, 1500}, 10, [this] { Frames(1); });
        Frames(600);
    }
    EXPECT_NEAR(ContentY(), 11'010.0f - 1'200.0f, 0.5f);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_TRUE(clicked.empty());
}

} // namespace
