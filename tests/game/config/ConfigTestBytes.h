#pragma once

// Byte strings written out by hand in tests: "81 2C" -> {0x81, 0x2C}.

#include "game/config/ConfigByteReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace config::testing {

inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    auto digit = [](char c) { return static_cast<std::uint8_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10); };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(digit(text[i]) << 4 | digit(text[i + 1])));
        i += 2;
    }
    return bytes;
}

}  // namespace config::testing
