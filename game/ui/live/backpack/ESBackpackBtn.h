#pragma once

// The main window's backpack button: shown once the backpack is active, with a red dot while a gift of the
// current world holds collected money or a pocket holds an item; a tap opens the backpack window. The main
// window hosts it, refreshes it and moves it on its punch trip; the button has no animation of its own.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESBackpackBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_Button{this, "E_Button"};
    ENode<uikit::Image> E_ButtonImage{this, "E_Button"};
    ENode<uikit::Image> E_RedDot{this, "E_Button/E_RedDot"};
};
class ESBackpackBtn final : public UIWidget<ESBackpackBtnViewComponent> {};

namespace ESBackpackBtnSystem {
void RegisterUIEvent(ESBackpackBtn& self);
/// Refresh; the context is not used.
void ShowWindow(ESBackpackBtn& self, framework::Entity* contextData);
/// The red dot, then the whole button shown exactly while the backpack is active.
void Refresh(ESBackpackBtn& self);
/// Shows or hides the whole button.
void SetActive(ESBackpackBtn& self, bool active);
/// Opens the backpack window, fire and forget.
void OnBtn(ESBackpackBtn& self);
} // namespace ESBackpackBtnSystem

} // namespace ui
