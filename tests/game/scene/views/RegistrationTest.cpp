/*
 * Checks which slots RegisterViewClasses fills in an empty class list: a single enter-game step,
 * LoadWorldViews, and ten row templates.
 */
#include "game/scene/views/Registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/StartupSteps.h"
#include "game/scene/views/RowTemplates.h"
#include "tests/support/FilledSlots.h"

namespace presentation {
namespace {

TEST(ViewRegistration, FillsTheSlotsOfWhatItOwns) {
    framework::ClassList classes;
    RegisterViewClasses(classes);
    EXPECT_EQ(testsupport::FilledSlots<framework::EnterGameSteps>(classes), std::vector<std::string>{"LoadWorldViews"});
    // The vectors compare element by element, so a missing, extra or reordered slot name fails the
    // test.
    EXPECT_EQ(testsupport::FilledSlots<RowTemplates>(classes),
              (std::vector<std::string>{"World", "Line", "Producer", "Conductor", "Sit", "People", "Audience", "Item",
                                        "FlyingObject", "RewardInEnvironment"}));
}

} // namespace
} // namespace presentation
