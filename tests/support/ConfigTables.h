#pragma once

// The shipped configuration for model tests: the table sources of content/configs, read once per test
// binary. A test changes a copy of the sources and packs it into the tables the game reads, so a case can
// name exactly the rows it depends on. The test binary names MS_CONTENT_SOURCE_DIR (ms_test_path) and links
// game_config_json.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/config/TableConfigComponent.h"
#include "game/config/json/ConfigJson.h"
#include "game/framework/EntityScene.h"
#include "tests/support/TestPaths.h"

namespace testsupport {

using config::json::Json;
using ConfigSources = std::map<std::string, Json, std::less<>>;

/// Every table source by file name ("tbcommonconfig"), as shipped.
inline const ConfigSources& ShippedConfigSources() {
    static const ConfigSources sources = [] {
        ConfigSources read;
        for (const auto& codec : config::json::AllTableCodecs()) {
            std::ifstream in(MS_TEST_PATH(MS_CONTENT_SOURCE_DIR) / (std::string(codec.fileName) + ".json"));
            read.emplace(std::string(codec.fileName), Json::parse(in));
        }
        return read;
    }();
    return sources;
}

/// The configuration files the game would read for these sources.
inline std::vector<config::ByteAsset> PackAssets(const ConfigSources& sources) {
    std::vector<config::ByteAsset> assets;
    for (const auto& [name, source] : sources)
        assets.push_back({name, config::json::FindTableCodec(name)->pack(source)});
    return assets;
}

/// Packs `sources` into the configuration files of the content folder `content`, replacing the shipped ones.
inline void WriteConfigAssets(const std::filesystem::path& content, const ConfigSources& sources) {
    for (const config::ByteAsset& asset : PackAssets(sources))
        std::ofstream(content / "Configs" / (asset.name + ".bytes"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(asset.bytes.data()), static_cast<std::streamsize>(asset.bytes.size()));
}

/// The shipped sources packed, once per test binary.
inline const std::vector<config::ByteAsset>& ShippedConfigAssets() {
    static const std::vector<config::ByteAsset> assets = PackAssets(ShippedConfigSources());
    return assets;
}

/// Gives the scene a TableConfigComponent holding the tables of `assets`, as the game's first loading step
/// does.
inline config::TableConfigComponent& InstallTables(framework::EntityScene& scene,
                                                   const std::vector<config::ByteAsset>& assets) {
    auto& component = scene.AddComponent<config::TableConfigComponent>();
    component.LoadText(assets);
    component.hasLoaded = true;
    return component;
}

} // namespace testsupport
