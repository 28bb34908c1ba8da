/*
 * Checks how the data folder is chosen: from the two environment values given as arguments, or
 * from a folder installed by hand, which takes precedence until an empty path removes it.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(DataFolder, DefaultFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An unset, empty or relative data home falls back to the home folder. If that is unset or
    // relative too, the result is a plain relative name.
    const Case cases[] = {
        {"/data", "/home/cat", "/data/music-studio"},
        {nullptr, "/home/cat", "/home/cat/.local/share/music-studio"},
        {"", "/home/cat", "/home/cat/.local/share/music-studio"},
        {"relative/data", "/home/cat", "/home/cat/.local/share/music-studio"},
        {nullptr, nullptr, "music-studio-data"},
        {nullptr, "not/absolute", "music-studio-data"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DefaultDataFolder(c.xdgDataHome, c.home), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(DataFolder, InstalledFolderWinsUntilRemoved) {
    platform::InstallDataFolder("/tmp/somewhere");
    EXPECT_EQ(platform::DataFolder(), std::filesystem::path("/tmp/somewhere"));
    platform::InstallDataFolder({});
    EXPECT_NE(platform::DataFolder(), std::filesystem::path("/tmp/somewhere"));
    // The executable's folder must be a real path, since the running test lies in it.
    EXPECT_TRUE(std::filesystem::exists(platform::ExecutableFolder()));
}

} // namespace
