/*
 * Samples the spline at even parameter steps into a table of running lengths, then inverts that
 * table to turn a share of the length into a segment and a parameter. The constructor fills the
 * table once and At only reads it. Fewer than two points leave it empty, which makes the length 0.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

float Distance(scene::Vec3 a, scene::Vec3 b) {
    const scene::Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

Path::Path(std::span<const scene::Vec3> points, int resolution)
    : points_(points.begin(), points.end()), resolution_(std::max(resolution, 1)) {
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    // Entry k belongs to parameter k / resolution_ counted across segments: 3 points at resolution
    // 10 give 21 entries, and entry 13 lies 0.3 into segment 1.
    lengths_.reserve(segments * static_cast<size_t>(resolution_) + 1);
    lengths_.push_back(0.0f);
    scene::Vec3 previous = points_.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int step = 1; step <= resolution_; ++step) {
            const scene::Vec3 point = Curve(s, static_cast<float>(step) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Distance(previous, point));
            previous = point;
        }
    }
}

scene::Vec3 Path::Curve(size_t segment, float u) const {
    const size_t last = points_.size() - 1;
    const scene::Vec3 p1 = points_[segment];
    const scene::Vec3 p2 = points_[segment + 1];
    // Past either end the curve continues straight, mirroring the neighbour point.
    const scene::Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
    const scene::Vec3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

scene::Vec3 Path::At(float share) const {
    if (points_.empty()) return {};
    if (points_.size() < 2 || Length() <= 0.0f || share >= 1.0f) return points_.back();
    if (!(share > 0.0f)) return points_.front();
    const float distance = share * Length();
    // The first sample at or beyond the distance; the one before it starts the stretch it lies on.
    const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    const auto sample = static_cast<size_t>(after - lengths_.begin()) - 1;
    const float stretch = *after - lengths_[sample];
    const float within = stretch > 0.0f ? (distance - lengths_[sample]) / stretch : 0.0f;
    // Sample 13 with 0.5 within its stretch at resolution 10 gives 1.35, which is segment 1 at
    // parameter 0.35.
    const float position = (static_cast<float>(sample) + within) / static_cast<float>(resolution_);
    // Rounding can bring the position up to the final point, say 2.0 with 3 points; the cap then
    // gives segment 1 at parameter 1.
    const size_t segment = std::min(static_cast<size_t>(position), points_.size() - 2);
    return Curve(segment, position - static_cast<float>(segment));
}

} // namespace tween
