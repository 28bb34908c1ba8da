#include "game/framework/StringFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace framework::StringFormat {

namespace {

// Indices and widths beyond these are not something a format text of the game means.
constexpr std::size_t maxIndexDigits = 6;
constexpr std::size_t maxWidthDigits = 2;

std::optional<std::size_t> ParseNumber(std::string_view digits, std::size_t maxDigits) {
    if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
    std::size_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

// The D specifier: "D" or "d", optionally followed by the minimum number of digits.
std::optional<std::size_t> ParseDecimalWidth(std::string_view specifier) {
    if (specifier.empty() || (specifier[0] != 'D' && specifier[0] != 'd')) return std::nullopt;
    if (specifier.size() == 1) return 0;
    return ParseNumber(specifier.substr(1), maxWidthDigits);
}

void AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::size_t minDigits) {
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    static_cast<void>(error);
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (negative) out += '-';
    if (length < minDigits) out.append(minDigits - length, '0');
    out.append(digits.data(), length);
}

// The general form of a floating-point number: the shortest text of at most `precision` significant
// digits, no trailing zeros, an exponent written "E+15" once the number is too large or too small.
template <typename F> void AppendGeneral(std::string& out, F value, int precision) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (value == 0) value = 0; // no "-0"
    std::array<char, 48> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, precision);
    static_cast<void>(error);
    for (const char* c = text.data(); c != end; ++c)
        out += *c == 'e' ? 'E' : *c;
}

// The pattern's length without its placeholders: the least of any result's length, escapes aside.
std::size_t LiteralSize(std::string_view pattern) {
    std::size_t size = pattern.size();
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;) {
        const std::size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) break;
        size -= close - open + 1;
        open = pattern.find('{', close + 1);
    }
    return size;
}

} // namespace

bool Argument::AppendTo(std::string& out, std::string_view specifier) const {
    const std::optional<std::size_t> width =
        specifier.empty() ? std::optional<std::size_t>(0) : ParseDecimalWidth(specifier);
    return std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string_view>) {
                // A text ignores its specifier, as the game's patterns expect of texts.
                out += value;
            } else if constexpr (std::is_same_v<V, bool>) {
                out += value ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t>) {
                if (!width) return false;
                const bool negative = value < 0;
                const auto magnitude =
                    negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
                AppendInteger(out, negative, magnitude, *width);
            } else {
                if (!specifier.empty()) return false;
                AppendGeneral(out, value, std::is_same_v<V, float> ? 7 : 15);
            }
            return true;
        },
        value_);
}

std::string FormatList(std::string_view pattern, std::initializer_list<Argument> arguments) {
    std::string out;
    // A short result (a count, a clock) stays in the string's own buffer and costs no allocation: the room is
    // reserved only when the pattern's own text fills that buffer, not when long placeholders do.
    if (LiteralSize(pattern) >= out.capacity()) out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find_first_of("{}", i + 1);
            if (close != std::string_view::npos && pattern[close] == '}') {
                const std::string_view inside = pattern.substr(i + 1, close - i - 1);
                const std::size_t colon = inside.find(':');
                const std::optional<std::size_t> index = ParseNumber(inside.substr(0, colon), maxIndexDigits);
                const std::string_view specifier =
                    colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
                const std::size_t before = out.size();
                if (index && *index < arguments.size() && arguments.begin()[*index].AppendTo(out, specifier)) {
                    i = close + 1;
                    continue;
                }
                out.resize(before);
            }
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace framework::StringFormat
