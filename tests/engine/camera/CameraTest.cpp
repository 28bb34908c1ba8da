/*
 * Checks how an orthographic camera maps screen pixels to world points and back, how its rays
 * start and point, and how it takes its aspect from the screen. The fixture builds a camera of
 * size 16 on a 1080 by 1920 screen, and SetUp moves it to (0, -8, -10); the expected numbers
 * follow from those values. A screen point's z is the distance in front of the camera, not a world
 * z.
 */
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using camera::Camera;
using scene::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The main camera as the first line frames it, on the headless portrait screen: 18 x 32 units shown.
class Cameras : public ::testing::Test {
protected:
    // The declaration order matters: the camera is made from the screen and an object of the
    // scene, so both must be constructed before it.
    camera::Screen screen{{1080, 1920}};
    scene::Scene game{"Game"};
    scene::SceneObject& object = game.CreateObject("MainCamera");
    Camera& main = object.AddComponent<Camera>(screen, 16.0f);

    void SetUp() override { object.GetTransform().SetPosition({0, -8, -10}); }
};

TEST_F(Cameras, ScreenCornersAndCentreMapToTheShownBox) {
    struct Case {
        const char* where;
        Vec3 screenPoint; // z: 10 units in front, the plane z = 0
        Vec3 world;
    };
    // The size is half the shown height, so 16 units reach up and down and 16 * 0.5625 = 9 to the
    // sides. Bottom left is therefore (0 - 9, -8 - 16) = (-9, -24).
    const Case cases[] = {
        {"bottom left", {0, 0, 10}, {-9, -24, 0}}, {"bottom right", {1080, 0, 10}, {9, -24, 0}},
        {"top left", {0, 1920, 10}, {-9, 8, 0}},   {"top right", {1080, 1920, 10}, {9, 8, 0}},
        {"centre", {540, 960, 10}, {0, -8, 0}},    {"on the camera plane", {540, 960, 0}, {0, -8, -10}},
    };
    for (const Case& c : cases) {
        ExpectNear(main.ScreenToWorldPoint(c.screenPoint), c.world, std::string(c.where) + " to world");
        ExpectNear(main.WorldToScreenPoint(c.world), c.screenPoint, std::string(c.where) + " to screen");
    }
    EXPECT_FLOAT_EQ(main.Aspect(), 0.5625f);
    EXPECT_EQ(main.PixelWidth(), 1080);
    EXPECT_EQ(main.PixelHeight(), 1920);
}

TEST_F(Cameras, SizeAndPositionChangeWhatIsShown) {
    main.SetOrthographicSize(8);
    object.GetTransform().SetPosition({2, 0, -10});
    // Half the height is now 8 and half the width 4.5, so the top right is (2 + 4.5, 0 + 8).
    ExpectNear(main.ScreenToWorldPoint({1080, 1920, 10}), {6.5f, 8, 0}, "top right");
    ExpectNear(main.WorldToScreenPoint({2, 0, 5}), {540, 960, 15}, "the centre, 15 units in front");
}

TEST_F(Cameras, ATurnedCameraLooksAlongItsOwnAxes) {
    // Half a turn about y: it looks along -z, and its right is -x.
    object.GetTransform().SetRotation(scene::Quat::FromEulerDegrees({0, 180, 0}));
    object.GetTransform().SetPosition({0, 0, 10});
    // Bottom left is (-9, -16, 10) in the camera's own axes. The half turn negates x and z, giving
    // (9, -16, -10), and the camera's z of 10 brings it to the plane z = 0.
    ExpectNear(main.ScreenToWorldPoint({0, 0, 10}), {9, -16, 0}, "bottom left");
    const camera::Ray ray = main.ScreenPointToRay({1080, 960, 0});
    // The pixel is on the right edge at mid height. The ray starts on the camera plane, 9 units
    // along the turned right axis.
    ExpectNear(ray.origin, {-9, 0, 10}, "ray origin");
    ExpectNear(ray.direction, {0, 0, -1}, "ray direction");
}

TEST(Screen, HasAnAreaAndFollowsItsSize) {
    EXPECT_THROW(camera::Screen({0, 1920}), std::invalid_argument);
    EXPECT_THROW(camera::Screen({1080, -1}), std::invalid_argument);
    camera::Screen screen({1080, 1920});
    scene::Scene game{"Game"};
    Camera& ui = game.CreateObject("UICamera").AddComponent<Camera>(screen, 5.0f);
    // The size changes after the camera is made, so the next check fails if the camera keeps the
    // aspect it was built with.
    screen.SetSize({1920, 1080});
    EXPECT_FLOAT_EQ(ui.Aspect(), 1920.0f / 1080.0f);
    EXPECT_THROW(screen.SetSize({0, 0}), std::invalid_argument);
    // A refused size leaves the earlier one in place.
    EXPECT_EQ(screen.Width(), 1920);
}

} // namespace
