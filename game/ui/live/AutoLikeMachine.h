#pragma once

// The auto-like machine on the main window: its picture beside the live stream and its button on the lower
// bar, both shown exactly while the machine is granted. The button carries a red dot while a level-up can
// be paid and opens the machine's level-up window. The main window hosts both and refreshes them with its
// own refreshes; neither listens to the model.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESAutoLikeMachineViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_ShouJi{this, "E_ShouJi"};
    ENode<uikit::Image> E_DiZuo{this, "E_DiZuo"};
    ENode<uikit::Image> E_MaoZhua{this, "E_MaoZhua"};
};
class ESAutoLikeMachine final : public UIWidget<ESAutoLikeMachineViewComponent> {};

namespace ESAutoLikeMachineSystem {
/// Shows the picture exactly while the root scene's machine is granted.
void Refresh(ESAutoLikeMachine& self);
} // namespace ESAutoLikeMachineSystem

class ESAutoLikeMachineBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_Button{this, "E_Button"};
    ENode<uikit::Image> E_ButtonImage{this, "E_Button"};
    ENode<uikit::Image> E_RedDot{this, "E_Button/E_RedDot"};
    ENode<uikit::Image> E_Icon{this, "E_Button/E_Icon"};
};
class ESAutoLikeMachineBtn final : public UIWidget<ESAutoLikeMachineBtnViewComponent> {
public:
    framework::EntityRef<production::AutoLikeComponent> data;
};

namespace ESAutoLikeMachineBtnSystem {
void RegisterUIEvent(ESAutoLikeMachineBtn& self);
/// Binds the root scene's machine, then Refresh; the context is not used.
void ShowWindow(ESAutoLikeMachineBtn& self, framework::Entity* contextData);
/// Hidden while the machine is not granted; otherwise shown, with the red dot while it can level up.
void Refresh(ESAutoLikeMachineBtn& self);
/// Opens the level-up window on the bound machine, fire and forget.
void OnBtn(ESAutoLikeMachineBtn& self);
} // namespace ESAutoLikeMachineBtnSystem

} // namespace ui
