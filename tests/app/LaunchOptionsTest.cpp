/*
 * Checks the command-line parser without starting the app. A table sends whole command lines
 * through ParseLaunchOptions and compares the outcome and a piece of the error message; two more
 * tests read the parsed values and the defaults. Lines are split at whitespace, so a case cannot
 * hold an argument with a space in it.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Kind = app::LaunchCommand::Kind;

// The returned views point into `storage`, so the caller must keep it alive and unchanged while
// the arguments are in use.
std::vector<std::string_view> Split(const std::string& line, std::vector<std::string>& storage) {
    std::istringstream in(line);
    for (std::string word; in >> word;)
        storage.push_back(word);
    // The views are made only after the last push_back, because a growing vector moves its strings
    // and would leave earlier views dangling.
    return {storage.begin(), storage.end()};
}

TEST(LaunchOptions, CommandLinesGiveTheirOutcome) {
    struct Case {
        const char* line;
        Kind kind;
        const char* errorPart; // for errors: a piece of the message
    };
    // Limits are tested on both sides: a frame of 86400000 ms passes and 86400001 fails, and a
    // start time ending in 623000 passes while 623001 fails. Zero is a valid frame count but not a
    // valid frame length. 9223372036854775807 still fits a signed 64-bit integer, so it must be
    // refused by the range check and not by number parsing.
    const Case cases[] = {
        {"", Kind::Run, ""},
        {"--headless", Kind::Run, ""},
        {"--headless --frames 10 --frame-ms 5 --start-time 1700000000000", Kind::Run, ""},
        {"--headless --frames=0", Kind::Run, ""},
        {"--data-dir /tmp/save --content ./content", Kind::Run, ""},
        {"--help", Kind::Help, ""},
        {"--headless --frames 3 --help", Kind::Help, ""},
        {"--window", Kind::Error, "unknown option '--window'"},
        {"headless", Kind::Error, "unknown option 'headless'"},
        {"--headless --frames", Kind::Error, "--frames needs a value"},
        {"--headless --frames -1", Kind::Error, "--frames needs a whole number"},
        {"--headless --frames 12x", Kind::Error, "not '12x'"},
        {"--headless --frame-ms 0", Kind::Error, "--frame-ms needs a positive number"},
        {"--headless --frame-ms nan", Kind::Error, "--frame-ms needs a positive number"},
        {"--headless --start-time soon", Kind::Error, "--start-time needs Unix UTC milliseconds"},
        {"--headless --frame-ms 86400000 --start-time 2651578623000", Kind::Run, ""},
        // Past these the virtual clock or the entity ids overflow.
        {"--headless --frame-ms 1e300", Kind::Error, "up to 86400000 (a day), not '1e300'"},
        {"--headless --frame-ms 86400001", Kind::Error, "up to 86400000 (a day)"},
        {"--headless --start-time 2651578623001", Kind::Error, "from 0 to 2651578623000 (2054-01-09"},
        {"--headless --start-time 9223372036854775807", Kind::Error, "the last second entity ids can hold"},
        {"--headless=yes", Kind::Error, "--headless takes no value"},
        {"--data-dir=", Kind::Error, "--data-dir needs a folder"},
        {"--frames 10", Kind::Run, ""},
        {"--screenshot shot.png --frames 3", Kind::Run, ""},
        {"--screenshot", Kind::Error, "--screenshot needs a value"},
        {"--screenshot=", Kind::Error, "--screenshot needs a file"},
        {"--headless --screenshot shot.png", Kind::Error, "--screenshot pictures the window"},
        {"--frame-ms=20", Kind::Error, "--frame-ms is for --headless runs only"},
        {"--headless --lose-focus-at 0 --pause-at 7", Kind::Run, ""},
        {"--headless --lose-focus-at -1", Kind::Error, "--lose-focus-at needs a frame number, 0 or more, not '-1'"},
        {"--headless --pause-at soon", Kind::Error, "--pause-at needs a frame number"},
        {"--pause-at 3", Kind::Error, "--pause-at is for --headless runs only"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> storage;
        const auto args = Split(c.line, storage);
        const app::LaunchCommand command = app::ParseLaunchOptions(args);
        EXPECT_EQ(command.kind, c.kind) << c.line << ": " << command.error;
        // Only a part of the message is matched, so the wording around it may change without
        // breaking the case.
        EXPECT_NE(command.error.find(c.errorPart), std::string::npos) << c.line << ": " << command.error;
    }
}

TEST(LaunchOptions, ValuesReachTheOptions) {
    std::vector<std::string> storage;
    const auto args =
        Split("--headless --data-dir /d --content /c --frames 120000 --frame-ms 16.7 --start-time 1700000000000 "
              "--lose-focus-at 30 --pause-at 40",
              storage);
    const app::LaunchOptions o = app::ParseLaunchOptions(args).options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.contentDir, "/c");
    EXPECT_EQ(o.frames, 120000);
    // 16.7 lies close to the default of about 16.667, but this comparison allows only a few
    // rounding steps and tells them apart.
    EXPECT_DOUBLE_EQ(o.frameMs, 16.7);
    // The value needs more than 32 bits, so a narrowing on the way to the options would show here.
    EXPECT_EQ(o.startTime, 1700000000000);
    EXPECT_EQ(o.loseFocusAt, 30);
    EXPECT_EQ(o.pauseAt, 40);
}

TEST(LaunchOptions, DefaultsWhenNothingIsGiven) {
    const app::LaunchOptions o = app::ParseLaunchOptions({}).options;
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.dataDir.empty());
    // An unset count has to stay distinct from 0, which is a valid value to pass.
    EXPECT_FALSE(o.frames.has_value());
    // One frame at 60 per second is 1000 / 60 = 16.6667 ms; the tolerance accepts the exact
    // fraction as well as a rounded 16.667.
    EXPECT_NEAR(o.frameMs, 16.667, 0.001);
    EXPECT_FALSE(o.startTime.has_value());
    EXPECT_TRUE(o.screenshot.empty());
}

} // namespace
