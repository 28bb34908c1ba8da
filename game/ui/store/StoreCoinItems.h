#pragma once

// The store's goods bought with musical coins, a few times a day each: the alarm clocks and the props,
// which grant their row's reward set and show it in the reward popup, and the random live gift, which the
// live-gift model picks and shows in its own popup. A tap with no purchase left today does nothing; one the
// wallet cannot pay opens the not-enough window and changes nothing. No currency icons fly.
//
// Sections: the widgets and their views - systems.

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/EntityRef.h"
#include "game/offers/store/CoinTrades.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"

namespace ui {

// The widgets and their views: all three cards are drawn alike.

class CoinItemNodes : public UIView {
public:
    ESNode<ESYueQiBiBtn> ES_YueQiBiBtn{this, "ES_YueQiBiBtn"};
    ENode<uikit::RectTransform> EG_SoldOut{this, "EG_SoldOut"};
    ENode<uikit::Text> E_Count{this, "MiddleArea/E_RewardDi/E_Count"};
    ENode<uikit::Image> E_RewardDi{this, "MiddleArea/E_RewardDi"};
    ENode<uikit::Image> E_BgLightStore{this, "MiddleArea/E_BgLightStore"};
    ENode<uikit::Image> E_Image{this, "MiddleArea/E_Image"};
    ENode<uikit::Image> E_TouMingDi{this, "EG_SoldOut/E_TouMingDi"};
    ENode<uikit::Image> E_SoldOutDi{this, "EG_SoldOut/E_SoldOutDi"};
    ENode<uikit::Text> E_SoldOutText{this, "EG_SoldOut/E_SoldOutDi/E_SoldOutText"};
};

class ESAlarmClockTradePurchaseItemViewComponent final : public CoinItemNodes {};
class ESAlarmClockTradePurchaseItem final : public UIWidget<ESAlarmClockTradePurchaseItemViewComponent> {
public:
    using ItemType = offers::AlarmClockTradePurchaseItem;
    framework::EntityRef<ItemType> data;
};

class ESPropTradePurchaseItemViewComponent final : public CoinItemNodes {};
class ESPropTradePurchaseItem final : public UIWidget<ESPropTradePurchaseItemViewComponent> {
public:
    using ItemType = offers::PropTradePurchaseItem;
    framework::EntityRef<ItemType> data;
};

class ESRandomGiftPurchaseItemViewComponent final : public CoinItemNodes {
public:
    ENode<uikit::Text> E_NumText{this, "MiddleArea/E_NumText"};
};
class ESRandomGiftPurchaseItem final : public UIWidget<ESRandomGiftPurchaseItemViewComponent> {
public:
    framework::EntityRef<offers::RandomGiftComponent> data;
};

// Systems. Each has RegisterUIEvent (the pay button's click), ShowWindow (the context is not used), Refresh
// (the sold-out cover, "left/maximum" and the price) and OnPurchaseItem, the tap.

namespace ESAlarmClockTradePurchaseItemSystem {
void RegisterUIEvent(ESAlarmClockTradePurchaseItem& self);
void ShowWindow(ESAlarmClockTradePurchaseItem& self, framework::Entity* contextData);
void Refresh(ESAlarmClockTradePurchaseItem& self);
/// The purchase, then the reward popup, awaited until shown, then Refresh.
void OnPurchaseItem(ESAlarmClockTradePurchaseItem& self);
} // namespace ESAlarmClockTradePurchaseItemSystem

namespace ESPropTradePurchaseItemSystem {
void RegisterUIEvent(ESPropTradePurchaseItem& self);
void ShowWindow(ESPropTradePurchaseItem& self, framework::Entity* contextData);
void Refresh(ESPropTradePurchaseItem& self);
/// As the alarm clock's.
void OnPurchaseItem(ESPropTradePurchaseItem& self);
} // namespace ESPropTradePurchaseItemSystem

namespace ESRandomGiftPurchaseItemSystem {
void RegisterUIEvent(ESRandomGiftPurchaseItem& self);
/// Binds the store's random gift, then Refresh.
void ShowWindow(ESRandomGiftPurchaseItem& self, framework::Entity* contextData);
void Refresh(ESRandomGiftPurchaseItem& self);
/// The purchase (the live-gift model shows what it gave), then Refresh at once.
void OnPurchaseItem(ESRandomGiftPurchaseItem& self);
} // namespace ESRandomGiftPurchaseItemSystem

} // namespace ui
