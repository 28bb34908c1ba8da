#include "game/config/Tables.h"

#include "tests/game/config/ConfigTestBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace config {
namespace {

struct RecordingLoader {
    const testing::ConfigFiles& files;
    std::vector<std::string>& asked;

    std::optional<ConfigByteReader> operator()(std::string_view name) const {
        asked.emplace_back(name);
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return ConfigByteReader(it->second);
    }
};

std::vector<std::string> RegisteredFileNames() {
    std::vector<std::string> names;
    ConfigTableList::ForEach([&]<class Table>() { names.emplace_back(Table::FileName); });
    return names;
}

TEST(Tables, ReadsEveryTableInLoadOrderAndIgnoresOtherFiles) {
    auto files = testing::MinimalConfigFiles();
    files["tbnotatable"] = {0xFF};
    ConfigByteWriter numberUnits;
    numberUnits.WriteSize(1);
    numberUnits.WriteInt(0);
    numberUnits.WriteString("K");
    files["tbnumberunit"] = numberUnits.TakeBytes();

    std::vector<std::string> asked;
    const Tables tables(RecordingLoader{files, asked});
    EXPECT_EQ(asked, RegisteredFileNames());
    EXPECT_EQ(tables.Get<TbNumberUnit>().Get("K").Id, 0);
    EXPECT_EQ(tables.Get<TbCommonConfig>()->FirstWorldId, 0);
    EXPECT_TRUE(tables.Get<TbFeature>().DataList().empty());
}

TEST(Tables, AMissingFileFailsTheWholeLoadNamingIt) {
    for (const auto& missing : RegisteredFileNames()) {
        auto files = testing::MinimalConfigFiles();
        files.erase(missing);
        std::vector<std::string> asked;
        try {
            Tables tables(RecordingLoader{files, asked});
            ADD_FAILURE() << missing;
        } catch (const ConfigMissingFileError& error) {
            EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
        }
        // Every table before the missing one was read, none after it.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), missing);
    }
}

TEST(Tables, ABadFileEndsTheLoadAtThatTable) {
    auto files = testing::MinimalConfigFiles();
    files["tbcommonconfig"] = {0x02};
    std::vector<std::string> asked;
    EXPECT_THROW(Tables(RecordingLoader{files, asked}), ConfigFormatError);
    EXPECT_EQ(asked.back(), "tbcommonconfig");
}

} // namespace
} // namespace config
