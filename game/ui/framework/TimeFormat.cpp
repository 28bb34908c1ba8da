/*
 * Turns a number of seconds into the short texts of timer labels. Styles Two to Five first split
 * the duration into a Span and then print some of its parts, while One and Six work on the raw
 * seconds.
 */
#include "game/ui/framework/TimeFormat.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "game/economy/NumberUnitConversion.h"
#include "game/framework/NumericCast.h"
#include "game/framework/StringFormat.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/TextFormat.h"

namespace ui::TimeFormat {

namespace {

// The components of a duration as a time span shows them: rounded to the millisecond (halves away from
// zero), then whole days and the hours, minutes and seconds within them.
struct Span {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

Span ToSpan(double seconds) {
    // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second. Rounding first lets 59.9996 seconds
    // count as a full minute. Days have no modulo and keep growing.
    const auto ms = framework::SaturatingCast<std::int64_t>(std::round(seconds * 1000.0));
    return {ms / 86'400'000, ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60};
}

// Gives the bare number without a unit: 7200 seconds become "2". Anything that rounds to less than
// a whole second has no text.
std::optional<std::string> LargestComponent(const Span& span) {
    for (std::int64_t component : {span.days, span.hours, span.minutes, span.seconds}) {
        if (component != 0) return framework::StringFormat::Format("{0}", component);
    }
    return std::nullopt;
}

// Smaller parts are cut off, not rounded: 90061 seconds read "01D 01H".
std::string TwoComponents(const Span& span) {
    if (span.days > 0) return framework::StringFormat::Format("{0:D2}D {1:D2}H", span.days, span.hours);
    if (span.hours > 0) return framework::StringFormat::Format("{0:D2}H {1:D2}M", span.hours, span.minutes);
    return framework::StringFormat::Format("{0:D2}M {1:D2}S", span.minutes, span.seconds);
}

// Hours are printed even when zero: 125 seconds read "00H 02M 05S".
std::string ThreeComponents(const Span& span) {
    if (span.days > 0)
        return framework::StringFormat::Format("{0:D2}D {1:D2}H {2:D2}M", span.days, span.hours, span.minutes);
    return framework::StringFormat::Format("{0:D2}H {1:D2}M {2:D2}S", span.hours, span.minutes, span.seconds);
}

} // namespace

std::optional<std::string> Translate(ETimeFormatType type, double seconds) {
    switch (type) {
    case ETimeFormatType::None:
        return std::nullopt;
    case ETimeFormatType::One:
        return RichTextHelper::GetTimeFormat(framework::StringFormat::Format(
            TextFormat::secFormat, economy::NumberUnitConversion::KeepDecimalPlace(seconds, 1)));
    case ETimeFormatType::Two:
        return LargestComponent(ToSpan(seconds));
    case ETimeFormatType::Three:
        return TwoComponents(ToSpan(seconds));
    case ETimeFormatType::Four:
        return ThreeComponents(ToSpan(seconds));
    case ETimeFormatType::Five: {
        // Hours and days are dropped, so 3725 seconds read "02:05".
        const Span span = ToSpan(seconds);
        return framework::StringFormat::Format(TextFormat::colonFormat, span.minutes, span.seconds);
    }
    case ETimeFormatType::Six:
        // Minutes keep their fraction: 90 seconds give 1.5, and exactly 60 give 1.
        return framework::StringFormat::Format("{0}", seconds < 60 ? seconds : seconds / 60);
    }
    // Every enumerator returns above, so only a value cast from outside the enumeration gets here.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

std::string SixWithUnit(double seconds) {
    constexpr double kSecondsPerMinute = 60;
    // The limit must match the one in style Six, or number and unit would disagree; 90 seconds
    // read "1.5m".
    return Translate(ETimeFormatType::Six, seconds).value_or("") + (seconds < kSecondsPerMinute ? "s" : "m");
}

} // namespace ui::TimeFormat
