#pragma once

// The battle-pass store: the currency packs, bound by position to the slots of their group in the model's
// order, and the two ad items. It opens over the battle-pass window, from that window's shop button, and the
// battle-pass window stays shown beneath it. Every show builds the packs' reward cells again and every hide
// disposes them; the widgets themselves live as long as the window.
//
// Sections: the window and its view - systems - the lifecycle handler - the refresh handlers.

#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/BackpackComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/offers/store/StoreEvents.h"
#include "game/ui/battlepass/BattlePassStoreItems.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The window and its view

class UIBattlePassStore final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIBattlePassStore;

    /// One per currency pack of the model, in its order; children of this entity.
    std::vector<framework::EntityRef<ESBattlePassCurrencyPack>> esBattlePassCurrencyPackList;
};

class UIBattlePassStoreViewComponent final : public UIView {
public:
    ENode<uikit::RectTransform> EG_BPGiftPack{this, "Panel/EG_BPGiftPack"};
    ESNode<ESBattlePassPointAdItem> ES_BattlePassPointAdItem{this, "Panel/EG_BPAdGiftPack/ES_BattlePassPointAdItem"};
    ESNode<ESBattlePassMusicalCoinAdItem> ES_BattlePassMusicalCoinAdItem{
        this, "Panel/EG_BPAdGiftPack/ES_BattlePassMusicalCoinAdItem"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::RectTransform> EG_BPAdGiftPack{this, "Panel/EG_BPAdGiftPack"};
};

// Systems

namespace UIBattlePassStoreSystem {

/// One pack widget per pack of the model, on the slot of its position; rows beyond the slots are logged.
void InitWindow(UIBattlePassStore& self);
/// The packs in order, the close button, the point item, the musical-coin item.
void RegisterUIEvent(UIBattlePassStore& self);
/// The packs' cells, the close button's binding, both ad items, then Refresh. Completes at once.
async::Task<> ShowWindowAsync(UIBattlePassStore& self, framework::Entity* contextData);
/// The packs, the point item, the musical-coin item.
void Refresh(UIBattlePassStore& self);
/// The packs' cells are disposed.
void HideWindow(UIBattlePassStore& self);

} // namespace UIBattlePassStoreSystem

// The lifecycle handler

class UIBattlePassStoreEventHandler final : public AUIEventHandler<UIBattlePassStore, UIBattlePassStoreViewComponent> {
public:
    async::Task<> OnInitComponentAsync(UIWindow& uiWindow) override;
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

// The refresh handlers: each refreshes the store once it was created, shown or hidden.

template <class Event> class UIBattlePassStoreRefresh : public framework::AEvent<Event> {
protected:
    async::Task<> Run(framework::EntityScene& scene, Event a) override;
};

/// The packs.
class AdTicketPackageDailyTimesResetEventUIBattlePassStoreRefresh final
    : public UIBattlePassStoreRefresh<offers::AdTicketPackageDailyTimesResetEvent> {};
class BattlePassPointAdItemClaimRewardEventUIBattleStoreRefresh final
    : public UIBattlePassStoreRefresh<offers::BattlePassPointAdItemClaimRewardEvent> {};
class BPMusicalCoinTradeAdItemClaimRewardEventUIBattlePassStoreRefresh final
    : public UIBattlePassStoreRefresh<offers::BPMusicalCoinTradeAdItemClaimRewardEvent> {};
/// The ad items: their captions follow the tickets left.
class PocketUseEventUIBattlePassStoreRefresh final : public UIBattlePassStoreRefresh<economy::PocketUseEvent> {};
class RemoveAdEventUIBattleStoreRefresh final : public UIBattlePassStoreRefresh<offers::RemoveAdEvent> {};
/// The daily resets of the store's own items, so that a store open at midnight shows full counts.
class BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEventUIBattlePassStoreRefresh final
    : public UIBattlePassStoreRefresh<offers::BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent> {};
class BPMusicalCoinTradeAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh final
    : public UIBattlePassStoreRefresh<offers::BPMusicalCoinTradeAdItemDailyTimesRefreshEvent> {};
class BattlePassPointAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh final
    : public UIBattlePassStoreRefresh<offers::BattlePassPointAdItemDailyTimesRefreshEvent> {};

} // namespace ui
