#pragma once

// The currency paid for a watched rewarded ad, a few times a day: the store's gem item and musical-coin item,
// and the main screen's gem button, which claims the store's one gem item through another placement and
// stands aside for a countdown while the item's cool-down runs. The ad may pay inside the tap, after the ad
// or never; whenever it pays, the claim is made only if one is still left and the widget still lives.
//
// Sections: the widgets and their views - systems.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/EntityRef.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

// The widgets and their views

class ESGemTradeAdItemViewComponent final : public UIView {
public:
    ESNode<ESAdCountBtn> ES_AdCountBtn{this, "ES_AdCountBtn"};
    ENode<uikit::Text> E_Reward{this, "E_Reward"};
    ENode<uikit::Image> E_Image{this, "E_Image"};
    ENode<uikit::RectTransform> EG_SoldOut{this, "EG_SoldOut"};
    ENode<uikit::RectTransform> EG_TimeCount{this, "EG_TimeCount"};
    ENode<uikit::Text> E_TimeText{this, "EG_TimeCount/E_TimeText"};
    ENode<uikit::Image> E_BgLight1{this, "E_BgLight1"};
    ENode<uikit::Image> E_TouMingDi{this, "EG_SoldOut/E_TouMingDi"};
    ENode<uikit::Image> E_SoldOutImage{this, "EG_SoldOut/E_SoldOutImage"};
    ENode<uikit::Text> E_SoldOutText{this, "EG_SoldOut/E_SoldOutImage/E_SoldOutText"};
};
class ESGemTradeAdItem final : public UIWidget<ESGemTradeAdItemViewComponent> {
public:
    framework::EntityRef<offers::GemTradeAdItem> data;
};

class ESMusicalCoinTradeAdItemViewComponent final : public UIView {
public:
    ESNode<ESAdCountBtn> ES_AdCountBtn{this, "ES_AdCountBtn"};
    ENode<uikit::Text> E_Reward{this, "E_Reward"};
    ENode<uikit::Image> E_Image{this, "E_Image"};
    ENode<uikit::RectTransform> EG_SoldOut{this, "EG_SoldOut"};
    ENode<uikit::Image> E_BgLight1{this, "E_BgLight1"};
    ENode<uikit::Image> E_TouMingDi{this, "EG_SoldOut/E_TouMingDi"};
    ENode<uikit::Image> E_SoldOutImage{this, "EG_SoldOut/E_SoldOutImage"};
    ENode<uikit::Text> E_SoldOutText{this, "EG_SoldOut/E_SoldOutImage/E_SoldOutText"};
};
class ESMusicalCoinTradeAdItem final : public UIWidget<ESMusicalCoinTradeAdItemViewComponent> {
public:
    framework::EntityRef<offers::MusicalCoinTradeAdItem> data;
};

class ESStoreAdGemViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_StoreAdGemBtn{this, "E_StoreAdGemBtn"};
    ENode<uikit::Image> E_StoreAdGemBtnImage{this, "E_StoreAdGemBtn"};
    ESNode<ESGemText> ES_GemText{this, "E_StoreAdGemBtn/ES_GemText"};
    ENode<uikit::RectTransform> EG_TimeInfo{this, "EG_TimeInfo"};
    ENode<uikit::Text> E_TimeText{this, "EG_TimeInfo/E_TimeText"};
    ENode<uikit::Image> E_Gem{this, "E_StoreAdGemBtn/E_Gem"};
    ENode<uikit::Image> E_ADIcon{this, "E_StoreAdGemBtn/E_ADIcon"};
};
class ESStoreAdGem final : public UIWidget<ESStoreAdGemViewComponent> {
public:
    framework::EntityRef<offers::GemTradeAdItem> data;
};

// Systems

namespace ESGemTradeAdItemSystem {
/// The claim on the ad-count button's click.
void RegisterUIEvent(ESGemTradeAdItem& self);
/// Binds the store's gem ad item, then Refresh.
void ShowWindow(ESGemTradeAdItem& self, framework::Entity* contextData);
/// Gone for good once rewarded ads are removed; otherwise the gems per claim, the button or the sold-out
/// cover, the countdown group while the cool-down runs, and the claims left of the day's maximum.
void Refresh(ESGemTradeAdItem& self);
/// The cool-down left in minutes and seconds (0 once it ran out).
void RefreshText(ESGemTradeAdItem& self);
/// With a claim left: the ad, then the claim, five gems flying from the picture and Refresh.
void OnGemAdItem(ESGemTradeAdItem& self);
} // namespace ESGemTradeAdItemSystem

namespace ESMusicalCoinTradeAdItemSystem {
void RegisterUIEvent(ESMusicalCoinTradeAdItem& self);
/// Binds the store's musical-coin ad item, then Refresh.
void ShowWindow(ESMusicalCoinTradeAdItem& self, framework::Entity* contextData);
/// The coins per claim, the button or the sold-out cover, the claims left; it stays with ads removed.
void Refresh(ESMusicalCoinTradeAdItem& self);
/// With a claim left: the ad (granted at once with ads removed), then the claim, five coins and Refresh.
void OnMusicalCoinAdItem(ESMusicalCoinTradeAdItem& self);
} // namespace ESMusicalCoinTradeAdItemSystem

namespace ESStoreAdGemSystem {
void RegisterUIEvent(ESStoreAdGem& self);
/// Binds the store's gem ad item, then Refresh.
void ShowWindow(ESStoreAdGem& self, framework::Entity* contextData);
/// Shown only while its feature is on, rewarded ads are on and a claim is left; then the button with the
/// gems per claim, or the countdown while the cool-down runs.
void Refresh(ESStoreAdGem& self);
/// The cool-down left in minutes and seconds.
void RefreshText(ESStoreAdGem& self);
/// With a claim left: the ad, then the claim; gems fly and the button refreshes only when it was granted.
void OnStoreAdGem(ESStoreAdGem& self);
} // namespace ESStoreAdGemSystem

} // namespace ui
