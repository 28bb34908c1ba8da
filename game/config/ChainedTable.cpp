/*
 * Logs, as an error, a loop that ChainedTable::Chain has found; Chain then stops and returns the
 * rows it already took.
 */
#include "game/config/ChainedTable.h"

#include "engine/platform/Log.h"

#include <string>

namespace config::detail {

void LogChainLoop(std::string_view table, std::int32_t firstId, std::int32_t revisitedId) {
    // The view is turned into a std::string first, because a string_view cannot be joined to a
    // literal with +.
    platform::Log(platform::LogLevel::Error, std::string(table) + ": the chain from id " + std::to_string(firstId) +
                                                 " comes back to id " + std::to_string(revisitedId) +
                                                 "; it ends before the revisit");
}

} // namespace config::detail
