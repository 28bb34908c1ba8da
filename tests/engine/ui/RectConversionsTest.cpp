#include "engine/ui/RectConversions.h"
#include "UiFixture.h"
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

namespace {

using ui_test::ExpectNear;
using uikit::Vec2;

class RectConversions : public ui_test::UiFixture {
protected:
    // A main camera at the origin showing 20 units of height on the 1920 pixels: 96 pixels a unit.
    camera::Camera& MainCamera() {
        scene::SceneObject& node = scene.CreateObject("MainCamera");
        node.GetTransform().SetPosition({0, 0, -10});
        return node.AddComponent<camera::Camera>(screen, 10.0f);
    }
};

TEST_F(RectConversions, AScreenSpaceCanvasCoversTheScreenInPixels) {
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    EXPECT_EQ(RectOf(canvas).Size(), ui_test::kScreen);
    ExpectNear({RectOf(canvas).Position().x, RectOf(canvas).Position().y}, {540, 960});

    canvas.GetComponent<uikit::Canvas>()->SetScaleFactor(2.0f);
    screen.SetSize({800, 1200});
    ui.Refresh();
    EXPECT_EQ(RectOf(canvas).Size(), (Vec2{400, 600}));
    EXPECT_NEAR(RectOf(canvas).LossyScale().x, 2.0f, 1e-6f);
}

// A 200x100 panel whose pivot is its bottom-left corner, at (100, 300) from the bottom-left of its canvas.
TEST_F(RectConversions, ScreenPointsMapToRectanglePointsThroughTheCanvasCamera) {
    // Screen space: the canvas is the screen. World space: a 10x10 unit canvas at (2, 3), a hundred units
    // of canvas to a world unit, seen by the main camera.
    camera::Camera& camera = MainCamera();
    scene::SceneObject& screenCanvas = ScreenCanvas("Screen");
    scene::SceneObject& worldCanvas = Node("World", nullptr, ui_test::At({2, 3}, {1000, 1000}));
    auto& world = worldCanvas.AddComponent<uikit::Canvas>();
    world.SetRenderMode(uikit::RenderMode::WorldSpace);
    world.SetWorldCamera(&camera);
    RectOf(worldCanvas).SetLocalScale({0.01f, 0.01f, 0.01f});
    const ui_test::Placement panel{{0, 0}, {0, 0}, {200, 100}, {100, 300}, {0, 0}};
    scene::SceneObject& screenPanel = Node("Panel", &screenCanvas, panel);
    scene::SceneObject& worldPanel = Node("Panel", &worldCanvas, panel);

    struct Case {
        const char* name;
        scene::SceneObject* panel;
        Vec2 screen;
        Vec2 local;
    };
    // World: the canvas's bottom-left is world (-3, -2), seen at 96 pixels a unit from (540, 960).
    const float ppu = 96.0f;
    const Vec2 worldOrigin{540.0f - 3.0f * ppu, 960.0f - 2.0f * ppu};
    const Case cases[] = {
        {"screen: the panel's corner", &screenPanel, {100, 300}, {0, 0}},
        {"screen: inside", &screenPanel, {250, 350}, {150, 50}},
        {"screen: outside", &screenPanel, {50, 1000}, {-50, 700}},
        {"world: the panel's corner", &worldPanel, worldOrigin + Vec2{1.0f, 3.0f} * ppu, {0, 0}},
        {"world: inside", &worldPanel, worldOrigin + Vec2{2.0f, 3.5f} * ppu, {100, 50}},
        {"world: outside", &worldPanel, worldOrigin, {-100, -300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uikit::RectTransform& rect = RectOf(*c.panel);
        const camera::Camera* cam = uikit::CameraFor(rect);
        Vec2 local;
        ASSERT_TRUE(uikit::ScreenPointToLocalPointInRectangle(rect, c.screen, cam, local));
        ExpectNear(local, c.local, 0.05f);
        // And back: the local point's world position is seen where it was taken from.
        const scene::Vec3 worldPoint = rect.TransformPoint({local.x, local.y, 0});
        ExpectNear(uikit::WorldToScreenPoint(cam, worldPoint), c.screen, 0.05f);
        scene::Vec3 onPlane;
        ASSERT_TRUE(uikit::ScreenPointToWorldPointInRectangle(rect, c.screen, cam, onPlane));
        ExpectNear({onPlane.x, onPlane.y}, {worldPoint.x, worldPoint.y}, 0.01f);
        EXPECT_EQ(uikit::RectangleContainsScreenPoint(rect, c.screen, cam), rect.GetRect().Contains(c.local));
    }
    EXPECT_EQ(uikit::CameraFor(RectOf(worldPanel)), &camera);
    EXPECT_EQ(uikit::CameraFor(RectOf(screenPanel)), nullptr);
    // The canvas holds its camera weakly: once the camera goes, it is seen in screen pixels.
    scene.DestroyImmediate(camera.Owner());
    EXPECT_EQ(world.WorldCamera(), nullptr);
    EXPECT_EQ(uikit::CameraFor(RectOf(worldPanel)), nullptr);
}

TEST_F(RectConversions, ATurnedRectangleIsReachedAlongTheCameraRay) {
    camera::Camera& camera = MainCamera();
    scene::SceneObject& node = Node("Tilted", nullptr, ui_test::At({}, {4, 4}));
    // Leaning back 60 degrees: the plane's height shows at half its length.
    RectOf(node).SetLocalRotation(scene::Quat::FromEulerDegrees({60, 0, 0}));
    Vec2 local;
    ASSERT_TRUE(uikit::ScreenPointToLocalPointInRectangle(RectOf(node), {540, 960 + 96}, &camera, local));
    ExpectNear(local, {0, 2}, 1e-3f);

    // Seen edge-on, no point of the screen lies on it.
    RectOf(node).SetLocalRotation(scene::Quat::FromEulerDegrees({90, 0, 0}));
    EXPECT_FALSE(uikit::ScreenPointToLocalPointInRectangle(RectOf(node), {540, 960}, &camera, local));
}

} // namespace
