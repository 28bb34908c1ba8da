#pragma once

// The game's random source: one generator per thread, seeded differently in every run unless a seed is
// given, which makes the draws after it repeat from run to run (tests, reproducible headless runs).

#include <cstdint>

namespace framework::RandomGenerator {

/// A uniform integer with lower <= n < upper; `lower` when the range is empty.
[[nodiscard]] int32_t RandomNumber(int32_t lower, int32_t upper);

/// A float in [0, 1) in steps of one millionth.
[[nodiscard]] float RandFloat01();

/// Restarts this thread's generator from `seed`.
void Seed(uint64_t seed);

} // namespace framework::RandomGenerator
