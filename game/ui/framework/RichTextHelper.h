#pragma once

// Texts with an inline picture of the shared sprite set in front of a value.

#include <string>
#include <string_view>

namespace ui::RichTextHelper {

/// The clock picture, the value text and a blank: the seconds text of a timer image.
[[nodiscard]] std::string GetTimeFormat(std::string_view value);

} // namespace ui::RichTextHelper
