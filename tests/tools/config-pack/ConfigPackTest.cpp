/*
 * Runs the table packer on a temporary folder of JSON sources and compares the packed bytes, the
 * failure messages and the exit codes. The fixture first writes a valid source for every table, so
 * a test that overwrites, adds or removes a file knows that the failures come from its own change.
 * The output folder is not made in advance: its absence after a failed run shows that nothing was
 * written. Whole-folder, single-table and dump commands go through Run, while failure lists are
 * read straight from PackDirectory.
 */
#include "tools/config-pack/ConfigPack.h"

#include "game/config/Tables.h"
#include "game/config/json/ConfigJson.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace configpack {
namespace {

namespace fs = std::filesystem;
using config::json::Json;

class ConfigPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(source());
        // A valid source for every table: no rows, or a default row for a one-row table.
        for (const auto& codec : config::json::AllTableCodecs()) {
            // A one-row table cannot start from "[]", which holds no row, so it gets one row of
            // default values. Tests overwrite these files by name afterwards.
            Write(std::string(codec.fileName) + ".json", codec.oneRow ? DefaultRowSource(codec.fileName) : "[]");
        }
    }
    // Finds the table by walking the compile-time table list and comparing file names at run time.
    // A name that belongs to no one-row table gives an empty string, which is why SetUp asks
    // codec.oneRow first.
    static std::string DefaultRowSource(std::string_view fileName) {
        std::string text;
        config::ConfigTableList::ForEach([&]<class Table>() {
            if constexpr (Table::OneRow) {
                if (Table::FileName == fileName) {
                    const typename Table::RowType row;
                    text = config::json::SourceFromRows<Table>({&row, 1}).dump();
                }
            }
        });
        return text;
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // packer reads it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(source() / name) << text; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path source() const { return root_ / "configs"; }
    fs::path output() const { return root_ / "out" / "Configs"; }

    testsupport::TempFolder folder_{"config-pack"};
    // Initialised from folder_, so it must stay declared after it.
    const fs::path root_ = folder_.Path();
};

TEST_F(ConfigPackTest, PacksEveryTableTheGameLoads) {
    Write("tbfeature.json", R"([{"Id": 3, "ActiveId": 0, "ActiveValue": 1}])");
    Write("notes.txt", "not a source");
    std::ostringstream out, err;
    ASSERT_EQ(configpack::Run(std::vector<std::string>{source().string(), output().string()}, out, err), 0)
        << err.str();

    // The length is given because the third byte is zero and would end a plain literal. The bytes
    // follow the source row: one row, then 3, 0 and 1.
    EXPECT_EQ(Read(output() / "tbfeature.bytes"), std::string("\x01\x03\x00\x01", 4));

    // The packed folder loads as the game loads it.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;
    for (const auto& entry : fs::directory_iterator(output())) {
        const auto text = Read(entry.path());
        files[entry.path().stem().string()] = std::vector<std::uint8_t>(text.begin(), text.end());
    }
    const config::Tables tables([&](std::string_view name) -> std::optional<config::ConfigByteReader> {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return config::ConfigByteReader(it->second);
    });
    EXPECT_EQ(tables.Get<config::TbFeature>().Get(3).ActiveValue, 1);
}

TEST_F(ConfigPackTest, MissingAndUnknownSourcesAreAllNamedAndNothingIsWritten) {
    fs::remove(source() / "tbfeature.json");
    fs::remove(source() / "tbl10n.json");
    Write("tbfeatures.json", "[]");
    const auto failures = PackDirectory(source(), output());
    // The whole list is compared, so the order counts: the unknown name comes first, then the
    // missing tables. A near miss such as tbfeatures.json does not stand in for tbfeature.json.
    EXPECT_EQ(failures, (std::vector<std::string>{"not a table's file name: tbfeatures.json",
                                                  "missing source: tbfeature.json", "missing source: tbl10n.json"}));
    EXPECT_FALSE(fs::exists(output()));
}

TEST_F(ConfigPackTest, ABadSourceFailsNamingTableRowAndField) {
    Write("tbnumberunit.json", R"([{"Id": 0, "Symbol": "K"}, {"Id": 1, "Symbol": 7}])");
    Write("tbavailable.json", R"([{"Id": 0}])");
    const auto failures = PackDirectory(source(), output());
    EXPECT_EQ(failures,
              (std::vector<std::string>{"tbavailable: row 0 (Id 0), field CostTime: missing",
                                        "tbnumberunit: row 1 (Id 1), field Symbol: expected a string, got number 7"}));
    EXPECT_FALSE(fs::exists(output()));

    // The two earlier sources are still broken, so this makes three failures. Index 1 is the new
    // one, between tbavailable and tbnumberunit.
    Write("tbl10n.json", "[{]");
    const auto syntax = PackDirectory(source(), output());
    ASSERT_EQ(syntax.size(), 3u);
    EXPECT_NE(syntax[1].find("tbl10n.json: [json.exception.parse_error"), std::string::npos) << syntax[1];
}

TEST_F(ConfigPackTest, PacksAndDumpsOneTable) {
    // The file name is no table's name; with --table the argument names the table instead.
    Write("units.json", R"([{"Id": 0, "Symbol": "K"}, {"Id": 1, "Symbol": "M"}])");
    const std::string packed = (root_ / "units.bytes").string();
    std::ostringstream out, err;
    ASSERT_EQ(
        configpack::Run(std::vector<std::string>{"--table", "tbnumberunit", (source() / "units.json").string(), packed},
                        out, err),
        0)
        << err.str();
    EXPECT_EQ(Read(packed), std::string("\x02\x00\x01K\x01\x01M", 7));

    // The same `out` serves both runs. Parsing it as one JSON text below works only because
    // packing printed nothing there.
    ASSERT_EQ(configpack::Run(std::vector<std::string>{"--dump", "tbnumberunit", packed}, out, err), 0) << err.str();
    EXPECT_EQ(Json::parse(out.str()), Json::parse(R"([{"Id": 0, "Symbol": "K"}, {"Id": 1, "Symbol": "M"}])"));
}

TEST_F(ConfigPackTest, CommandLineFailures) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {{}, 2, "usage: config-pack"},
        {{"--table", "tbnothing", "a.json", "b"}, 1, "config-pack: not a table's file name: tbnothing"},
        {{"--dump", "tbfeature", "/nonexistent/file.bytes"}, 1, "config-pack: cannot read /nonexistent/file.bytes"},
        {{"--dump", "tbcommonconfig", "/dev/null"}, 1, "config-pack: configuration data ends early"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(configpack::Run(c.args, out, err), c.code) << c.message;
        // rfind from position 0 finds the message only at the very start, so longer text may
        // follow it, such as the rest of the usage lines.
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
    }
}

} // namespace
} // namespace configpack
