#include "engine/backend/sdl/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 16;
// A source starting this close to its clip's start plays the whole clip, so a loop needs no seam.
constexpr double kStartSlack = 0.05;
// A source this far from where it would be has been moved by the game.
constexpr double kMoveSlack = 0.2;

void RunSilent(const std::string& reason) {
    platform::Log(platform::LogLevel::Info, "no sound device (" + reason + "): the game runs silent");
}

} // namespace

Mixer::Mixer(const audio::AudioSystem& system) : system_(system) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        RunSilent(LastError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        RunSilent(LastError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

Mixer::~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    voices_.clear();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Sync() {
    if (!open_) return;
    for (Voice& voice : voices_)
        voice.seen = false;
    for (audio::AudioSource* source : system_.Playing()) {
        auto found = std::find_if(voices_.begin(), voices_.end(),
                                  [source](const Voice& voice) { return voice.source.Get() == source; });
        if (found == voices_.end()) {
            Voice& added = voices_.emplace_back();
            added.source = source;
            found = voices_.end() - 1;
            Start(*found, *source);
        } else if (found->clip != source->Clip().get() || Moved(*found, *source)) {
            Start(*found, *source);
        } else if (source->Loop() && (found->channel < 0 || !Mix_Playing(found->channel) ||
                                      Mix_GetChunk(found->channel) != found->playing)) {
            // The tail played from a later position has ended: the loop goes on from the clip's start.
            Start(*found, *source);
        }
        Voice& voice = *found;
        voice.seen = true;
        const int volume = source->Mute() ? 0 : static_cast<int>(std::lround(source->Volume() * MIX_MAX_VOLUME));
        if (voice.channel >= 0 && volume != voice.volume) {
            Mix_Volume(voice.channel, volume);
            voice.volume = volume;
        }
    }
    for (Voice& voice : voices_)
        if (!voice.seen) Halt(voice);
    std::erase_if(voices_, [](const Voice& voice) { return !voice.seen; });
}

void Mixer::SetPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

int Mixer::ChannelOf(const audio::AudioSource& source) const {
    for (const Voice& voice : voices_)
        if (voice.source.Get() == &source) return voice.channel;
    return -1;
}

Mix_Chunk* Mixer::ChunkOf(const std::shared_ptr<const audio::AudioClip>& clip) {
    auto [it, made] = sounds_.try_emplace(clip.get());
    Sound& sound = it->second;
    if (made) {
        sound.clip = clip;
        sound.chunk.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size())), 1));
        if (!sound.chunk)
            platform::Log(platform::LogLevel::Warning,
                          "the clip '" + clip->name + "' cannot be played: " + LastError());
    }
    return sound.chunk.get();
}

bool Mixer::Start(Voice& voice, const audio::AudioSource& source) {
    Halt(voice);
    voice.clip = source.Clip().get();
    Mix_Chunk* chunk = ChunkOf(source.Clip());
    if (!chunk || frameBytes_ <= 0) return false;

    const audio::AudioClip& clip = *source.Clip();
    const int64_t position = source.TimeSamples();
    Mix_Chunk* play = chunk;
    int loops = source.Loop() ? -1 : 0;
    if (static_cast<double>(position) > kStartSlack * clip.sampleRate) {
        const auto frames = static_cast<Uint32>(static_cast<double>(position) * frequency_ / clip.sampleRate);
        const Uint32 offset = frames * static_cast<Uint32>(frameBytes_);
        if (offset >= chunk->alen) return false;
        voice.tail.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset));
        if (!voice.tail) return false;
        play = voice.tail.get();
        loops = 0;
    }
    // A channel is chosen before it starts, so that it starts at the source's volume.
    int channel = 0;
    const int count = Mix_AllocateChannels(-1);
    while (channel < count && Mix_Playing(channel))
        ++channel;
    if (channel == count) Mix_AllocateChannels(count * 2);
    const int volume = source.Mute() ? 0 : static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
    Mix_Volume(channel, volume);
    if (Mix_PlayChannel(channel, play, loops) < 0) {
        voice.tail.reset();
        return false;
    }
    voice.channel = channel;
    voice.playing = play;
    voice.volume = volume;
    voice.startPosition = position;
    voice.startClock = system_.Clock();
    return true;
}

void Mixer::Halt(Voice& voice) {
    if (voice.channel >= 0 && Mix_GetChunk(voice.channel) == voice.playing) Mix_HaltChannel(voice.channel);
    voice.channel = -1;
    voice.playing = nullptr;
    voice.tail.reset();
}

bool Mixer::Moved(const Voice& voice, const audio::AudioSource& source) const {
    if (voice.channel < 0) return false;
    const audio::AudioClip& clip = *source.Clip();
    const double rate = clip.sampleRate;
    int64_t expected =
        voice.startPosition + static_cast<int64_t>(std::llround((system_.Clock() - voice.startClock) * rate));
    int64_t distance = std::llabs(expected - source.TimeSamples());
    if (source.Loop() && clip.samples > 0) {
        expected %= clip.samples;
        distance = std::llabs(expected - source.TimeSamples());
        distance = std::min(distance, clip.samples - distance);
    }
    return static_cast<double>(distance) > kMoveSlack * rate;
}

} // namespace sdl
