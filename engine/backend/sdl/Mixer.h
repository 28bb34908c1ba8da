#pragma once

// Sound through SDL_mixer: the audio layer keeps every source's clip, loop, mute, volume, play state and
// sample position; after each frame the mixer makes the sound device play the same. A source that starts
// plays its clip from the position the layer reports, one moved by the game plays on from its new
// position, a muted one plays on silently, and one that stops or goes is cut. A looping source started
// part way through its clip loops on without a seam. Without a sound device (a machine without one, CI)
// the game runs silent, which the log says once.
//
// Layers in step. The game's sample positions run on its frame clock, ahead of what the device has played
// by its buffers. A source started at the position another playing source reports (a music layer joining
// the first one's bar) therefore starts where that voice stands on the device, not where the game says:
// every channel counts what the device has mixed of it (an SDL_mixer effect), so the two are mixed from
// the same sample on.

#include <atomic>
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
    /// What the device has mixed of one channel since its voice started, in bytes; the audio thread adds.
    struct ChannelClock {
        std::atomic<int64_t> bytes{0};
    };
    struct Voice {
        scene::Ref<audio::AudioSource> source;
        const audio::AudioClip* clip = nullptr;
        int channel = -1;
        Mix_Chunk* playing = nullptr; // the chunk on the channel: the clip's, or its rest from a position
        ChunkPtr rest;
        std::vector<uint8_t> rotated; // a loop from a position: the clip from there, then its start
        int64_t startFrame = 0;       // device frames into the clip where the chunk on the channel starts
        int64_t clipFrames = 0;       // device frames of the whole clip
        bool loops = false;
        // Where and when it started, in the layer's samples and clock: a source that is not where this
        // predicts has been moved.
        int64_t startPosition = 0;
        double startClock = 0.0;
        int volume = -1;
        bool seen = false;
    };

    Mix_Chunk* ChunkOf(const std::shared_ptr<const audio::AudioClip>& clip);
    /// Starts (or restarts) a voice at the source's position, or at the device position of `inStepWith`;
    /// false when it cannot play.
    bool Start(Voice& voice, const audio::AudioSource& source, const Voice* inStepWith);
    /// Plays the clip's chunk on a free channel from `frame` (device frames); false when it cannot.
    bool Play(Voice& voice, Mix_Chunk* chunk, const audio::AudioSource& source, int64_t frame);
    void Halt(Voice& voice);
    [[nodiscard]] bool Moved(const Voice& voice, const audio::AudioSource& source) const;
    /// Where a voice stands on the device now, in device frames into its clip.
    [[nodiscard]] int64_t DeviceFrame(const Voice& voice) const;
    /// Another playing voice that reports the position `source` starts at; null for none.
    [[nodiscard]] const Voice* VoiceAtPositionOf(const audio::AudioSource& source) const;
    [[nodiscard]] ChannelClock& ClockOf(int channel);

    const audio::AudioSystem& system_;
    bool open_ = false;
    int frequency_ = 0;
    int frameBytes_ = 0;
    std::map<const audio::AudioClip*, Sound> sounds_;
    std::vector<Voice> voices_;
    std::vector<std::unique_ptr<ChannelClock>> clocks_; // by channel; the audio thread holds their addresses
};

} // namespace sdl
