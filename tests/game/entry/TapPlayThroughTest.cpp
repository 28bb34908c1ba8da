// World 1 played from a new game by taps alone, as a person plays it (TapPlayer), and on into world 2: the
// real start-up on the shipped content, the game quit (which saves) and started again from its save every
// two minutes of play. It must reach each of world 1's milestones within twice the greedy curve's seconds
// of content/README.md, claim every achievement of world 1, reach each new line's rows from its new-line
// button, unlock world 2 and start buying there, answer every window that shows, and never log an error.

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
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/EconomyCurve.h"
#include "tests/support/GameBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TapPlayer.h"
#include "tests/support/TestPaths.h"

namespace entry {
namespace {

// Play time of one boot. When the player has played 120,000 ms the inner loop ends, the boot goes
// out of scope and the outer loop starts the game again on the same sandbox.
constexpr int kSecondsPerSession = 2 * 60;
// Used both for each milestone's own limit and for the deadline of the whole run: a milestone the
// curve puts at 300 s may come at 600 s at the latest.
constexpr double kSlowest = 2.0; // of the curve's seconds
// Serves twice: as the time the run must go on after world 2 first shows, and as the allowance for
// it in the deadline.
constexpr int kSecondsInWorldTwo = 2 * 60;

// Looks the world up in the running boot's scene at each call, so the reference must not be kept
// beyond that boot. The id must be one the scene holds, since neither pointer is checked.
const production::World& WorldOf(int32_t id) {
    return *production::WorldComponentSystem::GetChild(
        *production::WorldSystem::GetWorldComponent(testsupport::GameBoot::Scene()), id);
}

TEST(TapPlayThrough, ANewGameTappedThroughWorldOneReachesItsMilestonesWithinTwiceTheCurveAndGoesOnIntoWorldTwo) {
    const std::optional<std::string> tables =
        testsupport::ReadmeCurveTables(testsupport::ReadText(MS_TEST_PATH(MS_CONTENT_README)));
    ASSERT_TRUE(tables) << "no curve in " << MS_TEST_PATH(MS_CONTENT_README);
    // An entry without a value is a milestone the tables give no second for, and the loops below
    // skip it.
    const std::vector<std::optional<int>> curve = testsupport::ReadmeMilestones(*tables, 1);
    // One index serves the curve, the reached list and the names, so the sizes must agree before
    // the loops run.
    ASSERT_EQ(curve.size(), size_t{testsupport::WorldCurve::kCount});
    int lastCurveSecond = 0;
    for (const std::optional<int>& at : curve)
        if (at) lastCurveSecond = std::max(lastCurveSecond, *at);

    // Declared ahead of the sandbox and of every boot, so it outlives them and also hears errors
    // logged while a session shuts down.
    testsupport::LogCapture log;
    testsupport::GameSandbox sandbox("tap-play-through");
    std::vector<std::optional<int>> reachedAt(curve.size());
    const auto allReached = [&] {
        for (size_t m = 0; m < curve.size(); ++m)
            if (curve[m] && !reachedAt[m]) return false;
        return true;
    };
    // With a last curve second of 1800 the run may take 2.0 * 1800 + 120 = 3720 s of play.
    const int deadline = static_cast<int>(kSlowest * lastCurveSecond) + kSecondsInWorldTwo;
    // Holds the finished sessions only. While a session runs, the time so far is this plus the
    // player's own count.
    int64_t playedMs = 0;
    int sessions = 0;
    int32_t taps = 0;
    std::set<std::string> unanswered;
    std::set<int32_t> linesFromTheirButton;
    std::optional<int64_t> worldTwoFromMs;
    std::vector<int32_t> unclaimed;
    std::vector<int32_t> laterLines;
    int32_t worldTwoLevel = 0;
    const auto finished = [&](int64_t ms) {
        return allReached() && worldTwoFromMs && ms - *worldTwoFromMs >= kSecondsInWorldTwo * int64_t{1000};
    };
    while (playedMs < deadline * int64_t{1000} && !finished(playedMs)) {
        testsupport::GameBoot boot(sandbox);
        ASSERT_TRUE(boot.Launcher().StartedUp()) << "session " << sessions;
        // The game's random draws the same every run.
        framework::RandomGenerator::Seed(static_cast<uint64_t>(27 + sessions));
        // Raised only after the seed is taken, so the first session draws from seed 27 and the
        // second from 28.
        ++sessions;
        testsupport::TapPlayer player(boot);
        // The deadline and the finish are tested here too, so the last session can stop before its
        // two minutes are up.
        while (player.playedMs < kSecondsPerSession * int64_t{1000} &&
               playedMs + player.playedMs < deadline * int64_t{1000} && !finished(playedMs + player.playedMs)) {
            player.Second();
            const production::World* current = production::WorldSystem::GetCurrentWorld(testsupport::GameBoot::Scene());
            if (!worldTwoFromMs && current == &WorldOf(2)) worldTwoFromMs = playedMs + player.playedMs;
            // Rounds up to whole seconds: 2000 ms gives 2 and 2001 ms gives 3, so a milestone is
            // never credited early.
            const int second = static_cast<int>((playedMs + player.playedMs + 999) / 1000);
            const production::WorldComponent& worlds =
                *production::WorldSystem::GetWorldComponent(testsupport::GameBoot::Scene());
            const auto reached =
                testsupport::curve::Reached(worlds, *production::WorldComponentSystem::GetChild(worlds, 1));
            // Keeps the first second a milestone is seen. Later seconds and sessions, where it
            // still holds, do not overwrite it.
            for (size_t m = 0; m < reached.size(); ++m)
                if (reached[m] && !reachedAt[m]) reachedAt[m] = second;
        }
        // What the last session leaves: world 1's unclaimed achievements and lines, world 2's first level.
        unclaimed.clear();
        // Must run while this session's boot is alive, because the scene goes with it. Each
        // session replaces the result, so the checks after the loop see the final state.
        for (const auto& achievement : WorldOf(1).GetComponent<production::AchievementComponent>()->childList)
            if (!production::AchievementSystem::IsMax(*achievement)) unclaimed.push_back(achievement->DocData().Id);
        const auto& lines = *WorldOf(1).GetComponent<production::ProductionLineComponent>();
        laterLines.clear();
        // Leaves out the line at the head of the list, so only the later ones are expected among
        // those reached from their button.
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            if (&line != production::ProductionLineComponentSystem::GetFirstChild(lines))
                laterLines.push_back(line.DocData().Id);
        });
        worldTwoLevel = production::ProducerSystem::GetLevel(
            *production::ProducerComponentSystem::GetFirstChild(production::ProductionLineSystem::GetProducerComponent(
                *production::ProductionLineComponentSystem::GetFirstChild(
                    *WorldOf(2).GetComponent<production::ProductionLineComponent>()))));
        // The player is gone after this turn of the loop, so its counts are added up and its sets
        // merged here.
        playedMs += player.playedMs;
        taps += player.taps;
        unanswered.insert(player.unanswered.begin(), player.unanswered.end());
        linesFromTheirButton.insert(player.linesFromTheirButton.begin(), player.linesFromTheirButton.end());
    }

    for (size_t m = 0; m < curve.size(); ++m) {
        if (!curve[m]) continue;
        if (reachedAt[m]) {
            std::printf("world 1 %-14s at %5d s, curve %5d s\n", testsupport::WorldCurve::kNames[m], *reachedAt[m],
                        *curve[m]);
        } else {
            std::printf("world 1 %-14s not reached, curve %5d s\n", testsupport::WorldCurve::kNames[m], *curve[m]);
        }
        // Printed before it is asserted, so the output shows every milestone up to the first
        // missing one, where the test stops.
        ASSERT_TRUE(reachedAt[m]) << testsupport::WorldCurve::kNames[m] << " not reached in " << playedMs / 1000
                                  << " s";
        EXPECT_LE(*reachedAt[m], kSlowest * *curve[m]) << testsupport::WorldCurve::kNames[m];
    }
    std::printf("%d taps in %d sessions\n", taps, sessions);
    // A run that fitted in one session would never have loaded its own save.
    EXPECT_GT(sessions, 1);

    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector. The error check at the end relies on the same.
    EXPECT_TRUE(unclaimed.empty()) << unclaimed.size() << " achievements of world 1 not claimed, the first "
                                   << unclaimed.front();
    // Without a later line the loop below would check nothing and pass.
    ASSERT_FALSE(laterLines.empty());
    for (const int32_t line : laterLines)
        EXPECT_TRUE(linesFromTheirButton.contains(line)) << "line " << line << " never reached from its button";
    ASSERT_TRUE(worldTwoFromMs) << "world 2 never shown";
    EXPECT_GE(playedMs - *worldTwoFromMs, kSecondsInWorldTwo * int64_t{1000});
    EXPECT_GT(worldTwoLevel, 1) << "nothing bought in world 2";
    for (const std::string& window : unanswered)
        ADD_FAILURE() << window << " showed and the player found no button to answer it";
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

} // namespace
} // namespace entry
