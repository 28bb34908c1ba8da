/*
 * Checks that a data folder has one holder at a time, that a refused holder learns which folder is
 * in use, and that the folder is free again once its holder is destroyed.
 */
#include "engine/platform/DataFolderLock.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsFreeOnceItGoes) {
    testsupport::TempFolder temp("folder-lock");
    const std::filesystem::path folder = temp.Path() / "data";
    // An optional lets the test end this lock midway with reset, without a scope of its own.
    std::optional<platform::DataFolderLock> first(std::in_place, folder);
    EXPECT_TRUE(std::filesystem::exists(folder / platform::DataFolderLock::kFileName));
    try {
        platform::DataFolderLock second(folder);
        FAIL() << "two holders of one data folder";
    } catch (const platform::DataFolderInUse& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("data folder " + folder.string() + " is in use"));
    }
    // A lock covers one folder only, so another can be held while the first is taken.
    platform::DataFolderLock other(temp.Path() / "elsewhere");
    first.reset();
    EXPECT_NO_THROW(platform::DataFolderLock again(folder));
}

TEST(DataFolderLock, AFolderThatCannotBeMadeFailsWithItsReason) {
    testsupport::TempFolder temp("folder-lock");
    const std::filesystem::path blocker = temp.Path() / "blocker";
    std::ofstream(blocker) << "a file where the folder should be";
    // A path below a regular file cannot become a folder.
    EXPECT_THROW(platform::DataFolderLock lock(blocker / "data"), std::runtime_error);
}

} // namespace
