#pragma once

// The two ad placements an offer of one type is shown under, as fields of the ad event table: the use and
// its extension. Each offer family maps its types to a pair in one switch.

#include "game/config/AdConfig.h"

namespace offers {

struct AdPlacements {
    config::ConfigString config::DocAdEventConfig::*claim;
    config::ConfigString config::DocAdEventConfig::*extend;
};

} // namespace offers
