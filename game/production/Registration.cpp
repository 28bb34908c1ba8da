/*
 * Connects the production model to its surroundings: one function passes the shared class list and
 * save tag table through each family's registration, the other hands the economy its source of
 * world income.
 */
#include "game/production/Registration.h"

#include <memory>

#include "game/economy/income/IncomeWorlds.h"
#include "game/production/achievement/Registration.h"
#include "game/production/illustrated/Registration.h"
#include "game/production/live/Registration.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/Registration.h"
#include "game/production/research/Registration.h"
#include "game/production/seat/Registration.h"
#include "game/production/world/Registration.h"

namespace production {

void InstallWorldIncome() {
    // The unique_ptr passes ownership of the source to the economy.
    economy::IncomeWorlds::Install(std::make_unique<WorldIncomeSource>());
}

void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    // The calls run in list order, so moving one moves its family's classes within the list.
    RegisterWorldClasses(classes, tags);
    RegisterProducerClasses(classes, tags);
    RegisterSeatClasses(classes, tags);
    RegisterResearchClasses(classes, tags);
    RegisterLiveClasses(classes, tags);
    RegisterAchievementClasses(classes, tags);
    RegisterIllustratedClasses(classes, tags);
}

} // namespace production
