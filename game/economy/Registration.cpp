#include "game/economy/Registration.h"

#include "game/economy/BackpackComponent.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/CurrencyComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/OfflineRevenueComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/RoleComponent.h"
#include "game/economy/TimeWrapComponent.h"
#include "game/economy/income/Registration.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TopLevelComponents.h"

namespace economy {

void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<RoleComponentAwakeSystem>();
    classes.AddSystem<CurrencyComponentAwakeSystem>();
    classes.AddSystem<PlayerInfoComponentAwakeSystem>();
    classes.AddSystem<PlayerInfoComponentDeserializeSystem>();
    classes.AddSystem<ConfigIdComponentAwakeSystem>();
    classes.AddSystem<ConfigIdChildDictComponentDeserializeSystem>();
    classes.AddSystem<ConfigIdUnlockChildDictComponentAwakeSystem>();
    classes.AddSystem<ConfigIdChildDictNotSerializeComponentAwakeSystem>();
    RegisterIncomeClasses(classes);
    classes.AddSystem<BackpackComponentAwakeSystem>();
    classes.AddSystem<PocketAwakeSystem>();
    classes.AddSystem<TimeWrapComponentAwakeSystem>();

    classes.AddEvent<MoneyRefreshEventEventStatsRefresh>();
    classes.AddEvent<PocketGainItemEventBackpackActive>();
    classes.AddEvent<AppFocusEventOfflineIncomeShow>();

    framework::AddSavedClass<RoleComponent>(classes, tags);
    framework::AddSavedClass<CurrencyComponent>(classes, tags);
    framework::AddSavedClass<PlayerInfoComponent>(classes, tags);
    framework::AddSavedClass<GameStatsComponent>(classes, tags);
    framework::AddSavedClass<ConfigIdComponent>(classes, tags);
    framework::AddSavedClass<ConfigIdChildDictComponent>(classes, tags);
    framework::AddSavedClass<BackpackComponent>(classes, tags);
    framework::AddSavedClass<Pocket>(classes, tags);
    framework::AddSavedClass<TimeWrapComponent>(classes, tags);
    framework::AddSavedClass<TimeWrapPurchaseItem>(classes, tags);

    using framework::TopLevelSlot;
    framework::AddTopLevelComponent<RoleComponent>(classes, TopLevelSlot::RoleComponent);
    framework::AddTopLevelComponent<CurrencyComponent>(classes, TopLevelSlot::CurrencyComponent);
    framework::AddTopLevelComponent<PlayerInfoComponent>(classes, TopLevelSlot::PlayerInfoComponent);
    framework::AddTopLevelComponent<GameStatsComponent>(classes, TopLevelSlot::GameStatsComponent);
    framework::AddTopLevelComponent<BackpackComponent>(classes, TopLevelSlot::BackpackComponent);

    auto& enterGame = classes.Slots<framework::EnterGameSteps>();
    enterGame.Fill(framework::EnterGameStep::AddIncomeCalculation, &AddIncomeCalculation);
    enterGame.Fill(framework::EnterGameStep::ShowOfflineRevenue, &ShowOfflineRevenueStep);
    RegisterRewardGrants(classes);
}

} // namespace economy
