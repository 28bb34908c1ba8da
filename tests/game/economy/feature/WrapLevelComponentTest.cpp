/*
 * Checks levels bought with experience and the resets that send a level back to the start. A reset
 * component looks at the level component on the same owner to decide whether a reset is due, and a
 * reset changes both. The plain calls respect the maximum, while the forms beginning with Do go
 * past it. Levels, experience and reset counts are saved; their limits return to the defaults on a
 * load, so the owner has to set them again.
 */
#include "game/economy/feature/WrapLevelComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/economy/feature/WrapResetComponent.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using testsupport::FeatureHost;
using testsupport::Holder;

class Levels : public ::testing::Test {
protected:
    // The three members build on each other, the host first, then the holder, then its level, so
    // their order matters.
    FeatureHost host;
    Holder& thing = host.Scene().AddComponent<Holder>();
    WrapLevelComponent& level = thing.AddComponent<WrapLevelComponent>();
};

TEST_F(Levels, DefaultsUntilTheOwnerSetsItsLimits) {
    EXPECT_EQ(level.level, 1);
    EXPECT_EQ(level.exp, 0.0f);
    EXPECT_EQ(level.maxLevel, 100);
    EXPECT_EQ(level.totalExp, 100.0f);
    WrapResetComponent& reset = WrapResetComponentFactory::NewComponent(thing);
    EXPECT_EQ(reset.reset, 0);
    // Zero means that the number of resets has no limit, not that none is allowed.
    EXPECT_EQ(reset.maxReset, 0);
}

TEST_F(Levels, ExperienceRaisesOneLevelPerCall) {
    WrapLevelComponentSystem::SetTotalExp(level, 10);
    WrapLevelComponentSystem::SetMaxLevel(level, 3);
    WrapLevelComponentSystem::AddExp(level, 25);
    // 25 experience at 10 per level is two and a half levels' worth.
    EXPECT_FLOAT_EQ(WrapLevelComponentSystem::GetProgress(level), 2.5f) << "not clamped while levels wait";

    struct Step {
        bool levelled;
        int32_t level;
        float exp;
    };
    // Each call pays for one level: 25 - 10 = 15 at level 2, then 15 - 10 = 5 at level 3. The
    // third call changes nothing. To use up all the experience, a caller has to repeat the call
    // until it returns false.
    const Step steps[] = {{true, 2, 15}, {true, 3, 5}, {false, 3, 5}};
    for (const Step& step : steps) {
        EXPECT_EQ(WrapLevelComponentSystem::LevelUpByAddExp(level), step.levelled);
        EXPECT_EQ(level.level, step.level);
        EXPECT_FLOAT_EQ(level.exp, step.exp);
    }
    EXPECT_TRUE(WrapLevelComponentSystem::IsMax(level));
    WrapLevelComponentSystem::AddExp(level, 50);
    EXPECT_FLOAT_EQ(level.exp, 5) << "experience is dropped at the maximum level";
    // 5 + 50 would be plenty for a level costing 10, so the refusal comes from the maximum level.
    EXPECT_FALSE(WrapLevelComponentSystem::CanLevelUpByAddExp(level, 50));

    // Written directly because AddExp drops experience at the maximum. The free form then takes 10
    // for level 4 and leaves 2.
    level.exp = 12;
    EXPECT_TRUE(WrapLevelComponentSystem::DoLevelUpByAddExp(level)) << "the free form ignores the maximum";
    EXPECT_EQ(level.level, 4);
    EXPECT_FLOAT_EQ(level.exp, 2);
}

TEST_F(Levels, PlainLevelUpsStopAtTheMaximumTheFreeOneDoesNot) {
    WrapLevelComponentSystem::SetMaxLevel(level, 2);
    EXPECT_TRUE(WrapLevelComponentSystem::LevelUp(level));
    // The first call reached the maximum of 2, so this one is refused; DoLevelUp below still goes
    // on to 3.
    EXPECT_FALSE(WrapLevelComponentSystem::LevelUp(level));
    EXPECT_FALSE(WrapLevelComponentSystem::CanLevelUp(level));
    WrapLevelComponentSystem::DoLevelUp(level);
    EXPECT_EQ(level.level, 3);
}

TEST_F(Levels, AResetIsDueAtTheMaximumLevelWithinItsLimit) {
    struct Case {
        const char* what;
        bool withLevel;
        int32_t level;
        int32_t reset;
        int32_t maxReset;
        bool required;
        bool isMax;
    };
    // A reset is due when the owner has no level component or stands at its maximum level, and the
    // count is below a positive limit. With a limit of 0 or less the count does not matter: 7
    // resets against 0 still allow another. IsMax can be true only with a positive limit.
    const Case cases[] = {
        {"below the maximum level", true, 9, 0, 0, false, false},
        {"at the maximum level, no limit", true, 10, 7, 0, true, false},
        {"at the maximum level, within the limit", true, 10, 2, 3, true, false},
        {"at the maximum level, limit reached", true, 10, 3, 3, false, true},
        {"no level at all (a world)", false, 0, 5, 0, true, false},
        {"a negative limit is none", true, 10, 4, -1, true, false},
    };
    for (const Case& c : cases) {
        // A new owner per case, so the case without a level finds no level component left by an
        // earlier one.
        Holder& owner = host.Scene().AddChild<Holder>();
        if (c.withLevel) {
            WrapLevelComponent& levels = owner.AddComponent<WrapLevelComponent>();
            WrapLevelComponentSystem::SetMaxLevel(levels, 10);
            levels.level = c.level;
        }
        WrapResetComponent& reset = WrapResetComponentFactory::NewComponent(owner);
        WrapResetComponentSystem::SetMaxReset(reset, c.maxReset);
        reset.reset = c.reset;
        EXPECT_EQ(WrapResetComponentSystem::IsRequiredReset(reset), c.required) << c.what;
        EXPECT_EQ(WrapResetComponentSystem::IsMax(reset), c.isMax) << c.what;
        // Called after the two questions because it raises the count they read: with a limit of 3,
        // a count of 2 is due now but would be at the limit afterwards.
        EXPECT_EQ(WrapResetComponentSystem::Reset(reset), c.required) << c.what;
        // A refused reset leaves the count as it was.
        EXPECT_EQ(reset.reset, c.required ? c.reset + 1 : c.reset) << c.what;
    }
}

TEST_F(Levels, AResetBringsTheLevelBack) {
    WrapResetComponent& reset = WrapResetComponentFactory::NewComponent(thing);
    EXPECT_TRUE(WrapResetComponentSystem::IsNeverReset(reset));
    // This is the default maximum, so the level is one at which a reset is due.
    level.level = 100;
    level.exp = 40;
    WrapResetComponentSystem::DoReset(reset);
    EXPECT_EQ(reset.reset, 1);
    EXPECT_EQ(level.level, 1);
    EXPECT_EQ(level.exp, 0.0f);
    EXPECT_FALSE(WrapResetComponentSystem::IsNeverReset(reset));
}

TEST_F(Levels, LevelsAndResetsSurviveALoadTheirLimitsDoNot) {
    level.level = 7;
    // 1.5 has an exact binary form, 0x3FC00000, which the record shows lowest byte first as 00 00
    // C0 3F.
    level.exp = 1.5f;
    // This limit and the two set below differ from the defaults, so finding 100, 100 and 0 after
    // the load shows that they were not saved.
    WrapLevelComponentSystem::SetMaxLevel(level, 20);
    WrapLevelComponentSystem::SetTotalExp(level, 3);
    WrapResetComponent& reset = WrapResetComponentFactory::NewComponent(thing);
    reset.reset = 2;
    WrapResetComponentSystem::SetMaxReset(reset, 5);
    // Members: componentsDB, exp, childrenDB, Id, level; then componentsDB, reset, childrenDB, Id.
    EXPECT_EQ(testsupport::RecordHex(level),
              "05 FF FF FF FF 00 00 C0 3F FF FF FF FF 00 00 00 00 00 00 00 00 07 00 00 00");
    EXPECT_EQ(testsupport::RecordHex(reset), "04 FF FF FF FF 02 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00");

    Holder& back = host.RoundTrip<Holder>();
    const WrapLevelComponent& levelBack = *back.GetComponent<WrapLevelComponent>();
    const WrapResetComponent& resetBack = *back.GetComponent<WrapResetComponent>();
    EXPECT_EQ(levelBack.level, 7);
    EXPECT_FLOAT_EQ(levelBack.exp, 1.5f);
    EXPECT_EQ(levelBack.maxLevel, 100);
    EXPECT_EQ(levelBack.totalExp, 100.0f);
    EXPECT_EQ(resetBack.reset, 2);
    EXPECT_EQ(resetBack.maxReset, 0);
}

} // namespace
} // namespace economy
