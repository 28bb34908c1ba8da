/*
 * Draws from one 64-bit Mersenne Twister per thread, built on that thread's first draw or Seed
 * call.
 */
#include "game/framework/RandomGenerator.h"

#include <random>

namespace framework::RandomGenerator {
namespace {

std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

} // namespace

int32_t RandomNumber(int32_t lower, int32_t upper) {
    if (upper <= lower) return lower;
    // The distribution includes both ends, so 0 and 3 give 0, 1 or 2; the test above also keeps
    // upper - 1 from overflowing.
    return std::uniform_int_distribution<int32_t>(lower, upper - 1)(Generator());
}

float RandFloat01() {
    return static_cast<float>(RandomNumber(0, 1'000'000)) / 1'000'000.0f;
}

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

} // namespace framework::RandomGenerator
