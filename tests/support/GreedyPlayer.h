#pragma once

// The player of the economy curve (content/README.md): a greedy player who only buys producers and levels,
// played on the real game headless, whose own views produce and sell. It takes no ads, boosts, research,
// seats, live stream, stars' gems or rare notes. At every look it collects the sale pot, acknowledges what
// became available, and buys, for as long as it can pay, the purchase that adds the most income per coin: a
// level-up of one of the current world's producers, or the next producer in line order (with its line, while
// that is still locked). It waits for the money the best purchase needs, and for a producer or line to start
// after its unlock. Once the next world is offered it saves for it, unlocks it, moves there and opens its
// first line; a world it left pays into its own pot, which it never goes back for.
//
// EconomyCurve.h plays a new game with it.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/PlayerMoves.h"

namespace testsupport {

class GreedyPlayer {
    framework::EntityScene& scene_;

public:
    explicit GreedyPlayer(framework::EntityScene& rootScene) : scene_(rootScene) {}

    GreedyPlayer(const GreedyPlayer&) = delete;
    GreedyPlayer& operator=(const GreedyPlayer&) = delete;

    /// One look at the screen: everything it buys now.
    void Look() {
        production::World* world = production::WorldSystem::GetCurrentWorld(scene_);
        if (!world) return;
        PlayerMoves::Collect(scene_, *world);
        PlayerMoves::AcknowledgeProducers(*world);
        world = PlayerMoves::GoToLastUnlockedWorld(*world);
        if (PlayerMoves::NextWorldOnOffer(scene_)) {
            PlayerMoves::UnlockNextWorld(scene_);
            return;
        }
        while (BuyBest(*world)) {
        }
    }

    /// The money per second `producer` would earn at `level` with `cats`, working.
    [[nodiscard]] double IncomeInSecond(const production::Producer& producer, int32_t level, int32_t cats) const {
        const production::World& world = *production::ProducerSystem::GetWorld(producer);
        return Terms(scene_, world).IncomeInSecond(producer, level, cats);
    }

    /// A purchase the player weighs: a level-up of `producer`, or its unlock (with its line's, while locked).
    struct Purchase {
        double gainPerCoin = -1;
        double cost = 0;
        production::Producer* producer = nullptr;
        bool unlock = false;
    };

    /// The purchase that adds the most income per coin in `world`, whatever the wallet holds; no producer
    /// when there is none left.
    [[nodiscard]] Purchase Best(const production::World& world) const {
        const Terms terms(scene_, world);
        Purchase best;
        const auto consider = [&](const Purchase& option) {
            if (option.gainPerCoin > best.gainPerCoin) best = option;
        };
        bool nextFound = false;
        const auto& lines = *world.GetComponent<production::ProductionLineComponent>();
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            production::ProducerComponentSystem::ForEachProducer(
                production::ProductionLineSystem::GetProducerComponent(line), [&](production::Producer& producer) {
                    if (!production::ProducerSystem::IsUnlock(producer)) {
                        if (nextFound) return;
                        nextFound = true;
                        double cost = production::ProducerSystem::GetUnlockCost(producer).doubleValue;
                        if (!production::ProductionLineSystem::IsUnlock(line))
                            cost += production::ProductionLineSystem::GetUnlockCost(line).doubleValue;
                        consider({terms.IncomeInSecond(producer, 1, 1) / std::max(cost, 1.0), cost, &producer, true});
                        return;
                    }
                    const auto& level = *producer.GetComponent<economy::WrapLevelComponent>();
                    if (level.level >= level.maxLevel) return;
                    const double cost = production::ProducerSystem::GetLevelUpCost(producer).doubleValue;
                    const double gain = terms.IncomeInSecond(producer, level.level + 1, CatsAfterLevelUp(producer)) -
                                        terms.IncomeInSecond(producer, level.level,
                                                             production::ProducerSystem::GetPeopleCount(producer));
                    consider({gain / std::max(cost, 1.0), cost, &producer, false});
                });
        });
        return best;
    }

private:
    // What the income of a world's producers reads besides the producer itself, described once for all the
    // options of one purchase.
    struct Terms {
        Terms(const framework::EntityScene& rootScene, const production::World& of)
            : world(of), scene(production::WorldIncome::DescribeScene(rootScene)),
              worldTerms(production::WorldIncome::DescribeWorld(of)) {}

        [[nodiscard]] double IncomeInSecond(const production::Producer& producer, int32_t level, int32_t cats) const {
            economy::LineIncomeTerms line = production::ProducerIncome::DescribeLine(
                world, *production::ProducerSystem::GetProductionLine(producer));
            line.unlocked = true;
            economy::ProducerIncomeTerms terms = production::ProducerIncome::DescribeProducer(world, producer);
            terms.level = level;
            terms.cats = cats;
            const economy::ProducerView view{scene, worldTerms, line, terms};
            const economy::NumericalCalculationComponent& calculation =
                economy::NumericalCalculationComponent::Required();
            const float seconds =
                economy::NumericalCalculationComponentProducerOperatorSystem::GetAProductFinishTime(calculation, view);
            if (std::isinf(seconds)) return 0;
            return economy::NumericalCalculationComponentProducerSystem::GetProducerIncome(calculation, view) / seconds;
        }

        const production::World& world;
        economy::SceneIncomeTerms scene;
        economy::WorldIncomeTerms worldTerms;
    };

    // The cats after one more level-up: a level-up that completes a star brings the star's cats.
    static int32_t CatsAfterLevelUp(const production::Producer& producer) {
        const int32_t cats = production::ProducerSystem::GetPeopleCount(producer);
        const auto& stars = *producer.GetComponent<economy::WrapStarComponent>();
        if (stars.starProgress + 1 < stars.interval) return cats;
        const int32_t* target = producer.DocData().StarPeopleCount.Find(stars.star + 1);
        const auto& people = *producer.GetComponent<production::ProducerPeopleComponent>();
        return target && *target > cats ? std::min(*target, people.maxPeople) : cats;
    }

    bool BuyBest(const production::World& world) {
        const Purchase best = Best(world);
        if (!best.producer || economy::NumericHelper::GetMoney() < best.cost) return false;
        production::Producer& producer = *best.producer;
        if (!best.unlock) return production::ProducerSystem::LevelUp(producer).levelled;
        production::ProductionLine& line = *production::ProducerSystem::GetProductionLine(producer);
        auto& lines = *line.GetParent<production::ProductionLineComponent>();
        if (!production::ProductionLineSystem::IsUnlock(line) &&
            !production::ProductionLineComponentSystem::UnlockChild(lines, line.DocData().Id))
            return false;
        auto& producers = production::ProductionLineSystem::GetProducerComponent(line);
        const int32_t id = production::ProducerSystem::GetConfigId(producer);
        return production::ProducerComponentSystem::CanUnlockChild(producers, id) &&
               production::ProducerComponentSystem::UnlockChild(producers, id);
    }
};

} // namespace testsupport
