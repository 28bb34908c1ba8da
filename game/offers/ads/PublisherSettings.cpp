/*
 * Reads the settings text line by line into a structure that starts out with its defaults. Each
 * "name=value" line is held against the known names in Fields, and the type of the matching member
 * picks the Read overload. A line that cannot be used is logged and passed over, so it does not
 * stop the rest; when a name is repeated, the last value that reads stands.
 */
#include "game/offers/ads/PublisherSettings.h"

#include <charconv>
#include <string>

#include "game/framework/LogPrinter.h"

namespace offers::publisher {
namespace {

std::string_view Trimmed(std::string_view text) {
    // Counting '\r' as blank lets files with Windows line ends read the same.
    const size_t first = text.find_first_not_of(" \t\r");
    // Without this return, substr would throw on a blank line, as npos lies past its end.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool Read(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Read(std::string_view text, float& value) {
    float read = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // The whole text has to be a number, so "60s" is refused. The negated comparison refuses NaN
    // along with negatives, as NaN compares false. The member is written only after this test and
    // otherwise keeps its earlier value.
    if (error != std::errc() || stop != text.data() + text.size() || !(read >= 0)) return false;
    value = read;
    return true;
}

bool Read(std::string_view text, bool& value) {
    // Only these exact spellings count; "True" or "1" is refused and the member stays as it was.
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

// The one list of names a file may use: a new member without a line here would be logged as
// unknown.
template <class Visit> void Fields(PublisherSettings& settings, Visit&& visit) {
    visit("sdkKey", settings.sdkKey);
    visit("androidRewardAdUnitID", settings.androidRewardAdUnitID);
    visit("androidInterstitialAdUnitID", settings.androidInterstitialAdUnitID);
    visit("interstitialIntervalTime", settings.interstitialIntervalTime);
    visit("enableOpenIntervalTime", settings.enableOpenIntervalTime);
    visit("firstOpenInterstitialIntervalTime", settings.firstOpenInterstitialIntervalTime);
    visit("OpenInterstitialIntervalTime", settings.OpenInterstitialIntervalTime);
}

void Skip(int lineNumber, std::string_view why) {
    framework::LogPrinter::Warning("publisher settings, line " + std::to_string(lineNumber) + ": " + std::string(why));
}

} // namespace

PublisherSettings ReadPublisherSettings(std::string_view text) {
    PublisherSettings settings;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are passed over, so logged numbers match the
        // file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits the line, so a value may contain more: "a=b=c" gives "a" and "b=c".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Skip(lineNumber, "no \"name=value\"");
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        bool known = false;
        Fields(settings, [&](std::string_view field, auto& member) {
            if (field != name) return;
            // Set before the value is read, so a bad value is logged once and not also as an
            // unknown setting.
            known = true;
            if (!Read(value, member)) Skip(lineNumber, "the value of " + std::string(name) + " does not read");
        });
        if (!known) Skip(lineNumber, "unknown setting " + std::string(name));
    }
    return settings;
}

} // namespace offers::publisher
