#pragma once

// The upgrade window: everything the current world's production sells, a conductor card at the head and
// then one row per producer of every line, line after line in chain order, locked lines included (their
// rows stay hidden until the line is put to work). A row shows one of three parts by its producer's state:
// the unlock part while it is locked, the preparing part while it waits or waits to be acknowledged, the
// level-up bar once it works. The header holds the world's star total and the button of the get-stars
// window. Rows and card are pooled objects, built at every show and returned at every hide.
//
// Sections: the window and its view - rows - systems - handler - refresh bindings.

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/GuideFinger.h"
#include "game/ui/main/upgrade/UpgradeRows.h"

namespace ui {

// Rows

class ESUpgradeItemViewComponent final : public UIView {
public:
    /// The level-up bar's node; its widget comes from the bar's family (UpgradeParts).
    ENode<uikit::RectTransform> ES_UpgradeBar{this, "Panel/ES_UpgradeBar"};
    ESNode<ESUpgradeUnlock> ES_UpgradeUnlock{this, "Panel/ES_UpgradeUnlock"};
    ESNode<ESUpgradePreparingInfo> ES_UpgradePreparingInfo{this, "Panel/ES_UpgradePreparingInfo"};
};

class ESUpgradeItem final : public UIWidget<ESUpgradeItemViewComponent> {
public:
    framework::EntityRef<production::Producer> data;
    /// The level-up bar, made on first use; none while its family is not in the build.
    framework::EntityRef<framework::Entity> upgradeBar;
};

namespace ESUpgradeItemSystem {

/// The bar's, the unlock part's and the preparing part's, in that order.
void RegisterUIEvent(ESUpgradeItem& self);
/// A producer context becomes `data` and is shown on the three parts, then the row refreshes; any other
/// context changes nothing.
void ShowWindow(ESUpgradeItem& self, framework::Entity* contextData);
/// Hidden while the producer's line is not at work; else its three parts, each shown in its own states.
void Refresh(ESUpgradeItem& self);

} // namespace ESUpgradeItemSystem

// The window and its view

class UIUpgrade final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIUpgrade;

    /// The rows shown, in the order their objects came.
    std::vector<framework::EntityRef<ESUpgradeItem>> itemList;
    /// The conductor card; none while its family is not in the build.
    framework::EntityRef<framework::Entity> esConductorInfo;
    /// The card's pooled object, given back at the hide.
    scene::ObjectRef conductorObject;
    GuideFinger beginnerGuideFingerView;  // after the first level-up: the way out
    GuideFinger beginnerGuideFingerView1; // after the second level-up
    /// The list's scroll to its bottom; a new one replaces it.
    tween::Tween scrollTween;
    /// A close waiting out its hide tween; an open meanwhile cancels it.
    bool closing = false;
    async::CancellationToken pendingClose = async::CancellationToken::None();
};

class UIUpgradeViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Button> E_Get5Stars{this, "Panel/E_StarCount/E_Get5Stars"};
    ENode<uikit::Image> E_Get5StarsImage{this, "Panel/E_StarCount/E_Get5Stars"};
    ENode<uikit::Text> E_StarCountValue{this, "Panel/E_StarCount/E_StarCountValue"};
    ENode<uikit::RectTransform> EG_Guide{this, "Panel/EG_Guide"};
    ENode<uikit::ScrollRect> E_ScrollView{this, "Panel/E_ScrollView"};
    ENode<uikit::Image> E_ScrollViewImage{this, "Panel/E_ScrollView"};
    ENode<uikit::Image> E_Content{this, "Panel/E_ScrollView/Viewport/E_Content"};
    ENode<uikit::Image> E_StarCount{this, "Panel/E_StarCount"};
    ENode<uikit::Image> E_StarCountImage{this, "Panel/E_StarCount/E_StarCountImage"};
    ENode<uikit::Image> E_RedDot{this, "Panel/E_StarCount/E_Get5Stars/E_RedDot"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

/// Whether the get-stars button shows: the world's feature is on and its reappear timer stopped, and
/// rewarded ads are on or the day's star claims are below their cap.
[[nodiscard]] bool GetStarsOffered(bool featureOn, bool reappearRunning, bool rewardAds, bool dailyAtMax);

namespace UIUpgradeSystem {

/// Close on the close button, Get stars on the get-stars button.
void RegisterUIEvent(UIUpgrade& self);
/// Starts loading the card and every row (not waiting for them), refreshes and plays the "Show" tween.
async::Task<> ShowWindowAsync(UIUpgrade& self, framework::Entity* contextData);
/// The card, the rows, the get-stars button, the star total and the two fingers; a hidden window has no
/// card and no rows, so only its header changes.
void Refresh(UIUpgrade& self);
/// Scrolls the list to its bottom end, where the newest line's producers stand, in 0.5 s.
void ScrollToPosition(UIUpgrade& self);
/// Gives the card's and the rows' objects back to the pool and forgets them.
void HideWindow(UIUpgrade& self);
/// The close flags, the camera back to the scene, the "Hide" tween, then the hide 300 ms of game time
/// later. A close tap while one waits does nothing.
void OnClose(UIUpgrade& self);
/// A close waiting is called off and the "Show" tween plays again; nothing when none waits.
void CancelClose(UIUpgrade& self);
void OnGetStars(UIUpgrade& self);
void RefreshGuide(UIUpgrade& self);
void RefreshGuide1(UIUpgrade& self);

} // namespace UIUpgradeSystem

/// Opens the upgrade window, fire and forget; an open while its close waits keeps it open.
async::Task<> ShowUpgradeWindow(UIComponent& windows);

// The handler

class UIUpgradeEventHandler final : public AUIEventHandler<UIUpgrade, UIUpgradeViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
    void OnRefreshWindow(UIWindow& uiWindow) override;
};

// Refresh bindings: each refreshes the window, shown or hidden, once it was ever created.

/// Refreshes the upgrade window of the root scene, if it was ever created.
void RefreshUpgradeWindow(framework::EntityScene& scene);

template <class T> class UIUpgradeRefresh : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene& scene, T) override {
        RefreshUpgradeWindow(scene);
        co_return;
    }
};

class CatAdTimerStopEventUIUpgradeRefresh final : public framework::AEvent<production::CatAdTimerStopEvent> {
protected:
    /// Then, window or not, the producer's station, whose cat-ad button goes with the offer.
    async::Task<> Run(framework::EntityScene& scene, production::CatAdTimerStopEvent a) override;
};
class PocketUseEventUIUPgradeRefresh final : public framework::AEvent<economy::PocketUseEvent> {
protected:
    /// Only for an ad ticket, which the skip buttons' captions tell of.
    async::Task<> Run(framework::EntityScene& scene, economy::PocketUseEvent a) override;
};
class FiveUpgradeAdTimerStopEventUIUpgradeRefresh final
    : public UIUpgradeRefresh<production::FiveUpgradeAdTimerStopEvent> {};
class GemRefreshEventUIUpgradeRefresh final : public UIUpgradeRefresh<economy::GemRefreshEvent> {};
class GetStarsSpawnEventUIUpgradeRefresh final : public UIUpgradeRefresh<production::GetStarsSpawnEvent> {};
class MoneyRefreshEventUIUpgradeRefresh final : public UIUpgradeRefresh<economy::MoneyRefreshEvent> {};
class ProducerAvailableEventUIUpgradeRefresh final : public UIUpgradeRefresh<production::ProducerAvailableEvent> {};
class ProducerManualAvailableEventUIUpgradeRefresh final
    : public UIUpgradeRefresh<production::ProducerManualAvailableEvent> {};
class ProducerResetEventUIUpgradeRefresh final : public UIUpgradeRefresh<production::ProducerResetEvent> {};
class ProducerStarEventUIUpgradeRefresh final : public UIUpgradeRefresh<production::ProducerStarEvent> {};
class ProducerUnlockEventUIUpgradeRefresh final : public UIUpgradeRefresh<production::ProducerUnlockEvent> {};
class ProductionLineManuelAvailableEventUIUpgradeRefresh final
    : public UIUpgradeRefresh<production::ProductionLineManuelAvailableEvent> {};
/// A line acknowledged at its unlock shows its rows only once its wait is over.
class ProductionLineAvailableFinishEventUIUpgradeRefresh final
    : public UIUpgradeRefresh<production::ProductionLineAvailableFinishEvent> {};
class SpecialAdActionStartEventUIUpgradeRefresh final : public UIUpgradeRefresh<offers::SpecialAdActionStartEvent> {};
class SpecialAdActionStopEventUIUpgradeRefresh final : public UIUpgradeRefresh<offers::SpecialAdActionStopEvent> {};
class StarAdDailyTimesResetEventUIUpgradeRefresh final
    : public UIUpgradeRefresh<production::StarAdDailyTimesResetEvent> {};

} // namespace ui
