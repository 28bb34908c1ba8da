#pragma once

// The curve of a path tween: a Catmull-Rom spline through its points, walked at constant speed. Each
// segment is sampled `resolution` times to measure its length; a share of the whole length is found in
// that table and evaluated on the curve itself, so every position lies on the spline.

#include <span>
#include <vector>

#include "engine/scene/Math.h"

namespace tween {

class Path {
public:
    /// `points` holds the start and every waypoint; `resolution` is clamped to at least 1.
    Path(std::span<const scene::Vec3> points, int resolution);

    /// The point at `share` (0 to 1) of the path's length.
    [[nodiscard]] scene::Vec3 At(float share) const;
    /// The length of the sampled path.
    [[nodiscard]] float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    /// The spline's terms on one segment, made once from its four points: the point at u in [0, 1] is
    /// (a + b u + c u^2 + d u^3) / 2.
    struct Segment {
        scene::Vec3 a;
        scene::Vec3 b;
        scene::Vec3 c;
        scene::Vec3 d;
    };
    [[nodiscard]] static scene::Vec3 Curve(const Segment& segment, float u);

    scene::Vec3 first_;
    scene::Vec3 last_;
    int resolution_;
    std::vector<Segment> segments_;
    std::vector<float> lengths_; // length from the start to each sample, resolution per segment
};

} // namespace tween
