#pragma once

// The Number One action on screen: its button on the main window's upper bar (hidden while the world's
// gifts are closed or the action cools down, a countdown while it runs), the window that starts it (free
// the first time in a world and while rewarded ads are removed, else after an ad; declining cools it down)
// and the pop-up at its end that offers the world's one extension.
//
// Sections: texts - the button - the start window - the extension pop-up - the action's end.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// Texts

/// The running action's countdown: minutes and seconds, with the hours in front from an hour on.
[[nodiscard]] std::string NumberOneCountdownText(int64_t restMs);
/// A duration as the windows state it: whole seconds below a minute ("30s"), minutes from a minute on ("1m").
[[nodiscard]] std::string NumberOneDurationText(int64_t ms);

// The button

class ESNumberOneBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_NumberOneBtn{this, "E_NumberOneBtn"};
    ENode<uikit::Image> E_NumberOneBtnImage{this, "E_NumberOneBtn"};
    ENode<uikit::RectTransform> EG_TimeCountDown{this, "EG_TimeCountDown"};
    ENode<uikit::Text> E_TimeCountDown{this, "EG_TimeCountDown/E_TimeCountDown"};
    ENode<uikit::Button> E_Icon{this, "EG_TimeCountDown/E_Icon"};
};
class ESNumberOneBtn final : public UIWidget<ESNumberOneBtnViewComponent> {
public:
    /// The whole second the countdown shows: the text follows it alone, so it is formatted only when it changes.
    std::optional<int64_t> shownSeconds;
};

namespace ESNumberOneBtnSystem {
void RegisterUIEvent(ESNumberOneBtn& self);
void ShowWindow(ESNumberOneBtn& self, framework::Entity* contextData);
/// Hidden while the world's gifts are closed, none is unlocked or the cool-down runs; otherwise the button,
/// or the countdown while the action runs.
void Refresh(ESNumberOneBtn& self);
void RefreshTimeText(ESNumberOneBtn& self);
/// Opens the start window on the current world's gifts, fire and forget.
void OnNumberOne(ESNumberOneBtn& self);
} // namespace ESNumberOneBtnSystem

/// The countdown, every frame whether the button shows or not.
class ESNumberOneBtnUpdateSystem final : public framework::UpdateSystem<ESNumberOneBtn> {
protected:
    void Update(ESNumberOneBtn& self) override;
};

// The start window

class UILiveNumberOne final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UILiveNumberOne;

    framework::EntityRef<production::LiveGiftComponent> data;
};

class UILiveNumberOneViewComponent final : public UIView {
public:
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESNoThanksBtn> ES_NothanksBtn{this, "Panel/ES_NothanksBtn"};
    ESNode<ESTimeImg> ES_TimeImg{this, "Panel/ES_TimeImg"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
};

namespace UILiveNumberOneSystem {
/// Get and ad start the action; the decline button hides the window (counted as declined), then OnCloseBtn.
void RegisterUIEvent(UILiveNumberOne& self);
/// Gifts as context become `data`, the decline button fades in, then Refresh; any other context: nothing.
async::Task<> ShowWindowAsync(UILiveNumberOne& self, framework::Entity* contextData);
void Refresh(UILiveNumberOne& self);
void OnGet(UILiveNumberOne& self);
/// Starts the action after a rewarded ad (at once while ads are removed), tracked, then hides.
void OnAd(UILiveNumberOne& self);
/// The action cools down instead.
void OnCloseBtn(UILiveNumberOne& self);
void OnClose(UILiveNumberOne& self);
} // namespace UILiveNumberOneSystem

class UILiveNumberOneEventHandler final : public AUIEventHandler<UILiveNumberOne, UILiveNumberOneViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// The extension pop-up

class UILiveNumberOneExtend final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UILiveNumberOneExtend;

    framework::EntityRef<production::LiveGiftComponent> data;
};

class UILiveNumberOneExtendViewComponent final : public UIView {
public:
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESNoThanksBtn> ES_NothanksBtn{this, "Panel/ES_NothanksBtn"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Text> E_Text{this, "Panel/MiddleArea/E_Time/E_Text"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Image> E_Time{this, "Panel/MiddleArea/E_Time"};
    ENode<uikit::Image> E_AddTimeIcon{this, "Panel/MiddleArea/E_AddTimeIcon"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
};

namespace UILiveNumberOneExtendSystem {
/// Ad and get both extend (the get button only shows while ads are removed, so it extends at once); the
/// decline button hides the pop-up, then OnCloseBtn.
void RegisterUIEvent(UILiveNumberOneExtend& self);
async::Task<> ShowWindowAsync(UILiveNumberOneExtend& self, framework::Entity* contextData);
void Refresh(UILiveNumberOneExtend& self);
/// Extends the action after a rewarded ad (at once while ads are removed), tracked, then hides.
void OnAd(UILiveNumberOneExtend& self);
void OnCloseBtn(UILiveNumberOneExtend& self);
void OnClose(UILiveNumberOneExtend& self);
} // namespace UILiveNumberOneExtendSystem

class UILiveNumberOneExtendEventHandler final
    : public AUIEventHandler<UILiveNumberOneExtend, UILiveNumberOneExtendViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// The action's end

/// Offers the extension while the world has not taken it; after the extension the model cools down.
class NumberOneActionStopEventUICheckShow final : public framework::AEvent<production::NumberOneActionStopEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::NumberOneActionStopEvent a) override;
};

} // namespace ui
