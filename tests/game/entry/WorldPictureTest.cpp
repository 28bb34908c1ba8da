// What the player sees of world 1 in the window: its first line turns from the locked look to the working
// belt once the model unlocks it.

#include <gtest/gtest.h>

#include "engine/ui/RectConversions.h"
#include "game/framework/EntityScene.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/views/ProductionLineView.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace entry {
namespace {

using testsupport::Rgba;

// The colours of the line's sprites (tools/content-gen/style.py): the working belt's purple band and the
// padlock's gold body.
const Rgba kBeltPurple = Rgba::Of("#8C5CE0");
const Rgba kPadlockGold = Rgba::Of("#FFC43D");

// A point at `offset` (world units) from the centre of a node of line 1's instance, on the screen.
input::ScreenPoint OnScreen(const framework::EntityScene& scene, const scene::SceneObject& node, scene::Vec3 offset) {
    const auto* cameras = scene.GetComponent<presentation::CameraViewComponent>();
    const uikit::Vec2 point =
        uikit::WorldToScreenPoint(cameras->mainCamera.Get(), node.GetTransform().Position() + offset);
    return {point.x, point.y};
}

TEST(WorldPicture, LineOneShowsItsWorkingBeltOnceTheModelUnlocksIt) {
    testsupport::GameSandbox sandbox{"world-picture"};
    testsupport::WindowBoot boot{sandbox};
    boot.Frames(30);
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    ASSERT_NE(world, nullptr);
    production::WorldSystem::UnlockFirstChild(*world);
    boot.Frames(2);
    boot.Window().Capture();

    const auto& lines = *world->GetComponent<production::ProductionLineComponent>();
    const auto* view = production::ProductionLineComponentSystem::GetFirstChild(lines)
                           ->GetComponent<presentation::ProductionLineView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->unlockedTransform->ActiveInHierarchy());
    const scene::SceneObject& belt = *view->unlockedTransform->Find("Belt");
    const scene::SceneObject& padlock = *view->lockedTransform->Find("Padlock");
    struct Probe {
        const char* what;
        input::ScreenPoint point;
    };
    // On the belt's band, under its light stripe and above its bulbs, between two of them; on the padlock's
    // body beside its keyhole.
    const Probe belt1 = {"the working belt, by its left end", OnScreen(scene, belt, {-7.12f, -0.08f, 0})};
    const Probe belt2 = {"the working belt, right of its middle", OnScreen(scene, belt, {0.88f, -0.08f, 0})};
    for (const Probe& probe : {belt1, belt2})
        EXPECT_TRUE(boot.Window().At(probe.point).Near(kBeltPurple, 12))
            << probe.what << ": " << boot.Window().At(probe.point);
    const input::ScreenPoint lock = OnScreen(scene, padlock, {-0.43f, -0.55f, 0});
    EXPECT_FALSE(boot.Window().At(lock).Near(kPadlockGold, 40)) << "the padlock is gone: " << boot.Window().At(lock);
}

} // namespace
} // namespace entry
