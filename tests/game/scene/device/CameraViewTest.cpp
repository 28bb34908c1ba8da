/*
 * Checks the two ways the main camera is moved: the view component that glides towards the framed
 * production line, and the camera root's script that is dragged inside a box. The first group
 * builds a small rig with its own camera, invented line data and a chosen lerp factor, and calls
 * the finger handlers directly. The second group runs the shipped scene and sends touches through
 * the engine. The last test joins the two, following a touch from the engine to the view's offset.
 * Drags start at the middle of a 1080 x 1920 screen.
 */
#include "game/scene/device/CameraViewComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/Registration.h"
#include "game/scene/device/InputViewComponent.h"
#include "game/scene/device/Registration.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/TestPaths.h"

namespace presentation {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr camera::ScreenSize kScreen{1080, 1920};
// Half of 1080 and half of 1920. Drags are measured from here, so a move to y 1056 is 96 pixels
// up.
constexpr input::ScreenPoint kCentre{540, 960};

// The asset classes are registered along with the device classes, since the hosts here are given
// this one list.
framework::ClassList DeviceClasses() {
    framework::ClassList classes;
    RegisterAssetClasses(classes);
    RegisterDeviceClasses(classes);
    return classes;
}

// The shipped lines with camera data of their own, so that the figures below read as they are written: line k
// of a world frames (0, -8 - 4 k), size 16 + 2 k, and may be pulled down by 2 + 6 k.
std::vector<config::DocProductionLine> FramedLines() {
    std::vector<config::DocProductionLine> lines = testsupport::ShippedRows<config::TbProductionLine>();
    // Counts the lines seen so far for each world, at index WorldId - 1, so world ids have to
    // start at 1.
    std::vector<int32_t> perWorld;
    for (config::DocProductionLine& line : lines) {
        if (perWorld.size() < static_cast<size_t>(line.WorldId)) perWorld.resize(static_cast<size_t>(line.WorldId));
        // The count is read before it is raised, so a world's first line has k = 0. The fourth has
        // k = 3, which gives y -20, size 22 and a pull of up to 20.
        const auto k = static_cast<float>(perWorld[static_cast<size_t>(line.WorldId - 1)]++);
        line.CameraPos = {0, -8 - 4 * k, -10};
        line.CameraSize = 16 + 2 * k;
        line.CameraOffsetMinRange = {0, -2 - 6 * k, 0};
        line.UIUpgradeOffset = 3;
    }
    return lines;
}

// Keeps the first shipped common row and changes the lerp factor alone, so the other settings stay
// as shipped.
testsupport::FeatureConfig WithLerp(float lerpMul) {
    config::CommonConfig common = testsupport::ShippedRows<config::TbCommonConfig>().front();
    common.CameraLerpMul = lerpMul;
    return testsupport::FeatureConfig().Row<config::TbCommonConfig>(common).Rows<config::TbProductionLine>(
        FramedLines());
}

// The camera component of the root scene of a new game, with a main camera of its own at (0, 0, -10), size
// 5, on a phone screen.
struct CameraRig {
    // The component exists before this body runs, so the camera is handed to it afterwards, once
    // the new game has started. Placing the camera last gives the tests a known start.
    explicit CameraRig(float lerpMul = 0.1f) : host(WithLerp(lerpMul), DeviceClasses()) {
        host.NewGame();
        view.mainCamera = &camera;
        Place({0, 0, -10});
    }

    // Moves the camera's own transform at once and leaves the component's target as it is, so a
    // test can set where the glide begins.
    void Place(scene::Vec3 position) const { camera.Owner().GetTransform().SetPosition(position); }
    [[nodiscard]] scene::Vec3 Position() const { return camera.Owner().GetTransform().Position(); }
    void Frames(int count, int64_t ms = 16) { host.feature.Frames(count, ms); }
    void Down(input::ScreenPoint at, int finger = 0) {
        CameraViewComponentSystem::TouchOnFingerDown(view, {finger, at});
    }
    void Move(input::ScreenPoint to, int finger = 0) {
        CameraViewComponentSystem::TouchOnFingerMove(view, {finger, to});
    }

    // The camera is created from the screen and owned by the scene, so both are declared before
    // it. The component in turn needs the host's scene.
    camera::Screen screen{kScreen};
    scene::Scene scene{"Game"};
    camera::Camera& camera = scene.CreateObject("MainCamera").AddComponent<camera::Camera>(screen, 5.0f);
    testsupport::ProductionHost host;
    CameraViewComponent& view = host.Scene().AddComponent<CameraViewComponent>();
};

TEST(CameraView, CoversItsShareOfTheWayOnceAFrameWhateverTheFrameOrTheTimeScale) {
    struct Case {
        float lerpMul;
        int64_t frameMs;
        bool paused;
        float y;
        float size;
    };
    // From (0, 0, -10), size 5, towards the first line's (0, -8, -10), size 16.
    const Case cases[] = {
        {0.1f, 16, false, -0.8f, 6.1f},  {0.1f, 250, false, -0.8f, 6.1f}, {0.1f, 16, true, -0.8f, 6.1f},
        {1.5f, 16, false, -8.0f, 16.0f}, {-0.2f, 16, false, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        CameraRig rig(c.lerpMul);
        // Pausing the time scale must not stop the camera, so the paused case expects the same
        // step as the running one.
        if (c.paused) framework::TimeScaleComponentSystem::Pause(*rig.host.feature.scale);
        rig.Frames(1, c.frameMs);
        const std::string what = "lerp " + std::to_string(c.lerpMul) + ", " + std::to_string(c.frameMs) + " ms" +
                                 (c.paused ? ", paused" : "");
        EXPECT_NEAR(rig.Position().y, c.y, 1e-5f) << what;
        EXPECT_FLOAT_EQ(rig.Position().z, -10.0f) << what;
        EXPECT_NEAR(rig.camera.OrthographicSize(), c.size, 1e-5f) << what;
    }
}

TEST(CameraView, TakesTheFramedLinesDataAndKeepsItsTargetWithoutOne) {
    {
        CameraRig rig;
        // With the world component gone there is no line to take data from. The target and the
        // size stay at the first line's values, and the range for pulling down reads zero.
        rig.host.Scene().RemoveComponent<production::WorldComponent>();
        CameraViewComponentSystem::RefreshCameraData(rig.view);
        EXPECT_EQ(rig.view.cameraPosition, (scene::Vec3{0, -8, -10}));
        EXPECT_EQ(rig.view.offsetMinRange, (scene::Vec3{}));
        EXPECT_FLOAT_EQ(rig.view.cameraSize, 16.0f);
    }
    CameraRig full;
    full.host.AcquireEverything(1);
    CameraViewComponentSystem::RefreshCameraData(full.view);
    // k = 3: -8 - 4 x 3 = -20, the range -2 - 6 x 3 = -20, and the size 16 + 2 x 3 = 22.
    EXPECT_EQ(full.view.cameraPosition, (scene::Vec3{0, -20, -10})) << "the world's fourth line";
    EXPECT_EQ(full.view.offsetMinRange, (scene::Vec3{0, -20, 0}));
    EXPECT_FLOAT_EQ(full.view.cameraSize, 22.0f);
}

TEST(CameraView, TheFirstFingerPullsTheViewDownFromWhereItWentDown) {
    struct Case {
        const char* what;
        std::vector<input::ScreenPoint> moves;
        float offset;
        int finger = 0;
    };
    // The first line frames the view: it may be pulled down by 2.
    const Case cases[] = {
        {"half a screen up gives -10, held at the line's minimum", {{540, 1440}}, -2.0f},
        {"a finger moved down pulls nothing", {{540, 480}}, 0.0f},
        {"only the last move counts, measured from the finger-down point", {{540, 1440}, {540, 1008}}, -0.5f},
        {"a second finger never drags", {{540, 1440}}, 0.0f, 1},
        {"an infinite point moves nothing", {{kInf, 1440}, {540, -kInf}}, 0.0f},
        {"an undefined point moves nothing", {{kNaN, 1440}, {540, kNaN}}, 0.0f},
    };
    for (const Case& c : cases) {
        CameraRig rig;
        CameraViewComponentSystem::RefreshCameraData(rig.view);
        // Puts the camera on its target at y -8, clear of the bottom of the range at -10, where
        // upward moves would be ignored.
        rig.Place(rig.view.cameraPosition);
        rig.Down(kCentre, c.finger);
        // Infinite and undefined points have to be dropped before any arithmetic: a NaN that got
        // into the offset would stay in whatever is computed from it.
        for (const input::ScreenPoint to : c.moves)
            rig.Move(to, c.finger);
        EXPECT_FLOAT_EQ(rig.view.uiUpgradePanelOffset, c.offset) << c.what;
    }
}

TEST(CameraView, AFingerMovingUpIsIgnoredWhileTheViewIsAtTheBottomOfItsRange) {
    CameraRig rig;
    CameraViewComponentSystem::RefreshCameraData(rig.view);
    rig.view.uiUpgradePanelOffset = -1.0f;
    // The bottom of the range is -8 - 2 = -10. Half a unit above it already counts as being there.
    rig.Place({0, -8 - 2 + 0.5f, -10});
    rig.Down(kCentre);
    // Forty pixels up would otherwise set a new offset; the -1 set by hand has to stay.
    rig.Move({540, 1000});
    EXPECT_FLOAT_EQ(rig.view.uiUpgradePanelOffset, -1.0f);
    // Now 60 pixels below the start. Downward moves are still taken, and one that ends below the
    // start gives 0.
    rig.Move({540, 900});
    EXPECT_FLOAT_EQ(rig.view.uiUpgradePanelOffset, 0.0f) << "moving down still counts";
}

TEST(CameraView, TheUpgradePanelShiftsTheViewThenHoldsItUntilItCloses) {
    // With a factor of 1 the camera arrives within one frame, so the positions below are exact
    // targets and not points on the way.
    CameraRig rig(1.0f);
    CameraViewComponentSystem::RefreshCameraData(rig.view);
    rig.Place({0, -8, -10});
    CameraViewComponentSystem::EnableOffsetOnUpgradePanel(rig.view);
    EXPECT_FLOAT_EQ(rig.view.uiUpgradePanelOffset, 3.0f) << "the line's UIUpgradeOffset";
    // 500 ms, short of the hold. The camera stands at -8 + 3 = -5.
    rig.Frames(5, 100);
    EXPECT_TRUE(rig.view.canMove);
    EXPECT_FLOAT_EQ(rig.Position().y, -5.0f);
    // 700 ms since the panel opened, past the 600 at which the camera is held.
    rig.Frames(2, 100);
    ASSERT_FALSE(rig.view.canMove) << "held 600 ms after the panel opened";

    // Held: drags change the offset, the camera stays, its size still glides.
    rig.Down(kCentre);
    // 96 pixels up replace the panel's offset of 3 with -1. The camera would go to -9 if it were
    // free.
    rig.Move({540, 1056});
    EXPECT_FLOAT_EQ(rig.view.uiUpgradePanelOffset, -1.0f);
    rig.view.cameraSize = 20;
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.Position().y, -5.0f);
    EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), 20.0f);

    // Closing clears the offset, including what the drag left in it, and lets the camera move
    // again.
    CameraViewComponentSystem::DisableOffsetOnUpgradePanel(rig.view);
    EXPECT_FLOAT_EQ(rig.view.uiUpgradePanelOffset, 0.0f);
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.Position().y, -8.0f) << "released, it glides back";
}

TEST(CameraView, ClosingThePanelBeforeTheHoldLeavesTheCameraFree) {
    CameraRig rig;
    CameraViewComponentSystem::EnableOffsetOnUpgradePanel(rig.view);
    rig.Frames(3, 100);
    CameraViewComponentSystem::DisableOffsetOnUpgradePanel(rig.view);
    // 1300 ms after opening, well past the 600 ms mark. The hold that was due must not catch the
    // camera once the panel is closed.
    rig.Frames(10, 100);
    EXPECT_TRUE(rig.view.canMove);
    EXPECT_FLOAT_EQ(rig.view.uiUpgradePanelOffset, 0.0f);
}

// The scene "Game" of the shipped content, whose main camera carries the camera root's script; places are
// measured from its authored start.
class CameraRoot : public ::testing::Test {
protected:
    // One frame has to run before the tests look at the camera root, so that its script has taken
    // up its start position.
    CameraRoot() { host.Frames(1); }

    // Looked up on each call and dereferenced without a check, so it must not be called once the
    // camera has been destroyed.
    [[nodiscard]] CameraMove& Root() {
        return *host.engine.GetScene().Find("Global/MainCamera")->GetComponent<CameraMove>();
    }
    /// The start moved by `dx` and `dz`.
    [[nodiscard]] scene::Vec3 FromStart(float dx, float dz) {
        // The offset is added to the authored start, so the tests hold wherever the scene places
        // its camera.
        const scene::Vec3 start = Root().originCameraMoveData.startPosition;
        return {start.x + dx, start.y, start.z + dz};
    }

    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    input::Touch& touch = host.engine.Touch();
};

TEST_F(CameraRoot, StartsOnItsStartPositionInsideItsBoxAroundIt) {
    const CameraMove& root = Root();
    EXPECT_EQ(root.Owner().GetTransform().Position(), FromStart(0, 0));
    EXPECT_EQ(root.TargetPos(), FromStart(0, 0));
    // The script keeps its box in world positions, 10 units to each side of the start in x and z.
    // The authored data holds the bare offsets, as the last check shows.
    EXPECT_EQ(root.InstanceData().offsetMinRange, FromStart(-10, -10));
    EXPECT_EQ(root.InstanceData().offsetMaxRange, FromStart(10, 10));
    EXPECT_EQ(root.originCameraMoveData.offsetMinRange, (scene::Vec3{-10, 0, -10})) << "the authored data stays";
}

TEST_F(CameraRoot, DragsItsTargetAndReachesItOnlyWhenPlacedThere) {
    struct Case {
        const char* what;
        int64_t pointer;
        input::ScreenPoint to;
        float dx, dz;
    };
    // A whole screen's drag is 10 units; x drags go along -x, y drags along -z.
    const Case cases[] = {
        {"a tenth of the width to the right", 1, {540 + 108, 960}, -1, 0},
        {"a tenth of the height up", 2, {540, 960 + 192}, 0, -1},
        {"far beyond the box, held at its edges", 3, {-100000, -100000}, 10, 10},
        {"an infinite point moves nothing", 4, {kInf, 960}, 0, 0},
        {"an undefined point moves nothing", 5, {540, kNaN}, 0, 0},
    };
    for (const Case& c : cases) {
        // Puts both the position and the target back on the start, so no case inherits the drag of
        // the one before.
        Root().SetPositionImmediate(FromStart(0, 0));
        touch.Down(c.pointer, kCentre);
        touch.Move(c.pointer, c.to);
        EXPECT_EQ(Root().TargetPos(), FromStart(c.dx, c.dz)) << c.what;
        // No frame runs here, and a drag by itself changes the target alone.
        EXPECT_EQ(Root().Owner().GetTransform().Position(), FromStart(0, 0)) << c.what;
        // Lifting the finger ends its drag, so the next case's pointer counts as the first finger
        // again.
        touch.Up(c.pointer, kCentre);
    }
    touch.Down(1, kCentre);
    // 108 of 1080 pixels is a tenth of the width, so 1 of the 10 units, along -x.
    touch.Move(1, {540 + 108, 960});
    Root().SetPositionImmediate(Root().TargetPos());
    EXPECT_EQ(Root().Owner().GetTransform().Position(), FromStart(-1, 0));
}

TEST_F(CameraRoot, ASecondFingerOrAHeldRootNeverDrags) {
    touch.Down(1, kCentre);
    touch.Down(2, kCentre);
    // The first finger is still down, so the second one is not the dragging finger and the target
    // stays.
    touch.Move(2, {540 + 108, 960});
    EXPECT_EQ(Root().TargetPos(), FromStart(0, 0));
    // Set with the first finger already down: a drag that has begun stops counting too.
    Root().CanMove = false;
    touch.Move(1, {540 + 108, 960});
    EXPECT_EQ(Root().TargetPos(), FromStart(0, 0));
}

TEST_F(CameraRoot, HearsNoFingerOnceDestroyed) {
    scene::SceneObject& camera = Root().Owner();
    host.engine.GetScene().Destroy(camera);
    // Destruction is carried out as the frame runs, so the touches come after the script is gone.
    // A listener left behind would be called for a destroyed object.
    host.Frames(1);
    touch.Down(1, kCentre);
    touch.Move(1, {540 + 108, 960});
    EXPECT_TRUE(host.Log().errors.empty());
}

TEST_F(CameraRoot, TheEnginesTouchDragsTheMainCameraThroughTheTouchEvents) {
    host.Scene().AddComponent<InputViewComponent>();
    auto& view = host.Scene().AddComponent<CameraViewComponent>();
    // The component finds the camera root and the main camera in the running scene by itself; the
    // rig above had to hand its camera over.
    EXPECT_EQ(view.mainCameraRootCameraMove.Get(), &Root());
    ASSERT_NE(view.mainCamera.Get(), nullptr);
    // A range set by hand, so that the figures below do not depend on the shipped line data.
    view.offsetMinRange = {0, -4, 0};
    touch.Down(1, kCentre);
    touch.Move(1, {540, 960 + 192});
    // 192 pixels at 96 to the unit. The whole way is covered: the engine's touch, the touch event,
    // and the view component's handler.
    EXPECT_FLOAT_EQ(view.uiUpgradePanelOffset, -2.0f);
    touch.Move(1, {540, 1920});
    // 960 pixels would give -10, and the range holds it at -4.
    EXPECT_FLOAT_EQ(view.uiUpgradePanelOffset, -4.0f);
}

} // namespace
} // namespace presentation
