#pragma once

// config-pack: turns the table sources (content/configs/<file name>.json) into the byte files the game
// loads (<file name>.bytes), and back for inspection.
//
//   config-pack SRC_DIR OUT_DIR               pack every table; fails, naming them, on a missing source or
//                                             a source that names no table
//   config-pack --table NAME IN.json OUT      pack one table
//   config-pack --dump NAME FILE              print a byte file's rows as JSON

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace configpack {

/// Runs the command line (without the program name); returns the process exit code. Reports go to out,
/// failures to err.
int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

/// Packs every table source of sourceDir into outputDir. Returns the failures, one line each; nothing is
/// written unless every source is present, known and valid.
std::vector<std::string> PackDirectory(const std::filesystem::path& sourceDir, const std::filesystem::path& outputDir);

} // namespace configpack
