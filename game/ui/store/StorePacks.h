#pragma once

// The store's packs sold for real money: gem packs, musical-coin packs, ad-ticket packages, gift packages,
// the newbie pack and the special production lines. Each nests the offer action button; a tap buys the pack
// through the buy step, the model's grant event brings the pack's success display (StorePackHandlers.h),
// then the reward popup opens and the pack refreshes. A refusal the model would make is made before the
// purchase service is asked.
//
// Sections: the widgets and their views - systems.

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {

// The widgets and their views

class ESGemTradePurchaseItemViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "ES_RealCurrencyBtn"};
    ESNode<ESDiscountDoubleText> ES_DiscountDoubleText{this, "ES_DiscountDoubleText"};
    ENode<uikit::Text> E_Reward{this, "E_Reward"};
    ENode<uikit::Image> E_Image{this, "E_Image"};
    ENode<uikit::Image> E_BgLightStore{this, "E_BgLightStore"};
};
class ESGemTradePurchaseItem final : public UIWidget<ESGemTradePurchaseItemViewComponent> {
public:
    using ItemType = offers::GemTradePurchaseItem;
    framework::EntityRef<ItemType> data;
};

class ESMusicalCoinTradePurchaseItemViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "ES_RealCurrencyBtn"};
    ESNode<ESDiscountDoubleText> ES_DiscountDoubleText{this, "MiddleArea/ES_DiscountDoubleText"};
    ENode<uikit::Text> E_Reward{this, "E_Reward"};
    ENode<uikit::Image> E_Image{this, "MiddleArea/E_Image"};
    ENode<uikit::Image> E_BgLightStore{this, "MiddleArea/E_BgLightStore"};
};
class ESMusicalCoinTradePurchaseItem final : public UIWidget<ESMusicalCoinTradePurchaseItemViewComponent> {
public:
    using ItemType = offers::MusicalCoinTradePurchaseItem;
    framework::EntityRef<ItemType> data;
};

class ESAdTicketPurchaseItemViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "ES_RealCurrencyBtn"};
    ENode<uikit::RectTransform> EG_SoldOut{this, "EG_SoldOut"};
    ENode<uikit::Image> E_ZheKou{this, "MiddleArea/E_ZheKou"};
    ENode<uikit::Text> E_PurchaseTimes{this, "MiddleArea/E_RewardDi/E_PurchaseTimes"};
    ENode<uikit::Text> E_AdTicketCount{this, "MiddleArea/E_BigImage/E_AdTicketCount"};
    ENode<uikit::Image> E_RewardDi{this, "MiddleArea/E_RewardDi"};
    ENode<uikit::Image> E_BgLightStore{this, "MiddleArea/E_BgLightStore"};
    ENode<uikit::Image> E_TitleBg{this, "MiddleArea/E_TitleBg"};
    ENode<uikit::Text> E_TitleText{this, "MiddleArea/E_TitleBg/E_TitleText"};
    ENode<uikit::Image> E_BigImage{this, "MiddleArea/E_BigImage"};
    ENode<uikit::Image> E_BigImage_1{this, "MiddleArea/E_BigImage/E_BigImage_1"};
    ENode<uikit::Text> E_DiscountText{this, "MiddleArea/E_ZheKou/E_DiscountText"};
    ENode<uikit::Text> E_Text_1{this, "MiddleArea/E_ZheKou/E_Text_1"};
    ENode<uikit::Image> E_TouMingDi{this, "EG_SoldOut/E_TouMingDi"};
    ENode<uikit::Image> E_SoldOutImage{this, "EG_SoldOut/E_SoldOutImage"};
    ENode<uikit::Text> E_SoldOutText{this, "EG_SoldOut/E_SoldOutImage/E_SoldOutText"};
};
class ESAdTicketPurchaseItem final : public UIWidget<ESAdTicketPurchaseItemViewComponent> {
public:
    using ItemType = offers::AdTicketPackageItem;
    framework::EntityRef<ItemType> data;
};

class ESGiftPackageItemViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "Bg/ES_RealCurrencyBtn"};
    ENode<uikit::RectTransform> EG_RewardGroup{this, "Bg/EG_RewardGroup"};
    ENode<uikit::RectTransform> EG_SoldOut{this, "Bg/EG_SoldOut"};
    ENode<uikit::Image> E_BiaoQian{this, "Bg/E_BiaoQian"};
    ENode<uikit::Text> E_BiaoQianText{this, "Bg/E_BiaoQian/E_BiaoQianText"};
    ENode<uikit::Image> E_BgLightStore{this, "Bg/E_BgLightStore"};
    ENode<uikit::Image> E_BigImage{this, "Bg/E_BigImage"};
    ENode<uikit::Text> E_Title{this, "Bg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Bg/E_Desc"};
    ENode<uikit::Image> E_TouMingDi{this, "Bg/EG_SoldOut/E_TouMingDi"};
    ENode<uikit::Image> E_SoldOutImage{this, "Bg/EG_SoldOut/E_SoldOutImage"};
    ENode<uikit::Text> E_SoldOutText{this, "Bg/EG_SoldOut/E_SoldOutImage/E_SoldOutText"};
};
class ESGiftPackageItem final : public UIWidget<ESGiftPackageItemViewComponent> {
public:
    using ItemType = offers::GiftPackageItem;
    framework::EntityRef<ItemType> data;
    /// The reward cells of the current show, children of this widget.
    std::vector<framework::EntityRef<ESRewardItem>> esRewardItemList;
};

class ESNewbiePackViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "Bg/ES_RealCurrencyBtn"};
    ENode<uikit::Text> E_Text{this, "Bg/Reward/E_Reward_2/E_Text"};
    ENode<uikit::Image> E_SpecialTrumpet{this, "Bg/Reward/E_Reward_1/E_SpecialTrumpet"};
    ENode<uikit::Image> E_Gem{this, "Bg/Reward/E_Reward_2/E_Gem"};
    ENode<uikit::Text> E_Desc{this, "Bg/E_Desc"};
};
class ESNewbiePack final : public UIWidget<ESNewbiePackViewComponent> {
public:
    framework::EntityRef<offers::NewbiePackageComponent> data;
};

class ESProductionLinePurchaseItemViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "BG/ES_RealCurrencyBtn"};
    ENode<uikit::Text> E_Name{this, "BG/E_Name"};
    ENode<uikit::Text> E_Desc{this, "BG/E_Desc"};
    /// The world's conductor dancing; the layout's own.
    ENode<uikit::RectTransform> E_Conductor{this, "BG/E_Conductor"};
};
class ESProductionLinePurchaseItem final : public UIWidget<ESProductionLinePurchaseItemViewComponent> {
public:
    using ItemType = offers::SpecialProductionLineItem;
    framework::EntityRef<ItemType> data;
};

// Systems. Every pack has RegisterUIEvent (the tap), ShowWindow (the context is not used) and Refresh; a
// list pack's show also puts it in its slot.

namespace ESGemTradePurchaseItemSystem {
void RegisterUIEvent(ESGemTradePurchaseItem& self);
void ShowWindow(ESGemTradePurchaseItem& self, framework::Entity* contextData);
/// The doubled pair until the first grant, then the plain amount; the set's picture loads on its own.
void Refresh(ESGemTradePurchaseItem& self);
/// Five gem icons from the pack to the currency bar, then Refresh.
void ShowReward(ESGemTradePurchaseItem& self);
} // namespace ESGemTradePurchaseItemSystem

namespace ESMusicalCoinTradePurchaseItemSystem {
void RegisterUIEvent(ESMusicalCoinTradePurchaseItem& self);
void ShowWindow(ESMusicalCoinTradePurchaseItem& self, framework::Entity* contextData);
/// As the gem pack's; the picture takes its sprite's size.
void Refresh(ESMusicalCoinTradePurchaseItem& self);
/// Five musical-coin icons from the pack to the currency bar, then Refresh.
void ShowReward(ESMusicalCoinTradePurchaseItem& self);
} // namespace ESMusicalCoinTradePurchaseItemSystem

namespace ESAdTicketPurchaseItemSystem {
void RegisterUIEvent(ESAdTicketPurchaseItem& self);
void ShowWindow(ESAdTicketPurchaseItem& self, framework::Entity* contextData);
/// Grants left today of the limit, the ticket count; at the limit the cover, and the badge goes for good.
void Refresh(ESAdTicketPurchaseItem& self);
} // namespace ESAdTicketPurchaseItemSystem

namespace ESGiftPackageItemSystem {
void RegisterUIEvent(ESGiftPackageItem& self);
/// One reward cell per reward of the set, then Refresh.
void ShowWindow(ESGiftPackageItem& self, framework::Entity* contextData);
/// At today's limit the cover, and the label goes for good.
void Refresh(ESGiftPackageItem& self);
/// Gives the cells back.
void HideWindow(ESGiftPackageItem& self);
} // namespace ESGiftPackageItemSystem

namespace ESNewbiePackSystem {
void RegisterUIEvent(ESNewbiePack& self);
/// Binds the store's newbie package, then Refresh.
void ShowWindow(ESNewbiePack& self, framework::Entity* contextData);
/// Shown with its amount until taken, then hidden.
void Refresh(ESNewbiePack& self);
} // namespace ESNewbiePackSystem

namespace ESProductionLinePurchaseItemSystem {
void RegisterUIEvent(ESProductionLinePurchaseItem& self);
void ShowWindow(ESProductionLinePurchaseItem& self, framework::Entity* contextData);
/// Shown while the line can be offered: not taken, its world's conductor unlocked.
void Refresh(ESProductionLinePurchaseItem& self);
} // namespace ESProductionLinePurchaseItemSystem

} // namespace ui
