/*
 * Turns a content root into a list of problem lines and an exit code. Run hands its single
 * argument to CheckContent, which loads the configuration folder, passes the built tables to
 * CheckTables and appends what CheckAssets finds. CheckTables lends one Report to the rules in
 * turn, so problems keep the order of the rules. Content problems travel as returned strings,
 * while a rule that breaks travels as an exception up to Run.
 */
#include "tools/content-check/ContentCheck.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLibrary.h"
#include "game/config/TableConfigComponent.h"
#include "game/entry/ConfigFolder.h"

#include <exception>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace contentcheck {

namespace fs = std::filesystem;

void Report::Fail(const Where& where, std::string_view field, std::string_view rule) {
    // Empty parts are left out: a problem of the whole table reads "table field Id: ...", and
    // without a field just "table: ...".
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

std::vector<std::string> CheckContent(const fs::path& contentDir) {
    const fs::path folder = contentDir / config::AssetFolderName(config::EAssetFolder::Configs);
    std::error_code error;
    // With the error_code overload, a path that cannot be queried counts as a missing folder
    // instead of throwing.
    if (!fs::is_directory(folder, error)) return {folder.string() + ": no such folder"};
    // Shared by the two handlers below. The std::logic_error of a broken rule matches neither of
    // them and goes on to Run, so it is not mistaken for bad content.
    const auto refused = [&](const std::exception& e) -> std::vector<std::string> {
        return {folder.string() + ": the game cannot load it: " + e.what()};
    };
    try {
        // Read as the game reads it: every plain file of the folder, by its name without extension.
        const assets::ComponentRegistry noComponents;
        const assets::ContentLibrary content(contentDir, noComponents);
        const auto assets =
            entry::ResourcesFolderLoader(content)(config::AssetFolderName(config::EAssetFolder::Configs));
        std::vector<std::string> problems = CheckTables(*config::TableConfigHelper::CreateTables(assets));
        const std::vector<std::string> assetProblems = CheckAssets(contentDir);
        problems.insert(problems.end(), assetProblems.begin(), assetProblems.end());
        return problems;
    } catch (const config::ConfigError& e) {
        return refused(e);
    } catch (const assets::ContentError& e) {
        return refused(e);
    }
}

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // Exit code 2 means a wrong command line, 1 means problems or an exception, 0 means none. An
    // argument such as "--help" gets the usage line rather than being taken for a folder.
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
