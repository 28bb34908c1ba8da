#pragma once

// The one composite formatter for the game's format texts ("{0}", "{0:D2}", localised patterns): numbered
// placeholders {index[:specifier]}, "{{" and "}}" for braces, and the numeric specifier D (at least n
// digits, zero-padded). Texts come from configuration and localisation, so nothing here fails on them: a
// malformed placeholder, an index without an argument or a specifier that does not fit the argument is
// copied into the result as literal text. No text ever reaches a printf-style function.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace framework::StringFormat {

/// One value to format. Strings are viewed, not copied: an argument lives only for its Format call.
class Argument {
public:
    Argument(std::string_view text) noexcept : value_(text) {}
    Argument(const char* text) noexcept : value_(text ? std::string_view(text) : std::string_view()) {}
    Argument(const std::string& text) noexcept : value_(std::string_view(text)) {}
    Argument(bool value) noexcept : value_(value) {}
    Argument(float value) noexcept : value_(value) {}
    Argument(double value) noexcept : value_(value) {}
    template <typename I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) Argument(I value)
    noexcept {
        if constexpr (std::is_signed_v<I>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = static_cast<std::uint64_t>(value);
        }
    }

    /// Appends the value in the form the specifier asks for; false when the specifier does not apply.
    bool AppendTo(std::string& out, std::string_view specifier) const;

private:
    std::variant<std::string_view, bool, std::int64_t, std::uint64_t, float, double> value_;
};

/// Fills the pattern's placeholders with the arguments by index.
[[nodiscard]] std::string FormatList(std::string_view pattern, std::initializer_list<Argument> arguments);

template <typename... Args> [[nodiscard]] std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {Argument(arguments)...});
}

} // namespace framework::StringFormat
