#include "game/economy/OfflineRevenueComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace economy {
namespace {

TEST(OfflineRevenue, CountsWholeBlocksOfTheCappedAbsence) {
    config::OfflineRevenueConfig shipped; // blocks of 60 s, at most 8 hours
    shipped.OfflineRevenueCalDuration = 60;
    shipped.OfflineRevenueMaxDuration = 28800;
    constexpr int64_t saved = 1'705'320'000;
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* what;
        int64_t now, lastLogin;
        int64_t units;
    };
    const Case cases[] = {
        {"shorter than a block", saved + 59, saved, 0},
        {"one block", saved + 60, saved, 1},
        {"a short absence", saved + 3599, saved, 59},
        {"exactly the cap", saved + 28800, saved, 480},
        {"longer than the cap counts as the cap", saved + 90000, saved, 480},
        {"no time at all", saved, saved, 0},
        {"a clock set back before the last save", saved - 7200, saved, 0},
        {"a saved time far in the past", saved, lowest, 480},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfflineRevenueComponentSystem::CountedUnits(shipped, c.now, c.lastLogin), c.units) << c.what;

    config::OfflineRevenueConfig noBlocks = shipped;
    noBlocks.OfflineRevenueCalDuration = 0;
    EXPECT_EQ(OfflineRevenueComponentSystem::CountedUnits(noBlocks, saved + 3600, saved), 0);
}

} // namespace
} // namespace economy
