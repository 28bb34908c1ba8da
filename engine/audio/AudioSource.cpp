/*
 * Keeps the playback state of one source and works out its position from the system's clock. Play
 * and SetTimeSamples set an anchor of position and clock time, and Follow, called by
 * AudioSystem::Advance, counts on from it. A source is in the system's list exactly while it
 * plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace audio {

AudioSource::AudioSource(AudioSystem& system, std::shared_ptr<const AudioClip> clip)
    : system_(&system), clip_(std::move(clip)) {}

AudioSource::AudioSource(AudioSystem& system, std::shared_ptr<const AudioClip> clip,
                         const assets::AuthoredValues& values)
    : system_(&system), clip_(std::move(clip)), loop_(values.Bool("loop", false)), mute_(values.Bool("mute", false)),
      volume_(std::clamp(values.Float("volume", 1.0f), 0.0f, 1.0f)) {}

// The play state, position and slot keep their defaults, since the slot belongs to the original's
// entry in the list.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other), system_(other.system_), clip_(other.clip_), loop_(other.loop_), mute_(other.mute_),
      volume_(other.volume_) {}

AudioSource::~AudioSource() {
    // The system holds plain pointers, so a playing source must leave before it dies.
    if (playing_) system_->Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    // Follow relies on this guard: it uses the clip unchecked and divides by its length.
    if (playing_ || !clip_ || clip_->samples <= 0) return;
    playing_ = true;
    anchorPosition_ = position_;
    anchorClock_ = system_->Clock();
    system_->Add(*this);
}

void AudioSource::Stop() {
    if (playing_) {
        playing_ = false;
        system_->Remove(*this);
    }
    position_ = 0;
}

void AudioSource::SetTimeSamples(int64_t samples) {
    const int64_t length = clip_ ? clip_->samples : 0;
    position_ = length > 0 ? std::clamp<int64_t>(samples, 0, length - 1) : 0;
    anchorPosition_ = position_;
    anchorClock_ = system_->Clock();
}

float AudioSource::Time() const {
    return clip_ && clip_->sampleRate > 0
               ? static_cast<float>(static_cast<double>(position_) / static_cast<double>(clip_->sampleRate))
               : 0.0f;
}

bool AudioSource::Follow(double clock) {
    const auto advanced = static_cast<int64_t>(std::llround((clock - anchorClock_) * clip_->sampleRate));
    const int64_t position = anchorPosition_ + advanced;
    if (position < clip_->samples) {
        position_ = position;
    } else if (loop_) {
        // The anchor stays put over many loops: in a clip of 48000 samples, position 100000
        // becomes 4000.
        position_ = position % clip_->samples;
    } else {
        // Advance removes the source from the list on false.
        playing_ = false;
        position_ = 0;
        return false;
    }
    return true;
}

} // namespace audio
