#include "game/economy/Registration.h"

#include "engine/async/Task.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/CurrencyComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/RoleComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/economy/income/Registration.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TopLevelComponents.h"

namespace economy {
namespace {

async::Task<> AddIncomeCalculation(framework::EntityScene& rootScene) {
    rootScene.AddComponent<NumericalCalculationComponent>();
    co_return;
}

} // namespace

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

    classes.AddEvent<MoneyRefreshEventEventStatsRefresh>();

    framework::AddSavedClass<RoleComponent>(classes, tags);
    framework::AddSavedClass<CurrencyComponent>(classes, tags);
    framework::AddSavedClass<PlayerInfoComponent>(classes, tags);
    framework::AddSavedClass<GameStatsComponent>(classes, tags);
    framework::AddSavedClass<ConfigIdComponent>(classes, tags);
    framework::AddSavedClass<ConfigIdChildDictComponent>(classes, tags);

    using framework::TopLevelSlot;
    framework::AddTopLevelComponent<RoleComponent>(classes, TopLevelSlot::RoleComponent);
    framework::AddTopLevelComponent<CurrencyComponent>(classes, TopLevelSlot::CurrencyComponent);
    framework::AddTopLevelComponent<PlayerInfoComponent>(classes, TopLevelSlot::PlayerInfoComponent);
    framework::AddTopLevelComponent<GameStatsComponent>(classes, TopLevelSlot::GameStatsComponent);

    classes.Slots<framework::EnterGameSteps>().Fill(framework::EnterGameStep::AddIncomeCalculation,
                                                    &AddIncomeCalculation);
    RegisterRewardGrants(classes);
}

} // namespace economy
