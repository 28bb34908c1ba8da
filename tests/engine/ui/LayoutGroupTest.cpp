/*
 * Checks where layout groups put their children, what size they report or take, and when they lay
 * out again. Tests build children under a group, trigger a layout through ui.Refresh or
 * ForceRebuildLayoutImmediate, and only then read positions, mostly through TopLeft. TopLeft
 * measures from the parent's pivot, so the groups it is used with have theirs at the top-left
 * corner. The tables use a new holder for each case, while the other tests work on the fixture's
 * own group.
 */
#include "engine/ui/LayoutGroup.h"
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui_test::ExpectNear;
using uikit::Padding;
using uikit::TextAnchor;
using uikit::Vec2;

class LayoutGroups : public ui_test::UiFixture {
protected:
    // Must stay declared before the group, since members are initialised in order and the group
    // takes the canvas as its parent.
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    // A 400x600 group whose pivot is its top-left corner, so that child positions read from that corner.
    scene::SceneObject& group = Node("EG_Group", &canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 600}, {}, {0, 1}});

    // Adds to what the group already holds. Names start again at Child0 on each call, so tests
    // keep the returned pointers instead of looking children up by name.
    std::vector<scene::SceneObject*> Children(const std::vector<Vec2>& sizes) {
        std::vector<scene::SceneObject*> children;
        for (size_t i = 0; i < sizes.size(); ++i)
            children.push_back(&Node("Child" + std::to_string(i), &group, ui_test::At({}, sizes[i])));
        return children;
    }

    // The top-left corner of a child's rectangle, from the group's top-left corner (y down).
    static Vec2 TopLeft(scene::SceneObject& child) {
        // The rectangle is relative to the child's own pivot, so adding the local position gives
        // its edges as seen from the group's pivot. A 100x50 child with a centred pivot at (50,
        // -25) has x = -50 and YMax = 25, which gives (0, 0).
        const uikit::RectTransform& rect = RectOf(child);
        const uikit::Rect r = rect.GetRect();
        const scene::Vec3 local = rect.LocalPosition();
        return {local.x + r.x, -(local.y + r.YMax())};
    }
};

TEST_F(LayoutGroups, LinearGroupsPlaceActiveChildrenWithSpacingAndPadding) {
    struct Case {
        const char* name;
        bool vertical;
        // In the order left, right, top, bottom: with {10, 20, 30, 40} the first child starts at
        // (10, 30).
        Padding padding;
        float spacing;
        // Moves the block of children as a whole along the axis and each child by itself across
        // it. Centred vertically, the block is 140 high and starts at (600 - 140) / 2 = 230, while
        // a child 100 wide starts at (400 - 100) / 2 = 150.
        TextAnchor alignment;
        std::vector<Vec2> expected; // top-left corners of Child0, Child2, Child3 (Child1 is inactive)
        // Along the axis the sizes, gaps and padding add up; across it the largest child counts.
        // The padded vertical case gives 120 + 10 + 20 = 150 wide and 140 + 2 * 5 + 30 + 40 = 220
        // high.
        Vec2 preferred;
    };
    // Children: 100x50, 80x40 (inactive), 120x60, 60x30.
    const Case cases[] = {
        {"vertical", true, {}, 0, TextAnchor::UpperLeft, {{0, 0}, {0, 50}, {0, 110}}, {120, 140}},
        {"vertical, spaced and padded",
         true,
         {10, 20, 30, 40},
         5,
         TextAnchor::UpperLeft,
         {{10, 30}, {10, 85}, {10, 150}},
         {150, 220}},
        {"vertical, centred", true, {}, 0, TextAnchor::MiddleCenter, {{150, 230}, {140, 280}, {170, 340}}, {120, 140}},
        {"vertical, lower right",
         true,
         {},
         10,
         TextAnchor::LowerRight,
         {{300, 440}, {280, 500}, {340, 570}},
         {120, 160}},
        {"horizontal", false, {}, 0, TextAnchor::UpperLeft, {{0, 0}, {100, 0}, {220, 0}}, {280, 60}},
        {"horizontal, spaced, middle",
         false,
         {5, 0, 0, 0},
         10,
         TextAnchor::MiddleLeft,
         {{5, 275}, {115, 270}, {245, 285}},
         {305, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has the same size and pivot as the fixture's group, which TopLeft and the expected
        // numbers depend on.
        scene::SceneObject& holder = Node("EG_Group", &canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 600}, {}, {0, 1}});
        std::vector<scene::SceneObject*> children;
        const Vec2 sizes[] = {{100, 50}, {80, 40}, {120, 60}, {60, 30}};
        for (size_t i = 0; i < 4; ++i)
            children.push_back(&Node("Child", &holder, ui_test::At({}, sizes[i])));
        // An inactive child must take neither room nor a gap: the second position in the padded
        // case is 30 + 50 + 5 = 85, where it would otherwise be 130.
        children[1]->SetActive(false);
        // The settings are shared by both directions, so one pointer to the common base serves
        // either.
        uikit::LinearLayoutGroup* layout = nullptr;
        if (c.vertical) {
            layout = &holder.AddComponent<uikit::VerticalLayoutGroup>();
        } else {
            layout = &holder.AddComponent<uikit::HorizontalLayoutGroup>();
        }
        layout->SetPadding(c.padding);
        layout->SetSpacing(c.spacing);
        layout->SetChildAlignment(c.alignment);
        // Lays out at once without a refresh of the ui, so the settings and children have to be
        // complete by now.
        uikit::ForceRebuildLayoutImmediate(holder);
        ExpectNear(TopLeft(*children[0]), c.expected[0]);
        ExpectNear(TopLeft(*children[2]), c.expected[1]);
        ExpectNear(TopLeft(*children[3]), c.expected[2]);
        ExpectNear(layout->PreferredSize(), c.preferred);
        // Children keep their size.
        EXPECT_EQ(RectOf(*children[2]).Size(), (Vec2{120, 60}));
        scene.DestroyImmediate(holder);
    }
}

TEST_F(LayoutGroups, AFittingGroupTakesTheHeightItsChildrenNeed) {
    auto& layout = group.AddComponent<uikit::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({0, 0, 20, 20});
    // Fits the height only; the width stays at the 400 it was given.
    layout.SetFit(false, true);
    std::vector<scene::SceneObject*> rows = Children({{400, 100}, {400, 100}, {400, 100}});
    ui.Refresh();
    // Three rows of 100, two gaps of 10 and 20 of padding at either end make 360.
    EXPECT_EQ(RectOf(group).Size(), (Vec2{400, 360}));
    rows[1]->SetActive(false);
    ui.Refresh();
    // Hiding a row takes away its gap too: 360 - 100 - 10 = 250.
    EXPECT_EQ(RectOf(group).Size(), (Vec2{400, 250}));
    ExpectNear(TopLeft(*rows[2]), {0, 130});
    Children({{400, 100}});
    ui.Refresh();
    EXPECT_EQ(RectOf(group).Size().y, 360);

    // A nested group that fits itself counts with the size it takes.
    scene::SceneObject& nested = Node("Nested", &group, ui_test::At({}, {400, 10}));
    auto& inner = nested.AddComponent<uikit::HorizontalLayoutGroup>();
    inner.SetFit(false, true);
    Node("Tall", &nested, ui_test::At({}, {50, 200}));
    ui.Refresh();
    EXPECT_EQ(RectOf(nested).Size().y, 200);
    // Four active children now: 3 * 100 + 200, three gaps of 10 and 40 of padding. The nested
    // group has to be fitted before the outer one adds it up, or its initial height of 10 would
    // count.
    EXPECT_EQ(RectOf(group).Size().y, 570);
}

TEST_F(LayoutGroups, AGroupThatControlsItsChildrensWidthsGivesALabelAndAnIconTheirPreferredSize) {
    // A currency row: icon, amount, unit, side by side; the amount's text sizes its own cell.
    auto& layout = group.AddComponent<uikit::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    // Controls widths but not heights, which is why the cells keep their 60 units.
    layout.SetChildControl(true, false);
    // The 999s are widths the group must replace; the last cell gets neither image nor text, so
    // its 70 has to survive.
    std::vector<scene::SceneObject*> cells = Children({{999, 60}, {999, 60}, {70, 60}});
    ui.SetSpriteSource([](std::string_view key) {
        assets::Sprite sprite = assets::PlaceholderSprite(std::string(key));
        sprite.width = 48;
        sprite.height = 48;
        return std::make_shared<const assets::Sprite>(std::move(sprite));
    });
    cells[0]->AddComponent<uikit::Image>().SetSpriteKey("T_钱");
    auto& amount = cells[1]->AddComponent<uikit::Text>();
    amount.SetFontSize(20); // 10 units a character with the fixed metrics
    amount.SetText("1,250K");
    ui.Refresh();
    EXPECT_EQ(RectOf(*cells[0]).Size(), (Vec2{48, 60})) << "the icon's sprite width, the height kept";
    EXPECT_EQ(RectOf(*cells[1]).Size(), (Vec2{60, 60})) << "the label's width on one line";
    EXPECT_EQ(RectOf(*cells[2]).Size(), (Vec2{70, 60})) << "a cell with neither keeps its size";
    // The icon's 48 plus a gap of 10; the next cell then follows at 58 + 60 + 10 = 128.
    ExpectNear(TopLeft(*cells[1]), {58, 0});
    ExpectNear(TopLeft(*cells[2]), {128, 0});

    // A longer amount widens its cell and moves the next one on.
    amount.SetText("12,500K");
    ui.Refresh();
    // Seven characters of 10 units each. The change of text alone has to bring about the new
    // layout.
    EXPECT_EQ(RectOf(*cells[1]).Size().x, 70);
    ExpectNear(TopLeft(*cells[2]), {138, 0});
}

TEST_F(LayoutGroups, GridsFillCellsFromTheirStartCorner) {
    struct Case {
        const char* name;
        uikit::GridConstraint constraint;
        int count;
        uikit::GridCorner corner;
        uikit::GridAxis axis;
        // The start corner changes the order within the block of cells, not the block's place:
        // from the upper right, two columns begin at x = 110, not at the group's right edge.
        std::vector<Vec2> expected; // top-left corners of the first three children
        // Five children in two columns need three rows: 2 * 100 + 10 = 210 wide and 3 * 50 + 2 *
        // 10 = 170 high.
        Vec2 preferred;
    };
    // Cells of 100x50 with 10 between, five children, in the 400x600 group.
    const Case cases[] = {
        {"flexible: three to a row",
         uikit::GridConstraint::Flexible,
         0,
         uikit::GridCorner::UpperLeft,
         uikit::GridAxis::Horizontal,
         {{0, 0}, {110, 0}, {220, 0}},
         {320, 110}},
        {"two columns",
         uikit::GridConstraint::FixedColumnCount,
         2,
         uikit::GridCorner::UpperLeft,
         uikit::GridAxis::Horizontal,
         {{0, 0}, {110, 0}, {0, 60}},
         {210, 170}},
        {"two columns from the upper right",
         uikit::GridConstraint::FixedColumnCount,
         2,
         uikit::GridCorner::UpperRight,
         uikit::GridAxis::Horizontal,
         {{110, 0}, {0, 0}, {110, 60}},
         {210, 170}},
        {"two rows, filled down first",
         uikit::GridConstraint::FixedRowCount,
         2,
         uikit::GridCorner::UpperLeft,
         uikit::GridAxis::Vertical,
         {{0, 0}, {0, 60}, {110, 0}},
         {320, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene::SceneObject& holder =
            Node("EG_StarGroup", &canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 600}, {}, {0, 1}});
        auto& grid = holder.AddComponent<uikit::GridLayoutGroup>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 10});
        grid.SetStart(c.corner, c.axis);
        // A count of 0 leaves the grid's default constraint in place. It then fits as many cells
        // as the width allows: three take 320 of the 400 units, four would need 430.
        if (c.count > 0) grid.SetConstraint(c.constraint, c.count);
        std::vector<scene::SceneObject*> cells;
        // Made a different size from the cells, so the size check below shows that the grid
        // resizes its children.
        for (int i = 0; i < 5; ++i)
            cells.push_back(&Node("Star", &holder, ui_test::At({}, {30, 30})));
        ui.Refresh();
        for (size_t i = 0; i < 3; ++i)
            ExpectNear(TopLeft(*cells[i]), c.expected[i]);
        EXPECT_EQ(RectOf(*cells[0]).Size(), (Vec2{100, 50}));
        // The preferred size is compared only when the row or column count is fixed.
        if (c.constraint != uikit::GridConstraint::Flexible) ExpectNear(grid.PreferredSize(), c.preferred);
        scene.DestroyImmediate(holder);
    }
}

// Moving a child is not a change that a group reacts to, while adding or resizing one is. This
// lets animations move laid-out rows without being overruled at each refresh.
TEST_F(LayoutGroups, AGroupLaysOutAgainOnlyWhenWhatItLaysOutChanges) {
    group.AddComponent<uikit::VerticalLayoutGroup>();
    std::vector<scene::SceneObject*> rows = Children({{100, 100}, {100, 100}});
    ui.Refresh();
    // A tween moving a row is left alone while nothing else changes...
    RectOf(*rows[1]).SetAnchoredPosition({40, -150});
    ui.Refresh();
    // Compares the anchored position because that is the value set above, so it has to come back
    // untouched.
    ExpectNear(RectOf(*rows[1]).AnchoredPosition(), {40, -150});
    // ...and the row goes back to its place when the group changes.
    Children({{100, 100}});
    ui.Refresh();
    ExpectNear(TopLeft(*rows[1]), {0, 100});
    RectOf(*rows[1]).SetAnchoredPosition({40, -150});
    // Resizing the first row must also put the second one back, whose own size did not change: it
    // lands at 120, directly below.
    RectOf(*rows[0]).SetSizeDelta({100, 120});
    ui.Refresh();
    ExpectNear(TopLeft(*rows[1]), {0, 120});
    // A disabled group leaves its children where they are.
    group.GetComponent<uikit::VerticalLayoutGroup>()->SetEnabled(false);
    // An active group would now move the second row up to 50; with the group disabled it has to
    // stay at 120.
    RectOf(*rows[0]).SetSizeDelta({100, 50});
    ui.Refresh();
    ExpectNear(TopLeft(*rows[1]), {0, 120});
}

} // namespace
