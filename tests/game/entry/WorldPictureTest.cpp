// What the player sees of world 1 in the window: its first line turns from the locked look to the working
// belt once the model unlocks it, and its first producer's cat plays at its booth, its notes riding the belt.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectConversions.h"
#include "game/framework/EntityScene.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/effects/SkeletonViewComponent.h"
#include "game/scene/views/ItemView.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/ScenePictureProbes.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace entry {
namespace {

using testsupport::OnScreen;
using testsupport::Rgba;
using testsupport::SpritePixel;

// The colours of the line's sprites (tools/content-gen/style.py): the working belt's purple band and the
// padlock's gold body.
const Rgba kBeltPurple = Rgba::Of("#8C5CE0");
// Used only to prove absence: the first test expects this colour not to show where the padlock
// stood.
const Rgba kPadlockGold = Rgba::Of("#FFC43D");

// A new game in the window, started up, its first line and producer unlocked by the model and the producer's
// pop-up answered.
struct WorldOne {
    // The world may come back null, and then the unlock is skipped. The constructor reports
    // nothing itself, so each test asserts on world before it dereferences it.
    explicit WorldOne(const char* name) : sandbox(name), boot(sandbox) {
        boot.Frames(30);
        framework::EntityScene& scene = testsupport::GameBoot::Scene();
        world = production::WorldSystem::GetCurrentWorld(scene);
        if (world) production::WorldSystem::UnlockFirstChild(*world);
        ui::UIComponentSystem::HideWindow(*scene.GetComponent<ui::UIComponent>(), ui::UIWindowId::UINewProducerUnlock);
    }

    // Members are built in the order they are declared, and boot is constructed from sandbox, so
    // sandbox must stay above it. Destruction runs the other way, so boot goes first.
    testsupport::GameSandbox sandbox;
    testsupport::WindowBoot boot;
    production::World* world = nullptr;
};

TEST(WorldPicture, LineOneShowsItsWorkingBeltOnceTheModelUnlocksIt) {
    WorldOne test{"world-picture"};
    auto& [sandbox, boot, world] = test;
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    ASSERT_NE(world, nullptr);
    // The unlock came after the constructor's 30 frames, so more frames must run before the
    // capture for the picture to show it.
    boot.Frames(2);
    boot.Window().Capture();

    const auto& lines = *world->GetComponent<production::ProductionLineComponent>();
    const auto* view = production::ProductionLineComponentSystem::GetFirstChild(lines)
                           ->GetComponent<presentation::ProductionLineView>();
    ASSERT_NE(view, nullptr);
    // Checking the view's state before any pixel tells a line that never switched its look from
    // one that switched but was drawn wrongly.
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
    // This point lies 8 units to the right of the first (0.88 + 7.12) at the same height, so a
    // belt drawn only at its left end fails here.
    const Probe belt2 = {"the working belt, right of its middle", OnScreen(scene, belt, {0.88f, -0.08f, 0})};
    for (const Probe& probe : {belt1, belt2})
        EXPECT_TRUE(boot.Window().At(probe.point).Near(kBeltPurple, 12))
            << probe.what << ": " << boot.Window().At(probe.point);
    const input::ScreenPoint lock = OnScreen(scene, padlock, {-0.43f, -0.55f, 0});
    // The check is negated, so the wide tolerance of 40 makes it stricter than the belt's 12: even
    // a colour only roughly like the gold counts as a padlock still showing.
    EXPECT_FALSE(boot.Window().At(lock).Near(kPadlockGold, 40)) << "the padlock is gone: " << boot.Window().At(lock);
}

TEST(WorldPicture, ProducerOneWorksAtItsStationAndItsNotesRideTheBelt) {
    WorldOne test{"world-picture-producing"};
    auto& [sandbox, boot, world] = test;
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    ASSERT_NE(world, nullptr);
    const auto& lines = *world->GetComponent<production::ProductionLineComponent>();
    auto& producers = production::ProductionLineSystem::GetProducerComponent(
        *production::ProductionLineComponentSystem::GetFirstChild(lines));
    production::Producer& first = *production::ProducerComponentSystem::GetFirstChild(producers);
    production::ProducerSystem::OnAdAvailable(first);
    production::ProducerSystem::ManualAvailable(first);
    boot.Frames(90);
    boot.Window().Capture();
    if (const char* folder = std::getenv("MS_PICTURE_DIR"))
        boot.Window().Backend().WriteScreenshot(std::filesystem::path(folder) / "world-1-producing.png");

    const auto& station = *first.GetComponent<presentation::ProducerView>();
    ASSERT_TRUE(station.unlockedTransform->ActiveInHierarchy());
    const auto& cat = *station.operatorList.at(0)->GetComponent<presentation::PeopleView>();
    // A note starts at its cat's note point and drops from there onto the belt, well below it.
    const float notePoint = cat.itemIniTransform->GetTransform().Position().y;
    const economy::Item* riding = nullptr;
    for (const auto& note : cat.itemList) {
        if (note && note->GetComponent<presentation::ItemView>()->itemTransform->GetTransform().Position().y <
                        notePoint - 0.5f) {
            riding = note.Get();
            break;
        }
    }
    ASSERT_NE(riding, nullptr) << "a note has dropped onto the belt";

    assets::ContentLibrary& content = boot.Engine().Content();
    const auto* figure = cat.GetComponent<presentation::SkeletonViewComponent>()->skeletonAnimation.Get();
    const scene::SceneObject& booth = *station.unlockedTransform->Find("Booth");
    const scene::SceneObject& body = figure->Owner();
    const scene::SceneObject& note = *riding->GetComponent<presentation::ItemView>()->itemTransform.Get();
    struct Probe {
        const char* what;
        const scene::SceneObject& node;
        std::string sprite;
        float width, height, u, v; // the sprite's size in world units, the point in it
    };
    const Probe probes[] = {
        {"the booth's panel, above its cats", booth, "T_Producer_01", 4.0f, 3.2f, 0.5f, 0.2f},
        {"the cat's face", body, figure->CurrentSprite(), 1.6f, 2.0f, 0.5f, 0.3f},
        {"the head of the note on the belt", note, "T_Item_Note001", 1.26f, 1.26f, 0.45f, 0.74f},
    };
    for (const Probe& probe : probes) {
        const Rgba expected = SpritePixel(*content.LoadSprite(probe.sprite), probe.u, probe.v);
        ASSERT_EQ(expected.a, 255) << probe.what << ": the probe must stand on an opaque point";
        const scene::Vec3 offset{(probe.u - 0.5f) * probe.width, (0.5f - probe.v) * probe.height, 0};
        const Rgba seen = boot.Window().At(OnScreen(scene, probe.node, offset));
        EXPECT_TRUE(seen.Near(expected, 16)) << probe.what << ": " << seen << ", drawn " << expected;
    }
}

} // namespace
} // namespace entry
