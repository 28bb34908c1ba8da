#pragma once

// The battle-pass window: the reward track with one node per tier and the progress bar lying along it,
// the list of tasks with one row per task, and the two offer panels of the premium pass and the pass
// points. Every show builds the track and the list again from pooled objects and every hide gives them
// back; a show is a generation of its own, so a node or row that arrives after its showing ended goes back
// at once. The window changes nothing itself: the cells and rows call the model, and the model's events
// refresh the window. While it is shown the currency bar stands above it.
//
// Sections: the window and its view - systems - the lifecycle handler - the refresh handlers.

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/ui/battlepass/ESBattlePassPointPurchase.h"
#include "game/ui/battlepass/ESBattlePassPurchase.h"
#include "game/ui/battlepass/ESBattlePassRewardItem.h"
#include "game/ui/battlepass/ESBattlePassTaskItem.h"
#include "game/ui/battlepass/ESBpShopBtn.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The window and its view

class UIBattlePass final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIBattlePass;

    /// The tier nodes of the current showing, in arrival order; children of this entity.
    std::vector<framework::EntityRef<ESBattlePassRewardItem>> esBattlePassRewardItemList;
    /// The task rows of the current showing, in arrival order; children of this entity.
    std::vector<framework::EntityRef<ESBattlePassTaskItem>> esBattlePassTaskItemList;
    /// From the start of a show to the next hide: the bar follows the track.
    bool isShow = false;
    /// Counts the shows, so that a load finishing after its showing ended drops what it brought.
    int32_t showing = 0;
};

class UIBattlePassViewComponent final : public UIView {
public:
    ENode<uikit::ScrollRect> E_ScrollView{this, "Panel/Bp/Reward/E_ScrollView"};
    ENode<uikit::RectTransform> EG_BPContent{this, "Panel/Bp/Reward/E_ScrollView/Viewport/EG_BPContent"};
    ESNode<ESProgressBar> ES_ProgressBarBp{this, "Panel/Bp/Reward/E_ScrollView/Viewport/ES_ProgressBarBp"};
    ENode<uikit::RectTransform> EG_BPTaskContent{this, "Panel/Task/Scroll View/Viewport/EG_BPTaskContent"};
    ESNode<ESBattlePassPurchase> ES_BattlePassPurchase{this, "Panel/Bp/ES_BattlePassPurchase"};
    ESNode<ESBattlePassPointPurchase> ES_BattlePassPointPurchase{this, "Panel/Bp/ES_BattlePassPointPurchase"};
    ESNode<ESBpShopBtn> ES_BpShopBtn{this, "Panel/ES_BpShopBtn"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::RectTransform> EG_FlyPoint{this, "Panel/Bp/Reward/EG_FlyPoint"};
    ENode<uikit::RectTransform> EG_Backpack{this, "Panel/EG_Backpack"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_RewardBg{this, "Panel/Bp/Reward/E_Bg"};
    ENode<uikit::Image> E_DiWen{this, "Panel/Bp/Reward/E_Bg/E_DiWen"};

    /// The fill's tween and the track's scroll, so that a new one replaces the one under way.
    tween::Tween fillTween;
    tween::Tween scrollTween;
};

// Systems

namespace UIBattlePassSystem {

/// The close button's listener and the offer panels' input; once per load of the window.
void RegisterUIEvent(UIBattlePass& self);
/// The offer panels, then a new showing: one node per tier and one row per task start loading, Refresh,
/// the track scrolls to the progress and the currency bar rises. Completes at once.
async::Task<> ShowWindowAsync(UIBattlePass& self, framework::Entity* contextData);
/// Gives back every node, row and cell of the showing and lowers the currency bar.
void HideWindow(UIBattlePass& self);
/// The bar's fill to the progress over 0.5 s, the nodes, the rows, the offer panels.
void Refresh(UIBattlePass& self);
/// The track's horizontal position to the progress over 0.5 s.
void DoHorizontalNormalizedPos(UIBattlePass& self);
/// How far along the track the pass is, 0 to 1, tier by tier: the nodes stand evenly, so a complete tier
/// counts one node's share and the tier being earned the share of it its points make, although every tier
/// needs more points than the last; the fill so meets each node as its tier completes.
[[nodiscard]] float GetProgress(const UIBattlePass& self);
/// Five pass-point icons from `startPos` to the track's fly point.
void FlyBattlePassPoint(UIBattlePass& self, scene::Vec3 startPos);
/// The bar keeps the content's x (and its own y) while the window is shown.
void SyncBar(UIBattlePass& self);
void OnClose(UIBattlePass& self);

} // namespace UIBattlePassSystem

/// Once per frame: the bar follows the track while the player drags it.
class UIBattlePassUpdateSystem final : public framework::UpdateSystem<UIBattlePass> {
protected:
    void Update(UIBattlePass& self) override { UIBattlePassSystem::SyncBar(self); }
};

// The lifecycle handler

class UIBattlePassEventHandler final : public AUIEventHandler<UIBattlePass, UIBattlePassViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

// The refresh handlers: each refreshes the window once it was created, shown or hidden.

template <class Event> class UIBattlePassRefresh : public framework::AEvent<Event> {
protected:
    async::Task<> Run(framework::EntityScene& scene, Event a) override;
};

/// Refresh, then the track scrolls to the new progress.
class BattlePassAddExpEventUIBattlePassRefresh final : public UIBattlePassRefresh<offers::BattlePassAddExpEvent> {};
/// The node of the tier that completed is punched, then Refresh.
class BattlePassLevelUpEventUIBattlePassRefresh final : public UIBattlePassRefresh<offers::BattlePassLevelUpEvent> {};
class BattlePassPurchaseEventUIBattlePassRefresh final : public UIBattlePassRefresh<offers::BattlePassPurchaseEvent> {};
class BattlePassTaskAddExpEventUIBattlePassRefresh final
    : public UIBattlePassRefresh<offers::BattlePassTaskAddExpEvent> {};
class BattlePassTaskLevelUpEventUIBattlePassRefresh final
    : public UIBattlePassRefresh<offers::BattlePassTaskLevelUpEvent> {};
class GemRefreshEventUIBattlePassRefresh final : public UIBattlePassRefresh<economy::GemRefreshEvent> {};
class MusicalCoinRefreshEventUIBattlePassRefresh final : public UIBattlePassRefresh<economy::MusicalCoinRefreshEvent> {
};

} // namespace ui
