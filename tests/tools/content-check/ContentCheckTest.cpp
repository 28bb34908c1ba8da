#include "tools/content-check/ContentCheck.h"

#include "game/config/TableConfigComponent.h"
#include "game/config/json/ConfigJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace contentcheck {
namespace {

namespace fs = std::filesystem;
using config::json::Json;
using Sources = std::map<std::string, Json, std::less<>>;

/// The shipped sources, read once; each case breaks a copy.
const Sources& ShippedSources() {
    static const Sources sources = [] {
        Sources read;
        for (const auto& codec : config::json::AllTableCodecs()) {
            std::ifstream in(fs::path(MS_CONTENT_SOURCE_DIR) / (std::string(codec.fileName) + ".json"));
            read.emplace(std::string(codec.fileName), Json::parse(in));
        }
        return read;
    }();
    return sources;
}

std::vector<config::ByteAsset> Pack(const Sources& sources) {
    std::vector<config::ByteAsset> assets;
    for (const auto& [name, source] : sources) {
        assets.push_back({name, config::json::FindTableCodec(name)->pack(source)});
    }
    return assets;
}

std::vector<std::string> Check(const Sources& sources) {
    return CheckTables(*config::TableConfigHelper::CreateTables(Pack(sources)));
}

TEST(ContentCheckTest, ShippedContentIsCoherent) { EXPECT_THAT(Check(ShippedSources()), ::testing::IsEmpty()); }

}  // namespace
}  // namespace contentcheck
