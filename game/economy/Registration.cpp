/*
 * Registers the economy's classes with the framework in one pass: lifecycle systems, event and
 * timer handlers, saved classes, top-level components, and functions placed in named slots. The
 * class list receives everything, while the tag table is passed along only for classes that take
 * part in saving. A class often appears in several groups; PlayerInfoComponent, for example, has
 * two systems, a saved layout and a top-level slot.
 */
#include "game/economy/Registration.h"

#include "game/economy/BackpackComponent.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/CurrencyComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/OfflineRevenueComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RateComponent.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/RoleComponent.h"
#include "game/economy/SettingComponent.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/TimeWrapComponent.h"
#include "game/economy/feature/AccumulateSecondComponent.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapCoolDownComponent.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapProgressComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/economy/income/Registration.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"

namespace economy {

// This has to run before the first entity is created or a save is read, because both depend on
// what is registered here.
void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    // Awake systems prepare a newly created entity, deserialize systems put a loaded one in order.
    // PlayerInfoComponent has both, since a new wallet takes its starting money from the
    // configuration while a loaded one has its balances checked. RateComponent has both because
    // its feature child is created in one case and found again in the other.
    classes.AddSystem<RoleComponentAwakeSystem>();
    classes.AddSystem<CurrencyComponentAwakeSystem>();
    classes.AddSystem<PlayerInfoComponentAwakeSystem>();
    classes.AddSystem<PlayerInfoComponentDeserializeSystem>();
    classes.AddSystem<TimeCycleComponentAwakeSystem>();
    classes.AddSystem<DailyMidnightCycleComponentAwakeSystem>();
    classes.AddSystem<SettingComponentAwakeSystem>();
    classes.AddSystem<RateComponentAwakeSystem>();
    classes.AddSystem<RateComponentDeserializeSystem>();
    classes.AddSystem<ConfigIdComponentAwakeSystem>();
    classes.AddSystem<ConfigIdChildDictComponentDeserializeSystem>();
    classes.AddSystem<ConfigIdUnlockChildDictComponentAwakeSystem>();
    classes.AddSystem<ConfigIdChildDictNotSerializeComponentAwakeSystem>();
    classes.AddSystem<WrapFeatureComponentAwakeSystem>();
    classes.AddSystem<WrapFeatureComponentDeserializeSystem>();
    classes.AddSystem<AvailableComponentAwakeSystem>();
    classes.AddSystem<AvailableComponentDeserializeSystem>();
    classes.AddSystem<WrapRepeatedRestTimerDestroySystem>();
    classes.AddSystem<WrapRepeatedTimerDestroySystem>();
    classes.AddSystem<AccumulateSecondComponentAwakeSystem>();
    classes.AddSystem<WrapCoolDownComponentAwakeSystem>();
    classes.AddSystem<WrapCounterAwakeSystem>();
    classes.AddSystem<WrapDailyTimesAwakeSystem>();
    // The income part gets the class list but no tag table, so it registers no saved class through
    // this call.
    RegisterIncomeClasses(classes);
    classes.AddSystem<BackpackComponentAwakeSystem>();
    classes.AddSystem<PocketAwakeSystem>();
    classes.AddSystem<TimeWrapComponentAwakeSystem>();

    // Event handlers are found through the class list, so code that publishes an event, such as
    // SetMoney, needs no knowledge of who listens.
    classes.AddEvent<MoneyRefreshEventEventStatsRefresh>();
    classes.AddEvent<PocketGainItemEventBackpackActive>();
    // Covers a return to a game that kept running; the ShowOfflineRevenue step below covers the
    // game entry.
    classes.AddEvent<AppFocusEventOfflineIncomeShow>();

    // Each handler is bound to its own TimerInvokeType value, which is how a timer of that type
    // reaches it; a new timer handler needs a value of its own.
    classes.AddInvoke<DailyMidnightCycleTimer>(framework::TimerInvokeType::DailyMidnightCycle);
    classes.AddInvoke<WrapCoolDownComponentTimer>(framework::TimerInvokeType::CoolDown);
    classes.AddInvoke<AccumulateSecondTimer>(framework::TimerInvokeType::AccumulateSecond);

    // The optional lists name the component and child classes saved along with a class. Every
    // class named in a list also has its own registration in this block. The lines need not follow
    // that dependency: DailyMidnightCycleComponent is named by TimeCycleComponent before it is
    // registered itself.
    framework::AddSavedClass<RoleComponent>(classes, tags);
    framework::AddSavedClass<CurrencyComponent>(classes, tags);
    framework::AddSavedClass<PlayerInfoComponent>(classes, tags);
    framework::AddSavedClass<GameStatsComponent>(classes, tags);
    framework::AddSavedClass<TimeCycleComponent>(classes, tags,
                                                 framework::SavedComponents<DailyMidnightCycleComponent>{});
    framework::AddSavedClass<DailyMidnightCycleComponent>(classes, tags);
    framework::AddSavedClass<SettingComponent>(classes, tags);
    // The component list comes before the child list, so a class that saves only children passes
    // an empty SavedComponents first. The child here is the rating switch; its saved state keeps
    // the rating event from being sent again after a load.
    framework::AddSavedClass<RateComponent>(classes, tags, framework::SavedComponents<>{},
                                            framework::SavedChildren<WrapFeatureComponent>{});
    framework::AddSavedClass<ConfigIdComponent>(classes, tags);
    framework::AddSavedClass<ConfigIdChildDictComponent>(classes, tags);
    framework::AddSavedClass<WrapFeatureComponent>(classes, tags);
    framework::AddSavedClass<WrapUnlockComponent>(classes, tags);
    framework::AddSavedClass<AvailableComponent>(classes, tags, framework::SavedComponents<>{},
                                                 framework::SavedChildren<WrapRepeatedRestTimer>{});
    framework::AddSavedClass<ManualAvailableComponent>(classes, tags);
    framework::AddSavedClass<WrapLevelComponent>(classes, tags);
    framework::AddSavedClass<WrapResetComponent>(classes, tags);
    framework::AddSavedClass<WrapRepeatedRestTimer>(classes, tags);
    framework::AddSavedClass<WrapDailyTimes>(classes, tags);
    framework::AddSavedClass<WrapProgressComponent>(classes, tags, framework::SavedComponents<WrapFeatureComponent>{});
    framework::AddSavedClass<WrapStarComponent>(classes, tags);
    // The backpack is saved as a tree: its own components, then its Pocket children, each with a
    // ConfigIdComponent. A class added to this tree needs both a place in its parent's list and
    // its own registration.
    framework::AddSavedClass<BackpackComponent>(
        classes, tags, framework::SavedComponents<ConfigIdChildDictComponent, WrapFeatureComponent>{},
        framework::SavedChildren<Pocket>{});
    framework::AddSavedClass<Pocket>(classes, tags, framework::SavedComponents<ConfigIdComponent>{});
    // The same shape as the backpack, with TimeWrapPurchaseItem as the child, but this class gets
    // no top-level slot below.
    framework::AddSavedClass<TimeWrapComponent>(classes, tags, framework::SavedComponents<ConfigIdChildDictComponent>{},
                                                framework::SavedChildren<TimeWrapPurchaseItem>{});
    framework::AddSavedClass<TimeWrapPurchaseItem>(classes, tags, framework::SavedComponents<ConfigIdComponent>{});

    using framework::TopLevelSlot;
    // Each class given a top-level slot is also registered as saved above. Classes held by another
    // entity, such as DailyMidnightCycleComponent or Pocket, are reached through their owner and
    // get no slot.
    framework::AddTopLevelComponent<RoleComponent>(classes, tags, TopLevelSlot::RoleComponent);
    framework::AddTopLevelComponent<SettingComponent>(classes, tags, TopLevelSlot::SettingComponent);
    framework::AddTopLevelComponent<CurrencyComponent>(classes, tags, TopLevelSlot::CurrencyComponent);
    framework::AddTopLevelComponent<PlayerInfoComponent>(classes, tags, TopLevelSlot::PlayerInfoComponent);
    framework::AddTopLevelComponent<GameStatsComponent>(classes, tags, TopLevelSlot::GameStatsComponent);
    framework::AddTopLevelComponent<TimeCycleComponent>(classes, tags, TopLevelSlot::TimeCycleComponent);
    framework::AddTopLevelComponent<RateComponent>(classes, tags, TopLevelSlot::RateComponent);
    framework::AddTopLevelComponent<BackpackComponent>(classes, tags, TopLevelSlot::BackpackComponent);

    // Taken by reference, so the steps are filled in the class list's own table and not in a copy.
    auto& enterGame = classes.Slots<framework::EnterGameSteps>();
    // This step adds the OfflineRevenueComponent, and ShowOfflineRevenue offers nothing on a scene
    // without one, so it must run earlier in the game entry. A step is placed by its enum value,
    // not by its position among these lines.
    enterGame.Fill(framework::EnterGameStep::AddIncomeCalculation, &AddIncomeCalculation);
    enterGame.Fill(framework::EnterGameStep::CheckDailyBoundary, &DailyMidnightCycleComponentSystem::CheckExpiredStep);
    enterGame.Fill(framework::EnterGameStep::ShowOfflineRevenue, &ShowOfflineRevenueStep);
    // Callers reach the unlock test through its slot and so need not depend on
    // WrapUnlockComponent.
    classes.Slots<UnlockTests>().Fill(UnlockTestSlot::IsUnlock, &WrapUnlockComponentSystem::IsUnlock);
    // Producer progress reaches the rating switch through this slot; if it stayed empty, the
    // rating event would not be published from the activation.
    classes.Slots<FeatureActivateSteps>().Fill(FeatureActivateStep::RateFeatureActivate,
                                               &FeatureContext::RateFeatureActivate);
    // Reward grants are registered by their own function, with the class list alone, because they
    // add nothing to the save tags.
    RegisterRewardGrants(classes);
}

} // namespace economy
