/*
 * Checks the random source with fixed seeds, so that a failure can be repeated: the limits of
 * whole numbers, floats and points in a circle, and equal draws from equal seeds.
 */
#include "engine/app/EngineRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

TEST(EngineRandom, IntegerRangesExcludeTheUpperBound) {
    struct Case {
        int32_t min;
        int32_t max;
    };
    // {0, 1} can give nothing but 0. The widest pair spans 2^32 - 1 values, more than an int32_t
    // holds, so max - min must not be computed in that type.
    const Case cases[] = {{0, 6}, {-3, 3}, {0, 1}, {INT32_MIN, INT32_MAX}};
    engine::EngineRandom random(42);
    for (const auto& c : cases) {
        for (int i = 0; i < 1000; ++i) {
            const int32_t value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
        }
    }
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(random.Range(0, 6));
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
    // An empty or reversed range returns its first argument instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(EngineRandom, FloatRangesAndCirclePointsStayInside) {
    engine::EngineRandom random(7);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(0.5f, 1.5f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 1.5f);
        const scene::Vec3 p = random.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        ASSERT_EQ(p.z, 0.0f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(EngineRandom, TheSameSeedGivesTheSameDraws) {
    engine::EngineRandom a(123);
    engine::EngineRandom b(456);
    // Seeding again replaces the first seed completely, so b matches a from the first draw on.
    b.Seed(123);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1'000'000), b.Range(0, 1'000'000));
}

} // namespace
