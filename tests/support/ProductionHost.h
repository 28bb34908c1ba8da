#pragma once

// The production model's test host: the feature host (FeatureHost) with the production classes registered
// after the economy's, as the code loader lists them, and the test's own classes after those. NewGame
// makes the saved top-level components of a new game in their slot order and the income calculation, as
// the game entry does, so the world list stands with its first world unlocked and current. While the host
// lives, the economy's income formulas read the scene's worlds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/income/IncomeWorlds.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/Save.h"
#include "game/framework/TopLevelComponents.h"
#include "game/production/Registration.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/World.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/FeatureHost.h"

namespace testsupport {

/// The production classes, their saved classes entered once per test binary in framework::SavedClasses.
inline const framework::ClassList& ProductionClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        production::RegisterClasses(list, framework::SavedClasses());
        return list;
    }();
    return classes;
}

/// The shipped rows of `Table`, for a test that changes a few of them.
template <class Table> std::vector<typename Table::RowType> ShippedRows() {
    return config::json::RowsFromSource<Table>(ShippedConfigSources().at(std::string(Table::FileName)), TestTexts());
}

inline framework::ClassList ProductionClassesAnd(const framework::ClassList& extra) {
    framework::ClassList classes = ProductionClasses();
    classes.Append(extra);
    return classes;
}

class ProductionHost {
public:
    static constexpr int32_t kNewGameSaveIndex = 1000;

    explicit ProductionHost(const FeatureConfig& config = {}, const framework::ClassList& extra = {},
                            int64_t startUtcMs = framework::testing::FrameworkHost::kDefaultStartUtcMs)
        : feature(config, ProductionClassesAnd(extra), startUtcMs),
          replacedIncome_(economy::IncomeWorlds::Install(std::make_unique<production::WorldIncomeSource>())) {}
    ~ProductionHost() { economy::IncomeWorlds::Install(std::move(replacedIncome_)); }

    ProductionHost(const ProductionHost&) = delete;
    ProductionHost& operator=(const ProductionHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return feature.Scene(); }

    /// The saved top-level components of a new game, made in their slot order, and the income calculation
    /// the game entry adds after them.
    void NewGame() {
        // An index of its own: the feature host numbers its loads from 1.
        framework::Save& save = framework::SaveComponentSystem::CreateSave(*feature.saves, kNewGameSaveIndex);
        framework::EntityEventSystem::Instance()->Slots<framework::TopLevelComponents>().ForEach(
            [&](framework::TopLevelSlot, const framework::EnsureTopLevel* ensure) {
                if (ensure) (*ensure)(Scene(), save);
            });
        Scene().AddOrGetComponent<economy::NumericalCalculationComponent>();
    }

    /// Every line and producer of the world unlocked, available and acknowledged, paid from a wallet filled
    /// for it.
    void AcquireEverything(int32_t world) const {
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e15, 0});
        production::World& self = WorldOf(world);
        production::WorldSystem::UnlockFirstChild(self);
        auto& lines = *self.GetComponent<production::ProductionLineComponent>();
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            if (!production::ProductionLineSystem::IsUnlock(line))
                production::ProductionLineSystem::Unlock(line, lines);
            production::ProductionLineSystem::OnAdAvailable(line);
            auto& producers = production::ProductionLineSystem::GetProducerComponent(line);
            production::ProducerComponentSystem::ForEachProducer(producers, [&](production::Producer& producer) {
                if (!production::ProducerSystem::IsUnlock(producer))
                    production::ProducerSystem::Unlock(producer, producers);
                production::ProducerSystem::OnAdAvailable(producer);
                production::ProducerSystem::ManualAvailable(producer);
            });
        });
    }

    [[nodiscard]] production::WorldComponent& Worlds() const {
        return *Scene().GetComponent<production::WorldComponent>();
    }
    [[nodiscard]] production::World& WorldOf(int32_t configId) const {
        return *production::WorldComponentSystem::GetChild(Worlds(), configId);
    }

    FeatureHost feature;

private:
    std::unique_ptr<economy::IIncomeWorlds> replacedIncome_;
};

} // namespace testsupport
