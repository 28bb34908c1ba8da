/*
 * Moves the clock and keeps the unordered list of playing sources, each of which stores its own
 * slot, so removal needs no search.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"

namespace audio {

void AudioSystem::Advance(double seconds) {
    clock_ += seconds;
    size_t i = 0;
    while (i < playing_.size()) {
        AudioSource& source = *playing_[i];
        if (source.Follow(clock_)) {
            ++i;
        } else {
            Remove(source); // the last source moves into slot i
        }
    }
}

void AudioSystem::Add(AudioSource& source) {
    source.slot_ = playing_.size();
    playing_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    AudioSource* last = playing_.back();
    // For the last source itself these writes change nothing.
    playing_[source.slot_] = last;
    last->slot_ = source.slot_;
    playing_.pop_back();
}

} // namespace audio
