#pragma once

// The small vector algebra of scene transforms: points, rotations as unit quaternions and affine
// local-to-world maps. Single precision, as positions are authored and shown in floats.

#include <cmath>

namespace scene {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

/// Component-wise product (scales).
[[nodiscard]] constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// Rotation by Euler angles in degrees, applied about z, then x, then y.
    [[nodiscard]] static Quat FromEulerDegrees(Vec3 degrees);
    [[nodiscard]] static Quat AngleAxis(float degrees, Vec3 axis);

    [[nodiscard]] Quat Inverse() const { return {-x, -y, -z, w}; }
    /// The Euler angles in degrees that FromEulerDegrees makes this rotation from, each in [0, 360).
    [[nodiscard]] Vec3 ToEulerDegrees() const;
    [[nodiscard]] Vec3 Rotate(Vec3 v) const;

    friend Quat operator*(Quat a, Quat b);
    friend constexpr bool operator==(Quat a, Quat b) = default;
};

/// An affine map: a 3x3 linear part (rotation and scale) and a translation; applied to column vectors.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    [[nodiscard]] static Affine FromTrs(Vec3 translation, Quat rotation, Vec3 scale);
    [[nodiscard]] Vec3 TransformPoint(Vec3 p) const;
    [[nodiscard]] Vec3 TransformVector(Vec3 v) const;
    /// The inverse map; a map that flattens a direction (a zero scale) inverts to the zero map.
    [[nodiscard]] Affine Inverse() const;

    friend Affine operator*(const Affine& a, const Affine& b);
};

} // namespace scene
