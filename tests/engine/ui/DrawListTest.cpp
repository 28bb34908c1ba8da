/*
 * Checks that the draw list places world-space panels through the camera assigned to their canvas,
 * using that camera's current state. WorldCanvas builds a camera, canvas and panel, and hands back
 * the two pointers that ExpectSeenByItsCamera needs to compare drawn corners with projected ones.
 * The test then alters cameras and screen step by step, repeating the comparison for both canvases
 * after each step.
 */
#include "UiFixture.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using uikit::Vec2;

// Two world-space canvases, each seen by a camera of its own under a rig that can move, with a panel on each.
class DrawList : public ui_test::UiFixture {
protected:
    struct Seen {
        camera::Camera* camera;
        scene::SceneObject* panel;
    };

    Seen WorldCanvas(const std::string& name, Vec2 at) {
        scene::SceneObject& rig = scene.CreateObject(name + "Rig");
        scene::SceneObject& eye = scene.CreateObject(name + "Camera", &rig);
        // The eye is a child of the rig, so moving, turning or scaling the rig also shifts this
        // offset.
        eye.GetTransform().SetLocalPosition({0, 0, -10});
        camera::Camera& camera = eye.AddComponent<camera::Camera>(screen, 10.0f);
        scene::SceneObject& node = Node(name, nullptr, ui_test::At(at, {1000, 1000}));
        auto& canvas = node.AddComponent<uikit::Canvas>();
        canvas.SetRenderMode(uikit::RenderMode::WorldSpace);
        canvas.SetWorldCamera(&camera);
        // At this scale the 1000-unit canvas spans 10 world units, and the panel's offset of (120,
        // -40) becomes (1.2, -0.4).
        RectOf(node).SetLocalScale({0.01f, 0.01f, 0.01f});
        scene::SceneObject& panel = Node("Panel", &node, ui_test::At({120, -40}, {300, 200}));
        panel.AddComponent<uikit::Image>();
        return {&camera, &panel};
    }

    /// The draw item of `panel` is where its camera sees its corners now.
    void ExpectSeenByItsCamera(const Seen& seen, const char* what) {
        const uikit::DrawList& list = ui.BuildDrawList();
        for (const uikit::DrawItem& item : list.items) {
            // Items are matched by node, and only the first match is compared; a list without one
            // reaches the failure below.
            if (item.node != seen.panel) continue;
            scene::Vec3 corners[4];
            RectOf(*seen.panel).GetWorldCorners(corners);
            for (int i = 0; i < 4; ++i) {
                const scene::Vec3 expected = seen.camera->WorldToScreenPoint(corners[i]);
                EXPECT_NEAR(item.quad.corners[i].x, expected.x, 1e-3f) << what << ", corner " << i;
                EXPECT_NEAR(item.quad.corners[i].y, expected.y, 1e-3f) << what << ", corner " << i;
            }
            return;
        }
        ADD_FAILURE() << what << ": the panel is not drawn";
    }
};

TEST_F(DrawList, AWorldSpaceCanvasIsDrawnWhereItsOwnCameraStandsAtEachList) {
    const Seen left = WorldCanvas("Left", {-2, 1});
    const Seen right = WorldCanvas("Right", {3, -2});
    // Both cameras would otherwise share one view, and drawing a canvas through the wrong one
    // would go unnoticed.
    right.camera->Owner().Parent()->GetTransform().SetLocalPosition({4, 0, 0});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Changes accumulate, so order matters: when the rig doubles in size, the eye's local (1.5,
    // -2, -10) already set above becomes (3, -4, -20) before the rig's turn and move.
    const Case cases[] = {
        {"as placed", [] {}},
        {"the left camera moves",
         [&] {
             left.camera->Owner().GetTransform().SetLocalPosition({1.5f, -2, -10});
         }},
        {"its rig turns",
         [&] {
             left.camera->Owner().Parent()->GetTransform().SetLocalRotation(scene::Quat::FromEulerDegrees({0, 0, 20}));
         }},
        {"its rig moves and grows",
         [&] {
             scene::Transform& rig = left.camera->Owner().Parent()->GetTransform();
             rig.SetLocalPosition({-3, 2, 0});
             rig.SetLocalScale({2, 2, 2});
         }},
        {"the right camera shows more", [&] { right.camera->SetOrthographicSize(14.0f); }},
        {"the screen changes shape",
         [&] {
             screen.SetSize({800, 1200});
         }},
    };
    for (const Case& c : cases) {
        c.change();
        ExpectSeenByItsCamera(left, c.what);
        ExpectSeenByItsCamera(right, c.what);
    }
}

} // namespace
