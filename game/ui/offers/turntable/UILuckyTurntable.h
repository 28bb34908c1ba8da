#pragma once

// The lucky turntable: a wheel with one sector per entry of the configured wheel, spun a few times a day,
// the first spins by its get button, the rest for a rewarded ad (every spin by the get button once rewarded
// ads are removed). Which entry a spin lands on and what it pays are the model's (LuckyTurntableSystem): the
// reward is granted the moment the spin starts, so a quit during the turn loses nothing; the turn, the
// flying icons and the blinking highlight only show it. After the last spin of the day the window pops out
// and closes itself.
//
// The sectors are made at every show, one ESLuckyChooseItem per entry on the ring's child of the same
// position, and disposed at every hide. Sector i sits i x rewardAngle degrees anticlockwise from the pointer
// while the ring is at rest, so a spin that lands on entry i leaves the ring at -i x rewardAngle.
//
// An open window follows the day's spins: the midnight reset and the removal of rewarded ads restyle its
// buttons and count at once, so the button it shows is always the one that spins.
//
// Sections: the sectors - the window and its view - systems - handlers.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/timed/Turntable.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The sectors

class ESLuckyChooseItemViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_ItemIcon{this, "E_ItemIcon"};
    ENode<uikit::Text> E_ItemText{this, "E_ItemText"};
    ENode<uikit::Image> E_ItemBg{this, "E_ItemBg"};
    ENode<uikit::Image> E_Skeleton{this, "E_Skeleton"};
};

/// One sector of the wheel, a child of the window entity for one showing.
class ESLuckyChooseItem final : public UIWidget<ESLuckyChooseItemViewComponent> {};

namespace ESLuckyChooseItemSystem {

inline constexpr float kMoneyFontSize = 45;
inline constexpr float kDiamondFontSize = 55;

/// Fills the sector with entry `idx` of the wheel: its sprite, and by its type the amount and background
/// (money: the current world's income x Count as a short number on red; gems: Count on yellow; any other
/// type only its sprite). The money shown is an estimate of what the entry would pay now.
async::Task<> Load(ESLuckyChooseItem& item, size_t idx);

} // namespace ESLuckyChooseItemSystem

// The window and its view

class UILuckyTurntableViewComponent final : public UIView {
public:
    ENode<uikit::RectTransform> EG_Content{this, "EG_Content"};
    ENode<uikit::RectTransform> EG_Turntable{this, "EG_Content/Panel/EG_Turntable"};
    ENode<uikit::RectTransform> EG_TurntableItemList{this, "EG_Content/Panel/EG_Turntable/EG_TurntableItemList"};
    ENode<uikit::Image> E_Highlight{this, "EG_Content/Panel/EG_Turntable/E_Highlight"};
    ESNode<ESGetBtn> ES_GetBtn{this, "EG_Content/Panel/ES_GetBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "EG_Content/Panel/ES_AdBtn"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "EG_Content/Panel/ES_CloseBtn"};
    ENode<uikit::Text> E_CountText{this, "EG_Content/Panel/E_CountText"};
    ESNode<ESLuckyChooseItem> ES_ChooseItem1{this, "EG_Content/Panel/EG_Turntable/EG_TurntableItemList/ES_ChooseItem1"};
    ESNode<ESLuckyChooseItem> ES_ChooseItem2{this, "EG_Content/Panel/EG_Turntable/EG_TurntableItemList/ES_ChooseItem2"};
    ESNode<ESLuckyChooseItem> ES_ChooseItem3{this, "EG_Content/Panel/EG_Turntable/EG_TurntableItemList/ES_ChooseItem3"};
    ESNode<ESLuckyChooseItem> ES_ChooseItem4{this, "EG_Content/Panel/EG_Turntable/EG_TurntableItemList/ES_ChooseItem4"};
    ESNode<ESLuckyChooseItem> ES_ChooseItem5{this, "EG_Content/Panel/EG_Turntable/EG_TurntableItemList/ES_ChooseItem5"};
    ESNode<ESLuckyChooseItem> ES_ChooseItem6{this, "EG_Content/Panel/EG_Turntable/EG_TurntableItemList/ES_ChooseItem6"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "EG_Content/Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "EG_Content/Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "EG_Content/Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_SlewingBG{this, "EG_Content/Panel/EG_Turntable/E_SlewingBG"};
    ENode<uikit::Image> E_Pointer{this, "EG_Content/Panel/EG_Turntable/E_Pointer"};
    ENode<uikit::Text> E_DownDesc{this, "EG_Content/Panel/E_DownDesc"};
};

class UILuckyTurntable final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UILuckyTurntable;
    static constexpr int32_t kFlyingIcons = 5;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr double kPopToHideMs = 500;

    /// Highlight toggles done in the running flicker; 0 outside one.
    int32_t curFlickerCount = 0;
    /// Degrees per sector: 360 / the wheel's entries, set at the end of every show.
    float rewardAngle = 0;
    /// A spin runs, from its start until its highlight stops: spin clicks and the close button do nothing.
    bool isRunning = false;
    /// Set and cleared with isRunning, and cleared when a show completes: spin clicks do nothing.
    bool isLocking = false;
    /// The sectors of this showing, in entry order.
    std::vector<framework::EntityRef<ESLuckyChooseItem>> list;
    /// The pop-out scale of the self-close.
    scene::Vec3 scale{1.2f, 1.2f, 1.2f};
    /// A wheel with more entries than the ring has sectors was named in the log.
    bool overfullLogged = false;
    /// The turn's length in seconds, drawn uniformly from [min, max]; tests give their own draw.
    std::function<float(float min, float max)> drawDuration;
};

// Systems

namespace UILuckyTurntableSystem {

/// The get button spins, the ad button spins for an ad, and the close button's own button hides the window
/// through HideWindow (the close widget's own hiding is not bound).
void RegisterUIEvent(UILuckyTurntable& self);
/// Prepares the wheel: the content at scale 1, the sectors loaded, the buttons styled, the wheel's frame
/// upright, rewardAngle set and isLocking cleared. A failure is logged and the rest skipped.
async::Task<> ShowWindow(UILuckyTurntable& self, framework::Entity* contextData);
/// Makes and fills one sector per entry on the ring's children (only as many as the ring has, logged once).
async::Task<> Load(UILuckyTurntable& self);
/// Disposes the sectors.
void Unload(UILuckyTurntable& self);
/// The ad button once today's free spins are used while rewarded ads are on, else the get button; neither
/// once no spins are left, nor the count. The ad caption is written first.
void RefreshTurnBtnStyle(UILuckyTurntable& self, int32_t dailyTimes);
/// "left/max" of today's spins.
void RefreshTurnBtnDailyTimesText(UILuckyTurntable& self, int32_t dailyTimes);
/// The get button: StartTurn unless a spin runs or the show has not completed.
void OnStartTurn(UILuckyTurntable& self);
/// The ad button: unless a spin runs or the show has not completed, a rewarded ad pays for a spin, which
/// then turns as StartTurn's does and is counted as the turntable's ad.
void OnAdStartTurn(UILuckyTurntable& self);
/// Spins the model's wheel and shows the spin; a refused spin starts nothing.
void StartTurn(UILuckyTurntable& self);
/// Shows a spin the model took, landing on entry `index`: grants its reward at once, restyles the buttons
/// with the new count, refreshes the main window's button, and turns the ring to -(turns x 360 + index x
/// rewardAngle) with an out-circular ease; at the end the icons fly and the highlight blinks (Flicker).
void Turn(UILuckyTurntable& self, size_t index);
/// Blinks the highlight FlickerCount times on the unscaled game clock, ends the spin, and after the day's
/// last spin pops the window out and closes it.
async::Task<> Flicker(UILuckyTurntable& self);
/// Unless a spin runs: disposes the sectors, restarts the main window's turntable reminder and hides the
/// window.
void HideWindow(UILuckyTurntable& self);

} // namespace UILuckyTurntableSystem

// Handlers

class UILuckyTurntableEventHandler final : public AUIEventHandler<UILuckyTurntable, UILuckyTurntableViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    /// Starts ShowWindow without waiting for it; on the resources road it completes before the window shows.
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// The buttons and the count of a window that was shown once, shown or hidden, with the model's spins today.
template <class Event> class UILuckyTurntableRefresh : public framework::AEvent<Event> {
protected:
    async::Task<> Run(framework::EntityScene& scene, Event a) override;
};

class TurntableResetDailyTimesEventUILuckyTurntableRefresh final
    : public UILuckyTurntableRefresh<offers::TurntableResetDailyTimesEvent> {};
class TurntableRefreshDailyFreeTimesEventUILuckyTurntableRefresh final
    : public UILuckyTurntableRefresh<offers::TurntableRefreshDailyFreeTimesEvent> {};
class RemoveAdEventUILuckyTurntableRefresh final : public UILuckyTurntableRefresh<offers::RemoveAdEvent> {};

} // namespace ui
