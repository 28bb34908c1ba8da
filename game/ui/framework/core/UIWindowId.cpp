/*
 * Derives layout keys from table names by cutting the two-character prefix, with one exception.
 */
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

std::string LayoutKey(UIWindowId id) {
    if (id == UIWindowId::UISpecialAd) return "UI_SpecialAD";
    const std::string_view name = WindowName(id);
    return "UI_" + std::string(name.substr(2));
}

} // namespace ui
