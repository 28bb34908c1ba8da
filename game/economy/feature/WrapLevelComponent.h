#pragma once

// A level from 1 up to a maximum, raised by a paid level-up (LevelHelper) or by experience. The maximum and
// the experience per level come from configuration and are not saved: until the owner sets them again
// after a load they are 100 and 100.

#include <cstdint>

#include "game/framework/EntitySave.h"

namespace economy {

class WrapLevelComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1007;

    int32_t level = 1;
    float exp = 0;
    int32_t maxLevel = 100; // not saved
    float totalExp = 100;   // experience per level; not saved
};

namespace WrapLevelComponentSystem {

[[nodiscard]] inline bool IsMax(const WrapLevelComponent& self) {
    return self.level >= self.maxLevel;
}
[[nodiscard]] inline bool CanLevelUp(const WrapLevelComponent& self) {
    return self.level < self.maxLevel;
}
/// One level more below the maximum.
bool LevelUp(WrapLevelComponent& self);
/// One level more whatever the maximum (a free level-up).
inline void DoLevelUp(WrapLevelComponent& self) {
    ++self.level;
}

[[nodiscard]] inline bool CanAddExp(const WrapLevelComponent& self) {
    return self.level < self.maxLevel;
}
/// Adds experience below the maximum level; at the maximum it is dropped.
void AddExp(WrapLevelComponent& self, float addValue);
/// Turns one level's worth of experience into one level (below the maximum). One level per call: a caller
/// owed several calls again after setting the next level's experience.
bool LevelUpByAddExp(WrapLevelComponent& self);
/// The same without the maximum.
bool DoLevelUpByAddExp(WrapLevelComponent& self);
[[nodiscard]] inline bool CanLevelUpByExp(const WrapLevelComponent& self) {
    return self.exp >= self.totalExp && self.level < self.maxLevel;
}
[[nodiscard]] inline bool CanLevelUpByAddExp(const WrapLevelComponent& self, float addExp) {
    return self.exp + addExp >= self.totalExp && self.level < self.maxLevel;
}
/// Experience over the experience per level, not clamped (above 1 while a level waits); 0 while a level
/// needs none.
[[nodiscard]] inline float GetProgress(const WrapLevelComponent& self) {
    return self.totalExp == 0 ? 0.0f : self.exp / self.totalExp;
}
inline void Reset(WrapLevelComponent& self) {
    self.level = 1;
    self.exp = 0;
}
inline void SetMaxLevel(WrapLevelComponent& self, int32_t v) {
    self.maxLevel = v;
}
inline void SetTotalExp(WrapLevelComponent& self, float v) {
    self.totalExp = v;
}

} // namespace WrapLevelComponentSystem

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapLevelComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &economy::WrapLevelComponent::exp, EntityMember::childrenDB,
                   EntityMember::Id, &economy::WrapLevelComponent::level};
};
