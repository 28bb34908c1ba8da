#pragma once

// The engine's random source, beside the game's own generator: integer ranges with the upper bound
// excluded, float ranges with both bounds included, points inside the unit circle. Its own algorithm
// (not the standard library's distributions, which differ between libraries) keeps a seeded run the
// same everywhere.

#include <cstdint>

#include "engine/scene/Math.h"

namespace engine {

class EngineRandom {
public:
    explicit EngineRandom(uint64_t seed = 0) : state_(seed) {}
    void Seed(uint64_t seed) { state_ = seed; }

    /// Uniform in [min, max); min when the range is empty.
    [[nodiscard]] int32_t Range(int32_t min, int32_t maxExcluded);
    /// Uniform in [min, max], both included.
    [[nodiscard]] float Range(float min, float max);
    /// Uniform inside the unit circle (x and y; z 0).
    [[nodiscard]] scene::Vec3 InsideUnitCircle();

private:
    [[nodiscard]] uint64_t Next();

    uint64_t state_;
};

} // namespace engine
