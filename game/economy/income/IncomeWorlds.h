#pragma once

// Where the income of the whole game comes from: the scene's worlds, their lines and producers, and the
// boosts that run on them belong to the world and offer models, which sit above the economy. They describe
// them to the formulas through this port, installed at start-up by the model that composes them; until
// then the null source logs each request and describes no world, so the game earns nothing.
//
//     IncomeWorlds::Install(std::make_unique<WorldIncomeSource>());   // at start-up, by the world model

#include "game/economy/Port.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"

namespace economy {

class IIncomeWorlds {
public:
    virtual ~IIncomeWorlds() = default;
    /// The views of the root scene's worlds, in world order. The spans stay valid until the next call.
    [[nodiscard]] virtual GameIncome Describe(const framework::EntityScene& rootScene) = 0;
};

/// No world model: no world, no income.
class NullIncomeWorlds final : public IIncomeWorlds {
public:
    [[nodiscard]] GameIncome Describe(const framework::EntityScene&) override {
        framework::LogPrinter::Info("no world model: the game earns nothing");
        return {};
    }
};

using IncomeWorlds = Port<IIncomeWorlds, NullIncomeWorlds>;

} // namespace economy
