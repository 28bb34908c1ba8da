#pragma once

// The world arrows of the main window: back to the previous world, on to the next unlocked one, and the
// offer of the next world while it is locked and its unlock is switched on, which opens the world unlock
// window. The arrows switch worlds through WorldSwitch, so a tap during a running switch is ignored.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESPreWorldBtnViewComponent final : public UIView {
public:
    /// Shown or hidden itself; the widget's node stays as it is.
    ENode<uikit::Button> E_PreWorldButton{this, "E_PreWorldButton"};
    ENode<uikit::Image> E_PreWorldButtonImage{this, "E_PreWorldButton"};
};
class ESPreWorldBtn final : public UIWidget<ESPreWorldBtnViewComponent> {};

class ESNextWorldBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_NextWorldButton{this, "E_NextWorldButton"};
    ENode<uikit::Image> E_NextWorldButtonImage{this, "E_NextWorldButton"};
};
class ESNextWorldBtn final : public UIWidget<ESNextWorldBtnViewComponent> {};

class ESNextNewWorldBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_NextWorldButton{this, "E_NextWorldButton"};
    ENode<uikit::Image> E_NextWorldButtonImage{this, "E_NextWorldButton"};
};
class ESNextNewWorldBtn final : public UIWidget<ESNextNewWorldBtnViewComponent> {
public:
    /// The last refresh showed the widget.
    bool isShow = false;
};

namespace ESPreWorldBtnSystem {
void RegisterUIEvent(ESPreWorldBtn& self);
/// Refreshes; the context is not used.
void ShowWindow(ESPreWorldBtn& self, framework::Entity* contextData);
/// The button shown exactly while the world before the current one exists and is unlocked.
void Refresh(ESPreWorldBtn& self);
void OnPreWorld(ESPreWorldBtn& self);
} // namespace ESPreWorldBtnSystem

namespace ESNextWorldBtnSystem {
void RegisterUIEvent(ESNextWorldBtn& self);
void ShowWindow(ESNextWorldBtn& self, framework::Entity* contextData);
/// The widget shown exactly while the world after the current one exists and is unlocked.
void Refresh(ESNextWorldBtn& self);
void OnNextWorld(ESNextWorldBtn& self);
} // namespace ESNextWorldBtnSystem

namespace ESNextNewWorldBtnSystem {
void RegisterUIEvent(ESNextNewWorldBtn& self);
void ShowWindow(ESNextNewWorldBtn& self, framework::Entity* contextData);
/// The widget shown exactly while the world after the current one exists, is locked and its unlock is on.
void Refresh(ESNextNewWorldBtn& self);
/// Hides the widget when the last refresh showed it.
void Stop(ESNextNewWorldBtn& self);
/// Opens the world unlock window for the world after the last unlocked one, fire and forget.
void OnNexNewtWorld(ESNextNewWorldBtn& self);
} // namespace ESNextNewWorldBtnSystem

} // namespace ui
