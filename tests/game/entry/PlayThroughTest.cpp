// A play-through of the whole game from a new game to the second world, in virtual time: the real start-up
// on the shipped content, the test player looking at the screen every second, the game quit (which
// saves) and started again from its save every few minutes of play. It must never stall, never log an
// error, and reach each milestone within a factor of two of the time the content's economy curve expects
// of a greedy player (content/README.md).

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/economy/NumericHelper.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/GameBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPlayer.h"

namespace entry {
namespace {

constexpr int64_t kFrameMs = 250;
constexpr int kFramesPerLook = 4;
constexpr int kSecondsPerSession = 3 * 60;
constexpr int kSecondsWithoutPurchaseAllowed = 3 * 60;

struct Milestone {
    const char* name;
    int curveSeconds; // the greedy player of the economy curve
    bool (*reached)(const framework::EntityScene& rootScene);
};

const production::World* WorldOf(const framework::EntityScene& scene, int32_t id) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    return worlds ? production::WorldComponentSystem::GetChild(*worlds, id) : nullptr;
}

template <int32_t Line> bool LineOfWorldOneUnlocked(const framework::EntityScene& scene) {
    const production::World* world = WorldOf(scene, 1);
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    const production::ProductionLine* line = lines ? production::ProductionLineComponentSystem::GetChild(*lines, Line)
                                                   : nullptr;
    return line && production::ProductionLineSystem::IsUnlock(*line);
}

bool LastProducerOfWorldOneUnlocked(const framework::EntityScene& scene) {
    const production::World* world = WorldOf(scene, 1);
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    const production::ProductionLine* line = lines ? production::ProductionLineComponentSystem::GetChild(*lines, 4)
                                                   : nullptr;
    if (!line) return false;
    const production::Producer* last =
        production::ProducerComponentSystem::GetChild(production::ProductionLineSystem::GetProducerComponent(*line), 10);
    return last && production::ProducerSystem::IsUnlock(*last);
}

bool SecondWorldOffered(const framework::EntityScene& scene) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    return worlds && production::WorldComponentSystem::IsWorldUnlockFeatureActivate(*worlds, 2);
}

bool SecondWorldUnlocked(const framework::EntityScene& scene) {
    const production::World* world = WorldOf(scene, 2);
    return world && production::WorldSystem::IsUnlock(*world);
}

// The greedy estimate of tools/content-gen/economy.py, as content/README.md gives it.
const Milestone kMilestones[] = {
    {"line 2", 51, &LineOfWorldOneUnlocked<2>},
    {"line 3", 120, &LineOfWorldOneUnlocked<3>},
    {"line 4", 291, &LineOfWorldOneUnlocked<4>},
    {"producer 10", 311, &LastProducerOfWorldOneUnlocked},
    {"world 2 offered", 340, &SecondWorldOffered},
    {"world 2 unlocked", 394, &SecondWorldUnlocked},
};

class PlayThrough : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::GameSandbox sandbox{"play-through"};
};

TEST_F(PlayThrough, ANewGameReachesTheSecondWorldOnTheCurveThroughSavesAndLoads) {
    std::map<std::string, int> reachedAt;
    int seconds = 0;
    int lastPurchase = 0;
    int sessions = 0;
    int adsTaken = 0;
    const int deadline = 2 * kMilestones[std::size(kMilestones) - 1].curveSeconds;
    while (seconds < deadline && !reachedAt.contains("world 2 unlocked")) {
        testsupport::GameBoot boot(sandbox);
        ASSERT_TRUE(boot.Launcher().StartedUp()) << "session " << sessions;
        boot.WithViewHandlers();
        framework::RandomGenerator::Seed(static_cast<uint64_t>(27 + sessions));
        ++sessions;
        testsupport::TestPlayer player(testsupport::GameBoot::Scene());
        const double moneyAtStart = economy::NumericHelper::GetMoney();
        if (sessions > 1) {
            EXPECT_GT(moneyAtStart, 0) << "session " << sessions;
        }
        for (int session = 0; session < kSecondsPerSession && seconds < deadline; ++session, ++seconds) {
            for (int frame = 0; frame < kFramesPerLook; ++frame) {
                boot.Frames(1, kFrameMs);
                player.Frame(static_cast<float>(kFrameMs) / 1000.0f);
            }
            for (int turn = 0; turn < 50; ++turn) {
                const int bought = player.Play();
                if (bought == 0) break;
                lastPurchase = seconds;
            }
            for (const Milestone& milestone : kMilestones) {
                if (!reachedAt.contains(milestone.name) && milestone.reached(testsupport::GameBoot::Scene()))
                    reachedAt[milestone.name] = seconds;
            }
            ASSERT_LE(seconds - lastPurchase, kSecondsWithoutPurchaseAllowed) << "stalled at " << seconds << " s";
            if (reachedAt.contains("world 2 unlocked")) break;
        }
        adsTaken += player.adsTaken;
    }

    for (const Milestone& milestone : kMilestones) {
        ASSERT_TRUE(reachedAt.contains(milestone.name)) << milestone.name << " not reached in " << seconds << " s";
        const int at = reachedAt[milestone.name];
        EXPECT_GE(at * 2, milestone.curveSeconds) << milestone.name << " at " << at << " s";
        EXPECT_LE(at, milestone.curveSeconds * 2) << milestone.name << " at " << at << " s";
        std::printf("milestone %-18s %5d s (curve %d s)\n", milestone.name, at, milestone.curveSeconds);
    }
    EXPECT_GT(sessions, 1);
    EXPECT_GT(adsTaken, 0);
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

} // namespace
} // namespace entry
