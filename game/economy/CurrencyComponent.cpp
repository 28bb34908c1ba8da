/*
 * Copies the configured OriginMoney into a new component, so the tables must be loaded first.
 */
#include "game/economy/CurrencyComponent.h"

#include "game/economy/feature/LoadedTables.h"

namespace economy {

void CurrencyComponentAwakeSystem::Awake(CurrencyComponent& self) {
    self.money = LoadedTables().Get<config::TbCommonConfig>()->OriginMoney;
}

} // namespace economy
