// A play-through of the whole game from a new game to the second world, in virtual time: the real start-up
// on the shipped content, the test player looking at the screen every second, the game quit (which
// saves) and started again from its save every two minutes of play. It must never stall, never log an
// error, and reach each milestone of the first world within a factor of two of the time the content's
// economy curve gives a greedy player (content/README.md): faster, since it also takes ads, research and
// achievements, but not twice as fast.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/economy/NumericHelper.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlaySession.h"

namespace entry {
namespace {

constexpr int kSecondsPerSession = 2 * 60;
constexpr int kSecondsWithoutPurchaseAllowed = 3 * 60;

struct Milestone {
    const char* name;
    int curveSeconds;
    bool (*reached)(const framework::EntityScene& rootScene);
};

const production::ProductionLine* LineOfWorldOne(const framework::EntityScene& scene, int32_t id) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    const production::World* world = worlds ? production::WorldComponentSystem::GetChild(*worlds, 1) : nullptr;
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    return lines ? production::ProductionLineComponentSystem::GetChild(*lines, id) : nullptr;
}

template <int32_t Line> bool LineOfWorldOneUnlocked(const framework::EntityScene& scene) {
    const production::ProductionLine* line = LineOfWorldOne(scene, Line);
    return line && production::ProductionLineSystem::IsUnlock(*line);
}

bool LastProducerOfWorldOneUnlocked(const framework::EntityScene& scene) {
    const production::ProductionLine* line = LineOfWorldOne(scene, 4);
    const production::Producer* last = line ? production::ProducerComponentSystem::GetChild(
                                                  production::ProductionLineSystem::GetProducerComponent(*line), 10)
                                            : nullptr;
    return last && production::ProducerSystem::IsUnlock(*last);
}

bool SecondWorldOffered(const framework::EntityScene& scene) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    return worlds && production::WorldComponentSystem::IsWorldUnlockFeatureActivate(*worlds, 2);
}

// The first world's row of the milestone table in content/README.md.
const Milestone kMilestones[] = {
    {"line 2", 51, &LineOfWorldOneUnlocked<2>},    {"line 3", 120, &LineOfWorldOneUnlocked<3>},
    {"line 4", 291, &LineOfWorldOneUnlocked<4>},   {"producer 10", 311, &LastProducerOfWorldOneUnlocked},
    {"world 2 offered", 340, &SecondWorldOffered}, {"world 2 unlocked", 394, &testsupport::WorldUnlocked<2>},
};

TEST(PlayThrough, ANewGameReachesTheSecondWorldOnTheCurveThroughSavesAndLoads) {
    testsupport::LogCapture log;
    testsupport::GameSandbox sandbox("play-through");
    std::map<std::string, int> reachedAt;
    const auto allReached = [&] { return reachedAt.size() == std::size(kMilestones); };
    int seconds = 0;
    int lastPurchase = 0;
    int sessions = 0;
    int adsTaken = 0;
    const int deadline = 2 * kMilestones[std::size(kMilestones) - 1].curveSeconds;
    while (seconds < deadline && !allReached()) {
        testsupport::PlaySession play(sandbox, static_cast<uint64_t>(27 + sessions));
        ASSERT_TRUE(play.StartedUp()) << "session " << sessions;
        ++sessions;
        if (sessions > 1) {
            EXPECT_GT(economy::NumericHelper::GetMoney(), 0) << "session " << sessions << " lost the wallet";
        }
        for (int second = 0; second < kSecondsPerSession && seconds < deadline && !allReached(); ++second) {
            ++seconds;
            if (play.Second() > 0) lastPurchase = seconds;
            for (const Milestone& milestone : kMilestones) {
                if (!reachedAt.contains(milestone.name) && milestone.reached(testsupport::GameBoot::Scene()))
                    reachedAt[milestone.name] = seconds;
            }
            ASSERT_LE(seconds - lastPurchase, kSecondsWithoutPurchaseAllowed) << "stalled at " << seconds << " s";
        }
        adsTaken += play.Player().adsTaken;
    }

    for (const Milestone& milestone : kMilestones) {
        ASSERT_TRUE(reachedAt.contains(milestone.name)) << milestone.name << " not reached in " << seconds << " s";
        const int at = reachedAt[milestone.name];
        std::printf("%-17s at %4d s, curve %4d s\n", milestone.name, at, milestone.curveSeconds);
        EXPECT_GE(at * 2, milestone.curveSeconds) << milestone.name << " more than twice as fast as the curve";
        EXPECT_LE(at, milestone.curveSeconds * 2) << milestone.name << " more than twice as slow as the curve";
    }
    EXPECT_GT(sessions, 1);
    EXPECT_GT(adsTaken, 0);
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

} // namespace
} // namespace entry
