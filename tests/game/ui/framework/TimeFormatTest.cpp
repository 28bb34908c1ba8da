/*
 * Checks how a number of seconds becomes text in each display style, including the cases that give
 * no text at all, and how the small text patterns fill their placeholders.
 */
#include "game/ui/framework/TimeFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/framework/StringFormat.h"
#include "game/ui/framework/TextFormat.h"

namespace {

using ui::ETimeFormatType;
namespace TimeFormat = ui::TimeFormat;
namespace TextFormat = ui::TextFormat;

constexpr double day = 86400;

TEST(TimeFormat, TranslatesEveryStyle) {
    struct Case {
        ETimeFormatType type;
        double seconds;
        std::optional<std::string> expected;
    };
    // One cuts after the first decimal: 9.99 gives 9.9. Two counts whole hours or, from a day on,
    // whole days. Three shows two units, the larger first: 3661 s is 1 h 1 min 1 s, so "01H 01M".
    // Five drops full hours: 3700 - 3600 = 100 s, so "01:40". It also rounds to milliseconds, so
    // 59.9996 becomes a full minute and 59.9994 does not. Six shows seconds below 60 and minutes
    // from there on.
    const Case cases[] = {
        {ETimeFormatType::None, 30, std::nullopt},
        {ETimeFormatType::One, 9.99, "<sprite name=T_时间> 9.9s "},
        {ETimeFormatType::One, 12.56, "<sprite name=T_时间> 12.5s "},
        {ETimeFormatType::One, 12.0, "<sprite name=T_时间> 12s "},
        {ETimeFormatType::Two, 7200, "2"},
        {ETimeFormatType::Two, day + 5, "1"},
        {ETimeFormatType::Two, 0.4, std::nullopt},
        {ETimeFormatType::Three, day + 3661, "01D 01H"},
        {ETimeFormatType::Three, 3661, "01H 01M"},
        {ETimeFormatType::Three, 61, "01M 01S"},
        {ETimeFormatType::Three, 0, "00M 00S"},
        {ETimeFormatType::Four, day + 3661, "01D 01H 01M"},
        {ETimeFormatType::Four, 59, "00H 00M 59S"},
        {ETimeFormatType::Four, 100 * day, "100D 00H 00M"},
        {ETimeFormatType::Five, 3700, "01:40"},
        {ETimeFormatType::Five, 59.9996, "01:00"},
        {ETimeFormatType::Five, 59.9994, "00:59"},
        {ETimeFormatType::Six, 30, "30"},
        {ETimeFormatType::Six, 90, "1.5"},
        {ETimeFormatType::Six, 60, "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeFormat::Translate(c.type, c.seconds), c.expected) << static_cast<int>(c.type) << " " << c.seconds;
    }
}

TEST(TimeFormat, StyleOutsideTheEnumerationFails) {
    // A value outside the enumeration throws, unlike None, which returns no text. The cast to void
    // discards the result on purpose.
    EXPECT_THROW(static_cast<void>(TimeFormat::Translate(static_cast<ETimeFormatType>(7), 1)), std::out_of_range);
}

TEST(TextFormat, PatternsFillAsTheWidgetsExpect) {
    EXPECT_EQ(TextFormat::TwoVarSplash("3", "5"), "3/5");
    EXPECT_EQ(framework::StringFormat::Format(TextFormat::colonFormat, 5, 7), "05:07");
    EXPECT_EQ(framework::StringFormat::Format(TextFormat::mulFormat, 3), "x3");
}

} // namespace
