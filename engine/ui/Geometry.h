#pragma once

// The plain values of the UI toolkit: 2D points, colours, axis-aligned rectangles and the four corners of
// a rectangle once it has been placed on screen. Screen points are in pixels with the origin at the
// bottom-left corner and y growing upwards, as fingers report them.

#include <cmath>

namespace uikit {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;

    [[nodiscard]] float operator[](int axis) const { return axis == 0 ? x : y; }
    [[nodiscard]] float& operator[](int axis) { return axis == 0 ? x : y; }
    [[nodiscard]] bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

/// Red, green, blue and alpha, each 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend constexpr bool operator==(Color x, Color y) = default;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// A corner of a drawn triangle: where it is and where it samples its sprite (u to the right and v
/// downwards, 0 to 1 across the sprite, as the sprite's rows are stored top row first).
struct Vertex {
    Vec2 position;
    Vec2 uv;
};

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included, so that two rectangles that touch share their border.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax();
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

/// The overlap of two rectangles; an empty overlap has zero size.
[[nodiscard]] inline Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::fmax(a.x, b.x);
    const float y0 = std::fmax(a.y, b.y);
    const float x1 = std::fmin(a.XMax(), b.XMax());
    const float y1 = std::fmin(a.YMax(), b.YMax());
    return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

/// A rectangle's corners once placed: bottom-left, top-left, top-right, bottom-right of the rectangle's
/// own orientation (a rotated or mirrored rectangle keeps that order).
struct Quad {
    Vec2 corners[4];

    /// Inside or on the border of the (convex) quad, whatever its winding.
    [[nodiscard]] bool Contains(Vec2 p) const;
    /// The smallest axis-aligned rectangle that holds the quad.
    [[nodiscard]] Rect Bounds() const;
};

inline bool Quad::Contains(Vec2 p) const {
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive |= cross > 0.0f;
        anyNegative |= cross < 0.0f;
    }
    // A quad of no area holds nothing, not even the line it collapses to.
    return !(anyPositive && anyNegative) && (anyPositive || anyNegative);
}

inline Rect Quad::Bounds() const {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::fmin(x0, c.x);
        y0 = std::fmin(y0, c.y);
        x1 = std::fmax(x1, c.x);
        y1 = std::fmax(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace uikit
