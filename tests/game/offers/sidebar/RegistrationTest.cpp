/*
 * Registers the side-bar classes into an empty class list and an empty tag table, then compares
 * what arrived there by name and by number: the entries of the top-level, per-world and
 * feature-activation slots, and the save tags that the table can find.
 */
#include "game/offers/sidebar/Registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/TopLevelComponents.h"
#include "game/production/world/PerWorldComponents.h"
#include "tests/support/FilledSlots.h"

namespace offers {
namespace {

using testsupport::FilledSlots;

TEST(SideBarRegistration, FillsTheSlotsOfWhatItOwns) {
    framework::ClassList classes;
    framework::SaveTagTable tags;
    RegisterSideBarClasses(classes, tags);
    EXPECT_EQ(FilledSlots<framework::TopLevelComponents>(classes),
              (std::vector<std::string>{"SideBarAdComponent", "SideBarInformationComponent"}));
    EXPECT_EQ(FilledSlots<production::PerWorldComponents>(classes),
              (std::vector<std::string>{"SideBarSelectiveFeatureComponent", "SpecialAdComponent"}));
    EXPECT_EQ(FilledSlots<economy::FeatureActivateSteps>(classes),
              (std::vector<std::string>{"SideBarFeatureActivate", "SideBarInformationFeatureActivate",
                                        "SideBarSelectiveFeatureActivate"}));
    // The size check and the lookups work together: eight entries in the table and eight listed
    // tags found leave no room for an unlisted tag.
    const uint16_t savedTags[] = {3004, 3005, 3006, 3007, 5001, 7021, 7022, 7023};
    EXPECT_EQ(tags.Size(), std::size(savedTags));
    for (uint16_t tag : savedTags)
        EXPECT_NE(tags.FindByTag(tag), nullptr) << tag;
}

} // namespace
} // namespace offers
