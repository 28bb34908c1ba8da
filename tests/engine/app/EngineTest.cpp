/*
 * Runs a whole engine through its public calls, with hand-picked frame lengths, and checks what
 * reaches the game entry, the scene, the clocks, the content and the UI. A recording game entry
 * and a recording behaviour append to one shared journal, so comparing a single vector shows how
 * their callbacks interleave. Both recorders only borrow the journal, so each test that uses one
 * declares it before the engine. The clock test needs no engine and works on FrameTime alone.
 */
#include "engine/app/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// The "game:" prefix tells these entries from the "b:" entries of the behaviour in the same
// journal.
class RecordingGame : public engine::GameEntry {
public:
    explicit RecordingGame(Journal& journal) : journal_(journal) {}
    void Wake(engine::Engine&) override { journal_.push_back("game:wake"); }
    void Update() override { journal_.push_back("game:update"); }
    void LateUpdate() override { journal_.push_back("game:late"); }
    void Focus(bool hasFocus) override { journal_.push_back(hasFocus ? "game:focus" : "game:blur"); }
    void Pause(bool paused) override { journal_.push_back(paused ? "game:pause" : "game:resume"); }
    void Quit() override { journal_.push_back("game:quit"); }

private:
    Journal& journal_;
};

class RecordingBehaviour : public scene::ComponentOf<RecordingBehaviour, scene::Behaviour> {
public:
    // Keeps the address of the caller's journal, so the argument must arrive here by reference. A
    // copy made on the way would leave the pointer dangling and the test's journal empty.
    explicit RecordingBehaviour(Journal& journal) : journal_(&journal) {}

private:
    void OnStart() override { journal_->push_back("b:start"); }
    void OnUpdate() override { journal_->push_back("b:update"); }
    void OnLateUpdate() override { journal_->push_back("b:late"); }
    // The flag is dropped here and in OnPause, so "b:focus" stands for gaining or losing focus;
    // only the game's entries tell the direction.
    void OnFocus(bool) override { journal_->push_back("b:focus"); }
    void OnPause(bool) override { journal_->push_back("b:pause"); }
    void OnDestroy() override { journal_->push_back("b:destroy"); }
    Journal* journal_;
};

TEST(Engine, CallsTheGameAndTheSceneInFrameOrder) {
    Journal journal;
    // Returns the entries so far and leaves an empty journal, so each expectation covers only the
    // calls since the last take.
    const auto take = [&journal] { return std::exchange(journal, {}); };
    RecordingGame game(journal);
    engine::Engine engine({1080, 1920});
    engine.GetScene().CreateObject("o").AddComponent<RecordingBehaviour>(journal);

    engine.Start(&game);
    // The behaviour was added before Start, yet its OnStart waits for the first frame.
    EXPECT_EQ(take(), (Journal{"game:wake"}));
    engine.Frame(0.016);
    EXPECT_EQ(take(), (Journal{"game:update", "b:start", "b:update", "b:late", "game:late"}));
    engine.Focus(false);
    engine.Pause(true);
    EXPECT_EQ(take(), (Journal{"game:blur", "b:focus", "game:pause", "b:pause"}));

    scene::SceneObject& doomed = engine.GetScene().CreateObject("doomed");
    doomed.AddComponent<RecordingBehaviour>(journal);
    // Destroying only marks the object: it still starts, updates and gets its late update in the
    // coming frame, and goes after "game:late". The single "b:start" is its own, as the first
    // object started a frame earlier. The engine is still paused and without focus, and the frame
    // runs all the same.
    engine.GetScene().Destroy(doomed);
    engine.Frame(0.016);
    EXPECT_EQ(take(), (Journal{"game:update", "b:start", "b:update", "b:update", "b:late", "b:late", "game:late",
                               "b:destroy"}));

    engine.Quit();
    // The second Quit and the frame after it must add nothing. The one "b:destroy" belongs to "o",
    // since "doomed" went with the earlier frame.
    engine.Quit();
    engine.Frame(0.016);
    EXPECT_EQ(take(), (Journal{"game:quit", "b:destroy"}));
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(engine.GetScene().RootCount(), 0u);
}

TEST(Engine, AFailingGameEntryIsLoggedAndTheLoopGoesOn) {
    // Overrides just two callbacks. Update throws in each frame, so LateUpdate is counted only if
    // the engine catches the exception and carries on with the same frame.
    struct FailingGame : engine::GameEntry {
        int lateUpdates = 0;
        void Update() override { throw std::runtime_error("no config"); }
        void LateUpdate() override { ++lateUpdates; }
    } game;
    testsupport::LogCapture log;
    engine::Engine engine({1080, 1920});
    engine.Start(&game);
    engine.Frame(0.016);
    engine.Frame(0.016);

    EXPECT_EQ(game.lateUpdates, 2);
    // Two frames give two equal messages: a failure that repeats is logged each time, with the
    // callback's name and the exception's text.
    EXPECT_EQ(log.Messages(platform::LogLevel::Error), (std::vector<std::string>(2, "game Update failed: no config")));
}

TEST(FrameTime, TimeScaleZeroStopsTheScaledClocksOnly) {
    // Frame one adds 0.5 to both clocks. Frame two at scale 0 adds 0.5 to the unscaled clock only,
    // giving 0.5 and 1.0. Frame three at scale 2 turns 0.25 into 0.5, so the scaled clock reaches
    // 1.0. These are all exact binary fractions, which is why EXPECT_EQ works on floats here.
    engine::FrameTime time;
    time.BeginFrame(0.5);
    time.SetTimeScale(0.0f);
    time.BeginFrame(0.5);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_EQ(time.UnscaledDeltaTime(), 0.5f);
    EXPECT_EQ(time.Time(), 0.5f);
    EXPECT_EQ(time.UnscaledTime(), 1.0f);
    time.SetTimeScale(2.0f);
    time.BeginFrame(0.25);
    EXPECT_EQ(time.DeltaTime(), 0.5f);
    EXPECT_EQ(time.Time(), 1.0f);
    EXPECT_EQ(time.FrameCount(), 3);

    // NaN compares false with everything, so a plain "less than zero" test would let it through. A
    // refused scale must leave the previous 2.0 in place.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_THROW(time.SetTimeScale(bad), std::invalid_argument) << bad;
    EXPECT_EQ(time.TimeScale(), 2.0f);
}

TEST(Engine, InstantiatesTemplatesOfItsContentIntoTheRunningScene) {
    Journal journal; // outlives the engine, whose teardown still writes to it
    engine::Engine engine({1080, 1920});
    EXPECT_THROW((void)engine.Content(), std::logic_error);

    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "engine-content";
    std::filesystem::create_directories(root / "templates");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // content is opened. The folder name is fixed, and a rerun simply overwrites the files.
    std::ofstream(root / "references.json") << R"({"Pop": "templates/Pop.json"})";
    std::ofstream(root / "templates" / "Pop.json") << R"({"name": "Pop", "components": [{"type": "Recorder"}]})";
    // The template names its component type as "Recorder", so the type has to be registered before
    // the template is instantiated.
    engine.Components().Add("Recorder", [&journal](const assets::AuthoredValues&) {
        return std::make_unique<RecordingBehaviour>(journal);
    });
    engine.OpenContent(root);
    engine.Content().Instantiate("Pop", engine.GetScene());
    // Start was not called, so there is no game entry; the frame still runs the scene, and the
    // journal holds behaviour entries only.
    engine.Frame(0.016);
    EXPECT_EQ(journal, (Journal{"b:start", "b:update", "b:late"}));
}

// A finger on the screen goes through touch input to the UI first: a tap on a button clicks it.
TEST(Engine, TouchesReachTheUi) {
    engine::Engine engine({1080, 1920});
    scene::SceneObject& canvas =
        engine.GetScene().CreateObject("Canvas", std::make_unique<uikit::RectTransform>(), nullptr);
    canvas.AddComponent<uikit::Canvas>();
    auto button = std::make_unique<uikit::RectTransform>();
    button->SetSizeDelta({200, 100});
    scene::SceneObject& node = engine.GetScene().CreateObject("E_Button", std::move(button), &canvas);
    node.AddComponent<uikit::Image>();
    int clicks = 0;
    node.AddComponent<uikit::Button>().OnClick().Add([&clicks] { ++clicks; });
    engine.Frame(0.016);

    // The first tap hits the middle of the 1080 by 1920 screen, where the button lies; the second,
    // at (100, 100), misses it. No frame runs before the check, so the click must be delivered
    // within the touch calls themselves.
    engine.Touch().Down(input::Touch::kMouse, {540, 960});
    engine.Touch().Up(input::Touch::kMouse, {540, 960});
    engine.Touch().Down(input::Touch::kMouse, {100, 100});
    engine.Touch().Up(input::Touch::kMouse, {100, 100});
    EXPECT_EQ(clicks, 1);
}

} // namespace
