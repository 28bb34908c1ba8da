#pragma once

// The texts of the windows: a value with an inline picture of the shared sprite set in front of it (the
// currency of an amount, the clock of a time), and the localised text of a key written into a text element.
// Every localised text is a pattern, filled only by the framework's composite formatter: braces that do
// not make a placeholder stay as they are.

#include <string>
#include <string_view>

namespace uikit {
class Text;
}

namespace ui::RichTextHelper {

// The inline-picture patterns: the picture, a blank, the value text (already formatted) and a blank.

/// Money amounts, costs and rewards.
[[nodiscard]] std::string GetMoneyFormat(std::string_view value);
/// Gem amounts, costs and rewards.
[[nodiscard]] std::string GetGemFormat(std::string_view value);
/// Musical-coin costs.
[[nodiscard]] std::string GetYueQiBiFormat(std::string_view value);
/// The count left on a rewarded-ad button.
[[nodiscard]] std::string GetAdFormat(std::string_view value);
/// The same count when an ad ticket will be spent instead.
[[nodiscard]] std::string GetAdTicketFormat(std::string_view value);
/// The seconds text of a timer image.
[[nodiscard]] std::string GetTimeFormat(std::string_view value);
/// The money value of an ad's reward button: the money pattern.
[[nodiscard]] std::string GetAdMoneyFormat(std::string_view value);

// Localised texts, in the current language. An empty key leaves the element's text as it is; a key without
// a row writes the empty text. Nothing for a null element.

void SetTextL10N(uikit::Text* text, std::string_view key);
/// The localised text of `key` as a pattern with one value ("{0}").
void SetTextL10N(uikit::Text* text, std::string_view key, std::string_view addValue);
void SetTextL10N(uikit::Text* text, std::string_view key, std::string_view addValue1, std::string_view addValue2);

} // namespace ui::RichTextHelper
