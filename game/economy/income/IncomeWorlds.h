#pragma once

// Where the income of the whole game comes from: the scene's worlds, their lines and producers, and the
// boosts that run on them belong to the world and offer models, which sit above the economy. They describe
// them to the formulas through this port, installed at start-up by the model that composes them. Until one
// is installed the game has no producing world, and the first use says so in the log.

#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityScene.h"

namespace economy {

class IIncomeWorlds {
public:
    virtual ~IIncomeWorlds() = default;
    /// The views of the root scene's worlds, in world order. The spans stay valid until the next call.
    [[nodiscard]] virtual GameIncome Describe(const framework::EntityScene& rootScene) = 0;
};

/// Installs `worlds` for the rest of the run (or until the next call); null puts the empty source back.
/// The caller keeps ownership and keeps it alive while installed.
void InstallIncomeWorlds(IIncomeWorlds* worlds);

/// The installed source, or the empty one.
[[nodiscard]] IIncomeWorlds& IncomeWorlds();

} // namespace economy
