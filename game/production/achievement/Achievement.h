#pragma once

// A world's chain of money milestones. Once the world's achievement switch is on, every collection of its
// sale pot counts in full toward each milestone not yet reached: the milestones are independent sums, not
// one balance shared between them. A reached milestone is claimed once; a claimed one of the price type
// raises the prices of the world's items through the income formula. The operations are in
// AchievementSystem.h.
//
// Sections: events; Achievement; AchievementComponent; lifecycle systems; save layouts.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/config/ResearchConfig.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"
#include "game/production/world/IncomeCache.h"

namespace production {

// -- Events -----------------------------------------------------------------------------------------------

/// The achievement switch of a world turned on.
struct AchievementActiveEvent {};
/// An achievement was claimed.
struct AchievementLevelUpEvent {};
/// Published by the sale button after it collected more than 0 from the current world's pot.
struct AddMoneyCheckAchievementEvent {
    double data = 0; // the money collected
};

// -- Achievement --------------------------------------------------------------------------------------------

/// One milestone: its WrapUnlockComponent is set once the target is reached, its WrapLevelComponent is at
/// level 2 once claimed.
class Achievement final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7002;
    static constexpr int32_t kMaxLevel = 2;

    int32_t configId = 0;             // the TbAchievement row
    double totalAchievementPoint = 0; // money counted toward the target so far

    [[nodiscard]] const config::DocAchievement& DocData() const;
};

// -- AchievementComponent -------------------------------------------------------------------------------------

/// A component of its World; the achievements are its children, indexed by its ConfigIdChildDictComponent
/// and, once reached, by that one's ConfigIdUnlockChildDictComponent.
class AchievementComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7001;
    /// Achievements the achievement window lists.
    static constexpr size_t kUnlockListSize = 4;

    // Not saved: rebuilt from the children after a load.
    std::vector<framework::EntityRef<Achievement>> childList;         // by target after every rebuild
    std::vector<framework::EntityRef<Achievement>> childToUpradeList; // the display list
    WorldBonusSums bonusSums;                                         // the bonus of the claimed achievements
};

// -- Lifecycle --------------------------------------------------------------------------------------------------

/// Created with the first TbAchievement row of the world's chain.
class AchievementComponentAwakeSystem final : public framework::AwakeSystem<AchievementComponent, int32_t> {
protected:
    void Awake(AchievementComponent& self, const int32_t& firstConfigId) override;
};

/// Indexes the reached achievements again and rebuilds the lists.
class AchievementComponentDeserializeSystem final : public framework::DeserializeSystem<AchievementComponent> {
protected:
    void Deserialize(AchievementComponent& self) override;
};

class AchievementAwakeSystem final : public framework::AwakeSystem<Achievement, int32_t> {
protected:
    void Awake(Achievement& self, const int32_t& configId) override;
};

/// Sets the level's maximum again, which is not saved.
class AchievementDeserializeSystem final : public framework::DeserializeSystem<Achievement> {
protected:
    void Deserialize(Achievement& self) override;
};

} // namespace production

// -- Save layouts -------------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<production::AchievementComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::Achievement> {
    using A = production::Achievement;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &A::configId, EntityMember::childrenDB,
                                               EntityMember::Id, &A::totalAchievementPoint};
};
