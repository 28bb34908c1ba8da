/*
 * Joins two ready-made texts with a slash, so "3" and "5" give "3/5".
 */
#include "game/ui/framework/TextFormat.h"

#include "game/framework/StringFormat.h"

namespace ui::TextFormat {

std::string TwoVarSplash(std::string_view first, std::string_view second) {
    return framework::StringFormat::Format(splashFormat, first, second);
}

} // namespace ui::TextFormat
