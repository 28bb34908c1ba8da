#pragma once

// What a world needs from the families built on top of it. The lines of a world, its research and
// achievements, the timed offers that boost income and the store's grants all live in families that sit
// above the world; each fills its slot of the tables below from its registration file, and the world
// reads them through the functions at the end. An empty slot means the family is not there: no lines, a
// bonus of 0, no boost, nothing granted.
//
// Sections: the world's lines; bonuses (research and achievements); income boosts (the timed offers);
// store grants; task progress (the battle pass); lookups.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/config/BattlePassConfig.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"
#include "game/production/world/World.h"

namespace production {

// -- The world's lines ----------------------------------------------------------------------------------

/// The world's production lines and their producers, filled by the line family.
struct WorldLines {
    /// Unlocks the first line, acknowledges it and unlocks its first producer.
    void (*unlockFirstChild)(World& world) = nullptr;
    /// Asks again for the acknowledgement of a first producer that waits for it.
    void (*checkFirstChildManual)(World& world) = nullptr;
    /// Every line and every producer of the world is unlocked, available and acknowledged.
    bool (*allUnlock)(const World& world) = nullptr;
    /// The world's money per second now.
    double (*incomeInSecond)(const World& world) = nullptr;
};

enum class WorldLinesSlot : uint8_t { ProductionLines };

struct WorldLinesSlotNames {
    static constexpr std::array<std::string_view, 1> kSlots{"ProductionLines"};
};

using WorldLineTable = framework::SlotTable<WorldLinesSlot, WorldLines, WorldLinesSlotNames>;

// -- Bonuses ----------------------------------------------------------------------------------------------

enum class WorldBonusSlot : uint8_t { Research, Achievement };

struct WorldBonusSlotNames {
    static constexpr std::array<std::string_view, 2> kSlots{"Research", "Achievement"};
};

/// The bonus of `world` for items of `type` (a ResearchItemType or AchievementItemType value) whose
/// condition is `condition` (a line id, or 0): the sum of the values of what was bought or completed.
using WorldBonus = float (*)(const World& world, int32_t type, int32_t condition);
using WorldBonuses = framework::SlotTable<WorldBonusSlot, WorldBonus, WorldBonusSlotNames>;

// -- Income boosts ------------------------------------------------------------------------------------------

enum class IncomeBoostSlot : uint8_t { SideBarAd, SpecialAd, SelectiveFeature, FlyingObject };

struct IncomeBoostSlotNames {
    static constexpr std::array<std::string_view, 4> kSlots{"SideBarAd", "SpecialAd", "SelectiveFeature",
                                                            "FlyingObject"};
};

/// A timed offer's part in the income terms; each filled function sets the terms it runs on.
struct IncomeBoost {
    void (*scene)(const framework::EntityScene& rootScene, economy::SceneIncomeTerms& terms) = nullptr;
    void (*world)(const World& world, economy::WorldIncomeTerms& terms) = nullptr;
    /// `producer` is a Producer of `world`.
    void (*producer)(const World& world, const framework::Entity& producer,
                     economy::ProducerIncomeTerms& terms) = nullptr;
    void (*live)(const World& world, economy::LiveIncomeTerms& terms) = nullptr;
};

using IncomeBoosts = framework::SlotTable<IncomeBoostSlot, IncomeBoost, IncomeBoostSlotNames>;

// -- Store grants -------------------------------------------------------------------------------------------

enum class StoreGrantSlot : uint8_t { SpecialProductionLine };

struct StoreGrantSlotNames {
    static constexpr std::array<std::string_view, 1> kSlots{"SpecialProductionLine"};
};

/// Whether the store item of `configId` exists and has been granted.
using StoreGrant = bool (*)(const framework::EntityScene& rootScene, int32_t configId);
using StoreGrants = framework::SlotTable<StoreGrantSlot, StoreGrant, StoreGrantSlotNames>;

// -- Task progress ----------------------------------------------------------------------------------------

enum class TaskProgressSlot : uint8_t { BattlePass };

struct TaskProgressSlotNames {
    static constexpr std::array<std::string_view, 1> kSlots{"BattlePass"};
};

/// Counts `count` towards the tasks of type `type`.
using TaskProgress = void (*)(framework::EntityScene& rootScene, config::BattlePassTaskType type, int32_t count);
using TaskProgressTable = framework::SlotTable<TaskProgressSlot, TaskProgress, TaskProgressSlotNames>;

// -- Lookups ------------------------------------------------------------------------------------------------

namespace detail {
template <class Table> [[nodiscard]] const Table& Slots() {
    return framework::EntityEventSystem::Instance()->Slots<Table>();
}
} // namespace detail

/// The lines' entry; null while the line family is not registered.
[[nodiscard]] inline const WorldLines* FindWorldLines() {
    return detail::Slots<WorldLineTable>().Find(WorldLinesSlot::ProductionLines);
}

/// The bonus of the filled slot, 0 for an empty one.
[[nodiscard]] inline float GetWorldBonus(WorldBonusSlot slot, const World& world, int32_t type, int32_t condition) {
    const WorldBonus* bonus = detail::Slots<WorldBonuses>().Find(slot);
    return bonus ? (*bonus)(world, type, condition) : 0.0f;
}

/// Calls `apply(boost)` for every filled boost slot, in slot order.
template <class Apply> void ForEachIncomeBoost(Apply&& apply) {
    detail::Slots<IncomeBoosts>().ForEach([&](IncomeBoostSlot, const IncomeBoost* boost) {
        if (boost) apply(*boost);
    });
}

/// Whether the filled slot grants `configId`; false for an empty one.
[[nodiscard]] inline bool IsStoreGranted(StoreGrantSlot slot, const framework::EntityScene& rootScene,
                                         int32_t configId) {
    const StoreGrant* grant = detail::Slots<StoreGrants>().Find(slot);
    return grant && (*grant)(rootScene, configId);
}

/// Counts towards the battle-pass tasks of `type`, when the battle pass is there.
inline void CompleteTask(framework::EntityScene& rootScene, config::BattlePassTaskType type, int32_t count) {
    if (const TaskProgress* progress = detail::Slots<TaskProgressTable>().Find(TaskProgressSlot::BattlePass))
        (*progress)(rootScene, type, count);
}

} // namespace production
