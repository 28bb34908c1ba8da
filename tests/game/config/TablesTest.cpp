/*
 * Builds Tables from files held in memory and checks which files are read, in what order, and how
 * a bad one is reported. MinimalConfigFiles supplies a well-formed file for each table, and each
 * test changes or removes some of them. RecordingLoader hands the files out and writes down each
 * name asked for, which shows where a load stopped.
 */
#include "game/config/Tables.h"

#include "tests/game/config/ConfigTestBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config {
namespace {

// Holds references only, so the files and the list of names must outlive the loader.
struct RecordingLoader {
    const testing::ConfigFiles& files;
    std::vector<std::string>& asked;

    std::optional<ConfigByteReader> operator()(std::string_view name) const {
        // Recorded before the lookup, so the name of a missing file is noted as well.
        asked.emplace_back(name);
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return ConfigByteReader(it->second);
    }
};

// The names come in the order of ConfigTableList, which is also the order in which Tables must ask
// for its files.
std::vector<std::string> RegisteredFileNames() {
    std::vector<std::string> names;
    ConfigTableList::ForEach([&]<class Table>() { names.emplace_back(Table::FileName); });
    return names;
}

TEST(Tables, ReadsEveryTableInLoadOrderAndIgnoresOtherFiles) {
    auto files = testing::MinimalConfigFiles();
    files["tbnotatable"] = {0xFF};
    ConfigByteWriter numberUnits;
    // One row: Id 0, then the string "K", by which the table finds the row.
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

// Removes each registered file in turn, so the check holds for whatever place a table has in the
// order.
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
    // A row count of 2 in a table that must have exactly one row.
    files["tbcommonconfig"] = {0x02};
    std::vector<std::string> asked;
    EXPECT_THROW(Tables(RecordingLoader{files, asked}), ConfigFormatError);
    EXPECT_EQ(asked.back(), "tbcommonconfig");
}

TEST(Tables, EveryFailureOfAFileNamesIt) {
    struct Case {
        const char* file;
        const char* bytes;
        const char* message;
    };
    // Byte positions count from 0. In the second case both rows start with key 3. In the third,
    // the second row stops after 04 00, so its next byte would be byte 6. In the fourth, C0 AF is
    // a two-byte string that UTF-8 does not allow. In the last, the five bytes from F0 on are a
    // size of -1.
    const Case cases[] = {
        {"tbcommonconfig", "02", "tbcommonconfig: table mode=one, but size != 1"},
        {"tbfeature", "02 03 00 01 03 00 02", "tbfeature: duplicate key 3 in TbFeature"},
        {"tbfeature", "02 03 00 01 04 00",
         "tbfeature: configuration data ends early: 1 bytes needed at byte 6, 0 left"},
        {"tbl10n", "01 02 C0 AF", "tbl10n: the string at byte 1 is not UTF-8"},
        {"tbrandomgift", "01 01 01 01 00 00 F0 FF FF FF FF", "tbrandomgift: negative collection size -1 at byte 6"},
    };
    for (const auto& c : cases) {
        auto files = testing::MinimalConfigFiles();
        files[c.file] = testing::Hex(c.bytes);
        std::vector<std::string> asked;
        try {
            Tables tables(RecordingLoader{files, asked});
            ADD_FAILURE() << c.message;
        } catch (const ConfigError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Reads nothing and runs out of memory, as a table too large for the device would.
struct TableTooLargeForMemory {
    using RowType = DocFeature;
    // The error must not show these names: the message expected below starts with the path given
    // to the reader.
    static constexpr std::string_view RegistrationName = "TbTooLarge";
    static constexpr std::string_view FileName = "tbtoolarge";
    static constexpr bool OneRow = true;
    explicit TableTooLargeForMemory(ConfigByteReader&) { throw std::bad_alloc(); }
};

// LoadTable must turn std::bad_alloc into a ConfigFormatError, so callers that handle bad files
// handle this too.
TEST(Tables, RunningOutOfMemoryIsAFailureOfTheFile) {
    const std::vector<std::uint8_t> bytes{0x01};
    const ConfigFileLoader loader = [&](std::string_view) {
        return std::optional<ConfigByteReader>(std::in_place, bytes, "Configs/tbtoolarge.bytes");
    };
    try {
        (void)LoadTable<TableTooLargeForMemory>(loader);
        ADD_FAILURE();
    } catch (const ConfigFormatError& error) {
        EXPECT_STREQ(error.what(), "Configs/tbtoolarge.bytes: not enough memory to hold the table");
    }
}

} // namespace
} // namespace config
