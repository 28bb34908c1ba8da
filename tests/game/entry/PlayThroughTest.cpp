// A play-through of the whole game from a new game to the third world's last producer, in virtual time: the
// real start-up on the shipped content, the test player looking at the screen every second, the game quit
// (which saves) and started again from its save every two minutes of play. It must never stall, never log
// an error, reach each milestone of the three worlds within its world's bounds of the greedy curve of
// content/README.md, and play the whole model on its way.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "game/economy/NumericHelper.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/EconomyCurve.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlaySession.h"
#include "tests/support/TestPaths.h"

namespace entry {
namespace {

constexpr int kSecondsPerSession = 2 * 60;
constexpr int kSecondsWithoutPurchaseAllowed = 3 * 60;
constexpr int kWorlds = 3;

/// How much faster and slower than the greedy curve a world's milestones may come, as fractions of the
/// curve's seconds. The test player also takes every ad, taps the rare notes, buys research and seats and
/// claims achievements: in world 1 that makes it about twice as fast, from world 2 on the ads (the side-bar
/// boosts and informations above all) make it four to six times as fast. Never slower than the curve past
/// world 1, where the ads come late.
struct Bounds {
    double fastest;
    double slowest;
};
constexpr std::array<Bounds, kWorlds> kBounds{{{0.4, 2.0}, {1.0 / 8, 0.5}, {1.0 / 12, 0.5}}};

// The test player plays the whole model: each of these at least once.
bool EverythingDone(const testsupport::TestPlayer::Done& done) {
    return done.giftClaims > 0 && done.likeRewards > 0 && done.numberOneRuns > 0 && done.conductorLevels > 0 &&
           done.producerResets > 0 && done.worldResets > 0 && done.itemReplacements > 0 && done.catAds > 0 &&
           done.getStars > 0;
}

TEST(PlayThrough, ANewGameReachesTheThirdWorldsLastProducerOnTheCurveThroughSavesAndLoads) {
    const std::optional<std::string> tables =
        testsupport::ReadmeCurveTables(testsupport::ReadText(MS_TEST_PATH(MS_CONTENT_README)));
    ASSERT_TRUE(tables) << "no curve in " << MS_TEST_PATH(MS_CONTENT_README);
    std::array<std::vector<std::optional<int>>, kWorlds> curve;
    size_t expected = 0;
    int lastCurveSecond = 0;
    for (int32_t w = 1; w <= kWorlds; ++w) {
        curve[static_cast<size_t>(w - 1)] = testsupport::ReadmeMilestones(*tables, w);
        ASSERT_EQ(curve[static_cast<size_t>(w - 1)].size(), size_t{testsupport::WorldCurve::kCount}) << "world " << w;
        for (const std::optional<int>& at : curve[static_cast<size_t>(w - 1)]) {
            if (!at) continue;
            ++expected;
            lastCurveSecond = std::max(lastCurveSecond, *at);
        }
    }

    testsupport::LogCapture log;
    testsupport::GameSandbox sandbox("play-through");
    std::map<std::pair<int32_t, size_t>, int> reachedAt;
    testsupport::TestPlayer::Done done;
    int seconds = 0;
    int lastPurchase = 0;
    int sessions = 0;
    int adsTaken = 0;
    // Past the milestones the player plays on until it has done everything once: the world reset, say,
    // comes only once the last world has everything unlocked.
    const auto finished = [&](const testsupport::TestPlayer::Done& sofar) {
        return reachedAt.size() == expected && EverythingDone(sofar);
    };
    const int deadline = lastCurveSecond;
    while (seconds < deadline && !finished(done)) {
        testsupport::PlaySession play(sandbox, static_cast<uint64_t>(27 + sessions));
        ASSERT_TRUE(play.StartedUp()) << "session " << sessions;
        ++sessions;
        if (sessions > 1) {
            EXPECT_GT(economy::NumericHelper::GetMoney(), 0) << "session " << sessions << " lost the wallet";
        }
        const auto sofar = [&] {
            testsupport::TestPlayer::Done all = done;
            return all += play.Player().done;
        };
        for (int second = 0; second < kSecondsPerSession && seconds < deadline && !finished(sofar()); ++second) {
            ++seconds;
            if (play.Second() > 0) lastPurchase = seconds;
            const framework::EntityScene& scene = testsupport::GameBoot::Scene();
            const production::WorldComponent& worlds = *production::WorldSystem::GetWorldComponent(scene);
            for (int32_t w = 1; w <= kWorlds; ++w) {
                const auto reached =
                    testsupport::curve::Reached(worlds, *production::WorldComponentSystem::GetChild(worlds, w));
                for (size_t m = 0; m < reached.size(); ++m) {
                    if (reached[m] && curve[static_cast<size_t>(w - 1)][m]) reachedAt.try_emplace({w, m}, seconds);
                }
            }
            // Past the milestones there may be nothing left to buy.
            if (reachedAt.size() < expected) {
                ASSERT_LE(seconds - lastPurchase, kSecondsWithoutPurchaseAllowed) << "stalled at " << seconds << " s";
            }
        }
        adsTaken += play.Player().adsTaken;
        done += play.Player().done;
    }

    for (int32_t w = 1; w <= kWorlds; ++w) {
        const Bounds& bounds = kBounds[static_cast<size_t>(w - 1)];
        for (size_t m = 0; m < testsupport::WorldCurve::kCount; ++m) {
            const std::optional<int>& at = curve[static_cast<size_t>(w - 1)][m];
            if (!at) continue;
            const auto found = reachedAt.find({w, m});
            ASSERT_NE(found, reachedAt.end())
                << "world " << w << " " << testsupport::WorldCurve::kNames[m] << " not reached in " << seconds << " s";
            std::printf("world %d %-14s at %5d s, curve %5d s\n", w, testsupport::WorldCurve::kNames[m], found->second,
                        *at);
            EXPECT_GE(found->second, bounds.fastest * *at)
                << "world " << w << " " << testsupport::WorldCurve::kNames[m];
            EXPECT_LE(found->second, bounds.slowest * *at)
                << "world " << w << " " << testsupport::WorldCurve::kNames[m];
        }
    }
    EXPECT_GT(sessions, 1);
    EXPECT_GT(adsTaken, 0);
    std::printf("%d gift claims, %d like rewards, %d number-one runs, %d conductor levels, %d producer resets, %d "
                "world resets, %d item replacements, %d cat ads, %d get-stars in %d s\n",
                done.giftClaims, done.likeRewards, done.numberOneRuns, done.conductorLevels, done.producerResets,
                done.worldResets, done.itemReplacements, done.catAds, done.getStars, seconds);
    EXPECT_TRUE(EverythingDone(done)) << "the player left part of the model unplayed";
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

} // namespace
} // namespace entry
