#pragma once

// The battle-pass store's items: the currency packs sold through the purchase road, a few times a day each,
// with their reward cells and a sold-out cover; and the twin ad items, which pay the first reward of their
// set for a rewarded ad (or at once through the get button while rewarded ads are removed), a few times a
// day. The model counts what is left; the widgets show its counts at every refresh.
//
// Sections: the currency pack - the ad items - the pack's display handler.

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/AdConfig.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {

// The currency pack

class ESBattlePassCurrencyPackViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "ES_RealCurrencyBtn"};
    ENode<uikit::RectTransform> EG_RewardGroup{this, "EG_RewardGroup"};
    ENode<uikit::RectTransform> EG_SoldOut{this, "EG_SoldOut"};
    ENode<uikit::Text> E_NumText{this, "E_NumText"};
    ENode<uikit::Image> E_Bg{this, "E_Bg"};
    ENode<uikit::Image> E_Icon{this, "E_Icon"};
    ENode<uikit::Text> E_Title{this, "E_Title"};
    ENode<uikit::Image> E_TouMingDi{this, "EG_SoldOut/E_TouMingDi"};
    ENode<uikit::Image> E_SoldOutImage{this, "EG_SoldOut/E_SoldOutImage"};
    ENode<uikit::Text> E_SoldOutText{this, "EG_SoldOut/E_SoldOutImage/E_SoldOutText"};
};

class ESBattlePassCurrencyPack final : public UIWidget<ESBattlePassCurrencyPackViewComponent> {
public:
    framework::EntityRef<offers::BattlePassCurrencyPackPurchaseItem> data;
    /// The reward cells of the current showing, in the set's order; children of this entity.
    std::vector<framework::EntityRef<ESRewardItem>> esRewardItemList;
};

namespace ESBattlePassCurrencyPackSystem {

/// The action button buys the pack.
void RegisterUIEvent(ESBattlePassCurrencyPack& self);
/// One cell per reward of the set, in order, under "EG_RewardGroup" (they fill in as their nodes arrive),
/// then Refresh; the context is not used.
void ShowWindow(ESBattlePassCurrencyPack& self, framework::Entity* contextData);
/// The sold-out cover while no grant is left today, and "(left/MaxTimes)".
void Refresh(ESBattlePassCurrencyPack& self);
/// Disposes the cells of the showing.
void HideWindow(ESBattlePassCurrencyPack& self);
/// After a grant: the gem and musical-coin icons fly from the pack, then Refresh.
void PurchaseSuccess(ESBattlePassCurrencyPack& self);
/// Five icons from the pack's root for each gem and each musical-coin reward of the set, in order; other
/// kinds have no icons in the currency bar and fly nothing.
void FlyUI(ESBattlePassCurrencyPack& self);

} // namespace ESBattlePassCurrencyPackSystem

// The ad items

/// The view both ad items share; `Item` tells the twins apart.
template <class Item> class BattlePassAdItemView final : public UIView {
public:
    ESNode<ESAdBtn> ES_AdBtn{this, "ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "ES_GetBtn"};
    ENode<uikit::RectTransform> EG_SoldOut{this, "EG_SoldOut"};
    ENode<uikit::Text> E_BpDotsNumber{this, "GiftIcon/E_Image/E_BpDotsNumber"};
    ENode<uikit::Text> E_Count{this, "E_FrequencyBg/E_Count"};
    ENode<uikit::Image> E_Bg{this, "E_Bg"};
    ENode<uikit::Image> E_BgLightStore{this, "E_BgLightStore"};
    ENode<uikit::Image> E_BigImage{this, "GiftIcon/E_BigImage"};
    ENode<uikit::Image> E_Image{this, "GiftIcon/E_Image"};
    ENode<uikit::Image> E_FrequencyBg{this, "E_FrequencyBg"};
    ENode<uikit::Image> E_TouMingDi{this, "EG_SoldOut/E_TouMingDi"};
    ENode<uikit::Image> E_SoldOutImage{this, "EG_SoldOut/E_SoldOutImage"};
    ENode<uikit::Text> E_SoldOutText{this, "EG_SoldOut/E_SoldOutImage/E_SoldOutText"};
};

template <class Item> class BattlePassAdItem final : public UIWidget<BattlePassAdItemView<Item>> {
public:
    using ItemType = Item;
    framework::EntityRef<Item> data;
};

using ESBattlePassMusicalCoinAdItemViewComponent = BattlePassAdItemView<offers::BattlePassMusicalCoinTradeAdItem>;
using ESBattlePassPointAdItemViewComponent = BattlePassAdItemView<offers::BattlePassPointAdItem>;
using ESBattlePassMusicalCoinAdItem = BattlePassAdItem<offers::BattlePassMusicalCoinTradeAdItem>;
using ESBattlePassPointAdItem = BattlePassAdItem<offers::BattlePassPointAdItem>;

template <class W> struct BattlePassAdItemSystem {
    /// The ad button asks for an ad, the get button claims at once.
    static void RegisterUIEvent(W& self);
    /// Binds the scene's item, then Refresh; the context is not used.
    static void ShowWindow(W& self, framework::Entity* contextData);
    /// The ad button while a claim is left and rewarded ads are on (with the ticket caption while a ticket
    /// can be used), the get button while a claim is left and they are off, the cover while none is left;
    /// "x" and the first reward's count; "left/MaxTimes".
    static void Refresh(W& self);
    /// While a claim is left: a rewarded ad of the item's placement pays for the claim.
    static void OnAd(W& self);
    /// While a claim is left: the model's claim, the reward popup with what it granted, Refresh.
    static void OnGet(W& self);
};

using ESBattlePassMusicalCoinAdItemSystem = BattlePassAdItemSystem<ESBattlePassMusicalCoinAdItem>;
using ESBattlePassPointAdItemSystem = BattlePassAdItemSystem<ESBattlePassPointAdItem>;

// The pack's display handler

/// Inside the grant: PurchaseSuccess on the store's first pack of the granted row, once the store was
/// created.
class BattlePassCurrencyPackPurchaseItemPurchaseSuccessEventHandleUIRewardInfo final
    : public framework::AEvent<offers::BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene,
                      offers::BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent a) override;
};

} // namespace ui
