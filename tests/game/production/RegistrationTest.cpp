/*
 * Pins down what the production module registers and what a new game makes of it. The first test
 * reads the names of the filled slots from the class list and compares them with written-out
 * lists, one slot family at a time. The second starts a game on a test host and looks at the
 * resulting worlds. A registration that is added, dropped or renamed therefore has to be matched
 * here.
 */
#include "game/production/Registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardGrants.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TopLevelComponents.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldLookups.h"
#include "tests/support/FilledSlots.h"
#include "tests/support/ProductionHost.h"

namespace production {
namespace {

using testsupport::FilledSlots;

TEST(ProductionRegistration, FillsTheSlotsOfWhatItOwns) {
    // The lists are compared whole and in order, so an extra name fails just as a lacking one
    // does. The parentheses around the longer lists keep the macro from splitting them at their
    // commas.
    const framework::ClassList& classes = testsupport::ProductionClasses();
    EXPECT_EQ(FilledSlots<framework::TopLevelComponents>(classes),
              (std::vector<std::string>{"WorldComponent", "AutoLikeComponent"}));
    EXPECT_EQ(
        FilledSlots<PerWorldComponents>(classes),
        (std::vector<std::string>{"AccumulateSecondComponent", "ProductionLineComponent", "ProductionLineConductor",
                                  "SitComponent", "ResearchComponent", "AchievementComponent", "WrapProgressComponent",
                                  "IllustratedComponent", "WrapStarComponent", "LiveComponent"}));
    EXPECT_EQ(FilledSlots<economy::FeatureActivateSteps>(classes),
              (std::vector<std::string>{
                  "UIUpgradeGetStarsFeatureActivate", "WorldUnlockFeatureActivate", "ResearchFeatureActivate",
                  "WorldProgressFeatureActivate", "AchievementFeatureActive", "ProducerRareItemFeatureActive",
                  "IllustratedComponentFeatureActive", "SitComponentFeatureActive", "LiveGiftFeatureActive"}));
    EXPECT_EQ(FilledSlots<economy::SelfCheckLookups>(classes), std::vector<std::string>{"UnlockedProducer"});
    EXPECT_EQ(FilledSlots<WorldLineTable>(classes), std::vector<std::string>{"ProductionLines"});
    // An empty list is an expectation too: filling any of these steps from production makes the
    // test fail.
    EXPECT_EQ(FilledSlots<framework::EnterGameSteps>(classes), std::vector<std::string>{});
    EXPECT_EQ(FilledSlots<WorldBonuses>(classes), (std::vector<std::string>{"Research", "Achievement"}));
    EXPECT_EQ(FilledSlots<economy::RewardGrants>(classes),
              (std::vector<std::string>{"Star", "AudieceLimit", "AutoLikeMachine"}));
}

TEST(ProductionRegistration, ANewGameHasTheShippedWorldsWithTheFirstUnlockedAndCurrent) {
    testsupport::ProductionHost host;
    host.NewGame();
    WorldComponent& worlds = host.Worlds();
    EXPECT_EQ(WorldComponentSystem::GetChildDict(worlds).dict.Size(), 3u);
    World* first = WorldComponentSystem::GetFirstChild(worlds);
    // Stops the test here on null, since the next check dereferences the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WorldSystem::IsUnlock(*first));
    // Compares addresses, so the current world must be the very same object as the first child.
    EXPECT_EQ(WorldComponentSystem::GetCurrent(worlds), first);
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
