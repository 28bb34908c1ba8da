#include "engine/backend/sdl/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 16;
// A source starting this close to its clip's start plays the whole clip.
constexpr double kStartSlack = 0.05;
// A source this far from where it would be has been moved by the game.
constexpr double kMoveSlack = 0.2;
// A start in step with another voice is tried again when the device mixed in between; it settles at once.
constexpr int kStepTries = 4;

void RunSilent(const std::string& reason) {
    platform::Log(platform::LogLevel::Info, "no sound device (" + reason + "): the game runs silent");
}

// The effect that counts what the device mixes of a channel (on the audio thread).
void CountMixed(int /*channel*/, void* /*stream*/, int length, void* clock) {
    static_cast<std::atomic<int64_t>*>(clock)->fetch_add(length, std::memory_order_relaxed);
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
            // Found again after the new voice is in, which may move the others.
            const Voice* inStep = VoiceAtPositionOf(*source);
            const auto inStepAt = inStep ? inStep - voices_.data() : -1;
            Voice& added = voices_.emplace_back();
            added.source = source;
            found = voices_.end() - 1;
            Start(*found, *source, inStepAt >= 0 ? &voices_[static_cast<size_t>(inStepAt)] : nullptr);
        } else if (found->clip != source->Clip().get() || Moved(*found, *source)) {
            const Voice* inStep = VoiceAtPositionOf(*source);
            Start(*found, *source, inStep == &*found ? nullptr : inStep);
        } else if (found->channel < 0 || !Mix_Playing(found->channel) ||
                   Mix_GetChunk(found->channel) != found->playing) {
            // A loop's channel that was taken, or the last part of a clip played from a position: on from
            // where the source stands.
            if (source->Loop()) Start(*found, *source, nullptr);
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

Mixer::ChannelClock& Mixer::ClockOf(int channel) {
    while (clocks_.size() <= static_cast<size_t>(channel))
        clocks_.push_back(std::make_unique<ChannelClock>());
    return *clocks_[static_cast<size_t>(channel)];
}

int64_t Mixer::DeviceFrame(const Voice& voice) const {
    const int64_t mixed = clocks_[static_cast<size_t>(voice.channel)]->bytes.load(std::memory_order_relaxed);
    const int64_t frame = voice.startFrame + mixed / frameBytes_;
    return voice.loops && voice.clipFrames > 0 ? frame % voice.clipFrames : frame;
}

const Mixer::Voice* Mixer::VoiceAtPositionOf(const audio::AudioSource& source) const {
    const int64_t position = source.TimeSamples();
    for (const Voice& voice : voices_) {
        const audio::AudioSource* other = voice.source.Get();
        if (!other || other == &source || voice.channel < 0 || !other->Clip() || !source.Clip()) continue;
        const int32_t rate = source.Clip()->sampleRate;
        // Two positions that start level can be a sample apart once a frame has moved both on.
        if (other->Clip()->sampleRate == rate && std::llabs(other->TimeSamples() - position) <= rate / 1000)
            return &voice;
    }
    return nullptr;
}

bool Mixer::Start(Voice& voice, const audio::AudioSource& source, const Voice* inStepWith) {
    Halt(voice);
    voice.clip = source.Clip().get();
    Mix_Chunk* chunk = ChunkOf(source.Clip());
    if (!chunk || frameBytes_ <= 0) return false;
    const audio::AudioClip& clip = *source.Clip();
    voice.clipFrames = static_cast<int64_t>(chunk->alen) / frameBytes_;
    voice.startPosition = source.TimeSamples();
    voice.startClock = system_.Clock();
    if (!inStepWith) {
        int64_t frame = static_cast<int64_t>(static_cast<double>(source.TimeSamples()) * frequency_ / clip.sampleRate);
        if (static_cast<double>(source.TimeSamples()) <= kStartSlack * clip.sampleRate) frame = 0;
        return Play(voice, chunk, source, frame);
    }
    // Mixed from the sample the other voice is at. Should the device mix between reading where it stands
    // and the start, this voice would lag by what was mixed: what the other voice gained beyond this one's
    // own count tells, and the start is made again.
    const ChannelClock& other = *clocks_[static_cast<size_t>(inStepWith->channel)];
    const auto apart = static_cast<int64_t>(std::llround(
        static_cast<double>(source.TimeSamples() - inStepWith->source->TimeSamples()) * frequency_ / clip.sampleRate));
    for (int attempt = 0; attempt < kStepTries; ++attempt) {
        const int64_t before = other.bytes.load(std::memory_order_relaxed);
        if (!Play(voice, chunk, source, DeviceFrame(*inStepWith) + apart)) return false;
        const int64_t gained = other.bytes.load(std::memory_order_relaxed) - before;
        const int64_t own = ClockOf(voice.channel).bytes.load(std::memory_order_relaxed);
        if (gained == own) return true;
        Halt(voice);
    }
    return Play(voice, chunk, source, DeviceFrame(*inStepWith) + apart);
}

bool Mixer::Play(Voice& voice, Mix_Chunk* chunk, const audio::AudioSource& source, int64_t frame) {
    voice.loops = source.Loop();
    if (voice.clipFrames > 0) frame = voice.loops ? frame % voice.clipFrames : frame;
    if (frame >= voice.clipFrames) return false;
    const auto offset = static_cast<size_t>(frame) * static_cast<size_t>(frameBytes_);
    Mix_Chunk* play = chunk;
    int loops = voice.loops ? -1 : 0;
    if (offset > 0) {
        if (voice.loops) {
            // From the position to the end, then from the start: a loop without a seam.
            voice.rotated.resize(chunk->alen);
            std::memcpy(voice.rotated.data(), chunk->abuf + offset, chunk->alen - offset);
            std::memcpy(voice.rotated.data() + (chunk->alen - offset), chunk->abuf, offset);
            voice.rest.reset(Mix_QuickLoad_RAW(voice.rotated.data(), chunk->alen));
        } else {
            voice.rest.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset)));
        }
        if (!voice.rest) return false;
        play = voice.rest.get();
    }
    // A channel is chosen, its count set going and its volume set before it starts.
    int channel = 0;
    const int count = Mix_AllocateChannels(-1);
    while (channel < count && Mix_Playing(channel))
        ++channel;
    if (channel == count) Mix_AllocateChannels(count * 2);
    ChannelClock& clock = ClockOf(channel);
    clock.bytes.store(0, std::memory_order_relaxed);
    Mix_UnregisterAllEffects(channel);
    Mix_RegisterEffect(channel, &CountMixed, nullptr, &clock.bytes);
    const int volume = source.Mute() ? 0 : static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
    Mix_Volume(channel, volume);
    if (Mix_PlayChannel(channel, play, loops) < 0) {
        voice.rest.reset();
        return false;
    }
    voice.channel = channel;
    voice.playing = play;
    voice.volume = volume;
    voice.startFrame = frame;
    return true;
}

void Mixer::Halt(Voice& voice) {
    if (voice.channel >= 0 && Mix_GetChunk(voice.channel) == voice.playing) Mix_HaltChannel(voice.channel);
    voice.channel = -1;
    voice.playing = nullptr;
    voice.rest.reset();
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
