/*
 * Runs a game under the headless backend, whose clock moves by a fixed length per frame and does
 * not follow real time. SamplingGame records the time values it sees in each Update, along with
 * notices and the final Quit, and its onFrame hook lets a test act in the middle of a run. A test
 * builds an Engine and a NullBackend from Settings, calls Run, which returns the number of frames
 * run, and then compares the records. During the run the virtual clock stands in for the platform
 * clock.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/platform/QuitSignal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What the game sees in each frame.
struct Sample {
    int64_t utcMs;
    float deltaTime;
    float unscaledDeltaTime;
    float time;
    float timeScale;
};

// Sets just these two and keeps the defaults for the rest. Without a frame count the run lasts
// until something asks it to quit; without a start time it begins at the present time.
headless::Settings Frames(std::optional<int64_t> frames, std::optional<int64_t> startTime) {
    headless::Settings settings;
    settings.frames = frames;
    settings.startTime = startTime;
    return settings;
}

class SamplingGame : public engine::GameEntry {
public:
    std::vector<Sample> samples;
    std::vector<std::string> notices; // focus and pause, with the frame they came after
    // Stays -1 if Wake is never called, which no start time used here could be mistaken for.
    int64_t wakeUtcMs = -1;
    bool quit = false;
    std::function<void(engine::Engine&, int64_t frame)> onFrame;

private:
    void Wake(engine::Engine& engine) override {
        // Update is not given the engine, so it is kept here; this relies on Wake coming before
        // the first Update.
        engine_ = &engine;
        wakeUtcMs = platform::Clock().NowUtcMs();
    }
    void Update() override {
        const engine::FrameTime& t = engine_->Time();
        samples.push_back(
            {platform::Clock().NowUtcMs(), t.DeltaTime(), t.UnscaledDeltaTime(), t.Time(), t.TimeScale()});
        // Called after the sample is stored, so frame numbers start at 1 and a change made by the
        // hook cannot show in the sample of its own frame.
        if (onFrame) onFrame(*engine_, static_cast<int64_t>(samples.size()));
    }
    void Focus(bool hasFocus) override { Note(hasFocus ? "focus gained" : "focus lost"); }
    void Pause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void Quit() override { quit = true; }

    // The number of samples so far is the number of the last frame that ran, 0 before the first.
    void Note(const std::string& notice) {
        notices.push_back(notice + " after frame " + std::to_string(samples.size()));
    }

    engine::Engine* engine_ = nullptr;
};

TEST(NullBackend, AdvancesTheVirtualClockByTheFrameLength) {
    SamplingGame game;
    engine::Engine engine(headless::kScreen);
    headless::NullBackend backend({.frames = 3, .frameMs = 1000.0 / 60.0, .startTime = 1'000'000});
    EXPECT_EQ(backend.Run(engine, &game), 3);

    EXPECT_EQ(game.wakeUtcMs, 1'000'000);
    // Must stop the test on a wrong count, because the lines below index the samples.
    ASSERT_EQ(game.samples.size(), 3u);
    // The exact times are 16.67, 33.33 and 50 ms after the start, cut to whole milliseconds.
    // Adding a rounded step each time would end at 48 or 51.
    const int64_t expectedUtc[] = {1'000'016, 1'000'033, 1'000'050}; // no drift from rounding each step
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game.samples[i].utcMs, expectedUtc[i]) << i;
        EXPECT_FLOAT_EQ(game.samples[i].deltaTime, 1.0f / 60.0f) << i;
    }
    EXPECT_FLOAT_EQ(game.samples[2].time, 0.05f);
    EXPECT_TRUE(game.quit);
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(engine.Screen().Width(), 1080);
    EXPECT_EQ(engine.Screen().Height(), 1920);
    EXPECT_NE(&platform::Clock(), &backend.Clock()); // the real clock is back after the run
}

TEST(NullBackend, TheClockNeverPassesItsLastTimeNorOverflows) {
    struct Case {
        const char* what;
        headless::Settings settings;
        int64_t framesRun;
        int64_t lastSeen;
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // A frame runs only if its time is not past the last one. With 1500 ms the third would be at
    // 4500, past 4000, so two run. Near the end of the range the first frame lands on kMax -
    // 100'000'000 + 86'400'000, which is kMax - 13'600'000, and a second would pass kMax.
    const Case cases[] = {
        {"the last time is reached exactly",
         {.frames = 10, .frameMs = 1000, .startTime = 0, .lastUtcMs = 3000},
         3,
         3000},
        {"a frame past the last time is not run",
         {.frames = 10, .frameMs = 1500, .startTime = 0, .lastUtcMs = 4000},
         2,
         3000},
        // Without the checks the frame time overflows a 64-bit integer at once.
        {"the end of the 64-bit range",
         {.frames = 10, .frameMs = 86'400'000, .startTime = kMax - 100'000'000, .lastUtcMs = kMax},
         1,
         kMax - 13'600'000},
        {"a frame length that no clock can hold",
         {.frames = 10, .frameMs = 1e300, .startTime = 0, .lastUtcMs = kMax},
         0,
         0},
    };
    for (const Case& c : cases) {
        SamplingGame game;
        engine::Engine engine(headless::kScreen);
        EXPECT_EQ(headless::NullBackend(c.settings).Run(engine, &game), c.framesRun) << c.what;
        // If no frame ran, the time seen in Wake is the last one the game saw.
        EXPECT_EQ(game.samples.empty() ? game.wakeUtcMs : game.samples.back().utcMs, c.lastSeen) << c.what;
        EXPECT_TRUE(game.quit) << c.what;
    }
    // A start later than the last time is refused by the constructor, before any run.
    EXPECT_THROW(headless::NullBackend({.frames = 1, .frameMs = 1000, .startTime = 5, .lastUtcMs = 4}),
                 std::invalid_argument);
}

TEST(NullBackend, TimeScaleZeroStopsTheScaledDeltaAndGameTimeButNotTheUnscaledDelta) {
    SamplingGame game;
    // Scale 0 set in frame 2 is seen in frames 3 and 4, and scale 1 set in frame 4 is seen in
    // frame 5. Game time therefore stays at 0.2 s for two frames while the clock moves on to 400
    // ms.
    game.onFrame = [](engine::Engine& engine, int64_t frame) {
        if (frame == 2) engine.SetTimeScale(0.0f);
        if (frame == 4) engine.SetTimeScale(1.0f);
    };
    engine::Engine engine(headless::kScreen);
    headless::NullBackend backend({.frames = 5, .frameMs = 100.0, .startTime = 0});
    backend.Run(engine, &game);

    // A scale set during a frame applies from the next one.
    const Sample expected[] = {
        {100, 0.1f, 0.1f, 0.1f, 1.0f}, {200, 0.1f, 0.1f, 0.2f, 1.0f}, {300, 0.0f, 0.1f, 0.2f, 0.0f},
        {400, 0.0f, 0.1f, 0.2f, 0.0f}, {500, 0.1f, 0.1f, 0.3f, 1.0f},
    };
    ASSERT_EQ(game.samples.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Sample& s = game.samples[i];
        EXPECT_EQ(s.utcMs, expected[i].utcMs) << i;
        EXPECT_FLOAT_EQ(s.deltaTime, expected[i].deltaTime) << i;
        EXPECT_FLOAT_EQ(s.unscaledDeltaTime, expected[i].unscaledDeltaTime) << i;
        EXPECT_FLOAT_EQ(s.time, expected[i].time) << i;
        EXPECT_EQ(s.timeScale, expected[i].timeScale) << i;
    }
}

TEST(NullBackend, StopsWhenTheEngineIsAskedToQuit) {
    SamplingGame game;
    game.onFrame = [](engine::Engine& engine, int64_t frame) {
        // With no frame limit this request is the only thing that ends the run. The frame that
        // makes it still counts, hence 7.
        if (frame == 7) engine.RequestQuit();
    };
    engine::Engine engine(headless::kScreen);
    headless::NullBackend backend(Frames(std::nullopt, 0));
    EXPECT_EQ(backend.Run(engine, &game), 7);
    EXPECT_TRUE(game.quit);
}

TEST(NullBackend, AQuitSignalEndsTheRunThroughTheGamesQuit) {
    // Must come before the signal is raised: by default SIGTERM would end the whole test process.
    platform::InstallQuitSignals();
    SamplingGame game;
    game.onFrame = [](engine::Engine&, int64_t frame) {
        // std::raise returns only after the handler has run, so the signal is already noted when
        // frame 4 ends and no fifth frame starts.
        if (frame == 4) std::raise(SIGTERM);
    };
    engine::Engine engine(headless::kScreen);
    headless::NullBackend backend(Frames(std::nullopt, 0));
    EXPECT_EQ(backend.Run(engine, &game), 4);
    EXPECT_TRUE(game.quit);
    // The noted signal and the handlers outlast the run, so both are reset to keep them from
    // affecting later tests in this process.
    platform::ClearQuitSignal();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

TEST(NullBackend, ZeroFramesWakesAndQuitsAndRunsWithoutAGame) {
    SamplingGame game;
    engine::Engine engine(headless::kScreen);
    headless::NullBackend backend(Frames(0, std::nullopt));
    EXPECT_EQ(backend.Run(engine, &game), 0);
    EXPECT_GE(game.wakeUtcMs, 1'700'000'000'000); // default start: now
    EXPECT_TRUE(game.samples.empty());
    EXPECT_TRUE(game.quit);

    engine::Engine bare(headless::kScreen);
    // A null game is allowed: the frames still run and are counted.
    EXPECT_EQ(headless::NullBackend(Frames(2, std::nullopt)).Run(bare, nullptr), 2);

    headless::Settings still = Frames(1, 0);
    // NaN compares false with everything, so a plain check for values of 0 or less would let it
    // through; it has to be refused as well.
    for (double frameMs : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        still.frameMs = frameMs;
        EXPECT_THROW(headless::NullBackend{still}, std::invalid_argument) << frameMs;
    }
}

TEST(NullBackend, SendsThePlatformsNoticesAfterTheirFrames) {
    using headless::AppNotice;
    SamplingGame game;
    engine::Engine engine(headless::kScreen);
    headless::Settings settings = Frames(4, 0);
    // The list is out of order on purpose. Notices go out by frame number, and the two for frame 2
    // keep their order in the list. Frame 0 means before the first Update, and the notice for
    // frame 9 is never sent because the run ends after 4.
    settings.notices = {{2, AppNotice::Resumed},
                        {2, AppNotice::FocusGained},
                        {0, AppNotice::FocusLost},
                        {1, AppNotice::Paused},
                        {9, AppNotice::FocusLost}};
    headless::NullBackend(settings).Run(engine, &game);
    EXPECT_EQ(game.notices, (std::vector<std::string>{"focus lost after frame 0", "paused after frame 1",
                                                      "resumed after frame 2", "focus gained after frame 2"}));

    // A negative frame number is refused by the constructor, so no run is needed to see it.
    settings.notices = {{-1, AppNotice::Paused}};
    EXPECT_THROW(headless::NullBackend{settings}, std::invalid_argument);
}

TEST(NullBackend, TheSameStartTimeGivesTheSameEngineDraws) {
    std::vector<int32_t> draws[2];
    for (auto& run : draws) {
        SamplingGame game;
        // Each pass gets a new game and engine, and no seed is given: the start time is the one
        // input that could tell two runs apart.
        game.onFrame = [&run](engine::Engine& engine, int64_t) { run.push_back(engine.Random().Range(0, 1'000'000)); };
        engine::Engine engine(headless::kScreen);
        headless::NullBackend(Frames(4, 5'000)).Run(engine, &game);
    }
    // Checked first because two empty lists would also compare equal.
    EXPECT_EQ(draws[0].size(), 4u);
    EXPECT_EQ(draws[0], draws[1]);
}

} // namespace
