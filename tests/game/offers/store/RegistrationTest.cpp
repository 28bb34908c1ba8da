/*
 * Registers the store classes into empty tables and checks by slot name or count what was filled,
 * so a missing entry or one in a table the store must leave alone fails here.
 */
#include "game/offers/store/Registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardGrants.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/production/live/LiveLookups.h"
#include "game/production/world/WorldLookups.h"

namespace offers {
namespace {

// Gives the names of the slots that have an entry. A table that was never created gives an empty
// list too, so the reward check below passes in either case.
template <class Table> std::vector<std::string> FilledSlots(const framework::ClassList& classes) {
    std::vector<std::string> filled;
    if (const Table* table = classes.FindSlots<Table>()) {
        table->ForEach([&](auto slot, const auto* entry) {
            if (entry) filled.emplace_back(Table::Name(slot));
        });
    }
    return filled;
}

TEST(StoreRegistration, FillsTheSlotsOfWhatItOwnsAndNoRewardKind) {
    framework::ClassList classes;
    framework::SaveTagTable tags;
    RegisterStoreClasses(classes, tags);
    EXPECT_EQ(FilledSlots<framework::TopLevelComponents>(classes), std::vector<std::string>{"InGameStoreComponent"});
    EXPECT_EQ(FilledSlots<economy::FeatureActivateSteps>(classes),
              std::vector<std::string>{"InGameStoreFeatureActivate"});
    // Only the number of handlers is checked here, not their names.
    EXPECT_EQ(FilledSlots<PackageGrantHandlers>(classes).size(), 8u);
    EXPECT_EQ(FilledSlots<production::StoreGrants>(classes), std::vector<std::string>{"SpecialProductionLine"});
    EXPECT_EQ(FilledSlots<production::LivePackages>(classes), std::vector<std::string>{"NewbiePackage"});
    EXPECT_TRUE(FilledSlots<economy::RewardGrants>(classes).empty());
    // Each saved class needs a save tag, so the two counts must match.
    EXPECT_EQ(tags.Size(), classes.SavedClasses().size());
}

} // namespace
} // namespace offers
