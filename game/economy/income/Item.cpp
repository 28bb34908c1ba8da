/*
 * Looks up an item's table row and works out what a clicked rare note pays.
 */
#include "game/economy/income/Item.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"

namespace economy {

const config::DocItem& Item::DocData() const {
    return LoadedTables().Get<config::TbItem>().Get(configId);
}

bool ItemSystem::IsRare(const Item& self) {
    return self.GetComponent<RareItemComponent>() != nullptr;
}

double ItemSystem::GetRareNoteValue(const Item& self, const NumericalCalculationComponent& calculation) {
    // A rare note priced 200 with a multiplier of 5 pays 1000.
    return IsRare(self) ? self.price * calculation.RareItemPriceMul : 0.0;
}

} // namespace economy
