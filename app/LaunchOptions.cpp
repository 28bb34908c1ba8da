/*
 * Turns the argument words into a LaunchCommand by looking options up in a table of rules, whose
 * callbacks check a value and store it. A callback answers with an error text, empty for success,
 * and the parser stops at the first text that is not empty. Checks on combinations of options wait
 * until the words are used up, so the order of the words does not matter to them. The usage text
 * is kept by hand apart from the table, so a new option needs an entry in both.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace app {
namespace {

// Accepts a text only when the number fills it: for "12x" from_chars reads 12 but stops at the x,
// so the result is empty. An empty text, a leading space or plus sign, and a number out of T's
// range give nothing either.
template <typename T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// A frame number, 0 or more.
std::string ParseFrame(std::string_view option, std::string_view v, std::optional<int64_t>& frame) {
    auto n = ParseNumber<int64_t>(v);
    if (!n || *n < 0) return std::string(option) + " needs a frame number, 0 or more, not '" + std::string(v) + "'";
    frame = *n;
    return std::string();
}

struct OptionRule {
    std::string_view name;
    bool takesValue;
    bool headlessOnly;
    // Stores the value; returns an error text when it is not acceptable.
    std::function<std::string(LaunchOptions&, std::string_view)> apply;
};

// The names are matched with their dashes. Help is not listed because the parser handles it before
// the lookup.
const OptionRule kRules[] = {
    {"--headless", false, false,
     [](LaunchOptions& o, std::string_view) {
         o.headless = true;
         return std::string();
     }},
    {"--data-dir", true, false,
     [](LaunchOptions& o, std::string_view v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
     }},
    {"--content", true, false,
     [](LaunchOptions& o, std::string_view v) {
         if (v.empty()) return std::string("--content needs a folder");
         o.contentDir = v;
         return std::string();
     }},
    {"--frames", true, false,
     [](LaunchOptions& o, std::string_view v) {
         auto n = ParseNumber<int64_t>(v);
         if (!n || *n < 0) return "--frames needs a whole number of frames, 0 or more, not '" + std::string(v) + "'";
         o.frames = *n;
         return std::string();
     }},
    {"--frame-ms", true, true,
     [](LaunchOptions& o, std::string_view v) {
         auto ms = ParseNumber<double>(v);
         // from_chars reads "inf" and "nan" as doubles. A NaN would pass both comparisons, since
         // each is false for it, so isfinite has to refuse it.
         if (!ms || !std::isfinite(*ms) || *ms <= 0.0 || *ms > static_cast<double>(kMaxFrameMs))
             return "--frame-ms needs a positive number of milliseconds up to " + std::to_string(kMaxFrameMs) +
                    " (a day), not '" + std::string(v) + "'";
         o.frameMs = *ms;
         return std::string();
     }},
    {"--start-time", true, true,
     [](LaunchOptions& o, std::string_view v) {
         auto ms = ParseNumber<int64_t>(v);
         // Both ends are allowed; the upper one works out as 1577836800000 + 1073741823 * 1000 =
         // 2651578623000.
         if (!ms || *ms < 0 || *ms > kLastClockUtcMs)
             return "--start-time needs Unix UTC milliseconds from 0 to " + std::to_string(kLastClockUtcMs) +
                    " (2054-01-09, the last second entity ids can hold), not '" + std::string(v) + "'";
         o.startTime = *ms;
         return std::string();
     }},
    {"--lose-focus-at", true, true,
     [](LaunchOptions& o, std::string_view v) { return ParseFrame("--lose-focus-at", v, o.loseFocusAt); }},
    {"--pause-at", true, true,
     [](LaunchOptions& o, std::string_view v) { return ParseFrame("--pause-at", v, o.pauseAt); }},
    {"--screenshot", true, false,
     [](LaunchOptions& o, std::string_view v) {
         if (v.empty()) return std::string("--screenshot needs a file");
         o.screenshot = v;
         return std::string();
     }},
};

const OptionRule* FindRule(std::string_view name) {
    for (const auto& rule : kRules) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

// Starts from a fresh command, so options stored before the failure are dropped.
LaunchCommand Fail(std::string message) {
    LaunchCommand command;
    command.kind = LaunchCommand::Kind::Error;
    command.error = std::move(message);
    return command;
}

} // namespace

LaunchCommand ParseLaunchOptions(std::span<const std::string_view> args) {
    LaunchCommand command;
    // Remembers the last option seen that needs --headless, for the check after the loop.
    std::string_view headlessOnlyOption;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Help wins over whatever follows it, but an error in an earlier word has already returned
        // by then.
        if (arg == "--help" || arg == "-h") {
            command.kind = LaunchCommand::Kind::Help;
            return command;
        }
        std::string_view value;
        bool hasInlineValue = false;
        // Splits at the first equals sign, so "--data-dir=a=b" keeps "a=b" as its value. The flag
        // tells "--data-dir=" (an empty value, left to the rule to refuse) from "--data-dir" (the
        // value is the next word).
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        const OptionRule* rule = FindRule(arg);
        if (!rule) return Fail("unknown option '" + std::string(arg) + "'");
        if (rule->takesValue && !hasInlineValue) {
            if (i + 1 >= args.size()) return Fail(std::string(arg) + " needs a value");
            // The next word is taken whatever it looks like: "--data-dir --headless" names a
            // folder called "--headless" and leaves the run in the window.
            value = args[++i];
        } else if (!rule->takesValue && hasInlineValue) {
            return Fail(std::string(arg) + " takes no value");
        }
        // Rules overwrite what they stored before, so "--frames 5 --frames 9" runs 9 frames.
        if (std::string error = rule->apply(command.options, value); !error.empty()) return Fail(std::move(error));
        if (rule->headlessOnly) headlessOnlyOption = rule->name;
    }
    // Tested after the loop so that "--pause-at 5 --headless" is accepted as well as the reverse
    // order.
    if (!command.options.headless && !headlessOnlyOption.empty())
        return Fail(std::string(headlessOnlyOption) + " is for --headless runs only");
    if (command.options.headless && !command.options.screenshot.empty())
        return Fail("--screenshot pictures the window, which a --headless run has not");
    return command;
}

std::string LaunchUsage() {
    return "usage: music-studio [options]\n"
           "\n"
           "  --headless          run without a window, on a virtual clock\n"
           "  --data-dir DIR      folder of the save file (default: the per-user data folder)\n"
           "  --content DIR       content root (default: the content folder next to the executable)\n"
           "  --frames N          run N frames, then quit (which saves)\n"
           "  --frame-ms MS       headless: virtual length of one frame (default 16.667)\n"
           "  --start-time MS     headless: virtual clock start in Unix UTC milliseconds (default: now)\n"
           "  --lose-focus-at N   headless: after frame N the platform reports that the game lost focus\n"
           "  --pause-at N        headless: after frame N the platform reports that the game was paused\n"
           "  --screenshot FILE   draw the window off screen and write its last frame (--frames, default 1) as PNG\n"
           "  --help              print this text\n";
}

} // namespace app
