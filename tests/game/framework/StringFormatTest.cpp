/*
 * Checks Format, which puts arguments into numbered placeholders, with two tables of patterns and
 * expected texts. The first covers how each kind of argument is written, the second what counts as
 * a placeholder at all. Malformed input raises no error: the text comes back as it was.
 */
#include "game/framework/StringFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using framework::StringFormat::Format;

TEST(StringFormat, FillsNumberedPlaceholders) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // D pads to a minimum number of digits and never cuts: 123 with D2 stays "123". The sign is
    // not counted, so -5 with d3 gives "-005". Text ignores the specifier, and a null string is
    // written as nothing.
    const Case cases[] = {
        {Format("{0}/{1}", 3, 5), "3/5"},
        {Format("{1} before {0}, {1} again", "a", "b"), "b before a, b again"},
        {Format("SaveFile{0}.data", 1), "SaveFile1.data"},
        {Format("{0:D2}:{1:D2}", 5, 7), "05:07"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:d3}", -5), "-005"},
        {Format("{0:D}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Format("{0}", 12.0), "12"},
        {Format("{0}", 12.5), "12.5"},
        {Format("{0}", 0.1 + 0.2), "0.3"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 1.5e-7), "1.5E-07"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0}", true), "True"},
        {Format("{0:D2}", "text"), "text"},
        {Format("{0}", std::string("owned")), "owned"},
        {Format("{0}-{0:}", 4), "4-4"},
        {Format("[{0}]", static_cast<const char*>(nullptr)), "[]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(StringFormat, BracesAndMalformedPlaceholdersStayLiteral) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Every pattern is formatted with the single argument 7, so {2} has no argument and stays. In
    // "{{{0}}}" the outer pairs each give one literal brace and the inner {0} gives 7.
    const Case cases[] = {
        {"{{0}}", "{0}"},
        {"{{{0}}}", "{7}"},
        {"{2}", "{2}"},
        {"{-1}", "{-1}"},
        {"{x}", "{x}"},
        {"{}", "{}"},
        {"{0", "{0"},
        {"0}", "0}"},
        {"{0:X2}", "{0:X2}"},
        {"{0:D123}", "{0:D123}"},
        {"{0,5}", "{0,5}"},
        {"{1234567}", "{1234567}"},
        {"{ {0}", "{ 7"},
        {"%s%n{0}", "%s%n7"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, 7), c.expected) << c.pattern;
    // Stands apart from the table because the loop above passes an integer.
    EXPECT_EQ(Format("{0:D2}", 1.5), "{0:D2}") << "an integer specifier does not apply to a double";
}

} // namespace
