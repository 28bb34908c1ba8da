/*
 * Checks how Game registers, runs and closes singletons. Numbered counters write their lifecycle
 * calls into one shared journal, so a test can compare the order of calls as plain strings, while
 * a recording log output catches what a throwing update reports. The fixture empties the journal
 * and installs that output before a test, and closes Game after it, because singletons are
 * registered through static calls and would otherwise carry over into the next test. The last test
 * does without the fixture and checks where log lines go by default.
 */
#include "game/framework/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/framework/LogPrinter.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/LogCapture.h"

namespace framework {
namespace {

std::vector<std::string> steps;

// The number makes each instantiation a class of its own with its own Instance, so one template
// supplies several distinct singletons.
template <int N> struct Counter final : Singleton<Counter<N>>, ISingletonAwake, ISingletonUpdate, ISingletonLateUpdate {
    void Awake() override { steps.push_back("awake " + std::to_string(N)); }
    void Update() override { steps.push_back("update " + std::to_string(N)); }
    void LateUpdate() override { steps.push_back("late " + std::to_string(N)); }
    void Dispose() override { steps.push_back("dispose " + std::to_string(N)); }
};

struct Failing final : Singleton<Failing>, ISingletonUpdate {
    void Update() override { throw std::runtime_error("update failed"); }
};

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        steps.clear();
        auto output = std::make_unique<testing::RecordingLogOutput>();
        // Taken before the move, which leaves output empty. LogPrinter owns the object from then
        // on, so this pointer is only for looking, and only until TearDown replaces the output.
        log = output.get();
        LogPrinter::Setup(std::move(output));
    }
    void TearDown() override {
        // Closing comes first so that anything logged while singletons are disposed still reaches
        // the recording output. The dispose entries this adds to the journal are cleared by the
        // next SetUp.
        Game::Close();
        LogPrinter::Setup(nullptr);
    }
    testing::RecordingLogOutput* log = nullptr;
};

TEST_F(Singletons, FrameRunsInRegistrationOrderAndAFailureDoesNotStopTheOthers) {
    Game::AddSingleton<Counter<1>>();
    Game::AddSingleton<Failing>();
    Game::AddSingleton<Counter<2>>();
    Counter<3>& third = Game::AddSingleton<Counter<3>>();
    EXPECT_EQ(Counter<3>::Instance(), &third);
    // Failing has no Awake, so it leaves no gap or entry between 1 and 2.
    EXPECT_EQ(steps, (std::vector<std::string>{"awake 1", "awake 2", "awake 3"}));
    steps.clear();
    Game::Update();
    Game::Update();
    Game::LateUpdate();
    EXPECT_EQ(steps, (std::vector<std::string>{"update 1", "update 2", "update 3", "update 1", "update 2", "update 3",
                                               "late 1", "late 2", "late 3"}));
    // Failing is registered between 1 and 2 and throws in both updates, which gives one log line
    // per frame, while counters 2 and 3 still get their turn after it.
    EXPECT_EQ(log->errors, (std::vector<std::string>{"update failed", "update failed"}));
}

TEST_F(Singletons, CloseDestroysInReverseAndLeavesNothingToRun) {
    Game::AddSingleton<Counter<1>>();
    Game::AddSingleton<Counter<2>>();
    steps.clear();
    Game::Close();
    EXPECT_EQ(steps, (std::vector<std::string>{"dispose 2", "dispose 1"}));
    EXPECT_EQ(Counter<1>::Instance(), nullptr);
    steps.clear();
    Game::Update();
    Game::LateUpdate();
    EXPECT_TRUE(steps.empty());
}

TEST_F(Singletons, DestroyActsOnceAndADestroyedSingletonIsSkipped) {
    Counter<1>& counter = Game::AddSingleton<Counter<1>>();
    steps.clear();
    counter.Destroy();
    counter.Destroy();
    Game::Update();
    // The second Destroy adds no entry and the frame adds no "update 1", so a single dispose line
    // remains.
    EXPECT_EQ(steps, (std::vector<std::string>{"dispose 1"}));
    EXPECT_TRUE(counter.IsDisposed());
}

TEST_F(Singletons, RegisteringAClassTwiceFails) {
    Game::AddSingleton<Counter<1>>();
    try {
        Game::AddSingleton<Counter<1>>();
        FAIL() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "already exist singleton: Counter<1>");
    }
    Counter<2> stray;
    // Registering by hand bypasses Game, so its "already exist" check finds nothing and the
    // duplicate is met at registration instead, with the other message.
    stray.Register();
    try {
        Game::AddSingleton<Counter<2>>();
        FAIL() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "singleton register twice! Counter<2>");
    }
    // The object is a local that was not added through Game, so the test ends its registration
    // itself before it goes out of scope.
    stray.Destroy();
}

TEST(LogPrinter, WritesToTheEngineLogByDefault) {
    testsupport::LogCapture log;
    LogPrinter::Setup(nullptr);
    LogPrinter::Info("i");
    LogPrinter::Warning("w");
    LogPrinter::Error(std::runtime_error("e"));
    std::vector<std::string> seen;
    for (const auto& entry : log.Entries())
        seen.push_back(std::string(platform::LogLevelName(entry.level)) + ":" + entry.message);
    EXPECT_EQ(seen, (std::vector<std::string>{"info:i", "warning:w", "error:e"}));
}

} // namespace
} // namespace framework
