/*
 * Builds rotations and affine maps and combines, applies and inverts them. Euler angles become a
 * product of three axis rotations, and FromTrs turns a rotation and a scale into matrix columns.
 * In both products the right operand acts first, so a parent's map stands on the left of its
 * child's. The rotation formulas hold for unit quaternions; nothing here normalises one.
 */
#include "engine/scene/Math.h"

#include <algorithm>
#include <numbers>

namespace scene {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // A zero axis gives no direction to turn about, so the result is the identity rather than a
    // division by zero.
    if (length == 0.0f) return {};
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    // Dividing by the length lets the axis have any other length: 90 degrees about (0, 2, 0) gives
    // s = 0.354 and y = 0.707, as for a unit axis.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::FromEulerDegrees(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 Quat::ToEulerDegrees() const {
    // The rotation's matrix is Ry Rx Rz: its row 1, column 2 is -sin x; with cos x not 0, the rest of row
    // 1 and column 2 give z and y.
    const float m12 = 2.0f * (y * z - w * x);
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float ax = std::asin(sinX);
    float ay = 0.0f;
    float az = 0.0f;
    // The limit is reached about 0.8 degrees from vertical; nearer than that, both arguments of
    // each atan2 shrink towards zero and the angles turn to noise.
    if (std::fabs(sinX) < 0.9999f) {
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Looking straight up or down, y and z turn about one axis: it is all given to y.
        ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    const auto degrees = [](float radians) {
        const float d = std::fmod(radians * 180.0f / std::numbers::pi_v<float>, 360.0f);
        const float wrapped = d < 0.0f ? d + 360.0f : d;
        // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, which
        // would fall outside the half-open range.
        return wrapped >= 360.0f ? 0.0f : wrapped;
    };
    return {degrees(ax), degrees(ay), degrees(az)};
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v + 2w(q x v) + 2 q x (q x v)
    const Vec3 q{x, y, z};
    const auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Affine Affine::FromTrs(Vec3 translation, Quat rotation, Vec3 scale) {
    Affine result;
    // Most objects are not turned (every UI node, most sprites): their map is a scale and a move.
    if (rotation == Quat{}) {
        result.m[0][0] = scale.x;
        result.m[1][1] = scale.y;
        result.m[2][2] = scale.z;
        result.t = translation;
        return result;
    }
    // The columns are the images of the scaled axes, so scale acts before rotation.
    const Vec3 columns[3] = {rotation.Rotate({scale.x, 0, 0}), rotation.Rotate({0, scale.y, 0}),
                             rotation.Rotate({0, 0, scale.z})};
    for (int c = 0; c < 3; ++c) {
        result.m[0][c] = columns[c].x;
        result.m[1][c] = columns[c].y;
        result.m[2][c] = columns[c].z;
    }
    result.t = translation;
    return result;
}

Vec3 Affine::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::TransformPoint(Vec3 p) const {
    return TransformVector(p) + t;
}

Affine Affine::Inverse() const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Affine result;
    if (det == 0.0f) {
        // A new Affine starts as the identity, so its diagonal has to be cleared; the translation
        // is zero already.
        result.m[0][0] = result.m[1][1] = result.m[2][2] = 0.0f;
        return result;
    }
    const float inv = 1.0f / det;
    result.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    result.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    result.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    result.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    result.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    result.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    result.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    result.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    result.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Undoing q = Mp + t gives p = M⁻¹q - M⁻¹t, so the linear part must be ready first. For scale
    // 2 and move 6 the inverse is scale 0.5 and move -3.
    result.t = result.TransformVector(t) * -1.0f;
    return result;
}

Affine operator*(const Affine& a, const Affine& b) {
    Affine result;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            result.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c];
        }
    }
    // The translation of b passes through a as a point: with a scaling by 2 and moving by 1, a
    // move of 3 becomes 7.
    result.t = a.TransformPoint(b.t);
    return result;
}

} // namespace scene
