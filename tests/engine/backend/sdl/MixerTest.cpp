#include "engine/backend/sdl/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/backend/sdl/WindowFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SilentWav.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A hidden window plays its sound to SDL's dummy device, which mixes like a real one.
class Sound : public sdl_test::WindowFixture {
protected:
    std::shared_ptr<const audio::AudioClip> Clip(uint32_t seconds) const {
        const std::string wav = testsupport::SilentWav(22050, 1, 22050 * seconds);
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(wav.data()), wav.size());
        return std::make_shared<const audio::AudioClip>(audio::DecodeClip(bytes, "Clip", "clip.wav"));
    }
    audio::AudioSource& Source(std::shared_ptr<const audio::AudioClip> clip) {
        return engine.GetScene().CreateObject("Speaker").AddComponent<audio::AudioSource>(engine.Audio(), clip);
    }
    [[nodiscard]] const sdl::Mixer& Mixer() const { return *backend->GetMixer(); }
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
    const Uint32 whole = Mix_GetChunk(channel)->alen;

    // Later frames follow on from where it started: the device is not restarted.
    Frame();
    Frame();
    EXPECT_EQ(Mix_GetChunk(channel)->alen, whole);

    music.SetTimeSamples(22050 * 3);
    Frame();
    const int moved = Mixer().ChannelOf(music);
    ASSERT_GE(moved, 0);
    EXPECT_EQ(Mix_Playing(moved), 1);
    const Uint32 rest = Mix_GetChunk(moved)->alen;
    EXPECT_NEAR(static_cast<double>(rest) / whole, 0.25, 0.02) << "the last quarter of the clip";
}

TEST_F(Sound, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
    testsupport::LogCapture log;
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    Open();
    backend->Start(engine, &game);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(Mixer().HasDevice());
    audio::AudioSource& music = Source(Clip(4));
    music.Play();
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

} // namespace
