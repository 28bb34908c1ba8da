/*
 * Plays audio sources against an AudioSystem whose clock the tests advance by hand, and compares
 * sample positions and playing states. The first fixture holds a scene with one source on a clip
 * of 2 s and steps time in frames of 1/60 s. The second writes clip and template files, then
 * creates its sources through a ContentLibrary, so that loading and settings are checked too.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Registration.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/support/SilentWav.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using audio::AudioClip;
using audio::AudioSource;

// Fills in only the description of a clip and no sample data, which is enough for the clock. Its
// length is samples / rate, so 88200 at the default rate last 2 s.
std::shared_ptr<const AudioClip> Clip(int64_t samples, int32_t rate = 44100) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Clip";
    clip->sampleRate = rate;
    clip->channels = 2;
    clip->samples = samples;
    return clip;
}

class Sources : public ::testing::Test {
protected:
    // Declared before the scene so that it is destroyed after it: sources hold on to the system
    // and leave its playing count when they go.
    audio::AudioSystem system;
    scene::Scene game{"Game"};
    scene::SceneObject& music = game.CreateObject("Music");
    AudioSource& source = music.AddComponent<AudioSource>(system, Clip(88200)); // 2 s

    // Frames of 1/60 s, as the headless backend runs them.
    void Run(double seconds) {
        // Adding 0.5 before the cut rounds to the nearest frame, so a product just below a whole
        // number does not lose one.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int f = 0; f < frames; ++f)
            system.Advance(1.0 / 60.0);
    }
};

TEST_F(Sources, SamplePositionFollowsTheClockExactly) {
    struct Case {
        const char* what;
        bool loop;
        bool mute;
        double seconds;
        int64_t position;
        bool playing;
    };
    // One step is 44100 / 60 = 735 samples, so 2.5 s make 110250. A looping source wraps at 88200
    // and stands at 22050; one that plays once stops and goes back to 0. Muting does not hold the
    // position.
    const Case cases[] = {
        {"1 s at 44.1 kHz", false, false, 1.0, 44100, true}, {"muted, 1 s", false, true, 1.0, 44100, true},
        {"half a second", true, false, 0.5, 22050, true},    {"past the end, looping", true, false, 2.5, 22050, true},
        {"past the end, once", false, false, 2.5, 0, false}, {"not started", false, false, 0.0, 0, true},
    };
    for (const Case& c : cases) {
        // The cases share one source, so it is stopped and played again to begin each of them at
        // sample 0.
        source.Stop();
        source.SetLoop(c.loop);
        source.SetMute(c.mute);
        source.Play();
        Run(c.seconds);
        EXPECT_EQ(source.TimeSamples(), c.position) << c.what;
        EXPECT_EQ(source.IsPlaying(), c.playing) << c.what;
        EXPECT_EQ(system.PlayingCount(), c.playing ? 1u : 0u) << c.what;
    }
    source.Stop();
    source.Play();
    Run(1.0);
    EXPECT_FLOAT_EQ(source.Time(), 1.0f);
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 2.0f);
}

TEST_F(Sources, ASourceWhoseObjectGoesInactiveFallsSilentForGood) {
    source.SetLoop(true);
    source.Play();
    Run(1.0);
    music.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Going inactive also rewinds: the 44100 samples reached before are gone.
    EXPECT_EQ(source.TimeSamples(), 0);
    Run(1.0);
    music.SetActive(true);
    Run(1.0);
    EXPECT_FALSE(source.IsPlaying()) << "coming back does not resume it";
    EXPECT_EQ(source.TimeSamples(), 0);
    EXPECT_EQ(system.PlayingCount(), 0u);
}

TEST_F(Sources, ALayerJoinsAtAnotherSourcesSamplePosition) {
    source.SetLoop(true);
    source.Play();
    Run(0.5);
    AudioSource& layer = game.CreateObject("Layer").AddComponent<AudioSource>(system, Clip(88200));
    // Comes before the position is set, because a change of clip puts the source back to its
    // start.
    layer.SetClip(Clip(88200));
    layer.SetLoop(true);
    layer.SetTimeSamples(source.TimeSamples());
    layer.Play();
    // 2 s are exactly one loop of both clips, so both sources return to the 22050 they had after
    // the first half second.
    Run(2.0);
    EXPECT_EQ(layer.TimeSamples(), source.TimeSamples());
    EXPECT_EQ(layer.TimeSamples(), 22050);

    layer.SetClip(Clip(44100));
    EXPECT_FALSE(layer.IsPlaying()) << "a new clip starts stopped, at its start";
    EXPECT_EQ(layer.TimeSamples(), 0);
    layer.SetTimeSamples(100000);
    // The last valid position is one less than the number of samples: 44100 - 1.
    EXPECT_EQ(layer.TimeSamples(), 44099) << "kept inside the clip";
}

TEST_F(Sources, WithoutAClipNothingPlays) {
    AudioSource& empty = game.CreateObject("Empty").AddComponent<AudioSource>(system);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.TimeSamples(), 0);
    EXPECT_EQ(empty.Time(), 0.0f);
}

TEST_F(Sources, ADestroyedSourceLeavesTheClock) {
    source.Play();
    // The source goes with its object, so the fixture's references to both must not be used after
    // this; only the system is asked.
    game.DestroyImmediate(music);
    EXPECT_EQ(system.PlayingCount(), 0u);
    // A further step must not reach the destroyed source.
    system.Advance(1.0);
}

class SourceTemplates : public assets_test::ContentFixture {
protected:
    audio::AudioSystem system;
    scene::Scene game{"Game"};
    std::unique_ptr<assets::ContentLibrary> library;

    void SetUp() override {
        ContentFixture::SetUp();
        // The library does not exist yet, since it is built from this registry. The lambda
        // therefore looks it up through the fixture when it is called, which must not happen
        // before the last line of SetUp.
        audio::RegisterComponents(registry, system, [this]() -> assets::ContentLibrary& { return *library; });
        Write("references.json", R"({"Clip_Money": "audio/money.wav", "Money": "Money.json", "Money2": "Money2.json",
                                     "Silent": "Silent.json"})");
        Write("audio/money.wav", testsupport::SilentWav(8000, 1, 4000)); // 0.5 s
        const std::string money = R"({"name": "钱音效", "components": [{"type": "AudioSource",
            "values": {"clip": "Clip_Money", "loop": true, "mute": true, "volume": 0.5}}]})";
        // Two templates with the same content name the same clip, which lets the test see whether
        // it is shared.
        Write("Money.json", money);
        Write("Money2.json", money);
        Write("Silent.json", R"({"name": "Silent", "components": [{"type": "AudioSource"}]})");
        library = std::make_unique<assets::ContentLibrary>(root, registry);
    }
};

TEST_F(SourceTemplates, CarryTheirClipLoadedOnceAndTheirSettings) {
    AudioSource& first = *library->Instantiate("Money", game).GetComponent<AudioSource>();
    AudioSource& second = *library->Instantiate("Money2", game).GetComponent<AudioSource>();
    // Compares pointers: both sources hold the same clip object, not two equal copies.
    EXPECT_EQ(first.Clip(), second.Clip());
    // The clip is named after its key in references.json and not after its file.
    EXPECT_EQ(first.Clip()->name, "Clip_Money");
    EXPECT_FLOAT_EQ(first.Clip()->Length(), 0.5f);
    EXPECT_TRUE(first.Loop());
    EXPECT_TRUE(first.Mute());
    EXPECT_EQ(first.Volume(), 0.5f);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(library->Instantiate("Silent", game).GetComponent<AudioSource>()->Clip(), nullptr);
}

} // namespace
