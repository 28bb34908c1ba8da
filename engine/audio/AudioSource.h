#pragma once

// An audio source on a scene object: it plays one clip, once or looping, audibly or muted, and knows its
// position in samples. A source whose object becomes inactive falls silent and starts again only when it
// is played again. State is plain data a backend reads: clip, loop, mute, volume, playing, position.
//
// Authored values: "clip" (the asset key of an audio clip), "loop", "mute", "volume" (0 to 1, default 1).

#include <cstdint>
#include <memory>

#include "engine/assets/AuthoredValues.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace audio {

class AudioSystem;

class AudioSource : public scene::ComponentOf<AudioSource, scene::Behaviour> {
public:
    /// `system` must outlive the source.
    explicit AudioSource(AudioSystem& system, std::shared_ptr<const AudioClip> clip = nullptr);
    AudioSource(AudioSystem& system, std::shared_ptr<const AudioClip> clip, const assets::AuthoredValues& values);
    /// A copy with the same clip and settings that is not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// Stops the source and puts it back to the clip's start.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// A muted source goes on playing, silently.
    [[nodiscard]] bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    [[nodiscard]] float Volume() const { return volume_; }

    /// Plays from the current position; a playing source plays on. Without a clip nothing happens.
    void Play();
    /// Stops and goes back to the start.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_; }

    /// The position in samples of the clip, 0 with no clip.
    [[nodiscard]] int64_t TimeSamples() const { return position_; }
    /// Clamped into the clip; a playing source goes on from there.
    void SetTimeSamples(int64_t samples);
    /// The position in seconds.
    [[nodiscard]] float Time() const;

private:
    friend class AudioSystem;
    void OnDisable() override { Stop(); }
    /// Brings the position up to the clock; false when a clip that does not loop has ended.
    bool Follow(double clock);

    AudioSystem* system_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    bool playing_ = false;
    int64_t position_ = 0;
    // Where and when the source last started or was moved: positions are counted from there, so rounding
    // never piles up over many frames.
    int64_t anchorPosition_ = 0;
    double anchorClock_ = 0.0;
    size_t slot_ = 0;
};

} // namespace audio
