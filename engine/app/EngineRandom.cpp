#include "engine/app/EngineRandom.h"

namespace engine {

uint64_t EngineRandom::Next() {
    // splitmix64: full period over the 64-bit state, good enough for gameplay draws.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t EngineRandom::Range(int32_t min, int32_t maxExcluded) {
    if (maxExcluded <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExcluded) - min);
    // Rejecting the top partial block keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = Next();
    while (draw >= limit)
        draw = Next();
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float EngineRandom::Range(float min, float max) {
    constexpr uint64_t kSteps = (1u << 24) - 1; // 24 bits: every step is exact in a float
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(kSteps);
    return min + (max - min) * unit;
}

scene::Vec3 EngineRandom::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y, 0.0f};
    }
}

} // namespace engine
