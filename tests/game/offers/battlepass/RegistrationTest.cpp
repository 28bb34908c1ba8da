#include "game/offers/battlepass/Registration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardGrants.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/production/world/WorldLookups.h"
#include "tests/support/FilledSlots.h"

namespace offers {
namespace {

using ::testing::ElementsAre;
using testsupport::FilledSlots;

TEST(BattlePassRegistration, FillsTheSlotsOfWhatItOwns) {
    framework::ClassList classes;
    framework::SaveTagTable tags;
    RegisterBattlePassClasses(classes, tags);
    EXPECT_THAT(FilledSlots<framework::TopLevelComponents>(classes),
                ElementsAre("BattlePassComponent", "BattlePassTaskComponent", "BattlePassStoreComponent"));
    EXPECT_THAT(FilledSlots<economy::FeatureActivateSteps>(classes), ElementsAre("BattlePassFeatureActivate"));
    EXPECT_THAT(FilledSlots<economy::RewardGrants>(classes), ElementsAre("PassPoints"));
    EXPECT_THAT(FilledSlots<production::TaskProgressTable>(classes), ElementsAre("BattlePass"));
    EXPECT_THAT(FilledSlots<PackageGrantHandlers>(classes),
                ElementsAre("PackageGrantedEventBattlePassPurchase", "PackageGrantedEventBattlePassPointPurchase",
                            "PackageGrantedEventBattlePassCurrencyPack"));
    EXPECT_EQ(classes.SavedClasses().size(), 11u);
    EXPECT_EQ(tags.Size(), classes.SavedClasses().size());
}

} // namespace
} // namespace offers
