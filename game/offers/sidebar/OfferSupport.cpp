/*
 * Reads the shared daily claim limit from the loaded tables at each call, and raises the failure
 * for an unknown type.
 */
#include "game/offers/sidebar/OfferSupport.h"

#include <stdexcept>

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"

namespace offers {

int32_t RemoveAdCanWatchCount() {
    return economy::LoadedTables().Get<config::TbAdConfig>()->RemoveAdCanWatchCount;
}

void ThrowTypeOutOfRange() {
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

} // namespace offers
