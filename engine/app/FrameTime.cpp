/*
 * Checks the time scale and advances the scaled and unscaled clocks together; a new scale first
 * counts at the next BeginFrame.
 */
#include "engine/app/FrameTime.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void FrameTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("the time scale must be 0 or more, not " + std::to_string(scale));
    timeScale_ = scale;
}

void FrameTime::BeginFrame(double unscaledSeconds) {
    // At scale 0.5, a frame of 0.02 seconds adds 0.01 to time_ and 0.02 to unscaledTime_.
    const double scaled = unscaledSeconds * static_cast<double>(timeScale_);
    unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    deltaTime_ = static_cast<float>(scaled);
    unscaledTime_ += unscaledSeconds;
    time_ += scaled;
    ++frameCount_;
}

} // namespace engine
