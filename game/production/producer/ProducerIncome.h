#pragma once

// Producers and lines as the income formulas see them: the terms of one producer in its line and world,
// the producer's prices, speed and costs, a world's money per second, and the source that describes every
// world of the scene to the economy (IncomeWorlds), installed by the game entry.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/economy/income/IncomeInputs.h"
#include "game/economy/income/IncomeWorlds.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProductionLine.h"
#include "game/production/world/World.h"

namespace production {

namespace ProducerIncome {

/// The terms of `producer`, a producer of `world`.
[[nodiscard]] economy::ProducerIncomeTerms DescribeProducer(const World& world, const Producer& producer);
/// The terms of `line`, a line of `world`, kept while the world's income inputs stay the same.
[[nodiscard]] economy::LineIncomeTerms DescribeLine(const World& world, const ProductionLine& line);

/// The price of the next item the producer makes; fractions stay.
[[nodiscard]] double GetIncome(const Producer& producer);
/// GetIncome times the producer's musical cats.
[[nodiscard]] double GetProducerIncome(const Producer& producer);
/// The price multiplier the producer's resets add.
[[nodiscard]] double GetResetMulValue(const Producer& producer);
/// Seconds per product; infinite while the producer has no speed.
[[nodiscard]] float GetAProductFinishTime(const Producer& producer);
/// The money price of unlocking the producer, before the first producer of the current world goes free.
[[nodiscard]] double GetUnlockCost(const Producer& producer);
[[nodiscard]] double GetLevelUpCost(const Producer& producer);
/// The world's money per second now.
[[nodiscard]] double GetTotalIncomeInSecondPerWorld(const World& world);

} // namespace ProducerIncome

/// Worlds with their lines and producers as the formulas read them: filled world by world, then finished,
/// which points every world at its lines and every line at its producers.
struct IncomeBuffers {
    void AddWorld(const World& world);
    void Finish();
    void Clear();

    std::vector<economy::ProducerIncomeTerms> producers;
    std::vector<economy::LineIncome> lines;
    std::vector<economy::WorldIncome> worlds;
    std::vector<size_t> lineFirstProducer;
    std::vector<size_t> worldFirstLine;
};

/// Describes the scene's worlds, their lines and producers to the economy's formulas. The description
/// lives in buffers the source reuses, so describing the game again allocates nothing once warm.
class WorldIncomeSource final : public economy::IIncomeWorlds {
public:
    [[nodiscard]] economy::GameIncome Describe(const framework::EntityScene& rootScene) override;

private:
    IncomeBuffers buffers_;
};

} // namespace production
