// Timers are not saved: after a load the auto-like machine stays silent until the main window's show starts
// it again, and from then on it spawns on the game's clock.

#include <gtest/gtest.h>

#include "game/framework/AEvent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveEvents.h"
#include "tests/game/ui/main/MainHostFixture.h"

namespace ui {
namespace {

int& Spawns() {
    static int spawns = 0;
    return spawns;
}

class AutoLikeMachineSpawnEventCounted final : public framework::AEvent<production::AutoLikeMachineSpawnEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::AutoLikeMachineSpawnEvent) override {
        ++Spawns();
        co_return;
    }
};

framework::ClassList CountedClasses() {
    framework::ClassList classes = testing::ShippedMainClasses();
    classes.AddEvent<AutoLikeMachineSpawnEventCounted>();
    return classes;
}

TEST(AutoLikeAfterLoad, TheMachineSpawnsAgainOnlyOnceTheMainWindowIsShown) {
    Spawns() = 0;
    testing::MainHost main{CountedClasses()};
    auto& machine = *main.host.Scene().GetComponent<production::AutoLikeComponent>();
    ASSERT_TRUE(production::AutoLikeComponentSystem::Activate(machine));
    // What a load leaves: the machine granted, its timer made again but not running.
    production::AutoLikeComponentSystem::StopSpawn(machine);
    main.host.Frames(200, 100);
    EXPECT_EQ(Spawns(), 0) << "silent before the main window's show";

    main.Show();
    main.host.Frames(200, 100);
    EXPECT_GT(Spawns(), 0) << "twenty seconds after the show";
    EXPECT_TRUE(main.host.Errors().empty());
}

} // namespace
} // namespace ui
