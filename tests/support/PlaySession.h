#pragma once

// The whole game played headless: a boot of the game on a sandbox (GameBoot) with the view handlers, and the
// test player (TestPlayer) looking at the screen once a second of game time and tapping until nothing more
// is worth buying. One session lasts from a start to a quit (which saves); the next session on the same
// sandbox loads that save.
//
//     testsupport::GameSandbox sandbox("late-game");
//     const int seconds = testsupport::PlayUntil(sandbox, testsupport::WorldUnlocked<3>, 3600, 120);

#include <cstdint>
#include <optional>

#include "game/framework/RandomGenerator.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/GameBoot.h"
#include "tests/support/TestPlayer.h"

namespace testsupport {

class PlaySession {
public:
    static constexpr int64_t kFrameMs = 250;
    static constexpr int kFramesPerSecond = 4;
    // A player taps at most this often in one look at the screen.
    static constexpr int kTurnsPerLook = 50;

    /// `seed` seeds the game's random draws, so that a session plays the same every run.
    PlaySession(GameSandbox& sandbox, uint64_t seed) : boot_(sandbox) {
        if (!boot_.Launcher().StartedUp()) return;
        framework::RandomGenerator::Seed(seed);
        player_.emplace(GameBoot::Scene());
    }

    [[nodiscard]] bool StartedUp() const { return player_.has_value(); }

    /// One second of play: its frames, then the player's turns. The number of things bought.
    int Second() {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            boot_.Frames(1, kFrameMs);
            player_->Frame();
        }
        int bought = 0;
        for (int turn = 0; turn < kTurnsPerLook; ++turn) {
            const int more = player_->Play();
            if (more == 0) break;
            bought += more;
        }
        return bought;
    }

    [[nodiscard]] TestPlayer& Player() { return *player_; }
    [[nodiscard]] GameBoot& Boot() { return boot_; }

private:
    GameBoot boot_;
    std::optional<TestPlayer> player_;
};

/// World `id` of the root scene is unlocked.
template <int32_t Id> bool WorldUnlocked(const framework::EntityScene& rootScene) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(rootScene);
    const production::World* world = worlds ? production::WorldComponentSystem::GetChild(*worlds, Id) : nullptr;
    return world && production::WorldSystem::IsUnlock(*world);
}

/// Plays sessions of `sessionSeconds` on `sandbox` until `reached` holds of the root scene, and quits; the
/// seconds played, or -1 when a session did not start or `limitSeconds` passed first.
template <class Reached> int PlayUntil(GameSandbox& sandbox, Reached&& reached, int limitSeconds, int sessionSeconds) {
    int seconds = 0;
    for (uint64_t session = 0; seconds < limitSeconds; ++session) {
        PlaySession play(sandbox, session + 1);
        if (!play.StartedUp()) return -1;
        for (int second = 0; second < sessionSeconds && seconds < limitSeconds; ++second, ++seconds) {
            play.Second();
            if (reached(GameBoot::Scene())) return seconds + 1;
        }
    }
    return -1;
}

} // namespace testsupport
