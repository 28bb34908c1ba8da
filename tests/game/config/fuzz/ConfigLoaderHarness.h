#pragma once

// One untrusted input through the configuration loader, as the fuzzer and the corpus replay test both run
// it. The first byte picks a table (its upper seven bits, modulo the number of tables) and how it is read
// (its lowest bit): 0 the table alone, 1 the whole Configs folder, the shipped tables with this one in its
// place, so the loader's checks across tables see it too. The rest of the input is the table's bytes.
// Damaged input may only ever fail with a ConfigError; anything else is a fault.

#include "game/config/TableConfigComponent.h"
#include "game/config/Tables.h"
#include "tests/support/TestPaths.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace config::fuzz {

/// The packed tables of the content built beside the executable, by file name.
inline const std::map<std::string, std::vector<uint8_t>, std::less<>>& ShippedTables() {
    static const auto tables = [] {
        std::map<std::string, std::vector<uint8_t>, std::less<>> byName;
        for (const auto& entry : std::filesystem::directory_iterator(MS_TEST_PATH(MS_STUDIO_CONTENT) / "Configs")) {
            std::ifstream file(entry.path(), std::ios::binary);
            byName[entry.path().stem().string()] = {std::istreambuf_iterator<char>(file),
                                                    std::istreambuf_iterator<char>()};
        }
        return byName;
    }();
    return tables;
}

/// The file name of the table at `position` of the load order.
inline std::string_view TableFileName(size_t position) {
    std::string_view name;
    size_t at = 0;
    ConfigTableList::ForEach([&]<class Table>() {
        if (at++ == position) name = Table::FileName;
    });
    return name;
}

/// Returns whether the input loaded.
inline bool LoadUntrustedConfig(std::span<const uint8_t> input) {
    if (input.empty()) return false;
    const size_t position = static_cast<size_t>(input[0] >> 1) % ConfigTableList::Count;
    const std::string_view fileName = TableFileName(position);
    const std::span<const uint8_t> bytes = input.subspan(1);
    try {
        if ((input[0] & 1) == 0) {
            size_t at = 0;
            ConfigTableList::ForEach([&]<class Table>() {
                if (at++ != position) return;
                ConfigByteReader reader(bytes);
                (void)Table(reader);
            });
        } else {
            const Tables tables([&](std::string_view name) -> std::optional<ConfigByteReader> {
                if (name == fileName) return ConfigByteReader(bytes);
                const auto shipped = ShippedTables().find(name);
                if (shipped == ShippedTables().end()) return std::nullopt;
                return ConfigByteReader(shipped->second);
            });
        }
        return true;
    } catch (const ConfigError&) {
        return false;
    }
}

} // namespace config::fuzz
