// World 1 played from a new game by taps alone, as a person plays it (TapPlayer): the real start-up on the
// shipped content, the game quit (which saves) and started again from its save every two minutes of play. It
// must reach each of world 1's milestones within twice the greedy curve's seconds of content/README.md,
// unlock world 2, answer every window that shows, and never log an error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/EconomyCurve.h"
#include "tests/support/GameBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TapPlayer.h"
#include "tests/support/TestPaths.h"

namespace entry {
namespace {

constexpr int kSecondsPerSession = 2 * 60;
constexpr double kSlowest = 2.0; // of the curve's seconds

TEST(TapPlayThrough, ANewGameTappedThroughWorldOneReachesItsMilestonesWithinTwiceTheCurveThroughSavesAndLoads) {
    const std::optional<std::string> tables =
        testsupport::ReadmeCurveTables(testsupport::ReadText(MS_TEST_PATH(MS_CONTENT_README)));
    ASSERT_TRUE(tables) << "no curve in " << MS_TEST_PATH(MS_CONTENT_README);
    const std::vector<std::optional<int>> curve = testsupport::ReadmeMilestones(*tables, 1);
    ASSERT_EQ(curve.size(), size_t{testsupport::WorldCurve::kCount});
    int lastCurveSecond = 0;
    for (const std::optional<int>& at : curve)
        if (at) lastCurveSecond = std::max(lastCurveSecond, *at);

    testsupport::LogCapture log;
    testsupport::GameSandbox sandbox("tap-play-through");
    std::vector<std::optional<int>> reachedAt(curve.size());
    const auto allReached = [&] {
        for (size_t m = 0; m < curve.size(); ++m)
            if (curve[m] && !reachedAt[m]) return false;
        return true;
    };
    const int deadline = static_cast<int>(kSlowest * lastCurveSecond);
    int64_t playedMs = 0;
    int sessions = 0;
    int32_t taps = 0;
    std::set<std::string> unanswered;
    while (playedMs < deadline * int64_t{1000} && !allReached()) {
        testsupport::GameBoot boot(sandbox);
        ASSERT_TRUE(boot.Launcher().StartedUp()) << "session " << sessions;
        // The game's random draws the same every run.
        framework::RandomGenerator::Seed(static_cast<uint64_t>(27 + sessions));
        ++sessions;
        testsupport::TapPlayer player(boot);
        while (player.playedMs < kSecondsPerSession * int64_t{1000} &&
               playedMs + player.playedMs < deadline * int64_t{1000} && !allReached()) {
            player.Second();
            const int second = static_cast<int>((playedMs + player.playedMs + 999) / 1000);
            const production::WorldComponent& worlds =
                *production::WorldSystem::GetWorldComponent(testsupport::GameBoot::Scene());
            const auto reached =
                testsupport::curve::Reached(worlds, *production::WorldComponentSystem::GetChild(worlds, 1));
            for (size_t m = 0; m < reached.size(); ++m)
                if (reached[m] && !reachedAt[m]) reachedAt[m] = second;
        }
        playedMs += player.playedMs;
        taps += player.taps;
        unanswered.insert(player.unanswered.begin(), player.unanswered.end());
    }

    for (size_t m = 0; m < curve.size(); ++m) {
        if (!curve[m]) continue;
        if (reachedAt[m]) {
            std::printf("world 1 %-14s at %5d s, curve %5d s\n", testsupport::WorldCurve::kNames[m], *reachedAt[m],
                        *curve[m]);
        } else {
            std::printf("world 1 %-14s not reached, curve %5d s\n", testsupport::WorldCurve::kNames[m], *curve[m]);
        }
        ASSERT_TRUE(reachedAt[m]) << testsupport::WorldCurve::kNames[m] << " not reached in " << playedMs / 1000
                                  << " s";
        EXPECT_LE(*reachedAt[m], kSlowest * *curve[m]) << testsupport::WorldCurve::kNames[m];
    }
    std::printf("%d taps in %d sessions\n", taps, sessions);
    EXPECT_GT(sessions, 1);
    for (const std::string& window : unanswered)
        ADD_FAILURE() << window << " showed and the player found no button to answer it";
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

} // namespace
} // namespace entry
