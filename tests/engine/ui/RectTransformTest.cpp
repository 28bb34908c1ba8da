/*
 * Checks how a rectangle's size and position follow from its anchors, size delta, anchored
 * position and pivot, and how they react when the parent changes. Each test places nodes through
 * the fixture, changes one thing such as the parent's size, the pivot or the parent itself, and
 * reads the results straight back without a refresh. The numbers rest on one rule: the local
 * position is the anchor point within the parent, measured from the parent's pivot, plus the
 * anchored position.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace {

using ui_test::ExpectNear;
using ui_test::Placement;
using uikit::RectTransform;
using uikit::Vec2;

class RectTransforms : public ui_test::UiFixture {};

// A child of a 400x300 parent (pivot at its centre), then the parent grows to 800x600.
TEST_F(RectTransforms, ChildrenFollowTheirAnchorsWhenTheParentIsResized) {
    struct Case {
        const char* name;
        // In order: lower anchor, upper anchor, size delta, anchored position and, where given,
        // pivot; without one the pivot is the centre.
        Placement placement;
        Vec2 size, local;               // under 400x300
        Vec2 resizedSize, resizedLocal; // under 800x600
    };
    // The size is the span between the anchors plus the size delta. For the one pinned to the
    // bottom under 400x300, that is 400 + 0 wide and 0 + 80 high, with its pivot at -150 + 40 =
    // -110. Under 800x600 the bottom edge is at -300, which gives -260.
    const Case cases[] = {
        {"centred point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}}, {100, 50}, {10, 20}, {100, 50}, {10, 20}},
        {"top-left point", {{0, 1}, {0, 1}, {100, 50}, {60, -40}}, {100, 50}, {-140, 110}, {100, 50}, {-340, 260}},
        {"top-left pivot", {{0, 1}, {0, 1}, {100, 50}, {0, 0}, {0, 1}}, {100, 50}, {-200, 150}, {100, 50}, {-400, 300}},
        {"full stretch", {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, {400, 300}, {0, 0}, {800, 600}, {0, 0}},
        {"stretch with inset", {{0, 0}, {1, 1}, {-20, -40}, {0, 0}}, {380, 260}, {0, 0}, {780, 560}, {0, 0}},
        {"stretched across, pinned to the bottom",
         {{0, 0}, {1, 0}, {0, 80}, {0, 40}, {0.5f, 0}},
         {400, 80},
         {0, -110},
         {800, 80},
         {0, -260}},
        {"bottom-right pivot at the top-right",
         {{1, 1}, {1, 1}, {50, 50}, {0, 0}, {1, 0}},
         {50, 50},
         {200, 150},
         {50, 50},
         {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh parent for each case, destroyed at the end of the pass together with its child,
        // so the resize to 800x600 does not leak into the next case.
        scene::SceneObject& parent = Node("parent", nullptr, ui_test::At({}, {400, 300}));
        scene::SceneObject& child = Node("child", &parent, c.placement);
        RectTransform& rect = RectOf(child);
        ExpectNear(rect.Size(), c.size);
        ExpectNear({rect.LocalPosition().x, rect.LocalPosition().y}, c.local);
        const Vec2 anchored = rect.AnchoredPosition();

        RectOf(parent).SetSizeDelta({800, 600});
        ExpectNear(rect.Size(), c.resizedSize);
        ExpectNear({rect.LocalPosition().x, rect.LocalPosition().y}, c.resizedLocal);
        // The resize may move the local position, but the anchored position is the stored value
        // and must stay as it was.
        ExpectNear(rect.AnchoredPosition(), anchored);
        scene.DestroyImmediate(parent);
    }
}

TEST_F(RectTransforms, AResizeReachesGrandchildrenAndAPivotChangeMovesTheRectangle) {
    scene::SceneObject& root = Node("root", nullptr, ui_test::At({}, {400, 400}));
    scene::SceneObject& middle = Node("middle", &root, ui_test::Stretch());
    scene::SceneObject& leaf = Node("leaf", &middle, {{1, 1}, {1, 1}, {10, 10}, {0, 0}});
    RectOf(root).SetSizeDelta({600, 200});
    // The middle node stretches to the root's new 600x200, so its top-right corner, where the leaf
    // is anchored, is at (300, 100) from the centre.
    ExpectNear({RectOf(leaf).LocalPosition().x, RectOf(leaf).LocalPosition().y}, {300, 100});

    // The anchored position stays, so the rectangle turns around its new pivot.
    RectOf(middle).SetPivot({0, 0});
    ExpectNear({RectOf(middle).LocalPosition().x, RectOf(middle).LocalPosition().y}, {-300, -100});
    EXPECT_EQ(RectOf(middle).GetRect(), (uikit::Rect{0, 0, 600, 200}));
    // Counted from the middle node's new pivot in its bottom-left corner. The leaf has not moved
    // within the root: -300 + 600 = 300 and -100 + 200 = 100, as before.
    ExpectNear({RectOf(leaf).LocalPosition().x, RectOf(leaf).LocalPosition().y}, {600, 200});
}

TEST_F(RectTransforms, WorldCornersFollowRotationAndScale) {
    scene::SceneObject& root = Node("root", nullptr, ui_test::At({100, 50}, {200, 100}));
    RectOf(root).SetLocalScale({2, 2, 1});
    RectOf(root).SetLocalRotation(scene::Quat::FromEulerDegrees({0, 0, 90}));
    // Filled in the order bottom-left, top-left, top-right, bottom-right of the unturned
    // rectangle, so after the quarter turn the first corner is at the lower right.
    scene::Vec3 corners[4];
    RectOf(root).GetWorldCorners(corners);
    // Bottom-left (-100, -50) turned a quarter and doubled: (100, -200) from the centre (100, 50).
    const scene::Vec3 expected[4] = {{200, -150, 0}, {0, -150, 0}, {0, 250, 0}, {200, 250, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
}

TEST_F(RectTransforms, WritingTheLocalOrWorldPositionMovesTheAnchoredPosition) {
    scene::SceneObject& parent = Node("parent", nullptr, ui_test::At({1000, 0}, {400, 300}));
    scene::SceneObject& child = Node("child", &parent, {{0, 0}, {0, 0}, {10, 10}, {5, 5}});
    // The child's anchor is the parent's bottom-left corner, (-200, -150) from its centre, so -150
    // + 200 and -100 + 150 give an anchored position of (50, 50).
    RectOf(child).SetLocalPosition({-150, -100, 0});
    ExpectNear(RectOf(child).AnchoredPosition(), {50, 50});
    // This world point is the parent's own centre, which lies (200, 150) from that corner.
    RectOf(child).SetPosition({1000, 0, 0});
    ExpectNear(RectOf(child).AnchoredPosition(), {200, 150});
}

TEST_F(RectTransforms, ANewParentPlacesTheNodeInItsRectangle) {
    scene::SceneObject& small = Node("small", nullptr, ui_test::At({}, {100, 100}));
    scene::SceneObject& large = Node("large", nullptr, ui_test::At({500, 0}, {1000, 800}));
    scene::SceneObject& window = Node("window", &small, ui_test::Stretch());
    scene::SceneObject& corner = Node("corner", &small, {{1, 1}, {1, 1}, {20, 20}, {-10, -10}});

    // With false, the anchors and offsets are kept and applied to the new parent, so the stretched
    // window takes on its full 1000x800.
    window.SetParent(&large, false);
    EXPECT_EQ(RectOf(window).Size(), (Vec2{1000, 800}));
    ExpectNear({RectOf(window).Position().x, RectOf(window).Position().y}, {500, 0});

    // Keeping the world position moves the anchored position instead.
    corner.SetParent(&large, true);
    // The small parent's corner (50, 50) less the offset of 10. The large one's top-right corner
    // is at (1000, 400) in the world, so staying at (40, 40) takes an anchored position of 40 -
    // 1000 = -960 and 40 - 400 = -360.
    ExpectNear({RectOf(corner).Position().x, RectOf(corner).Position().y}, {40, 40});
    ExpectNear(RectOf(corner).AnchoredPosition(), {-960, -360});
}

TEST_F(RectTransforms, InsetFromAnEdgePinsTheNodeToThatEdge) {
    scene::SceneObject& parent = Node("parent", nullptr, ui_test::At({}, {400, 300}));
    scene::SceneObject& child = Node("child", &parent, ui_test::At({}, {50, 50}));
    // Each call sets one axis and leaves the other alone: Top moves both y anchors to 1, Left both
    // x anchors to 0.
    RectOf(child).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 60);
    RectOf(child).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 80);
    EXPECT_EQ(RectOf(child).AnchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(RectOf(child).Size(), (Vec2{80, 60}));
    ExpectNear({RectOf(child).LocalPosition().x, RectOf(child).LocalPosition().y}, {-200 + 10 + 40, 150 - 20 - 30});

    RectOf(parent).SetSizeDelta({600, 500});
    // The distances to the left and top edges hold: 10 + half of 80 is 50 from the left, 20 + half
    // of 60 is 50 from the top.
    ExpectNear({RectOf(child).LocalPosition().x, RectOf(child).LocalPosition().y}, {-300 + 50, 250 - 50});
    // Axis 0 is the width.
    RectOf(child).SetSizeWithCurrentAnchors(0, 120);
    EXPECT_EQ(RectOf(child).Size().x, 120);
}

TEST_F(RectTransforms, AClonePlacesItselfUnderItsNewParent) {
    scene::SceneObject& holder = Node("holder", nullptr, ui_test::At({}, {300, 300}));
    scene::SceneObject& row = Node("row", &holder, {{0, 1}, {1, 1}, {0, 40}, {0, -20}});
    scene::SceneObject& wide = Node("wide", nullptr, ui_test::At({}, {900, 300}));
    // The copy keeps the row's anchors and offsets but is measured against the new parent, so its
    // width becomes 900 while the original stays at 300.
    scene::SceneObject& copy = scene.Clone(row, &wide);
    EXPECT_EQ(RectOf(copy).Size(), (Vec2{900, 40}));
    ExpectNear(RectOf(copy).AnchoredPosition(), {0, -20});
    EXPECT_EQ(RectOf(row).Size(), (Vec2{300, 40}));
}

} // namespace
