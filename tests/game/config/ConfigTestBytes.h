#pragma once

// Byte strings written out by hand in tests ("81 2C" -> {0x81, 0x2C}) and a configuration folder in which
// every file is well formed.

#include "game/config/ConfigByteReader.h"
#include "game/config/Tables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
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

using ConfigFiles = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

/// A well-formed file for every registered table: no rows, or one default row for a one-row table.
inline ConfigFiles MinimalConfigFiles() {
    ConfigFiles files;
    ConfigTableList::ForEach([&]<class Table>() {
        ConfigByteWriter writer;
        if constexpr (Table::OneRow) {
            const typename Table::RowType row;
            WriteTable<Table>(writer, {&row, 1});
        } else {
            WriteTable<Table>(writer, {});
        }
        files.emplace(std::string(Table::FileName), writer.TakeBytes());
    });
    return files;
}

} // namespace config::testing
