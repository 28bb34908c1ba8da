#pragma once

// The configuration the game ships, read from its JSON sources (content/configs) and packed as the build
// packs it, for tests and benchmarks that compute from the real tables. The target defines
// MS_CONTENT_SOURCE_DIR as that folder and links game_config_json.

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/TableConfigComponent.h"
#include "game/config/json/ConfigJson.h"

namespace testsupport {

/// Every table's bytes, packed once per process.
inline const std::vector<config::ByteAsset>& ShippedConfigAssets() {
    static const std::vector<config::ByteAsset> assets = [] {
        std::vector<config::ByteAsset> packed;
        for (const config::json::TableCodec& codec : config::json::AllTableCodecs()) {
            const std::filesystem::path path =
                std::filesystem::path(MS_CONTENT_SOURCE_DIR) / (std::string(codec.fileName) + ".json");
            std::ifstream in(path);
            if (!in) throw std::runtime_error("no configuration source " + path.string());
            packed.push_back({std::string(codec.fileName), codec.pack(config::json::Json::parse(in))});
        }
        return packed;
    }();
    return assets;
}

/// The shipped tables, built once per process.
inline const config::Tables& ShippedTables() {
    static const std::unique_ptr<config::Tables> tables =
        config::TableConfigHelper::CreateTables(ShippedConfigAssets());
    return *tables;
}

} // namespace testsupport
