#pragma once

// What the income formulas read, as small read-only values that the owners of the entities fill in: the
// configuration rows, the boosts that run for the whole scene, and per world, line and producer the
// levels, resets, research values and multipliers that enter a price or a speed. Everything here is
// plain data with no allocation, so a caller can fill the views of a whole world every frame.
//
// Sections: configuration; boosts; scene, world, line and producer terms; a producer in its place; a
// world and the game for the sums; the conductor's and the live stream's terms.

#include <cstdint>
#include <span>

#include "game/config/Tables.h"

namespace economy {

// -- Configuration ---------------------------------------------------------------------------------------

/// The configuration rows the formulas read, each a reference into the loaded tables.
struct IncomeConfig {
    const config::CommonConfig* common = nullptr;
    const config::DocWorldConfig* world = nullptr;
    const config::DocLiveConfig* live = nullptr;
    const config::DocBattlePassConfig* battlePass = nullptr;
    const config::DocStoreConfig* store = nullptr;
    const config::DocSitConfig* sit = nullptr;
    const config::TbProducerSpeed* producerSpeed = nullptr;

    [[nodiscard]] static IncomeConfig From(const config::Tables& tables) {
        return {&*tables.Get<config::TbCommonConfig>(), &*tables.Get<config::TbWorldConfig>(),
                &*tables.Get<config::TbLiveConfig>(),   &*tables.Get<config::TbBattlePassConfig>(),
                &*tables.Get<config::TbStoreConfig>(),  &*tables.Get<config::TbSitConfig>(),
                &tables.Get<config::TbProducerSpeed>()};
    }
};

// -- Boosts ----------------------------------------------------------------------------------------------

/// A timed offer as the formulas see it: its configured `RewardValue` counts only while it runs (or, for
/// a selective feature, while it takes effect for the producer in question).
struct TimedBoost {
    bool running = false;
    float value = 0;

    /// The value while running, else 1: what a multiplying boost contributes.
    [[nodiscard]] constexpr float Factor() const { return running ? value : 1.0f; }
};

// -- Terms by scope --------------------------------------------------------------------------------------

/// What runs for the whole scene.
struct SceneIncomeTerms {
    TimedBoost sideBarDoubleIncome; // the side-bar ad of kind DoubleIncome
    TimedBoost sideBarDoubleSpeed;  // the side-bar ad of kind DoubleSpeed
    TimedBoost flyingSpeedUp;       // the flying object of kind SpeedUp
    /// The achievement bonus on the price of all items, of the current world: it applies to every world.
    float currentWorldAchievementPrice = 0;
};

/// One world's multipliers and world-wide research.
struct WorldIncomeTerms {
    double worldMul = 1;        // WorldMulValue of the world
    float conductorMul = 0;     // the conductor's additional multiplier, 0 while it is locked
    TimedBoost seniorConductor; // the world's special ad of kind SeniorConductor
    float researchPrice = 0;    // research on the price of all items
    float researchSpeed = 0;    // research on the production speed of all items
};

/// One production line's research.
struct LineIncomeTerms {
    bool unlocked = false;
    float researchPrice = 0; // research on this line's price
    float researchSpeed = 0; // research on this line's speed
};

/// One producer's state and row values.
struct ProducerIncomeTerms {
    bool unlocked = false;
    bool manualAvailable = false;
    int32_t floor = 1;                 // DocProducer.Floor
    int32_t productionActionCount = 1; // DocProducer.ProductionActionCount
    int32_t level = 1;
    int32_t reset = 0;
    int32_t cats = 1; // musical cats at the station
    float itemReplacePriceIncrease = 1;
    float chosenItemPriceIncrease = 0;
    TimedBoost selectiveDoubleIncome; // the world's selective feature DoubleIncome, where it takes effect here
    TimedBoost selectiveReduceTimes;  // the world's selective feature ReduceTimes, where it takes effect here
};

// -- A producer in its place -------------------------------------------------------------------------------

/// Everything the price and speed of one producer read.
struct ProducerView {
    const SceneIncomeTerms& scene;
    const WorldIncomeTerms& world;
    const LineIncomeTerms& line;
    const ProducerIncomeTerms& producer;
};

// -- The sums ------------------------------------------------------------------------------------------------

struct LineIncome {
    LineIncomeTerms terms;
    std::span<const ProducerIncomeTerms> producers;
};

struct WorldIncome {
    bool unlocked = false;
    WorldIncomeTerms terms;
    std::span<const LineIncome> lines;
};

/// The scene's worlds in world order, with what runs for the whole scene.
struct GameIncome {
    SceneIncomeTerms scene;
    std::span<const WorldIncome> worlds;
};

// -- The conductor and the live stream -----------------------------------------------------------------------

struct ConductorIncomeTerms {
    int32_t level = 1;
    /// The store's special production line of this conductor's row has been granted.
    bool specialProductionLineGranted = false;
};

/// One world's live stream and the special ads that act on it.
struct LiveIncomeTerms {
    float liveTime = 60; // seconds the live stream's view has been running
    int32_t liveAudienceCount = 1;
    int32_t extraAddLimitCount = 0;
    TimedBoost superAdvertise; // the world's special ad of kind SuperAdvertise
    TimedBoost hotLive;        // the world's special ad of kind HotLive
};

} // namespace economy
