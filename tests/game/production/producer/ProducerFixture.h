/*
 * Gives a test a fresh game whose producer events append their type names to a shared log, while a
 * battle-pass callback adds up musical cats in a global. Both outlive the fixture object, so the
 * constructor resets them after NewGame and a test sees just what it caused itself. The accessors
 * walk from world to line to producer, with world 1 as the default. Working unlocks and
 * acknowledges the first producer, then clears the log once more.
 */
#pragma once

// The producer tests' host: a new game with every producer event logged by name, in order, and the musical
// cats counted for the battle pass.

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldLookups.h"
#include "tests/support/ProductionHost.h"

namespace production::producertest {

using config::CurrencyType;

constexpr int64_t kSecond = 1000;

// The events of a producer in the order they came, by name.
inline std::vector<std::string>& EventLog() {
    // The static sits in an inline function, so the test files that include this header share one
    // log, and it keeps its entries until someone clears it.
    static std::vector<std::string> log;
    return log;
}

template <class T> class LogEvent final : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene&, T) override {
        EventLog().emplace_back(framework::TypeOf<T>().ShortName());
        co_return;
    }
};

// Musical cats counted towards the battle pass.
inline int32_t catsCounted = 0;

inline void CountTask(framework::EntityScene&, config::BattlePassTaskType type, int32_t count) {
    if (type == config::BattlePassTaskType::NumberOfMusicalCats) catsCounted += count;
}

// An event type left out of this list leaves no trace in the log, so a check for an empty log
// speaks only for the types added here.
inline framework::ClassList ProducerEvents() {
    framework::ClassList classes;
    classes.AddEvent<LogEvent<ProducerUnlockEvent>>();
    classes.AddEvent<LogEvent<ProducerAvailableEvent>>();
    classes.AddEvent<LogEvent<ProducerManualAvailableEvent>>();
    classes.AddEvent<LogEvent<UnlockFirstProducer>>();
    classes.AddEvent<LogEvent<ProducerLevelUpEvent>>();
    classes.AddEvent<LogEvent<ProducerStarEvent>>();
    classes.AddEvent<LogEvent<ProducerResetEvent>>();
    classes.AddEvent<LogEvent<ProducerAdAddPeopleEvent>>();
    classes.Slots<TaskProgressTable>().Fill(TaskProgressSlot::BattlePass, &CountTask);
    return classes;
}

class Producers : public ::testing::Test {
protected:
    explicit Producers(const testsupport::FeatureConfig& config = {}) : host(config, ProducerEvents()) {
        host.NewGame();
        EventLog().clear();
        catsCounted = 0;
    }

    [[nodiscard]] ProductionLineComponent& Lines(int32_t world = 1) const {
        return *host.WorldOf(world).GetComponent<ProductionLineComponent>();
    }
    [[nodiscard]] ProductionLine& Line(int32_t id, int32_t world = 1) const {
        return *ProductionLineComponentSystem::GetChild(Lines(world), id);
    }
    [[nodiscard]] ProducerComponent& ListOf(int32_t line, int32_t world = 1) const {
        return ProductionLineSystem::GetProducerComponent(Line(line, world));
    }
    [[nodiscard]] Producer& ProducerOf(int32_t line, int32_t id, int32_t world = 1) const {
        return *ProducerComponentSystem::GetChild(ListOf(line, world), id);
    }
    /// The first line and producer 1, unlocked and acknowledged, as a new player gets them.
    Producer& Working() {
        WorldSystem::UnlockFirstChild(host.WorldOf(1));
        Producer& first = ProducerOf(1, 1);
        ProducerSystem::ManualAvailable(first);
        EventLog().clear();
        return first;
    }
    // Money travels in the double field and gems in the integer field of a currency, hence the two
    // calls.
    static void Give(double money, int32_t gems = 0) {
        economy::NumericHelper::AddCurrency({CurrencyType::Money, money, 0});
        economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, gems});
    }
    // Raises the level without payment. The level must not exceed the top one, 40 in the shipped
    // tables: there AdUpgradeLevel adds nothing and the loop would not end.
    static void LevelTo(Producer& producer, int32_t level) {
        while (ProducerSystem::GetLevel(producer) < level)
            ProducerSystem::AdUpgradeLevel(producer);
    }

    testsupport::ProductionHost host;
};

} // namespace production::producertest
