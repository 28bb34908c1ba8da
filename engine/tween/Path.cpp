/*
 * Turns points into cubic segments, then walks them once in the constructor to build a running
 * table of lengths. At searches that table for the requested share of the total, interpolates
 * between the two samples around it and evaluates the cubic there. Nothing changes after
 * construction, so At only reads.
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
    : first_(points.empty() ? scene::Vec3{} : points.front()), last_(points.empty() ? scene::Vec3{} : points.back()),
      resolution_(std::max(resolution, 1)) {
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    segments_.reserve(last);
    for (size_t s = 0; s < last; ++s) {
        const scene::Vec3 p1 = points[s];
        const scene::Vec3 p2 = points[s + 1];
        // Past either end the curve continues straight, mirroring the neighbour point.
        const scene::Vec3 p0 = s > 0 ? points[s - 1] : p1 * 2.0f - p2;
        const scene::Vec3 p3 = s + 2 <= last ? points[s + 2] : p2 * 2.0f - p1;
        // Curve halves the sum, so u = 0 gives p1 and u = 1 gives p2: neighbouring segments meet
        // at their shared point.
        segments_.push_back(
            {p1 * 2.0f, p2 - p0, p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3, p1 * 3.0f - p0 - p2 * 3.0f + p3});
    }
    lengths_.reserve(last * static_cast<size_t>(resolution_) + 1);
    lengths_.push_back(0.0f);
    scene::Vec3 previous = first_;
    for (const Segment& segment : segments_) {
        // Step 0 is left out because it is the end of the segment before, so entry i stands for
        // position i / resolution_.
        for (int step = 1; step <= resolution_; ++step) {
            const scene::Vec3 point = Curve(segment, static_cast<float>(step) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Distance(previous, point));
            previous = point;
        }
    }
}

scene::Vec3 Path::Curve(const Segment& segment, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (segment.a + segment.b * u + segment.c * u2 + segment.d * u3) * 0.5f;
}

scene::Vec3 Path::At(float share) const {
    if (segments_.empty() || Length() <= 0.0f || share >= 1.0f) return last_;
    // Written as a negation so that a NaN share lands here too.
    if (!(share > 0.0f)) return first_;
    const float distance = share * Length();
    // The first sample at or beyond the distance; the one before it starts the stretch it lies on.
    const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    // The search starts at the second entry, so this cannot wrap below zero.
    const auto sample = static_cast<size_t>(after - lengths_.begin()) - 1;
    const float stretch = *after - lengths_[sample];
    const float within = stretch > 0.0f ? (distance - lengths_[sample]) / stretch : 0.0f;
    // With resolution 10, sample 13 and within 0.5 this is 1.35: segment 1 at u = 0.35.
    const float position = (static_cast<float>(sample) + within) / static_cast<float>(resolution_);
    const size_t segment = std::min(static_cast<size_t>(position), segments_.size() - 1);
    return Curve(segments_[segment], position - static_cast<float>(segment));
}

} // namespace tween
