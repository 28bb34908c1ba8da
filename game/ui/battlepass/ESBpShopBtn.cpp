/*
 * Appends a click action to the shop button, or drops it without that node.
 */
#include "game/ui/battlepass/ESBpShopBtn.h"

#include <utility>

namespace ui {

void ESBpShopBtnSystem::AddListener(ESBpShopBtn& self, std::function<void()> action) {
    if (uikit::Button* button = self.View()->E_ShopButton()) button->OnClick().Add(std::move(action));
}

} // namespace ui
