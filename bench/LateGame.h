#pragma once

// The late game the benchmarks measure: the test player plays a new game (tests/support/PlaySession.h) until
// the third world is unlocked with every producer of it at work, and quits, which saves. The save on the
// sandbox then holds three worlds, every line full, notes riding, the live stream and the timed offers.

#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/PlaySession.h"

namespace bench {

inline constexpr int kLateGameLimitSeconds = 4 * 3600;
inline constexpr int kSecondsPerSession = 10 * 60;

[[nodiscard]] inline bool EveryProducerOfTheThirdWorld(const framework::EntityScene& scene) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    const production::World* world = worlds ? production::WorldComponentSystem::GetChild(*worlds, 3) : nullptr;
    if (!world || !production::WorldSystem::IsUnlock(*world)) return false;
    bool all = true;
    testsupport::ForEachProducer(
        *world, [&](production::Producer& producer) { all = all && production::ProducerSystem::IsUnlock(producer); });
    return all;
}

/// Plays `sandbox` to the late game; the seconds of play it took, or -1 when the player did not get there.
[[nodiscard]] inline int PlayToTheLateGame(testsupport::GameSandbox& sandbox) {
    return testsupport::PlayUntil(sandbox, EveryProducerOfTheThirdWorld, kLateGameLimitSeconds, kSecondsPerSession);
}

} // namespace bench
