/*
 * Builds the rich texts of the windows in two ways: the picture functions differ only in the
 * sprite name they hand to WithPicture, and the SetTextL10N overloads differ only in how many
 * values they hand to WriteL10N.
 */
#include "game/ui/framework/RichTextHelper.h"

#include <optional>

#include "engine/ui/Text.h"
#include "game/config/L10NHelper.h"
#include "game/framework/StringFormat.h"

namespace ui::RichTextHelper {
namespace {

// A money value of "250" becomes "<sprite name=T_钱> 250 ", trailing blank included.
std::string WithPicture(std::string_view picture, std::string_view value) {
    return framework::StringFormat::Format("<sprite name={0}> {1} ", picture, value);
}

// Writes the text of `key` filled with `values`.
template <class... Values> void WriteL10N(uikit::Text* text, std::string_view key, const Values&... values) {
    if (!text || key.empty()) return;
    const std::optional<std::string_view> pattern = config::L10NHelper::GetTextByLanguage(key);
    if (!pattern) {
        // Clears the element, so that no text of an earlier key stays on screen.
        text->SetText({});
    } else if constexpr (sizeof...(Values) == 0) {
        // Without values the formatter is bypassed, so a "{0}" in the pattern would show up
        // literally.
        text->SetText(std::string(*pattern));
    } else {
        text->SetText(framework::StringFormat::Format(*pattern, values...));
    }
}

} // namespace

std::string GetMoneyFormat(std::string_view value) {
    return WithPicture("T_钱", value);
}
std::string GetGemFormat(std::string_view value) {
    return WithPicture("T_钻石", value);
}
std::string GetYueQiBiFormat(std::string_view value) {
    return WithPicture("T_乐器币", value);
}
std::string GetAdFormat(std::string_view value) {
    return WithPicture("T_广告", value);
}
std::string GetAdTicketFormat(std::string_view value) {
    return WithPicture("T_广告票", value);
}
std::string GetTimeFormat(std::string_view value) {
    return WithPicture("T_时间", value);
}
// Goes through the money function, so a change of the money picture reaches both.
std::string GetAdMoneyFormat(std::string_view value) {
    return GetMoneyFormat(value);
}

void SetTextL10N(uikit::Text* text, std::string_view key) {
    WriteL10N(text, key);
}
void SetTextL10N(uikit::Text* text, std::string_view key, std::string_view addValue) {
    WriteL10N(text, key, addValue);
}
void SetTextL10N(uikit::Text* text, std::string_view key, std::string_view addValue1, std::string_view addValue2) {
    WriteL10N(text, key, addValue1, addValue2);
}

} // namespace ui::RichTextHelper
