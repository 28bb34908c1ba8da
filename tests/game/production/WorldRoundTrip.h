#pragma once

// Saves the world list of a production test game, removes it and loads it back as the game's load does,
// in a save file of its own next to the one the new game made.

#include <cstdint>
#include <vector>

#include "game/framework/IdGenerator.h"
#include "game/framework/Save.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/SaveRoundTrip.h"

namespace production::testing {

inline WorldComponent& RoundTripWorlds(testsupport::ProductionHost& host) {
    framework::EntityScene& scene = host.Scene();
    const std::vector<uint8_t> bytes = testsupport::SaveFileBytes({scene.GetComponent<WorldComponent>()});
    scene.RemoveComponent<WorldComponent>();
    const auto save = framework::BinaryPackHelper::Deserialize<framework::Save>(framework::SavedClasses(), bytes);
    framework::SaveComponent& saves = *host.feature.saves;
    save->index = static_cast<int32_t>(saves.saveFiles.Size()) + 1;
    save->SetId(framework::IdGenerator::Instance()->GenerateId());
    framework::SaveComponentSystem::Load(saves, save);
    return host.Worlds();
}

} // namespace production::testing
