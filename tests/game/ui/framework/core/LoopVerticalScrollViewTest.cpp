/*
 * Drives a recycling vertical list with a simulated finger, one frame at a time, and checks which
 * rows own cells, where the content's edges stand and when the motion stops. The fixture
 * instantiates a test layout, installs a render callback that binds a row's item to the cell it is
 * given, and records what was rendered. Fill makes the items and then shows the list; Press,
 * MoveBy and Release share one pointer position, and Drag joins them with a cell check after each
 * move. Distances are read in the viewport's space, so tests can compare them with row sizes
 * directly.
 */
#include "game/ui/framework/core/LoopVerticalScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/core/ScrollViewHelper.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestLayouts.h"

namespace ui {
namespace {

using ::testing::ElementsAre;

// The test layout's rows: 100 high and 20 apart in a view 1200 high (tools/content-gen/test_layouts.py).
constexpr float kCell = 120.0f;
// At 120 a row, 1200 / 120 = 10 rows fill the view; the cell limits below are built on this
// quotient.
constexpr float kViewHeight = 1200.0f;

// The item behind one row. It outlives the cell it is bound to, so its text lookup has to follow
// whenever BindTrans hands it another cell.
class RowItem final : public UIScrollItem<RowItem> {
public:
    ENode<uikit::Text> E_Text{this, "E_Text"};
};
class RowHolder final : public framework::Entity {};

// The host is built from this list, so the item's view class is registered before Fill makes the
// first item.
framework::ClassList RowClasses() {
    framework::ClassList classes;
    AddView<RowItem>(classes);
    return classes;
}

struct ListContent : testsupport::ContentCopy {
    ListContent() : ContentCopy("list") { testsupport::AddTestLayout(*this, "UI_List", "UI_List"); }
};

// The test layout's list on the window canvas, filled as a window fills it: an item per row, bound to the
// cell its row is rendered into, which writes its row number.
class RecyclingList : public ::testing::Test {
protected:
    // The list comes from the layout with its authored settings untouched; what is added here is
    // the render callback, and a frame then lets the layout settle before a test starts.
    RecyclingList() {
        scene::SceneObject* root = host.engine.GetScene().Find("Global/UIRoot/NormalRoot");
        layout = &host.engine.Content().Instantiate("UI_List", host.engine.GetScene(), root);
        list = layout->Find("E_List")->GetComponent<LoopVerticalScrollView>();
        viewport = layout->Find("E_List/Viewport")->GetTransformAs<uikit::RectTransform>();
        content = layout->Find("E_List/Viewport/Content")->GetTransformAs<uikit::RectTransform>();
        list->SetRenderCellAction([this](int32_t index, scene::SceneObject& cell) {
            // Recorded ahead of the range check, so that an index outside the items would still
            // show up in the tests that inspect the rendered rows.
            rendered.push_back(index);
            // The layout's own count is 20 while no items exist before Fill, so a row rendered
            // without an item is skipped instead of read past the vector's end.
            if (index < 0 || index >= static_cast<int32_t>(items.size())) return;
            RowItem& item = items[static_cast<size_t>(index)]->BindTrans(&cell);
            if (uikit::Text* text = item.E_Text()) text->SetText(std::to_string(index));
            // A set of addresses: rendering row 0 twice into the same cell counts once, and a
            // second entry proves that the row moved to another cell.
            if (index == 0) cellsOfRowZero.insert(&cell);
        });
        host.Frames();
    }

    // Old cells go first and the items are made before the list is shown, because the render
    // callback looks up items[index] as rows appear. The frame at the end applies the new layout.
    void Fill(int32_t rows) {
        list->ClearCells();
        ScrollViewHelper::AddUIScrollItems(holder, items, rows);
        ScrollViewHelper::SetVisible(list, true, rows);
        host.Frames();
    }

    // Starts at the viewport's centre and stores the position, since MoveBy adds to it. Repeated
    // moves therefore accumulate from one press and may run far past the view.
    void Press() {
        const input::ScreenPoint centre = testsupport::ScreenPointIn(host.engine, viewport->Owner(), 0.5f, 0.5f);
        pointer = {centre.x, centre.y};
        host.engine.Ui().PointerDown(0, pointer);
    }
    // A positive dy moves the content up, towards later rows; a negative one moves it down,
    // towards row 0.
    void MoveBy(float dy) {
        pointer.y += dy;
        host.engine.Ui().PointerMove(0, pointer);
    }
    void Release() { host.engine.Ui().PointerUp(0, pointer); }
    /// A finger dragging the list `moves` times by `dy`, a frame after each move, then let go.
    void Drag(float dy, int moves) {
        Press();
        for (int i = 0; i < moves; ++i) {
            MoveBy(dy);
            host.Frames();
            // A failed ASSERT inside CheckCells returns from CheckCells alone, so the drag still
            // runs to its end and lets go.
            CheckCells();
        }
        Release();
    }

    [[nodiscard]] float ContentY() const { return content->AnchoredPosition().y; }
    [[nodiscard]] size_t Cells() const { return content->Owner().ChildCount(); }
    /// Where the cell of `row` stands, in the view's space.
    [[nodiscard]] float RowY(int32_t row) const {
        // The content's children are the rows from CellStartIndex on, in order: with a start of
        // 12, row 15 is child 3. The row must have a cell, as a smaller one would wrap round in
        // the cast to size_t.
        const scene::SceneObject& cell = content->Owner().Child(static_cast<size_t>(row - list->CellStartIndex()));
        return viewport->InverseTransformPoint(cell.GetTransform().Position()).y;
    }
    /// The content's top and bottom edges less the view's: 0 and 0 when it fits the view exactly.
    [[nodiscard]] float TopOverhang() const {
        // Goes through world space to compare both edges in the viewport's space. Positive means
        // content continues above the view, negative means a gap: content pulled 30 below the
        // view's top gives -30.
        return viewport->InverseTransformPoint(content->TransformPoint({0.0f, content->GetRect().YMax(), 0.0f})).y -
               viewport->GetRect().YMax();
    }
    [[nodiscard]] float BottomOverhang() const {
        // The operands are swapped against TopOverhang so that the sign means the same at both
        // ends: content reaching 40 below the view gives 40, and a gap of 10 gives -10.
        return viewport->GetRect().y -
               viewport->InverseTransformPoint(content->TransformPoint({0.0f, content->GetRect().y, 0.0f})).y;
    }

    /// Exactly the rows between the indices have cells, each showing its own row.
    void CheckCells() {
        // The peak is taken here, once per frame of a Drag, so the long scroll test can bound the
        // cells over the whole run and not just at its end.
        maxCells = std::max(maxCells, Cells());
        // The end index is one past the last row shown, so start 3 and end 13 stand for ten cells,
        // rows 3 to 12.
        ASSERT_EQ(Cells(), static_cast<size_t>(list->CellEndIndex() - list->CellStartIndex()));
        for (size_t i = 0; i < Cells(); ++i) {
            const auto* text = UIFindHelper::FindDeepChild<uikit::Text>(content->Owner().Child(i), "E_Text");
            ASSERT_EQ(text->GetText(), std::to_string(list->CellStartIndex() + static_cast<int32_t>(i)));
        }
    }

    ListContent listContent;
    // Built from listContent's path, so it must be declared after it; the holder and the items
    // below depend on the host in the same way, and destruction runs in reverse.
    testsupport::PresentationHost host{listContent.Path(), RowClasses()};
    RowHolder& holder = host.Scene().AddChild<RowHolder>();
    // Weak references: one reads as false after its item is disposed, which the disposal test
    // relies on.
    std::vector<framework::EntityRef<RowItem>> items;
    scene::SceneObject* layout = nullptr;
    LoopVerticalScrollView* list = nullptr;
    uikit::RectTransform* viewport = nullptr;
    uikit::RectTransform* content = nullptr;
    std::vector<int32_t> rendered;
    std::set<const scene::SceneObject*> cellsOfRowZero;
    uikit::Vec2 pointer;
    size_t maxCells = 0;
};

TEST_F(RecyclingList, TheLayoutsDefaultsAreTheLists) {
    // Read before any Fill, so these are the values that came from the layout and not from a test.
    EXPECT_EQ(list->Count(), 20);
    EXPECT_FLOAT_EQ(list->deceleration, 6.5f);
    EXPECT_FLOAT_EQ(list->elasticity, 5.0f);
    EXPECT_EQ(list->movementType, LoopVerticalScrollView::MovementType::Elastic);
    EXPECT_FLOAT_EQ(list->maxDragValue, 50.0f);
    EXPECT_TRUE(host.Log().errors.empty());
}

TEST_F(RecyclingList, RowsThatAllFitShowEveryCellAndCannotBeDragged) {
    // Ten rows need at most 10 x 120 = 1200, the height of the view, which leaves nothing to
    // scroll.
    Fill(10);
    EXPECT_FALSE(list->CanDrag());
    EXPECT_EQ(Cells(), 10u);
    // An exact match of the whole record: one render per row, and none left over from the
    // fixture's first frame.
    EXPECT_THAT(rendered, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    // The finger travels 200 units, yet the content has to stay at exactly 0.
    Drag(40.0f, 5);
    host.Frames(10);
    EXPECT_EQ(ContentY(), 0.0f);
    CheckCells();
}

TEST_F(RecyclingList, ALongerListFillsItsViewAndADragOf80MovesIt50TheNextFrame) {
    Fill(100);
    EXPECT_TRUE(list->CanDrag());
    // Of 100 rows, 1200 / 120 = 10 get a cell.
    EXPECT_EQ(Cells(), static_cast<size_t>(kViewHeight / kCell));
    CheckCells();

    // Away from the ends.
    Drag(40.0f, 30);
    // Lets the motion left from the drag die out, because it would add to the single step of 50
    // measured below.
    host.Frames(200);
    ASSERT_GT(list->CellStartIndex(), 0);
    ASSERT_LT(list->CellEndIndex(), 100);

    Press();
    MoveBy(80.0f);
    // Read before a frame runs, so the clamp of 80 to 50 happens as the pointer moves.
    EXPECT_FLOAT_EQ(list->DragDelta(), 50.0f) << "clamped to maxDragValue";
    // Three rows below the first, this row keeps its cell during a move of 50, which is less than
    // one 120 row. RowY looks the cell up again afterwards, so a changed start index does no harm.
    const int32_t row = list->CellStartIndex() + 3;
    const float before = RowY(row);
    host.Frames();
    EXPECT_NEAR(RowY(row) - before, 50.0f, 1e-3f);
    Release();
    CheckCells();
}

TEST_F(RecyclingList, LetGoAtEitherEndItIsPulledBackOnUnscaledTime) {
    Fill(30);
    Press();
    // Two moves ask for 30 past the top; the limit of -20 leaves room for resistance on the way.
    MoveBy(-15.0f);
    host.Frames();
    MoveBy(-15.0f);
    host.Frames();
    EXPECT_LT(TopOverhang(), -20.0f) << "pulled down past its top";
    Release();
    // Stopped after the release, so the return over the next 120 frames cannot be driven by scaled
    // time.
    host.engine.SetTimeScale(0.0f);
    host.Frames(120);
    EXPECT_NEAR(TopOverhang(), 0.0f, 0.01f) << "back at its top, though the game's time stands still";
    EXPECT_EQ(list->DragDelta(), 0.0f);
    host.engine.SetTimeScale(1.0f);

    // 45 x 80 = 3600 units, more than the 30 x 120 - 1200 = 2400 that lie beyond the view, so the
    // bottom is surely reached.
    Drag(45.0f, 80);
    ASSERT_EQ(list->CellEndIndex(), 30);
    host.Frames(120);
    EXPECT_NEAR(BottomOverhang(), 0.0f, 0.01f) << "the last row at the view's bottom";
    // Drag lets go after its last frame and the overhang is read with no frame in between, before
    // the pull back can hide it.
    Drag(20.0f, 2);
    EXPECT_LT(BottomOverhang(), -10.0f) << "pushed up past its bottom";
    host.Frames(120);
    EXPECT_NEAR(BottomOverhang(), 0.0f, 0.01f);
    CheckCells();
}

TEST_F(RecyclingList, AFingerPullingItThirtyPastAnEndMovesItNoFurther) {
    Fill(30);
    Press();
    // Asks for 200 units in steps of 10. Overhang grows to -10, -20, -30 and must then stop; the
    // step that reaches or crosses the limit is still allowed, hence the range from -30 to -40.
    for (int i = 0; i < 20; ++i) {
        MoveBy(-10.0f);
        host.Frames();
    }
    EXPECT_LE(TopOverhang(), -30.0f);
    EXPECT_GE(TopOverhang(), -40.0f) << "one step past the tolerance at most";
    const float held = TopOverhang();
    // No new press: movement refused outwards must not be saved up, so the first 10 back shows in
    // full.
    MoveBy(10.0f);
    host.Frames();
    EXPECT_NEAR(TopOverhang(), held + 10.0f, 1e-3f) << "the same finger still moves it back";
    Release();

    Drag(45.0f, 80);
    host.Frames(120);
    Press();
    for (int i = 0; i < 20; ++i) {
        MoveBy(10.0f);
        host.Frames();
    }
    EXPECT_LE(BottomOverhang(), -30.0f);
    EXPECT_GE(BottomOverhang(), -40.0f);
    Release();
}

TEST_F(RecyclingList, ALongScrollKeepsAScreenfulOfCellsAndRendersNoRowOutOfRange) {
    Fill(1000);
    // 50 x 2500 = 125000 units exceed the 1000 x 120 - 1200 = 118800 of scrollable length, so both
    // ends are reached.
    Drag(50.0f, 2500);
    EXPECT_EQ(list->CellEndIndex(), 1000);
    Drag(-50.0f, 2500);
    EXPECT_EQ(list->CellStartIndex(), 0);
    host.Frames(60);
    CheckCells();
    // Ten cells fill the view and two more may exist while rows enter and leave, 12 in all.
    EXPECT_LE(maxCells, static_cast<size_t>(kViewHeight / kCell) + 2);
    const scene::SceneObject& node = *layout->Find("E_List");
    // Adds the list node's direct children to the content's, so spare cells parked under the list
    // would count too. The bound is 2 + 10 + 3 = 15.
    EXPECT_LE(node.ChildCount() + Cells(), 2 + static_cast<size_t>(kViewHeight / kCell) + 3)
        << "the view, the template and no more cells than ever shown at once";
    EXPECT_TRUE(std::all_of(rendered.begin(), rendered.end(), [](int32_t row) { return row >= 0 && row < 1000; }));
}

// A drag of 50 units a frame, away from the ends: the edge of the view the rows come in at never shows a gap.
TEST_F(RecyclingList, ScrollingEitherWayTheViewShowsNoGapAtTheEdgeTheRowsComeInAt) {
    struct Case {
        const char* towards;
        float dy;
        bool atTop; // the rows come in at the view's top
    };
    const Case cases[] = {{"later rows", 50.0f, false}, {"earlier rows", -50.0f, true}};
    Fill(1000);
    // Moves 5000 units, about 41 rows, from the top, so that neither direction meets an end, where
    // a gap is legitimate.
    Drag(50.0f, 100);
    host.Frames(120);
    for (const Case& c : cases) {
        Press();
        int gaps = 0;
        float widest = 0.0f;
        for (int frame = 0; frame < 400; ++frame) {
            MoveBy(c.dy);
            host.Frames();
            // Later rows enter at the bottom and earlier ones at the top; the opposite edge is not
            // measured.
            const float overhang = c.atTop ? TopOverhang() : BottomOverhang();
            if (overhang < -1e-3f) ++gaps;
            // Keeps the most negative overhang for the failure message, which prints it as a
            // positive width.
            widest = std::min(widest, overhang);
        }
        Release();
        EXPECT_EQ(gaps, 0) << c.towards << ": a gap of up to " << -widest;
        ASSERT_GT(list->CellStartIndex(), 0) << c.towards << ": the drag stayed away from the ends";
        ASSERT_LT(list->CellEndIndex(), 1000) << c.towards;
        host.Frames(120);
    }
}

TEST_F(RecyclingList, AFlungListComesToRestWithinTwoSeconds) {
    Fill(1000);
    Press();
    for (int i = 0; i < 20; ++i) {
        MoveBy(50.0f);
        host.Frames();
    }
    Release();
    host.Frames(120);
    // Exactly 0, not nearly: the remaining speed has to be cut off at some point, or the content
    // would creep on and the comparison ten frames later would fail.
    EXPECT_EQ(list->DragDelta(), 0.0f);
    const float rest = ContentY();
    host.Frames(10);
    EXPECT_EQ(ContentY(), rest);
    CheckCells();
}

TEST_F(RecyclingList, AnItemRenderedIntoAnotherCellWritesItsNewCell) {
    Fill(60);
    // 3000 units take row 0 out by 25 rows, freeing its cell for reuse. The 3500 back overshoot
    // the top, and the 60 frames bring the list to rest there.
    Drag(50.0f, 60);
    Drag(-50.0f, 70);
    host.Frames(60);
    ASSERT_EQ(list->CellStartIndex(), 0);
    EXPECT_GT(cellsOfRowZero.size(), 1u) << "row 0 came back in another cell";
    // Row 0 and its neighbours must show their numbers in the cells they have now, which fails if
    // an item still writes to the text node of its earlier cell.
    CheckCells();
}

TEST_F(RecyclingList, ItemsAreMadeForACountOfOneOrMoreAndDisposedWithTheList) {
    Fill(5);
    // A copy of the references, kept to tell whether later calls retain the same items or replace
    // them.
    const std::vector<framework::EntityRef<RowItem>> made = items;
    ScrollViewHelper::AddUIScrollItems(holder, items, 0);
    EXPECT_EQ(items, made) << "a count below 1 keeps them";
    ScrollViewHelper::AddUIScrollItems(holder, items, 2);
    // Asking for 2 replaces the old five instead of trimming them, so even the first item is gone.
    EXPECT_FALSE(made[0]);
    EXPECT_EQ(items.size(), 2u);
    ScrollViewHelper::RemoveUIScrollItems(items);
    EXPECT_TRUE(items.empty());
    // Emptying the vector would not be enough: the items are children of the holder and have to be
    // disposed there.
    EXPECT_EQ(holder.Children().Size(), 0u);
}

TEST_F(RecyclingList, AListWithoutACellTemplateSaysSoAndShowsNothing) {
    scene::SceneObject& node =
        host.engine.GetScene().CreateObject("E_Bare", std::make_unique<uikit::RectTransform>(), layout);
    const nlohmann::json values = {{"view", ""}, {"itemCount", 5}};
    auto& bare = node.AddComponent<LoopVerticalScrollView>(assets::AuthoredValues(values), host.engine.Time());
    // The message appears as the component is added, before any refill; the refill and the frame
    // that follow must then cope with a list of five rows and no template.
    EXPECT_THAT(host.Log().errors, ElementsAre("没有设置单元的预制体"));
    bare.RefillCells();
    host.Frames();
    EXPECT_EQ(bare.CellEndIndex(), 0);
}

} // namespace
} // namespace ui
