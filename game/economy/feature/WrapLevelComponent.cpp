/*
 * Raises the level directly or by spending experience; the capped versions test the maximum first,
 * while DoLevelUpByAddExp tests only the experience.
 */
#include "game/economy/feature/WrapLevelComponent.h"

namespace economy::WrapLevelComponentSystem {

bool LevelUp(WrapLevelComponent& self) {
    if (!CanLevelUp(self)) return false;
    ++self.level;
    return true;
}

void AddExp(WrapLevelComponent& self, float addValue) {
    if (CanAddExp(self)) self.exp += addValue;
}

bool LevelUpByAddExp(WrapLevelComponent& self) {
    if (!CanLevelUpByExp(self)) return false;
    return DoLevelUpByAddExp(self);
}

bool DoLevelUpByAddExp(WrapLevelComponent& self) {
    if (self.exp < self.totalExp) return false;
    // Only one level's cost is taken and the rest is kept: 250 experience at 100 per level leaves
    // 150 after this call.
    self.exp -= self.totalExp;
    ++self.level;
    return true;
}

} // namespace economy::WrapLevelComponentSystem
