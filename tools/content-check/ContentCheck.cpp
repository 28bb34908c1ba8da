#include "tools/content-check/ContentCheck.h"

#include "game/config/TableConfigComponent.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace contentcheck {

namespace fs = std::filesystem;

void Report::Fail(const Where& where, std::string_view field, std::string_view rule) {
    std::string line(where.table);
    if (!where.row.empty()) line += " row " + where.row;
    if (!field.empty()) line += " field " + std::string(field);
    line += ": ";
    line += rule;
    problems_.push_back(std::move(line));
}

std::vector<std::string> CheckTables(const config::Tables& tables) {
    Report report;
    for (const Rule& rule : Rules()) {
        try {
            rule.check(tables, report);
        } catch (const std::exception& e) {
            // Rules read only rows they have checked exist, so a throw is a fault of the rule itself.
            throw std::logic_error("content rule \"" + std::string(rule.name) + "\" failed: " + e.what());
        }
    }
    return report.Problems();
}

namespace {

// The Configs folder as the game's resources store hands it over: every ".bytes" file, named by its stem.
std::vector<config::ByteAsset> ReadConfigFolder(const fs::path& folder) {
    std::vector<config::ByteAsset> assets;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".bytes") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + entry.path().string());
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        assets.push_back({entry.path().stem().string(), std::move(bytes)});
    }
    return assets;
}

} // namespace

std::vector<std::string> CheckContent(const fs::path& contentDir) {
    const fs::path folder = contentDir / config::AssetFolderName(config::EAssetFolder::Configs);
    std::error_code error;
    if (!fs::is_directory(folder, error)) return {folder.string() + ": no such folder"};
    try {
        const auto tables = config::TableConfigHelper::CreateTables(ReadConfigFolder(folder));
        return CheckTables(*tables);
    } catch (const config::ConfigError& e) {
        return {folder.string() + ": the game cannot load it: " + e.what()};
    }
}

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args[0].starts_with("--")) {
        err << "usage: content-check CONTENT_DIR\n";
        return 2;
    }
    try {
        const auto problems = CheckContent(args[0]);
        for (const auto& problem : problems) {
            err << problem << '\n';
        }
        if (!problems.empty()) {
            err << "content-check: " << problems.size() << " problems in " << args[0] << '\n';
            return 1;
        }
        out << "content-check: " << Rules().size() << " rules hold for " << args[0] << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << "content-check: " << e.what() << '\n';
        return 1;
    }
}

} // namespace contentcheck
