/*
 * Checks how a scene's audio sources reach SDL_mixer's channels: which of them get one, at what
 * volume and from what position, and what happens when no device opens. The tests change a source
 * first and then run a frame, because the channels are brought in line with the sources during
 * Step. The last test measures the sound itself, in a recording that SDL writes to a file. Where a
 * test needs a certain audio driver, it names it in the environment before Open.
 */
#include "engine/backend/sdl/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/backend/sdl/ClickClip.h"
#include "tests/engine/backend/sdl/WindowFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SilentWav.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// A hidden window plays its sound to SDL's dummy device, which mixes like a real one.
class Sound : public sdl_test::WindowFixture {
protected:
    // Mono at 22050 Hz, so one second is 22050 samples. The span only borrows the bytes of wav,
    // which must live until DecodeClip has returned.
    std::shared_ptr<const audio::AudioClip> Clip(uint32_t seconds) const {
        const std::string wav = testsupport::SilentWav(22050, 1, 22050 * seconds);
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(wav.data()), wav.size());
        return std::make_shared<const audio::AudioClip>(audio::DecodeClip(bytes, "Clip", "clip.wav"));
    }
    audio::AudioSource& Source(std::shared_ptr<const audio::AudioClip> clip) {
        return engine.GetScene().CreateObject("Speaker").AddComponent<audio::AudioSource>(engine.Audio(), clip);
    }
    [[nodiscard]] const sdl::Mixer& Mixer() const { return *backend->GetMixer(); }
    // ASSERT_TRUE returns from Frame alone, so after a failed step the calling test still runs on.
    void Frame() { ASSERT_TRUE(backend->Step(kFrame)); }
};

TEST_F(Sound, SourcesPlayOnChannelsWithTheirVolumeAndStopWithTheirSource) {
    Open();
    backend->Start(engine, &game);
    ASSERT_TRUE(Mixer().HasDevice());
    audio::AudioSource& music = Source(Clip(4));
    audio::AudioSource& quiet = Source(Clip(4));
    quiet.SetMute(true);
    Frame();
    EXPECT_EQ(Mixer().ChannelOf(music), -1) << "a source that does not play has no channel";

    music.Play();
    quiet.Play();
    Frame();
    const int channel = Mixer().ChannelOf(music);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    // A volume of -1 makes Mix_Volume report the channel's volume without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    const int quietChannel = Mixer().ChannelOf(quiet);
    ASSERT_GE(quietChannel, 0);
    EXPECT_NE(quietChannel, channel);
    EXPECT_EQ(Mix_Volume(quietChannel, -1), 0) << "a muted source plays on silently";
    EXPECT_EQ(Mix_Playing(quietChannel), 1);

    quiet.SetMute(false);
    music.SetMute(true);
    Frame();
    EXPECT_EQ(Mix_Volume(quietChannel, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);

    music.Stop();
    // The component goes with its object, so from here on the test uses the channel number it
    // noted and no longer the reference.
    engine.GetScene().Destroy(quiet.Owner());
    Frame();
    Frame();
    EXPECT_EQ(Mixer().ChannelOf(music), -1);
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(Mix_Playing(quietChannel), 0) << "a source that goes is cut";
}

TEST_F(Sound, ASourcePlaysFromThePositionTheGameGivesIt) {
    Open();
    backend->Start(engine, &game);
    audio::AudioSource& music = Source(Clip(4));
    music.Play();
    Frame();
    const int channel = Mixer().ChannelOf(music);
    ASSERT_GE(channel, 0);
    // alen is the length in bytes of the chunk on the channel. The chunk holds the clip from the
    // source's position onward, so a later start shows as a shorter chunk.
    const Uint32 whole = Mix_GetChunk(channel)->alen;

    // Later frames follow on from where it started: the device is not restarted.
    Frame();
    Frame();
    EXPECT_EQ(Mix_GetChunk(channel)->alen, whole);

    // Sample 66150 of 88200, counted at the clip's own rate: one second of four is left, 0.25 of
    // the first chunk.
    music.SetTimeSamples(22050 * 3);
    Frame();
    // Asked for again, because a jump may put the source on another channel.
    const int moved = Mixer().ChannelOf(music);
    ASSERT_GE(moved, 0);
    EXPECT_EQ(Mix_Playing(moved), 1);
    const Uint32 rest = Mix_GetChunk(moved)->alen;
    EXPECT_NEAR(static_cast<double>(rest) / whole, 0.25, 0.02) << "the last quarter of the clip";
}

TEST_F(Sound, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
    testsupport::LogCapture log;
    // SDL reads the driver's name when its audio starts, so it is set before Open. The log capture
    // is already in place by then, to catch what is said on opening.
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    Open();
    backend->Start(engine, &game);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(Mixer().HasDevice());
    audio::AudioSource& music = Source(Clip(4));
    music.Play();
    // Several frames, so that a message repeated in each one would be counted more than once
    // below.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(game.updates, 3);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(music.TimeSamples(), 0) << "the sources still follow their clock";
    EXPECT_EQ(Mixer().ChannelOf(music), -1);
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
    std::vector<std::string> said;
    for (const std::string& message : log.Messages(platform::LogLevel::Info))
        if (message.find("no sound device") != std::string::npos) said.push_back(message);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("the game runs silent"), std::string::npos) << said[0];
}

// Two music layers of clicks, one on each side, recorded through SDL's disk driver, which plays to a file
// at the pace of a real device.
TEST_F(Sound, ALayerStartedAtAnothersPositionPlaysInStepWithItOnTheDevice) {
    testsupport::TempFolder folder("disk-audio");
    const std::filesystem::path recording = folder.Path() / "layers.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    Open();
    backend->Start(engine, &game);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(Mixer().HasDevice());
    constexpr uint32_t kRate = 44100;
    // 11025 frames, a quarter of a second. The clip's 88200 frames hold exactly 8 beats, so the
    // clicks stay evenly spaced across the loop.
    constexpr uint32_t kBeat = kRate / 4;
    const auto clip = [](sdl_test::Side side) {
        const std::string wav = sdl_test::ClickWav(kRate, kRate * 2, kBeat, side);
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(wav.data()), wav.size());
        return std::make_shared<const audio::AudioClip>(audio::DecodeClip(bytes, "Clicks", "clicks.wav"));
    };
    audio::AudioSource& first = Source(clip(sdl_test::Side::Left));
    audio::AudioSource& second = Source(clip(sdl_test::Side::Right));
    first.SetLoop(true);
    second.SetLoop(true);
    // Frames on the real clock, as the window runs them.
    const auto runFor = [this](double seconds) {
        const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 start = SDL_GetPerformanceCounter();
        Uint64 last = start;
        while (static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks < seconds) {
            SDL_Delay(15);
            const Uint64 now = SDL_GetPerformanceCounter();
            // The measured time is passed on, not a fixed step, so the sources' positions keep
            // pace with what the device plays meanwhile.
            ASSERT_TRUE(backend->Step(static_cast<double>(now - last) / ticks));
            last = now;
        }
    };
    first.Play();
    runFor(1.0);
    // The second layer joins at the first one's sample position, as a producer's music does.
    second.SetTimeSamples(first.TimeSamples());
    second.Play();
    runFor(1.0);
    // Destroying the backend ends the recording before it is read, and before the temporary folder
    // goes at the end of the test.
    backend.reset();

    // Where each side's clicks begin, in frames of the recording (16-bit stereo at 44100 Hz).
    const std::string raw = [&recording] {
        std::ifstream in(recording, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    const size_t recorded = raw.size() / 4;
    // A frame is 4 bytes, the left sample first and the right one 2 bytes later. Copying with
    // memcpy asks for no alignment of the string's data.
    const auto sample = [&raw](size_t at, int side) {
        int16_t value = 0;
        std::memcpy(&value, raw.data() + at * 4 + static_cast<size_t>(side) * 2, 2);
        return value;
    };
    const auto onsets = [&](int side) {
        std::vector<int64_t> found;
        // A click counts once, where the signal rises through half of its loudness of 20000. The
        // loop starts at 1 because it looks back one frame.
        for (size_t at = 1; at < recorded; ++at)
            if (sample(at, side) > 10000 && sample(at - 1, side) < 10000) found.push_back(static_cast<int64_t>(at));
        return found;
    };
    const std::vector<int64_t> left = onsets(0);
    const std::vector<int64_t> right = onsets(1);
    // At four clicks a second the first layer gives about 8 in two seconds and the second about 4
    // in one, so both limits leave room for a slow start.
    ASSERT_GE(left.size(), 6u) << "the first layer played";
    ASSERT_GE(right.size(), 2u) << "the second layer played";
    for (const int64_t onset : right) {
        int64_t nearest = static_cast<int64_t>(recorded);
        for (const int64_t other : left)
            nearest = std::min<int64_t>(nearest, std::abs(other - onset));
        // The limit is 44 frames in whole numbers. Clicks lie 11025 frames apart, so a layer 20 ms
        // late would be 882 frames off and fail.
        EXPECT_LE(nearest, kRate / 1000) << "within 1 ms of the first layer's click, at frame " << onset;
    }
}

} // namespace
