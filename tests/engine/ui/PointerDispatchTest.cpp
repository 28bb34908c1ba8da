/*
 * Drives presses, moves and releases at screen points through the UI system and checks which
 * control gets the click or the drag. The fixture builds two labelled buttons in a window, and
 * each button appends its name to a shared list that the tests compare with what they expect.
 * Simple gestures go through Tap and DragAt; where the order of steps matters, the tests call
 * PointerDown, PointerMove and PointerUp themselves, with the same pointer number from press to
 * release.
 */
#include "UiFixture.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerSimulation.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using uikit::Vec2;

// Two buttons side by side in a window, each with a label; a cover above them that starts hidden.
class PointerDispatch : public ui_test::UiFixture {
public: // the tables below reach the fixture through a reference
    // Members are initialised in the order they are declared, so the canvas must come before the
    // window, and the window before the buttons that hang from it.
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    scene::SceneObject& window = Image(Node("Window", &canvas, ui_test::At({}, {800, 800})));
    scene::SceneObject& yes = ButtonNode("E_YesButton", {-200, 0});
    scene::SceneObject& no = ButtonNode("E_NoButton", {200, 0});
    // Added to the canvas after the window, so it lies above it. It spans x -350 to -50, exactly
    // the yes button's width, and stays clear of the no button, which starts at 50.
    scene::SceneObject& cover = Image(Node("Cover", &canvas, ui_test::At({-200, 0}, {300, 300})));
    std::vector<std::string> clicks;

    void SetUp() override { cover.SetActive(false); }

    // Returns the node so that calls can be nested. Inside the class the name Image means this
    // helper, which is why the component is written uikit::Image.
    static scene::SceneObject& Image(scene::SceneObject& node) {
        node.AddComponent<uikit::Image>();
        return node;
    }

    // The label is a child with its own text, so a tap on it has to find its way up to the button.
    scene::SceneObject& ButtonNode(const std::string& name, Vec2 at) {
        scene::SceneObject& node = Image(Node(name, &window, ui_test::At(at, {300, 120})));
        // The name is captured by value: it is a reference parameter, and the listener runs long
        // after this call has returned.
        node.AddComponent<uikit::Button>().OnClick().Add([this, name] { clicks.push_back(name); });
        Node("E_Label", &node, ui_test::At({}, {200, 60})).AddComponent<uikit::Text>().SetText(name);
        return node;
    }

    // Dereferences without a check, so the node must carry a Button.
    uikit::Button& ButtonOf(scene::SceneObject& node) { return *node.GetComponent<uikit::Button>(); }
};

TEST_F(PointerDispatch, ATapByPathClicksWhatIsThereAsAFingerWould) {
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas capture nothing and reach the fixture through
        // their parameter.
        void (*prepare)(PointerDispatch&);
        std::vector<std::string> clicks; // after tapping the yes button's label
    };
    const Case cases[] = {
        {"shown", [](PointerDispatch&) {}, {"E_YesButton"}},
        {"covered", [](PointerDispatch& t) { t.cover.SetActive(true); }, {}},
        {"covered by what lets the pointer through",
         [](PointerDispatch& t) {
             t.cover.SetActive(true);
             t.cover.GetComponent<uikit::Image>()->SetRaycastTarget(false);
         },
         {"E_YesButton"}},
        {"not interactable", [](PointerDispatch& t) { t.ButtonOf(t.yes).SetInteractable(false); }, {}},
        {"button disabled: the press goes to the window, which has none",
         [](PointerDispatch& t) { t.ButtonOf(t.yes).SetEnabled(false); },
         {}},
        {"hidden", [](PointerDispatch& t) { t.yes.SetActive(false); }, {}},
        {"window hidden", [](PointerDispatch& t) { t.window.SetActive(false); }, {}},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so everything a case may change is put back first. Without
        // this, the cover shown by "covered" would still block the tap in later cases.
        clicks.clear();
        cover.SetActive(false);
        cover.GetComponent<uikit::Image>()->SetRaycastTarget(true);
        for (scene::SceneObject* node : {&window, &yes})
            node->SetActive(true);
        ButtonOf(yes).SetInteractable(true);
        ButtonOf(yes).SetEnabled(true);
        c.prepare(*this);
        // The path only chooses the point to tap. What gets the click depends on what lies on top
        // there, so a shown cover takes it although the label is named.
        uikit::Tap(ui, "Canvas/Window/E_YesButton/E_Label");
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(PointerDispatch, ANonInteractableControlStillCoversWhatIsBehindIt) {
    // Same place and size as the no button but added later to the window, so it lies in front.
    scene::SceneObject& front = ButtonNode("Front", {200, 0});
    ButtonOf(front).SetInteractable(false);
    const uikit::UiSystem::Hit hit = uikit::Tap(ui, "Canvas/Window/E_NoButton");
    // The disabled control is still reported as the target, and the click ends there instead of
    // falling through to the button behind.
    EXPECT_EQ(hit.clickTarget, &front);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerDispatch, AClickNeedsTheReleaseOverThePressedControl) {
    const Vec2 onYes = uikit::ScreenCentreOf(ui, "Canvas/Window/E_YesButton");
    const Vec2 onNo = uikit::ScreenCentreOf(ui, "Canvas/Window/E_NoButton");
    ui.PointerDown(0, onYes);
    // Pressed on one button and released on the other: neither is clicked, so the list checked
    // below holds just the entry from the second press.
    ui.PointerUp(0, onNo);
    ui.PointerDown(0, onYes);
    ui.PointerMove(0, onYes + Vec2{4, 4}); // a wobble is not a drag
    ui.PointerUp(0, onYes + Vec2{4, 4});
    EXPECT_EQ(clicks, (std::vector<std::string>{"E_YesButton"}));
    EXPECT_EQ(ui.PointerCount(), 0u);

    // Two fingers at once, each its own press.
    ui.PointerDown(0, onYes);
    ui.PointerDown(1, onNo);
    // Fingers lift in the opposite order to their presses. Clicks follow the releases, so the no
    // button is recorded before the yes button.
    ui.PointerUp(1, onNo);
    ui.PointerUp(0, onYes);
    EXPECT_EQ(clicks, (std::vector<std::string>{"E_YesButton", "E_NoButton", "E_YesButton"}));
}

TEST_F(PointerDispatch, ADragGoesToTheNearestDragHandlerAndGivesUpThePress) {
    // The handler sits on the window, not on the button that is pressed, so the drag has to climb
    // from the button to its parent.
    auto& drags = window.AddComponent<uikit::DragEvents>();
    std::vector<std::string> seen;
    // The inner listener outlives the call to record, so it holds a reference to the test's own
    // list and a copy of the pointer to the literal.
    const auto record = [&seen](const char* what) {
        return [&seen, what](const uikit::PointerEvent& e) {
            seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.delta.x)) + "," +
                           std::to_string(static_cast<int>(e.delta.y)));
        };
    };
    drags.OnBeginDrag().Add(record("begin"));
    drags.OnDrag().Add(record("drag"));
    drags.OnEndDrag().Add(record("end"));

    const Vec2 from = uikit::ScreenCentreOf(ui, "Canvas/Window/E_YesButton");
    ui.PointerDown(3, from);
    ui.PointerMove(3, from + Vec2{0, 6});  // within the threshold: nothing yet
    ui.PointerMove(3, from + Vec2{0, 16}); // past it: the drag begins with this move's delta
    ui.PointerMove(3, from + Vec2{0, 16}); // no movement, no drag event
    ui.PointerMove(3, from + Vec2{-5, 40});
    ui.PointerUp(3, from + Vec2{-5, 40});
    // Deltas count from the previous move, not from the press: 16 - 6 = 10 goes out as both begin
    // and drag, then (-5 - 0, 40 - 16) gives -5,24. The release is at the last point, so its delta
    // is zero.
    EXPECT_EQ(seen, (std::vector<std::string>{"begin 0,10", "drag 0,10", "drag -5,24", "end 0,0"}));
    EXPECT_TRUE(clicks.empty());

    // Released back over the button after a drag: still no click.
    seen.clear();
    uikit::DragAt(ui, from, {0, 50}, 5);
    ui.PointerDown(0, from);
    ui.PointerMove(0, from + Vec2{0, 30});
    ui.PointerUp(0, from);
    EXPECT_TRUE(clicks.empty());
    // The first entry comes from DragAt: 50 pixels in 5 steps is 10 a move.
    EXPECT_EQ(seen.front(), "begin 0,10");
}

TEST_F(PointerDispatch, AListenerMayDestroyItsOwnControl) {
    // Destroys the window, and the button with it, while that button's click is still being
    // delivered.
    ButtonOf(yes).OnClick().Add([this] { scene.DestroyImmediate(window); });
    uikit::Tap(ui, "Canvas/Window/E_YesButton");
    EXPECT_EQ(scene.Find("Canvas/Window"), nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"E_YesButton"}));
    // The screen's centre was covered by the window's image alone, so nothing is left to hit
    // there.
    EXPECT_EQ(ui.HitTest({540, 960}).graphic, nullptr);
}

// A note on a production line: a button on a world-space canvas, seen through the main camera.
TEST_F(PointerDispatch, AButtonOnAWorldCanvasIsTappedThroughItsCamera) {
    // The window reaches 400 pixels from the screen's centre and would cover the note, which is
    // 180 right and 240 up.
    window.SetActive(false);
    scene::SceneObject& cameraNode = scene.CreateObject("MainCamera");
    cameraNode.GetTransform().SetPosition({0, -8, -10});
    // 16 is half the height seen: 32 units over 1920 pixels make 60 pixels a unit.
    auto& mainCamera = cameraNode.AddComponent<camera::Camera>(screen, 16.0f);
    scene::SceneObject& world = Node("3DCanvas", nullptr, ui_test::At({3, -4}, {200, 200}));
    RectOf(world).SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& worldCanvas = world.AddComponent<uikit::Canvas>();
    worldCanvas.SetRenderMode(uikit::RenderMode::WorldSpace);
    worldCanvas.SetWorldCamera(&mainCamera);
    scene::SceneObject& note = Image(Node("ItemButton", &world, ui_test::At({}, {100, 100})));
    note.AddComponent<uikit::Button>().OnClick().Add([this] { clicks.push_back("note"); });

    // (3, -4) is 3 units right of and 4 above the camera's centre, at 60 pixels a unit.
    ui_test::ExpectNear(uikit::ScreenCentreOf(ui, "3DCanvas/ItemButton"), {540 + 180, 960 + 240});
    uikit::Tap(ui, "3DCanvas/ItemButton");
    EXPECT_EQ(clicks, (std::vector<std::string>{"note"}));
    // The screen-space windows draw over the world: a window in front takes the tap.
    window.SetActive(true);
    // Centres the window on the note, so the tap lands on the window's image between its two
    // buttons.
    window.GetTransformAs<uikit::RectTransform>()->SetAnchoredPosition({180, 240});
    uikit::Tap(ui, "3DCanvas/ItemButton");
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerDispatch, PointsThatCannotBePlacedAreIgnored) {
    const float inf = std::numeric_limits<float>::infinity();
    ui.PointerDown(0, {inf, 0});
    EXPECT_EQ(ui.PointerCount(), 0u);
    const Vec2 onYes = uikit::ScreenCentreOf(ui, "Canvas/Window/E_YesButton");
    ui.PointerDown(0, onYes);
    // A release at a point that cannot be placed clicks nothing, yet it still ends the press, so
    // no pointer is left down.
    ui.PointerUp(0, {NAN, NAN});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ui.PointerCount(), 0u);
    EXPECT_THROW((void)uikit::ScreenCentreOf(ui, "Canvas/Nothing"), std::invalid_argument);
}

} // namespace
