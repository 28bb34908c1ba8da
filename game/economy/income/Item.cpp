#include "game/economy/income/Item.h"

#include <stdexcept>

#include "game/config/TableConfigComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"

namespace economy {

const config::DocItem& Item::DocData() const {
    const config::TableConfigComponent* tables = config::TableConfigComponent::Instance();
    if (!tables || !tables->GetTables())
        throw std::logic_error("an item's row asked for before the configuration loaded");
    return tables->GetTables()->Get<config::TbItem>().Get(configId);
}

bool ItemSystem::IsRare(const Item& self) {
    return self.GetComponent<RareItemComponent>() != nullptr;
}

double ItemSystem::GetRareNoteValue(const Item& self, const NumericalCalculationComponent& calculation) {
    return IsRare(self) ? self.price * calculation.RareItemPriceMul : 0.0;
}

} // namespace economy
