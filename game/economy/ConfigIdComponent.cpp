/*
 * Plain writes of the two neighbour ids; neither setter checks the id or updates the neighbour's
 * own link.
 */
#include "game/economy/ConfigIdComponent.h"

namespace economy {

void ConfigIdComponentSystem::SetPreConfigId(ConfigIdComponent& self, int32_t preConfigId) {
    self.preConfigId = preConfigId;
}

void ConfigIdComponentSystem::SetNextConfigId(ConfigIdComponent& self, int32_t nextConfigId) {
    self.nextConfigId = nextConfigId;
}

} // namespace economy
