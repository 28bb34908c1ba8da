#pragma once

// The sample clock of the audio sources. Headless there is no sound device: the engine moves the clock on
// by each frame's unscaled time, and every playing source's position follows it exactly at its clip's
// sample rate (time goes on for sound while the game's time scale is 0). A desktop backend reads the same
// play state and positions to feed its mixer.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace audio {

class AudioSource;

class AudioSystem {
public:
    AudioSystem() = default;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Seconds the clock has run.
    [[nodiscard]] double Clock() const { return clock_; }
    [[nodiscard]] size_t PlayingCount() const { return playing_.size(); }
    /// The sources playing now, in no particular order; a device backend mirrors them.
    [[nodiscard]] std::span<AudioSource* const> Playing() const { return playing_; }

    /// Moves the clock on; sources that reach the end of a clip they do not loop stop.
    void Advance(double seconds);

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    double clock_ = 0.0;
    std::vector<AudioSource*> playing_;
};

} // namespace audio
