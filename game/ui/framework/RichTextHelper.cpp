#include "game/ui/framework/RichTextHelper.h"

#include "game/framework/StringFormat.h"

namespace ui::RichTextHelper {

std::string GetTimeFormat(std::string_view value) {
    return framework::StringFormat::Format("<sprite name=T_时间> {0} ", value);
}

} // namespace ui::RichTextHelper
