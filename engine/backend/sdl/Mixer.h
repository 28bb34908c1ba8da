#pragma once

// Sound through SDL_mixer: the audio layer keeps every source's clip, loop, mute, volume, play state and
// sample position; after each frame the mixer makes the sound device play the same. A source that starts
// plays its clip from the position the layer reports, one moved by the game plays on from its new
// position, a muted one plays on silently, and one that stops or goes is cut. Without a sound device (a
// machine without one, CI) the game runs silent, which the log says once.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/Sdl.h"
#include "engine/scene/Handle.h"

namespace sdl {

class Mixer {
public:
    /// Opens the sound device; needs SDL started.
    explicit Mixer(const audio::AudioSystem& system);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    [[nodiscard]] bool HasDevice() const { return open_; }
    /// Brings the device in line with the sources (after each frame).
    void Sync();
    /// Holds every sound while the application is paused.
    void SetPaused(bool paused);

    /// What a source plays on, for tests: its channel, or -1 when it has none.
    [[nodiscard]] int ChannelOf(const audio::AudioSource& source) const;

private:
    struct Sound {
        std::shared_ptr<const audio::AudioClip> clip; // kept while its chunk lives
        ChunkPtr chunk;                               // null: the clip cannot be decoded
    };
    struct Voice {
        scene::Ref<audio::AudioSource> source;
        const audio::AudioClip* clip = nullptr;
        int channel = -1;
        Mix_Chunk* playing = nullptr; // the chunk on the channel: the clip's, or its tail from a position
        ChunkPtr tail;
        // Where and when it started, in the layer's samples and clock: a source that is not where this
        // predicts has been moved.
        int64_t startPosition = 0;
        double startClock = 0.0;
        int volume = -1;
        bool seen = false;
    };

    Mix_Chunk* ChunkOf(const std::shared_ptr<const audio::AudioClip>& clip);
    /// Starts (or restarts) a voice at the source's position; false when it cannot play.
    bool Start(Voice& voice, const audio::AudioSource& source);
    void Halt(Voice& voice);
    [[nodiscard]] bool Moved(const Voice& voice, const audio::AudioSource& source) const;

    const audio::AudioSystem& system_;
    bool open_ = false;
    int frequency_ = 0;
    int frameBytes_ = 0;
    std::map<const audio::AudioClip*, Sound> sounds_;
    std::vector<Voice> voices_;
};

} // namespace sdl
