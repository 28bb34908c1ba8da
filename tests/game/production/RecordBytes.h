#pragma once

// Pieces of saved records in hexadecimal, for tests that write a record's bytes out member by member.

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/Entity.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/support/SaveRoundTrip.h"

namespace production::testing {

/// An entity as a saved set holds it: its union header, then its record.
inline std::string SavedHex(const framework::Entity& entity) {
    return framework::test::ToHex(testsupport::SavedEntityBytes(entity));
}

/// The entity's persistent Id as its record holds it (64 bits, little-endian).
inline std::string IdHex(const framework::Entity& entity) {
    std::vector<uint8_t> bytes;
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(entity.Id()) >> shift));
    return framework::test::ToHex(bytes);
}

} // namespace production::testing
