#pragma once

// The framework on a virtual clock with the shipped configuration loaded and the income calculation made,
// and the input views of shipped producers and worlds, for the formula and item tests.

#include "game/config/Registration.h"
#include "game/config/TableConfigComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/economy/income/Registration.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/ConfigTables.h"

namespace economy::testing {

inline framework::ClassList IncomeClasses() {
    framework::ClassList classes;
    config::RegisterConfigClasses(classes);
    RegisterIncomeClasses(classes);
    return classes;
}

class IncomeHost {
public:
    [[nodiscard]] const config::Tables& Tables() const { return *tables.GetTables(); }

    /// A shipped producer, unlocked and acknowledged, at `level` after `reset` resets.
    [[nodiscard]] ProducerIncomeTerms Producer(int32_t id, int32_t level, int32_t reset = 0) const {
        const config::DocProducer& row = Tables().Get<config::TbProducer>().Get(id);
        ProducerIncomeTerms producer;
        producer.unlocked = true;
        producer.manualAvailable = true;
        producer.floor = row.Floor;
        producer.productionActionCount = row.ProductionActionCount;
        producer.level = level;
        producer.reset = reset;
        return producer;
    }

    /// A shipped world after `reset` resets, with nothing bought in it.
    [[nodiscard]] WorldIncomeTerms World(int32_t id, int32_t reset = 0) const {
        WorldIncomeTerms world;
        world.worldMul = WorldMulValue(*Tables().Get<config::TbWorldConfig>(), id, reset);
        return world;
    }

    framework::testing::FrameworkHost host{IncomeClasses()};
    config::TableConfigComponent& tables = testsupport::InstallTables(host.Scene(), testsupport::ShippedConfigAssets());
    NumericalCalculationComponent& calc = host.Scene().AddComponent<NumericalCalculationComponent>();
};

} // namespace economy::testing
