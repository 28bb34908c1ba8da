#pragma once

// The main window's two ways into research. The research button shows once the current world's research is
// open and its cheapest item was affordable at least once (from then on in every world whose research is
// open), with a red dot counting the listed items money buys now and a finger until the first tap; a tap
// opens the research window. The tip button is a reminder: after the first tap on the research button it
// shows whenever three minutes of unscaled game time have passed since the player last tapped the research
// button, left the research window or closed the research guide, and it opens that guide. The countdown is
// not saved: the main window's show starts the first one.

#include "engine/async/Task.h"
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

class ESResearchBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_ResearchButton{this, "E_ResearchButton"};
    ENode<uikit::Image> E_ResearchButtonImage{this, "E_ResearchButton"};
    ENode<uikit::Image> E_ResearchRedDotImage{this, "E_ResearchButton/E_ResearchRedDotImage"};
    ENode<uikit::Text> E_ResearchRedDotText{this, "E_ResearchButton/E_ResearchRedDotImage/E_ResearchRedDotText"};
    ENode<uikit::Image> E_Guide{this, "E_ResearchButton/E_Guide"};
};
class ESResearchBtn final : public UIWidget<ESResearchBtnViewComponent> {
public:
    GuideFinger beginnerGuideFingerView;
};

namespace ESResearchBtnSystem {
void RegisterUIEvent(ESResearchBtn& self);
/// Refresh; the context is not used.
void ShowWindow(ESResearchBtn& self, framework::Entity* contextData);
/// Hidden while the world's research is off; notes for good the first time the cheapest item is affordable,
/// and from then on shows, with the count of listed items money buys now on its red dot.
void Refresh(ESResearchBtn& self);
/// The finger while the button was never tapped.
void RefreshGuide(ESResearchBtn& self);
/// The first tap is noted (the finger goes); every tap restarts the reminder and opens the research window.
async::Task<> OnResearch(ESResearchBtn& self);
} // namespace ESResearchBtnSystem

class ESResearchTipBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_ResearchTipBtn{this, "E_ResearchTipBtn"};
    ENode<uikit::Image> E_ResearchTipBtnImage{this, "E_ResearchTipBtn"};
};
class ESResearchTipBtn final : public UIWidget<ESResearchTipBtnViewComponent> {
public:
    /// The reminder's countdown, made at registration.
    framework::EntityRef<economy::WrapRepeatedTimer> timer;
};

namespace ESResearchTipBtnSystem {
/// The countdown's period, in ms.
inline constexpr int64_t kPeriod = 180000;

void RegisterUIEvent(ESResearchTipBtn& self);
/// Refresh, then Start; the context is not used.
void ShowWindow(ESResearchTipBtn& self, framework::Entity* contextData);
/// The world's research is open and something is left to buy.
[[nodiscard]] bool CanStart(const ESResearchTipBtn& self);
/// Shown exactly when the research button was tapped once, CanStart holds and no countdown runs.
void Refresh(ESResearchTipBtn& self);
/// Starts the countdown while CanStart holds (a running one is left alone), then Refresh.
void Start(ESResearchTipBtn& self);
void Stop(ESResearchTipBtn& self);
/// While CanStart holds the countdown begins again from its full period; otherwise nothing.
void ReStart(ESResearchTipBtn& self);
/// Opens the research guide, not waiting for it.
void OnBtn(ESResearchTipBtn& self);
} // namespace ESResearchTipBtnSystem

/// The countdown ran out: the tip shows.
class ESResearchTipBtnTimer final : public framework::ATimer<ESResearchTipBtn> {
protected:
    void Run(ESResearchTipBtn* self) override;
};

/// ReStart on the tip button of the main window; nothing while the window has none.
void RestartResearchTip(UIWindow& mainWindow);
/// The same from any entity of the root scene, while the main window is loaded.
void RestartResearchTip(const framework::Entity& from);

} // namespace ui
