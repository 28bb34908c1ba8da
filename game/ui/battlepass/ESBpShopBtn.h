#pragma once

// The battle-pass window's shop button: a plain button whose holder gives it its click action.

#include <functional>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESBpShopBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_ShopButton{this, "E_ShopButton"};
    ENode<uikit::Image> E_ShopButtonImage{this, "E_ShopButton"};
    ENode<uikit::Text> E_Text{this, "E_ShopButton/E_Text"};
    ENode<uikit::Image> E_ShopIcon{this, "E_ShopButton/E_ShopIcon"};
};
class ESBpShopBtn final : public UIWidget<ESBpShopBtnViewComponent> {};

namespace ESBpShopBtnSystem {

/// Adds `action` after the button's earlier click listeners.
void AddListener(ESBpShopBtn& self, std::function<void()> action);

} // namespace ESBpShopBtnSystem
} // namespace ui
