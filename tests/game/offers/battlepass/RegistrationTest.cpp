/*
 * Runs the battle-pass registration once on an empty class list and an empty tag table, then reads
 * back what landed there. For five slot tables the names of the filled slots are compared with an
 * exact list, so a missing entry and an unexpected extra one both fail. The saved classes and
 * their tags are compared by count only.
 */
#include "game/offers/battlepass/Registration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardGrants.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/production/world/WorldLookups.h"

namespace offers {
namespace {

using ::testing::ElementsAre;

// A table that was never created in the list gives an empty vector rather than a crash, so a
// forgotten registration shows up as a readable mismatch against the expected names.
template <class Table> std::vector<std::string> FilledSlots(const framework::ClassList& classes) {
    std::vector<std::string> filled;
    if (const Table* table = classes.FindSlots<Table>()) {
        table->ForEach([&](auto slot, const auto* entry) {
            if (entry) filled.emplace_back(Table::Name(slot));
        });
    }
    return filled;
}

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
    // A new saved class has to raise this number, and the next check then demands a tag for it.
    EXPECT_EQ(classes.SavedClasses().size(), 11u);
    EXPECT_EQ(tags.Size(), classes.SavedClasses().size());
}

} // namespace
} // namespace offers
