#pragma once

// content-check: proves that a content folder holds what the game reads from it. The loader only checks
// that every configuration file is well formed; these rules check the data across rows and tables (chains
// that end, rows that must exist, ids that must equal types, list lengths, texts of every key), and the
// asset graph (references, layouts, the nodes the code binds).
//
//   content-check CONTENT_DIR     loads CONTENT_DIR/Configs as the game does; prints one line per problem
//                                 ("worldconfig_tbworld row 2 field ConductorId: no row 7 in tbconductor")
//                                 and exits 0 only when there is none

#include "game/config/Tables.h"

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace contentcheck {

/// A place in the set: a table by file name, and the row's key as text (empty for a one-row table, or for
/// the table as a whole).
struct Where {
    std::string_view table;
    std::string row;
};

/// Collects problems, each as "<table> row <key> field <field>: <rule>".
class Report {
public:
    void Fail(const Where& where, std::string_view field, std::string_view rule);
    [[nodiscard]] const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

/// One rule of the set: its name, and the check that reports the breaches of it.
struct Rule {
    std::string_view name;
    void (*check)(const config::Tables& tables, Report& report);
};

/// Every rule, in the order their problems are listed.
[[nodiscard]] std::span<const Rule> Rules();

/// The problems of a loaded set, rule by rule; empty when the set is coherent. A rule that throws is at
/// fault itself: std::logic_error naming the rule.
[[nodiscard]] std::vector<std::string> CheckTables(const config::Tables& tables);

/// The problems of a content root's asset graph: references that lead to no file inside it, windows of this
/// build without their layout, layouts and templates without the nodes the code binds in them, rich-text
/// pictures that are not mapped.
[[nodiscard]] std::vector<std::string> CheckAssets(const std::filesystem::path& contentDir);

/// Loads the Configs folder of a content root through the game's loader and checks it, then its assets. A
/// folder the loader refuses gives that one problem.
[[nodiscard]] std::vector<std::string> CheckContent(const std::filesystem::path& contentDir);

/// Runs the command line (without the program name); returns the process exit code.
int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace contentcheck
