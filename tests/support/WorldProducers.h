#pragma once

// Every producer of a world, line by line, for tests and players that look at all of them.

#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/World.h"

namespace testsupport {

/// Every producer of `world`, line by line.
template <class Visit> void ForEachProducer(const production::World& world, Visit&& visit) {
    const auto* lines = world.GetComponent<production::ProductionLineComponent>();
    if (!lines) return;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [&](production::ProductionLine& line) {
        production::ProducerComponentSystem::ForEachProducer(
            production::ProductionLineSystem::GetProducerComponent(line), visit);
    });
}

} // namespace testsupport
