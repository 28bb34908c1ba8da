// What the player sees of world 1's audience side in the window: the conductor on its podium beside the
// lines once it is unlocked, and the first seat of the auditorium with its listener once the seats are on
// and the seat is unlocked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectConversions.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/effects/SkeletonViewComponent.h"
#include "game/scene/views/AudienceView.h"
#include "game/scene/views/ConductorView.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/SitView.h"
#include "tests/support/ScenePictureProbes.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace entry {
namespace {

using testsupport::OnScreen;
using testsupport::Rgba;
using testsupport::SpritePixel;

// Expected colours come from the sprites themselves, not from fixed values: each probe names a
// point in a sprite, reads that texel, and compares it with the window's pixel where the same
// point of the node lands. Changing the artwork therefore needs no new colours here, only points
// that are still opaque and uncovered.
TEST(AuditoriumPicture, TheConductorAndTheFirstSeatsListenerAreOnScreen) {
    testsupport::GameSandbox sandbox("auditorium-picture");
    testsupport::WindowBoot boot(sandbox);
    boot.Frames(30);
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    ASSERT_NE(world, nullptr);
    auto& conductor = *world->GetComponent<production::ProductionLineConductor>();
    production::ProductionLineConductorSystem::Unlock(conductor);
    auto& seats = *world->GetComponent<production::SitComponent>();
    // The flag is written straight into the component, so the event is published by hand, and only
    // after the flag is already true for whoever handles it.
    seats.wrapFeatureComponent->active = true;
    framework::EntityEventSystem::Instance()->Publish(scene, production::SitFeatureActiveEvent{seats});
    production::Sit* first = nullptr;
    // The callback has no way to stop the walk, so the null check keeps the first seat visited and
    // ignores the later ones.
    production::SitComponentSystem::ForEachSit(seats, [&](production::Sit& sit) {
        if (!first) first = &sit;
    });
    ASSERT_TRUE(production::SitSystem::AdUnlock(*first, seats));
    boot.Frames(20);
    boot.Window().Capture();
    if (const char* folder = std::getenv("MS_PICTURE_DIR"))
        boot.Window().Backend().WriteScreenshot(std::filesystem::path(folder) / "world-1-auditorium.png");

    const auto& seatView = *first->GetComponent<presentation::SitView>();
    ASSERT_TRUE(seatView.unlockedTransform->ActiveInHierarchy());
    const presentation::AudienceView* listener = nullptr;
    // Entries of the seat's audience may be empty and are skipped; if several are filled, the last
    // one is probed.
    for (const auto& member : first->audiences) {
        if (member) listener = member->GetComponent<presentation::AudienceView>();
    }
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(listener->isListen);
    const auto& cat = *conductor.GetComponent<presentation::ProductionLineConductorView>()
                           ->people->GetComponent<presentation::PeopleView>();

    assets::ContentLibrary& content = boot.Engine().Content();
    // No frame runs between the capture and these lookups, so the sprite each figure reports now
    // is the one it had in the picture.
    const auto* listenerFigure = listener->GetComponent<presentation::SkeletonViewComponent>()->skeletonAnimation.Get();
    const auto* conductorFigure = cat.GetComponent<presentation::SkeletonViewComponent>()->skeletonAnimation.Get();
    struct Probe {
        const char* what;
        const scene::SceneObject& node;
        std::string sprite;
        float width, height, u, v; // the sprite's size in world units, the point in it
    };
    const Probe probes[] = {
        {"the seat's cushion, beside its listener", *seatView.unlockedTransform->Find("Seat"), "T_Sit_Normal", 2.2f,
         2.2f, 0.15f, 0.62f},
        {"the listener's body", listenerFigure->Owner(), listenerFigure->CurrentSprite(), 1.6f, 2.0f, 0.5f, 0.62f},
        {"the conductor's face", conductorFigure->Owner(), conductorFigure->CurrentSprite(), 2.0f, 2.5f, 0.5f, 0.3f},
    };
    for (const Probe& probe : probes) {
        const Rgba expected = SpritePixel(*content.LoadSprite(probe.sprite), probe.u, probe.v);
        // A translucent texel would blend with whatever is behind it, and the screen colour could
        // not be compared with the sprite's.
        ASSERT_EQ(expected.a, 255) << probe.what << ": the probe must stand on an opaque point";
        // Sprite coordinates run right and down from the top left corner, while the offset is
        // measured from the centre with y upwards, hence the reversed v. For the conductor's face,
        // u 0.5 and v 0.3 on a 2.0 by 2.5 sprite give an offset of (0, 0.5), half a unit above the
        // centre.
        const scene::Vec3 offset{(probe.u - 0.5f) * probe.width, (0.5f - probe.v) * probe.height, 0};
        const Rgba seen = boot.Window().At(OnScreen(scene, probe.node, offset));
        EXPECT_TRUE(seen.Near(expected, 16))
            << probe.what << " (" << probe.sprite << "): " << seen << ", drawn " << expected;
    }
}

} // namespace
} // namespace entry
