/*
 * Resolves the tables through the configuration singleton on each call, testing both the component
 * and its tables pointer before handing out a reference.
 */
#include "game/economy/feature/LoadedTables.h"

#include <stdexcept>

#include "game/config/TableConfigComponent.h"

namespace economy {

const config::Tables& LoadedTables() {
    const config::TableConfigComponent* component = config::TableConfigComponent::Instance();
    if (!component || !component->tables) throw std::logic_error("the configuration tables are not loaded");
    return *component->tables;
}

} // namespace economy
