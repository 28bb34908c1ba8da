/*
 * Turns hex text into bytes, and bytes back into upper-case pairs parted by single spaces, so that
 * tests can compare raw data as readable text.
 */
#pragma once

// Byte strings written out by hand in tests: "05 FF FF FF FF" <-> bytes.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework::test {

inline std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> bytes;
    // The first digit of a pair, or -1 between pairs; an odd digit at the end adds no byte.
    int high = -1;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

inline std::string ToHex(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t b : bytes) {
        // Room for two digits, the space and the terminating zero.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X ", b);
        text += digits;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

} // namespace framework::test
