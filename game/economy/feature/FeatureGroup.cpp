/*
 * Answers both questions by reading the flags of the stage components an entity carries, changing
 * nothing, with the lock tested first in both.
 */
#include "game/economy/feature/FeatureGroup.h"

#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"

namespace economy::FeatureGroup {
namespace {

bool IsLocked(const framework::Entity& entity) {
    // No unlock component means not locked; only one that is present with its flag still false
    // holds the thing back.
    const WrapUnlockComponent* unlock = entity.GetComponent<WrapUnlockComponent>();
    return unlock && !unlock->isUnlock;
}

} // namespace

bool IsAvailable(const framework::Entity& entity) {
    if (IsLocked(entity)) return false;
    const AvailableComponent* available = entity.GetComponent<AvailableComponent>();
    return available && available->isAvailable;
}

bool IsManualAvailable(const framework::Entity& entity) {
    if (IsLocked(entity)) return false;
    const AvailableComponent* available = entity.GetComponent<AvailableComponent>();
    // A missing component passes here, unlike in IsAvailable: a thing carrying just an
    // acknowledged ManualAvailableComponent gives true here and false there.
    if (available && !available->isAvailable) return false;
    const ManualAvailableComponent* manual = entity.GetComponent<ManualAvailableComponent>();
    return manual && manual->isManualAvailable;
}

} // namespace economy::FeatureGroup
