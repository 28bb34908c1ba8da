#pragma once

// What the timed-offer tests share: a new game whose first producer works (so the game earns 3 money a
// second), the producer pair that turns on any switch, and the bytes of numbers as the save writes them.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/support/TimedOffersHost.h"

namespace offers::testing {

/// A row id and a level past every switch's TbFeature row.
constexpr int32_t kAnyProducer = 1'000;
/// The first producer at level 1: one item a second worth 3.
constexpr double kIncome = 3;

/// The first producer of world 1, unlocked and acknowledged, as a new player gets it.
inline production::Producer& WorkFirstProducer(testsupport::ProductionHost& production) {
    production::World& world = production.WorldOf(1);
    production::WorldSystem::UnlockFirstChild(world);
    auto& lines = *world.GetComponent<production::ProductionLineComponent>();
    production::ProductionLine& line = *production::ProductionLineComponentSystem::GetChild(lines, 1);
    production::Producer& first =
        *production::ProducerComponentSystem::GetChild(production::ProductionLineSystem::GetProducerComponent(line), 1);
    production::ProducerSystem::ManualAvailable(first);
    return first;
}
inline production::Producer& WorkFirstProducer(testsupport::TimedOffersHost& host) {
    return WorkFirstProducer(host.production);
}

/// A value's bytes as the save writes them (little-endian), in hexadecimal.
template <class T> std::string Le(T value) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return framework::test::ToHex(bytes);
}

constexpr const char* kNoSet = "FF FF FF FF";

} // namespace offers::testing
