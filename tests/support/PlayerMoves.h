#pragma once

// What every headless player does the same way, as the main screen's buttons and windows will: collect the
// sale pot, close the windows that announce what became available, move to the most recently unlocked
// world, and unlock the next world once its offer is on. TestPlayer and GreedyPlayer are made of these.

#include "game/economy/WindowPort.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "tests/support/WorldProducers.h"

namespace testsupport::PlayerMoves {

/// The sale button: the pot into the wallet, counted for the achievements.
inline void Collect(framework::EntityScene& rootScene, production::World& world) {
    const double money = production::WorldSystem::ClearMoney(world);
    if (money > 0)
        framework::EntityEventSystem::Instance()->Publish(rootScene, production::AddMoneyCheckAchievementEvent{money});
}

/// Closing the windows of the producers that became available (and of the world's first producer).
inline void AcknowledgeProducers(production::World& world) {
    economy::Windows::Get().HideWindow(economy::WindowType::UINewProducerUnlock);
    production::WorldSystem::CheckFirstChildManual(world);
    ForEachProducer(world, [](production::Producer& producer) {
        if (production::ProducerSystem::IsUnlock(producer) && production::ProducerSystem::IsAvailable(producer) &&
            !production::ProducerSystem::IsManualAvailable(producer))
            production::ProducerSystem::ManualAvailable(producer);
    });
}

/// From `from` to `last`, the most recently unlocked world, with its first line open. The worlds' views hide
/// and show them, as the main screen's world switch does, so the shown world's view is built.
inline void MoveToLastUnlocked(production::WorldComponent& worlds, production::World* from, production::World& last) {
    if (from) {
        if (auto* view = from->GetComponent<presentation::WorldView>()) {
            presentation::WorldViewSystem::Hide(*view).Forget();
        } else {
            production::WorldSystem::Hide(*from);
        }
    }
    production::WorldComponentSystem::SetLastUnlockAsCurrent(worlds);
    if (auto* view = last.GetComponent<presentation::WorldView>()) {
        presentation::WorldViewSystem::Show(*view).Forget();
    } else {
        production::WorldSystem::Show(last);
    }
    production::WorldSystem::UnlockFirstChild(last);
}

/// After a load the first world is current again: the player goes back to where it plays. The world it
/// plays in.
inline production::World* GoToLastUnlockedWorld(production::World& current) {
    production::WorldComponent& worlds = production::WorldSystem::GetWorldComponent(current);
    production::World* last = production::WorldComponentSystem::GetLastUnlockChild(worlds);
    if (!last || last == &current) return &current;
    MoveToLastUnlocked(worlds, &current, *last);
    return last;
}

/// The next world, once its offer is on and until it is unlocked; null otherwise.
[[nodiscard]] inline production::World* NextWorldOnOffer(const framework::EntityScene& rootScene) {
    production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(rootScene);
    if (!worlds) return nullptr;
    production::World* next = production::WorldComponentSystem::GetNextUnlockChild(*worlds);
    if (!next || production::WorldSystem::IsUnlock(*next) ||
        !production::WorldComponentSystem::IsWorldUnlockFeatureActivate(*worlds,
                                                                        production::WorldSystem::GetConfigId(*next)))
        return nullptr;
    return next;
}

/// The world unlock window: unlock the world on offer, move there and open its first line. False when
/// there is none or it cannot be paid yet.
inline bool UnlockNextWorld(const framework::EntityScene& rootScene) {
    production::World* next = NextWorldOnOffer(rootScene);
    if (!next || !production::WorldSystem::CanUnlock(*next)) return false;
    production::WorldComponent& worlds = production::WorldSystem::GetWorldComponent(*next);
    production::World* current = production::WorldComponentSystem::GetCurrent(worlds);
    if (!production::WorldComponentSystem::UnlockChild(worlds, production::WorldSystem::GetConfigId(*next)))
        return false;
    MoveToLastUnlocked(worlds, current, *next);
    return true;
}

} // namespace testsupport::PlayerMoves
