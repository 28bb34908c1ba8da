#pragma once

// The engine's clocks as the game reads them within a frame: the last frame's duration, scaled by the
// engine's time scale and unscaled, and the game time since start, which follows the time scale.

#include <cstdint>

namespace engine {

class FrameTime {
public:
    /// The last frame's duration in seconds times the time scale (0 while the scale is 0).
    [[nodiscard]] float DeltaTime() const { return deltaTime_; }
    [[nodiscard]] float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Seconds of game time since start; stands still while the time scale is 0.
    [[nodiscard]] float Time() const { return static_cast<float>(time_); }
    [[nodiscard]] float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    /// Frames begun since start.
    [[nodiscard]] int64_t FrameCount() const { return frameCount_; }

    /// Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale);

    /// Begins a frame that follows one of `unscaledSeconds` (the engine loop's call).
    void BeginFrame(double unscaledSeconds);

private:
    // Sums in double so that long runs do not lose the small steps.
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    int64_t frameCount_ = 0;
};

} // namespace engine
