/*
 * Checks what the economy registers with the framework: the tag of each saved class listed here,
 * and the components that a new game receives. The first test looks classes up by type in the
 * saved-class table. The second runs the handlers of three top-level slots on an empty save, then
 * inspects both the save and the scene. Registration has to come before either lookup; the first
 * test calls EconomyClasses() for that, the second builds a FeatureHost.
 */
#include "game/economy/Registration.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/economy/RateComponent.h"
#include "game/economy/SettingComponent.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapProgressComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TopLevelComponents.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

TEST(EconomyRegistration, SavedClassesCarryTheirTags) {
    struct Case {
        const framework::TypeInfo& type;
        uint16_t tag;
    };
    // A tag is written in front of a saved component and tells the loader which class follows. It
    // therefore has to stay the same once saves exist, even if the class is renamed. The numbers
    // need not be contiguous.
    const Case cases[] = {
        {framework::TypeOf<AvailableComponent>(), 1001},
        {framework::TypeOf<ManualAvailableComponent>(), 1002},
        {framework::TypeOf<WrapUnlockComponent>(), 1003},
        {framework::TypeOf<WrapDailyTimes>(), 1005},
        {framework::TypeOf<WrapFeatureComponent>(), 1006},
        {framework::TypeOf<WrapLevelComponent>(), 1007},
        {framework::TypeOf<WrapProgressComponent>(), 1008},
        {framework::TypeOf<WrapStarComponent>(), 1009},
        {framework::TypeOf<WrapRepeatedRestTimer>(), 1011},
        {framework::TypeOf<WrapResetComponent>(), 1012},
        {framework::TypeOf<RateComponent>(), 9003},
        {framework::TypeOf<TimeCycleComponent>(), 9004},
        {framework::TypeOf<DailyMidnightCycleComponent>(), 9005},
        {framework::TypeOf<SettingComponent>(), 9007},
    };
    (void)testsupport::EconomyClasses();
    // The call above is made for its side effect of filling the table that FindByType searches;
    // its result is not needed.
    for (const Case& c : cases) {
        const framework::SaveTagTable::SavedClass* saved = framework::SavedClasses().FindByType(c.type);
        // Stops the test at a class that is not registered, as the next check reads through the
        // pointer.
        ASSERT_NE(saved, nullptr) << c.type.ShortName();
        EXPECT_EQ(saved->tag, c.tag) << c.type.ShortName();
    }
}

TEST(EconomyRegistration, ANewGameGetsTheSettingsTheDailyClockAndTheRatingSwitch) {
    testsupport::FeatureHost host;
    framework::Save& save = framework::SaveComponentSystem::CreateSave(*host.saves, 1);
    const auto& slots = framework::EntityEventSystem::Instance()->Slots<framework::TopLevelComponents>();
    // Runs the slots one by one, as named here, so a missing handler is reported with the name of
    // its slot.
    for (const framework::TopLevelSlot slot :
         {framework::TopLevelSlot::SettingComponent, framework::TopLevelSlot::TimeCycleComponent,
          framework::TopLevelSlot::RateComponent}) {
        const framework::EnsureTopLevel* ensure = slots.Find(slot);
        ASSERT_NE(ensure, nullptr) << framework::TopLevelComponents::Name(slot);
        (*ensure)(host.Scene(), save);
    }
    // Three handlers, three saved entities: the daily clock is a component of TimeCycleComponent
    // and not a top-level entry of its own.
    ASSERT_EQ(save.entities->Size(), 3u);
    EXPECT_NE(host.Scene().GetComponent<SettingComponent>(), nullptr);
    // A fatal check, because the next line goes through this component to reach the daily clock.
    ASSERT_NE(host.Scene().GetComponent<TimeCycleComponent>(), nullptr);
    EXPECT_NE(host.Scene().GetComponent<TimeCycleComponent>()->GetComponent<DailyMidnightCycleComponent>(), nullptr);
    EXPECT_NE(host.Scene().GetComponent<RateComponent>(), nullptr);
    EXPECT_TRUE(host.Errors().empty());
}

} // namespace
} // namespace economy
