/*
 * Checks which graphics are drawn, in what order, and which one a pointer finds. The fixture lays
 * five layer roots under one screen canvas, and the tests fill them with overlapping windows.
 * Drawn lists node names from the draw list, back to front, and HitAt names the graphic under a
 * point, so both views of the same tree can be compared. Points are in screen units with y growing
 * upwards.
 */
#include "UiFixture.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uikit::Vec2;

// The game's layer roots under one screen canvas, in the order they draw.
class DrawOrder : public ui_test::UiFixture {
protected:
    // The layers are siblings, and their order here is their drawing order, so moving one of these
    // lines changes what the tests expect.
    scene::SceneObject& root = ScreenCanvas("UIRoot");
    scene::SceneObject& under = Node("UnderRoot", &root, ui_test::Stretch());
    scene::SceneObject& normal = Node("NormalRoot", &root, ui_test::Stretch());
    scene::SceneObject& fixed = Node("FixedRoot", &root, ui_test::Stretch());
    scene::SceneObject& popup = Node("PopupRoot", &root, ui_test::Stretch());
    scene::SceneObject& other = Node("OtherRoot", &root, ui_test::Stretch());

    // A 400x400 window at the screen's centre.
    scene::SceneObject& Window(const std::string& name, scene::SceneObject& layer, Vec2 offset = {}) {
        scene::SceneObject& window = Node(name, &layer, ui_test::At(offset, {400, 400}));
        window.AddComponent<uikit::Image>();
        return window;
    }

    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const uikit::DrawItem& item : ui.BuildDrawList().items)
            names.push_back(item.node->Name());
        return names;
    }

    // A hit without a graphic is turned into "nothing", so a miss can stand in a table like any
    // other result.
    std::string HitAt(Vec2 point) {
        const uikit::UiSystem::Hit hit = ui.HitTest(point);
        return hit.graphic ? hit.graphic->Owner().Name() : "nothing";
    }
};

TEST_F(DrawOrder, LayerRootsThenSiblingsThenChildrenLaterAbove) {
    Window("CurrencyBar", under);
    Window("Main", normal);
    scene::SceneObject& setting = Window("Setting", normal);
    Node("Title", &setting, ui_test::At({0, 150}, {200, 50})).AddComponent<uikit::Image>();
    Window("Store", fixed);
    Window("Reward", other);
    // Gift is made after Reward but drawn before it: the layer decides first, and the order of
    // creation counts only within a layer.
    Window("Gift", popup);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"CurrencyBar", "Main", "Setting", "Title", "Store", "Gift", "Reward"}));

    // Each row hides one more window, from the top down (paths below the canvas).
    struct Case {
        const char* hide;
        Vec2 point;
        const char* hit;
    };
    // The windows cover y from 760 to 1160. Title is centred 150 higher, at 1110, and is 50 high,
    // so it spans 1085 to 1135 and is missed at 960. That is why two rows use 1110.
    const Case cases[] = {
        {nullptr, {540, 960}, "Reward"},
        {"OtherRoot/Reward", {540, 960}, "Gift"},
        {"PopupRoot/Gift", {540, 960}, "Store"},
        {"FixedRoot/Store", {540, 1110}, "Title"},
        {"NormalRoot/Setting/Title", {540, 1110}, "Setting"},
        {"NormalRoot/Setting", {540, 960}, "Main"},
        {"NormalRoot/Main", {540, 960}, "CurrencyBar"},
        {"UnderRoot/CurrencyBar", {540, 960}, "nothing"},
    };
    for (const Case& c : cases) {
        // Nothing is shown again, so each row sees the tree with all windows of the earlier rows
        // hidden.
        if (c.hide) root.Find(c.hide)->SetActive(false);
        EXPECT_EQ(HitAt(c.point), c.hit) << "after hiding " << (c.hide ? c.hide : "nothing");
    }
}

TEST_F(DrawOrder, AWindowMovedToTheEndOfItsLayerDrawsAboveItsSiblings) {
    scene::SceneObject& first = Window("First", normal);
    Window("Second", normal);
    EXPECT_EQ(HitAt({540, 960}), "Second");
    first.SetAsLastSibling();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Second", "First"}));
    EXPECT_EQ(HitAt({540, 960}), "First");
}

TEST_F(DrawOrder, CanvasesSortWorldSpaceFirstThenBySortingOrderThenSceneOrder) {
    Window("InRoot", normal);
    scene::SceneObject& overlay = ScreenCanvas("Overlay", 5);
    overlay.AddComponent<uikit::Image>();
    scene::SceneObject& backdrop = ScreenCanvas("Backdrop", -1);
    backdrop.AddComponent<uikit::Image>();
    scene::SceneObject& sameOrder = ScreenCanvas("SameOrder", 0);
    sameOrder.AddComponent<uikit::Image>();
    scene::SceneObject& world = Node("WorldCanvas", nullptr, ui_test::At({540, 960}, {100, 100}));
    world.AddComponent<uikit::Canvas>().SetRenderMode(uikit::RenderMode::WorldSpace);
    // An order of 100 is higher than that of the other canvases, yet this one still draws first:
    // the render mode is compared before the sorting order.
    world.GetComponent<uikit::Canvas>()->SetSortingOrder(100);
    world.AddComponent<uikit::Image>();
    // A nested canvas that sorts itself draws as a root of its own; one that does not draws in place.
    scene::SceneObject& pinned = Window("Pinned", fixed);
    auto& pinnedCanvas = pinned.AddComponent<uikit::Canvas>();
    pinnedCanvas.SetOverrideSorting(true);
    pinnedCanvas.SetSortingOrder(10);
    scene::SceneObject& inPlace = Window("InPlace", fixed);
    inPlace.AddComponent<uikit::Canvas>();

    // Backdrop has -1, and SameOrder follows UIRoot's windows because it comes later in the scene.
    // Pinned leaves its layer and goes by its own 10, above Overlay's 5, while InPlace stays among
    // UIRoot's windows.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"WorldCanvas", "Backdrop", "InRoot", "InPlace", "SameOrder", "Overlay",
                                                 "Pinned"}));
    EXPECT_EQ(HitAt({540, 960}), "Pinned");
    pinnedCanvas.SetEnabled(false);
    EXPECT_EQ(HitAt({540, 960}), "Overlay");
}

TEST_F(DrawOrder, GroupsAndMasksShapeWhatIsDrawnAndHit) {
    scene::SceneObject& window = Window("Window", normal);
    auto& group = window.AddComponent<uikit::CanvasGroup>();
    group.SetAlpha(0.5f);
    scene::SceneObject& viewport = Node("Viewport", &window, ui_test::At({}, {200, 200}));
    viewport.AddComponent<uikit::RectMask2D>();
    scene::SceneObject& row = Node("Row", &viewport, ui_test::At({0, 150}, {200, 200}));
    row.AddComponent<uikit::Image>().SetColor({1, 0, 0, 0.5f});

    const uikit::DrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.5f);
    EXPECT_FALSE(list.items[0].clipped);
    // The graphic's own alpha is multiplied by that of the group above it: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(list.items[1].color, (uikit::Color{1, 0, 0, 0.25f}));
    ASSERT_TRUE(list.items[1].clipped);
    // The viewport is 200 wide and high around (540, 960), so its lower left corner is at (440,
    // 860) and its top at 1060.
    EXPECT_EQ(list.items[1].clip, (uikit::Rect{440, 860, 200, 200}));

    // The row pokes out of the viewport's top: the pointer does not find it there.
    EXPECT_EQ(HitAt({540, 1040}), "Row");
    // The row reaches from 1010 to 1210, but only the part up to 1060 can be hit. At 1100 the
    // pointer falls through to the window, which goes up to 1160.
    EXPECT_EQ(HitAt({540, 1100}), "Window");
    group.SetBlocksRaycasts(false);
    // The setting covers everything below the group, so the row stops being found along with the
    // window.
    EXPECT_EQ(HitAt({540, 1040}), "nothing");
    // Fully transparent graphics are not drawn, but still stop the pointer.
    group.SetBlocksRaycasts(true);
    group.SetAlpha(0.0f);
    EXPECT_TRUE(ui.BuildDrawList().items.empty());
    EXPECT_EQ(HitAt({540, 1040}), "Row");
}

} // namespace
