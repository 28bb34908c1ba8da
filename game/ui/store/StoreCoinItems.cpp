/*
 * Draws and sells the three kinds of musical-coin goods through shared templates. Each system
 * passes its widget type and a rules struct to RefreshItem and Buy, so the kinds differ only in
 * the model functions called and in whether a reward popup follows. A tap runs from the pay button
 * through ListenToPrice to OnPurchaseItem and Buy, which ends by redrawing the card. The shared
 * state is the widget's data reference, which may be empty; drawing and buying then do nothing.
 */
#include "game/ui/store/StoreCoinItems.h"

#include <string>

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/framework/windows/UIReward.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActiveEx;

// The model's operations each kind of item uses, under one set of names.
struct AlarmClockRules {
    // Bound at compile time, so a kind of item that lacks one of these operations fails to build.
    // A new kind needs its own struct with the same four names.
    static constexpr auto CanClaimReward = &offers::AlarmClockTradePurchaseItemSystem::CanClaimReward;
    static constexpr auto CanPurchase = &offers::AlarmClockTradePurchaseItemSystem::CanPurchase;
    static constexpr auto Purchase = &offers::AlarmClockTradePurchaseItemSystem::Purchase;
    static constexpr bool kShowsReward = true;
};
struct PropRules {
    static constexpr auto CanClaimReward = &offers::PropTradePurchaseItemSystem::CanClaimReward;
    static constexpr auto CanPurchase = &offers::PropTradePurchaseItemSystem::CanPurchase;
    static constexpr auto Purchase = &offers::PropTradePurchaseItemSystem::Purchase;
    static constexpr bool kShowsReward = true;
};
// The live-gift model opens its own popup on the purchase's event.
struct RandomGiftRules {
    static constexpr auto CanClaimReward = &offers::RandomGiftComponentSystem::CanClaimReward;
    static constexpr auto CanPurchase = &offers::RandomGiftComponentSystem::CanPurchase;
    static constexpr auto Purchase = &offers::RandomGiftComponentSystem::Purchase;
    static constexpr bool kShowsReward = false;
};

// Null when the widget is in no scene or the scene has no UIComponent; Buy then stops before
// anything is paid.
UIComponent* WindowsOf(const framework::Entity& widget) {
    const framework::EntityScene* scene = widget.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

// With no item bound the card keeps what it showed before. Each node is checked on its own, so a
// missing one skips only its own part.
template <class W, class Rules> void RefreshItem(W& self) {
    const auto* item = self.data.Get();
    if (!item) return;
    auto* view = self.View();
    if (uikit::RectTransform* soldOut = view->EG_SoldOut())
        SetActiveEx(&soldOut->Owner(), !Rules::CanClaimReward(*item));
    const auto& row = item->DocData();
    // The stored counter is printed as it is, with no subtraction: claimedRewardTimes 2 and
    // MaxTimes 5 give "2/5".
    if (uikit::Text* count = view->E_Count())
        count->SetText(std::to_string(item->claimedRewardTimes) + "/" + std::to_string(row.MaxTimes));
    if (ESYueQiBiBtn* price = view->ES_YueQiBiBtn()) ESYueQiBiBtnSystem::SetText(*price, row.Price);
}

template <class W, class Rules> void Buy(W& self) {
    auto* item = self.data.Get();
    UIComponent* windows = WindowsOf(self);
    // The claim check comes before the wallet check, so a sold-out card stays silent even when the
    // player is also short of coins.
    if (!item || !windows || !Rules::CanClaimReward(*item)) return;
    if (!Rules::CanPurchase(*item)) {
        UIComponentSystem::ShowWindow(*windows, UIWindowId::UICurrencyNotEnough).Forget();
        return;
    }
    // A refused purchase ends here, with neither popup nor redraw.
    if (!Rules::Purchase(*item)) return;
    // The if constexpr drops this call entirely for the random gift, so its row does not need a
    // RewardSet.
    if constexpr (Rules::kShowsReward)
        UIRewardSystem::ShowGranted(*windows, UIRewardImportDataFactory::New(self, item->DocData().RewardSet, false));
    // Redrawn after the purchase so that the new count shows, and the sold-out cover appears once
    // the last claim is used.
    RefreshItem<W, Rules>(self);
}

// The listener holds an EntityRef, not the widget itself, because the click may come after the
// widget is gone; Get then gives null and the tap is dropped.
template <class W> void ListenToPrice(W& self, void (*onTap)(W&)) {
    if (ESYueQiBiBtn* price = self.View()->ES_YueQiBiBtn())
        ESYueQiBiBtnSystem::AddListener(*price, [widget = framework::EntityRef<W>(self), onTap] {
            if (W* live = widget.Get()) onTap(*live);
        });
}

} // namespace

// Alarm clocks

void ESAlarmClockTradePurchaseItemSystem::RegisterUIEvent(ESAlarmClockTradePurchaseItem& self) {
    ListenToPrice(self, &OnPurchaseItem);
}

// Does not bind data: whoever fills the list must set it first, or the card is shown without being
// redrawn.
void ESAlarmClockTradePurchaseItemSystem::ShowWindow(ESAlarmClockTradePurchaseItem& self, framework::Entity*) {
    SetActiveEx(self.View()->uiTransform, true);
    Refresh(self);
}

void ESAlarmClockTradePurchaseItemSystem::Refresh(ESAlarmClockTradePurchaseItem& self) {
    RefreshItem<ESAlarmClockTradePurchaseItem, AlarmClockRules>(self);
}

void ESAlarmClockTradePurchaseItemSystem::OnPurchaseItem(ESAlarmClockTradePurchaseItem& self) {
    Buy<ESAlarmClockTradePurchaseItem, AlarmClockRules>(self);
}

// Props

void ESPropTradePurchaseItemSystem::RegisterUIEvent(ESPropTradePurchaseItem& self) {
    ListenToPrice(self, &OnPurchaseItem);
}

// Needs data bound beforehand, as for the alarm clocks.
void ESPropTradePurchaseItemSystem::ShowWindow(ESPropTradePurchaseItem& self, framework::Entity*) {
    SetActiveEx(self.View()->uiTransform, true);
    Refresh(self);
}

void ESPropTradePurchaseItemSystem::Refresh(ESPropTradePurchaseItem& self) {
    RefreshItem<ESPropTradePurchaseItem, PropRules>(self);
}

void ESPropTradePurchaseItemSystem::OnPurchaseItem(ESPropTradePurchaseItem& self) {
    Buy<ESPropTradePurchaseItem, PropRules>(self);
}

// The random gift

void ESRandomGiftPurchaseItemSystem::RegisterUIEvent(ESRandomGiftPurchaseItem& self) {
    ListenToPrice(self, &OnPurchaseItem);
}

void ESRandomGiftPurchaseItemSystem::ShowWindow(ESRandomGiftPurchaseItem& self, framework::Entity*) {
    // Binding has to come before Refresh, which reads data. If no gift is found, the earlier
    // binding stays and the card is still shown.
    if (const framework::EntityScene* scene = self.Domain())
        if (auto* gift = offers::InGameStoreComponentSystem::GetFamily<offers::RandomGiftComponent>(*scene))
            self.data = framework::EntityRef<offers::RandomGiftComponent>(*gift);
    SetActiveEx(self.View()->uiTransform, true);
    Refresh(self);
}

void ESRandomGiftPurchaseItemSystem::Refresh(ESRandomGiftPurchaseItem& self) {
    RefreshItem<ESRandomGiftPurchaseItem, RandomGiftRules>(self);
}

void ESRandomGiftPurchaseItemSystem::OnPurchaseItem(ESRandomGiftPurchaseItem& self) {
    Buy<ESRandomGiftPurchaseItem, RandomGiftRules>(self);
}

} // namespace ui
