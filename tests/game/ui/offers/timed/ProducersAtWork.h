#pragma once

// Producers put to work by the model's calls a player's taps make, one by one, so that a test decides how
// many of a world's producers a selective feature may choose from.

#include <cstdint>
#include <initializer_list>

#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/World.h"

namespace ui::testing {

/// The producers `ids` of the line `lineId` of `world` unlocked, available and acknowledged, with their line
/// (the wallet must hold their prices).
inline void PutToWork(production::World& world, int32_t lineId, std::initializer_list<int32_t> ids) {
    namespace Lines = production::ProductionLineComponentSystem;
    namespace Producers = production::ProducerComponentSystem;
    auto& lines = *world.GetComponent<production::ProductionLineComponent>();
    if (const production::ProductionLine* line = Lines::GetChild(lines, lineId);
        !line || !production::ProductionLineSystem::IsUnlock(*line))
        Lines::UnlockChild(lines, lineId);
    production::ProductionLine& line = *Lines::GetChild(lines, lineId);
    if (!production::ProductionLineSystem::IsAvailable(line)) production::ProductionLineSystem::OnAdAvailable(line);
    production::ProductionLineSystem::ManualAvailable(line);
    auto& producers = production::ProductionLineSystem::GetProducerComponent(line);
    for (const int32_t id : ids) {
        if (const production::Producer* producer = Producers::GetChild(producers, id);
            !producer || !production::ProducerSystem::IsUnlock(*producer))
            Producers::UnlockChild(producers, id);
        production::Producer& producer = *Producers::GetChild(producers, id);
        if (!production::ProducerSystem::IsAvailable(producer)) production::ProducerSystem::OnAdAvailable(producer);
        production::ProducerSystem::ManualAvailable(producer);
    }
}

} // namespace ui::testing
