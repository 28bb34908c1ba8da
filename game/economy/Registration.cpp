#include "game/economy/Registration.h"

#include "engine/async/Task.h"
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
    RegisterIncomeClasses(classes);

    framework::AddSavedClass<RoleComponent>(classes, tags);

    framework::AddTopLevelComponent<RoleComponent>(classes, framework::TopLevelSlot::RoleComponent);

    classes.Slots<framework::EnterGameSteps>().Fill(framework::EnterGameStep::AddIncomeCalculation,
                                                    &AddIncomeCalculation);
    RegisterRewardGrants(classes);
}

} // namespace economy
