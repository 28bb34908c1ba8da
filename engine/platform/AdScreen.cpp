/*
 * Holds the ad countdown as an optional, so zero seconds left still differs from no ad; negative
 * seconds become zero.
 */
#include "engine/platform/AdScreen.h"

#include <algorithm>

namespace platform::AdScreen {
namespace {

std::optional<int> secondsLeft;

} // namespace

void Show(int seconds) {
    secondsLeft = std::max(0, seconds);
}

void Hide() {
    secondsLeft.reset();
}

std::optional<int> SecondsLeft() {
    return secondsLeft;
}

} // namespace platform::AdScreen
