#pragma once

// The main screen's two ways to the lucky turntable: its button, which opens the wheel and carries a
// tutorial finger until it was clicked once, and its reminder, which shows when the player has not opened
// the wheel for three minutes of unscaled play while spins are left today, and opens the spin guide. The
// reminder's wait is a timer that is never saved: the main window's show starts it again.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/GuideFinger.h"

namespace ui {

// The turntable button

class ESSlewingBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_SlewingButton{this, "E_SlewingButton"};
    ENode<uikit::Image> E_SlewingButtonImage{this, "E_SlewingButton"};
    /// Where the finger points from.
    ENode<uikit::Image> E_SlewingIcon{this, "E_SlewingButton/E_SlewingIcon"};
    ENode<uikit::Text> E_Text{this, "E_SlewingButton/E_Text"};
};

class ESSlewingBtn final : public UIWidget<ESSlewingBtnViewComponent> {
public:
    GuideFinger beginnerGuideFingerView;
};

namespace ESSlewingBtnSystem {

void RegisterUIEvent(ESSlewingBtn& self);
/// Sets the first-click flag (the finger goes for good), restarts the reminder and opens the turntable.
void OnOpenLuckyTurntable(ESSlewingBtn& self);
void Refresh(ESSlewingBtn& self);
/// The finger while the button was never clicked and the turntable is unlocked.
void RefreshGuide(ESSlewingBtn& self);
/// Shows or hides the widget's own node.
void SetActive(ESSlewingBtn& self, bool visible);

} // namespace ESSlewingBtnSystem

// The reminder

class ESTurnTableTipBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_TurnTableTipBtn{this, "E_TurnTableTipBtn"};
    ENode<uikit::Image> E_TurnTableTipBtnImage{this, "E_TurnTableTipBtn"};
    ENode<uikit::Image> E_Icon{this, "E_TurnTableTipBtn/E_Icon"};
};

class ESTurnTableTipBtn final : public UIWidget<ESTurnTableTipBtnViewComponent> {
public:
    static constexpr int64_t kWaitMs = 180000;

    /// The wait before the reminder shows; made when the widget registers its events.
    framework::EntityRef<economy::WrapRepeatedTimer> timer;
};

namespace ESTurnTableTipBtnSystem {

/// Makes the wait's timer, then opens the spin guide on a click.
void RegisterUIEvent(ESTurnTableTipBtn& self);
/// Opens the spin guide; the wait is not restarted.
void OnBtn(ESTurnTableTipBtn& self);
/// Refresh, then Start; the context is not used.
void ShowWindow(ESTurnTableTipBtn& self, framework::Entity* contextData);
/// Visible exactly when the turntable button was clicked once, CanStart holds and no wait runs.
void Refresh(ESTurnTableTipBtn& self);
/// The turntable is unlocked and spins are left today.
[[nodiscard]] bool CanStart(const ESTurnTableTipBtn& self);
/// While CanStart: starts the wait (a running one keeps running), then Refresh.
void Start(ESTurnTableTipBtn& self);
/// Stops the wait, then Refresh.
void Stop(ESTurnTableTipBtn& self);
/// While CanStart: the wait starts again from its beginning.
void ReStart(ESTurnTableTipBtn& self);
/// The reminder of the created main window (shown or not); null without one.
[[nodiscard]] ESTurnTableTipBtn* OfMainWindow(const framework::Entity& anyInScene);
/// ReStart on the main window's reminder, for the spin guide's close.
void ReStartOnMainWindow(UIWindow& mainWindow);

} // namespace ESTurnTableTipBtnSystem

/// The wait's end: the reminder shows.
class ESTurnTableTipBtnTimer final : public framework::ATimer<ESTurnTableTipBtn> {
protected:
    void Run(ESTurnTableTipBtn* self) override;
};

} // namespace ui
