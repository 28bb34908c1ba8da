#pragma once

// The two guide windows that lead from a tip button of the main screen to its feature: the research guide
// to the research window, the spin guide to the lucky turntable. Go starts the target window and closes the
// guide; close restarts the tip button's reminder (through GuideTipRestarts) and hides the guide. The dimmed
// background takes taps and does nothing with them. Title, icon and text are the layout's.
//
// The tip buttons belong to the main window's families, which install each guide's restart from their
// registration file:
//
//     classes.Slots<ui::GuideTipRestarts>().Fill(ui::GuideTip::ResearchTip, &RestartResearchTip);
//
// where RestartResearchTip(ui::UIWindow& mainWindow) restarts the tip on the created main window. An empty
// entry restarts nothing.
//
// Sections: the tip restarts - the windows and their views - systems - handlers.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/SlotTable.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The tip restarts

enum class GuideTip : uint8_t { ResearchTip, TurnTableTip };

struct GuideTipNames {
    static constexpr std::array<std::string_view, 2> kSlots{"ResearchTip", "TurnTableTip"};
};

/// Restarts a tip button's reminder on the main window (created, shown or not).
using GuideTipRestart = void (*)(UIWindow& mainWindow);

using GuideTipRestarts = framework::SlotTable<GuideTip, GuideTipRestart, GuideTipNames>;

// The windows and their views

class GuideViewNodes : public UIView {
public:
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ESNode<ESCloseBtn> ES_CloseBtn1{this, "Panel/ES_CloseBtn1"};
    ENode<uikit::Image> E_Icon{this, "Panel/E_Icon"};
    ENode<uikit::Text> E_Desc{this, "Panel/E_Desc"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
};

class UIGuideResearchViewComponent final : public GuideViewNodes {};
class UIGuideSpinViewComponent final : public GuideViewNodes {};

class UIGuideResearch final : public framework::Entity {
public:
    using ViewType = UIGuideResearchViewComponent;
    static constexpr UIWindowId kWindowId = UIWindowId::UIGuideResearch;
    static constexpr UIWindowId kTarget = UIWindowId::UIResearch;
    static constexpr GuideTip kTip = GuideTip::ResearchTip;
};

class UIGuideSpin final : public framework::Entity {
public:
    using ViewType = UIGuideSpinViewComponent;
    static constexpr UIWindowId kWindowId = UIWindowId::UIGuideSpin;
    static constexpr UIWindowId kTarget = UIWindowId::UILuckyTurntable;
    static constexpr GuideTip kTip = GuideTip::TurnTableTip;
};

// Systems

template <class Guide> struct GuideSystem {
    /// OnClose and OnGet straight on the nested buttons' own buttons, whose own handlers stay unregistered.
    static void RegisterUIEvent(Guide& self);
    /// Restarts the tip when the main window exists, then hides the guide.
    static void OnClose(Guide& self);
    /// Starts showing the target window, not waiting for it, then OnClose.
    static void OnGet(Guide& self);
};

struct UIGuideResearchSystem : GuideSystem<UIGuideResearch> {};
struct UIGuideSpinSystem : GuideSystem<UIGuideSpin> {};

// Handlers

template <class Guide> class GuideEventHandler : public AUIEventHandler<Guide, typename Guide::ViewType> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override {
        if (Guide* guide = uiWindow.GetComponent<Guide>()) GuideSystem<Guide>::RegisterUIEvent(*guide);
    }
    async::Task<> OnShowWindowAsync(UIWindow&, framework::Entity*) override { co_return; }
};

class UIGuideResearchEventHandler final : public GuideEventHandler<UIGuideResearch> {};
class UIGuideSpinEventHandler final : public GuideEventHandler<UIGuideSpin> {};

} // namespace ui
