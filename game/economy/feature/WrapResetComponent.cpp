/*
 * Decides when a thing may be reset and carries the reset out, reaching the level through the
 * parent both share. Reset checks first; DoReset does not, so its callers must decide for
 * themselves.
 */
#include "game/economy/feature/WrapResetComponent.h"

#include "game/economy/feature/WrapLevelComponent.h"

namespace economy {
namespace {

WrapLevelComponent* LevelOf(const WrapResetComponent& self) {
    const framework::Entity* thing = self.Parent();
    return thing ? thing->GetComponent<WrapLevelComponent>() : nullptr;
}

} // namespace

namespace WrapResetComponentSystem {

bool IsRequiredReset(const WrapResetComponent& self) {
    const WrapLevelComponent* level = LevelOf(self);
    const bool levelReady = !level || level->level >= level->maxLevel;
    // With a limit of 3, a count of 2 still allows a reset and 3 does not. The limit is 0 after a
    // load, so resets are unlimited until SetMaxReset is called again.
    return self.maxReset <= 0 ? levelReady : self.reset < self.maxReset && levelReady;
}

bool Reset(WrapResetComponent& self) {
    if (!IsRequiredReset(self)) return false;
    DoReset(self);
    return true;
}

void DoReset(WrapResetComponent& self) {
    ++self.reset;
    if (WrapLevelComponent* level = LevelOf(self)) WrapLevelComponentSystem::Reset(*level);
}

} // namespace WrapResetComponentSystem

WrapResetComponent& WrapResetComponentFactory::NewComponent(framework::Entity& parent) {
    return parent.AddComponent<WrapResetComponent>();
}

} // namespace economy
