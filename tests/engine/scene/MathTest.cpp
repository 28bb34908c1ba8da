/*
 * Checks that Euler angles turned into a quaternion and back come out between 0 and 360 degrees.
 */
#include "engine/scene/Math.h"

#include <gtest/gtest.h>

namespace {

using scene::Quat;
using scene::Vec3;

TEST(Rotations, EulerAnglesReadBackInTheRangeFromZeroTo360) {
    struct Case {
        Vec3 made;
        Vec3 read;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, -30}, {0, 0, 330}},   {{0, 0, -1110}, {0, 0, 330}}, // three turns and 30 degrees clockwise
        {{30, 45, 60}, {30, 45, 60}}, {{-20, 200, 350}, {340, 200, 350}},
    };
    for (const Case& c : cases) {
        // A quaternion keeps no count of turns, so -1110 comes back as -1110 + 4 x 360 = 330, and
        // -20 as 340.
        const Vec3 read = Quat::FromEulerDegrees(c.made).ToEulerDegrees();
        EXPECT_NEAR(read.x, c.read.x, 1e-3f) << c.made.x << " " << c.made.y << " " << c.made.z;
        EXPECT_NEAR(read.y, c.read.y, 1e-3f) << c.made.x << " " << c.made.y << " " << c.made.z;
        EXPECT_NEAR(read.z, c.read.z, 1e-3f) << c.made.x << " " << c.made.y << " " << c.made.z;
    }
}

} // namespace
