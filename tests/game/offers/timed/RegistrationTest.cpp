/*
 * Checks which slots of the shared registration tables the timed-offer classes fill, and then that
 * one activation pass through those slots reaches the offers. The first test only reads the class
 * list and the saved-class table, so it needs no running game. The second starts a game on the
 * host, sends one producer through the feature steps, and reads the result from the scene's
 * components and from world 1.
 */
#include "game/offers/timed/Registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldLookups.h"
#include "tests/game/offers/timed/TimedGame.h"

namespace offers {
namespace {

// Names come back in the order ForEach visits the slots, so the expected lists below fix the order
// as well as the content. A class list without the table gives the same empty result as a table
// with no slot filled.
template <class Table> std::vector<std::string> FilledSlots(const framework::ClassList& classes) {
    std::vector<std::string> filled;
    if (const Table* table = classes.FindSlots<Table>()) {
        table->ForEach([&](auto slot, const auto* entry) {
            if (entry) filled.emplace_back(Table::Name(slot));
        });
    }
    return filled;
}

TEST(TimedOfferRegistration, FillsTheSlotsOfWhatItOwns) {
    const framework::ClassList& classes = testsupport::TimedOfferClasses();
    EXPECT_EQ(FilledSlots<framework::TopLevelComponents>(classes),
              (std::vector<std::string>{"FlyingObjectComponent", "TurntableComponent", "PiggyBankComponent",
                                        "DiamondBankComponent"}));
    EXPECT_EQ(FilledSlots<production::PerWorldComponents>(classes),
              std::vector<std::string>{"RewardInEnvironmentComponent"});
    EXPECT_EQ(FilledSlots<economy::FeatureActivateSteps>(classes),
              (std::vector<std::string>{"FlyingObjectFeatureActive", "TurntableComponentFeatureActive",
                                        "PiggyBankFeatureActivate", "RewardInEnvironmentFeatureActivate"}));
    EXPECT_EQ(FilledSlots<production::IncomeBoosts>(classes), std::vector<std::string>{"FlyingObject"});
    // The tag is looked up in the program's saved classes, not in `classes`; comparing type
    // addresses shows that 50010 leads to this very class.
    const framework::SaveTagTable::SavedClass* sceneRewards = framework::SavedClasses().FindByTag(50010);
    ASSERT_NE(sceneRewards, nullptr);
    EXPECT_EQ(sceneRewards->type, &framework::TypeOf<RewardInEnvironmentComponent>());
}

TEST(TimedOfferRegistration, AProducerThatReachesEveryRowSwitchesOnEveryTimedOffer) {
    testsupport::TimedOffersHost host;
    host.NewGame();
    production::Producer& first = testing::WorkFirstProducer(host);
    // Both numbers are 1000, past every switch's row, so no producer or level condition can hold a
    // step back.
    economy::FeatureContext::AllFeatureActivate(host.Scene(), {first, testing::kAnyProducer, testing::kAnyProducer});

    const auto& flying = *host.Scene().GetComponent<FlyingObjectComponent>();
    EXPECT_EQ(flying.tempFlyingObjects, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(host.Scene().GetComponent<TurntableComponent>()->hasUnlock);
    EXPECT_TRUE(PiggyBankComponentSystem::IsActivate(*host.Scene().GetComponent<PiggyBankComponent>()));
    EXPECT_TRUE(RewardInEnvironmentComponentSystem::IsActivate(
        *host.production.WorldOf(1).GetComponent<RewardInEnvironmentComponent>()));
    EXPECT_FALSE(host.Scene().GetComponent<DiamondBankComponent>()->isUnlock) << "no switch: the ad removal unlocks it";
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace offers
