/*
 * Draws a seat's unlock panel and carries out the purchase behind its buttons. ShowWindow stores
 * the seat, and Refresh decides from the seat and its parent SitComponent whether the panel shows
 * and which one of five buttons it offers. OnMoney and OnAD look the seat and its parent up again
 * at the click, so they do not depend on what the last Refresh saw. Neither calls Refresh itself.
 */
#include "game/ui/main/panels/ESSitUnlockInfo.h"

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/World.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

namespace SitComponentSystem = production::SitComponentSystem;
namespace SitSystem = production::SitSystem;

constexpr std::string_view kAdCaptionKey = "通用/带图标免费";

production::SitComponent* SeatsOf(const production::Sit& sit) {
    return sit.GetParent<production::SitComponent>();
}

// A seat without a parent list has no panel. With the first seat unlocked and the second and third
// locked, only the second passes: the first fails the lock test and the third still waits for the
// seat before it.
bool PanelShown(const production::Sit& sit, const production::SitComponent* seats) {
    return seats && !SitSystem::IsUnlock(sit) && SitComponentSystem::IsActivate(*seats) &&
           SitComponentSystem::CanNextChildShowUnlockInfo(*seats, sit.DocData().Id);
}

// `System` is named by the caller and picks the SetActive to use, while W is deduced from the
// pointer. A button absent from the layout is skipped.
template <class System, class W> void Show(W* button, bool shown) {
    if (button) System::SetActive(*button, shown);
}

} // namespace

void ESSitUnlockInfoSystem::RegisterUIEvent(ESSitUnlockInfo& self) {
    ESSitUnlockInfoViewComponent& view = *self.View();
    if (ESMoneyBtn* money = view.ES_MoneyBtn()) ESMoneyBtnSystem::AddListener(*money, Bound(self, &OnMoney));
    // Gems share OnMoney because SitSystem::Unlock takes the seat itself and is not told a
    // currency. The gray twins get no action here.
    if (ESGemBtn* gem = view.ES_GemBtn()) ESGemBtnSystem::AddListener(*gem, Bound(self, &OnMoney));
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAD));
}

void ESSitUnlockInfoSystem::ShowWindow(ESSitUnlockInfo& self, framework::Entity* contextData) {
    if (auto* sit = ContextAs<production::Sit>(contextData)) {
        self.data = *sit;
        Refresh(self);
    }
}

void ESSitUnlockInfoSystem::Refresh(ESSitUnlockInfo& self) {
    ESSitUnlockInfoViewComponent& view = *self.View();
    const production::Sit* sit = self.data.Get();
    if (!view.UITransform() || !sit) return;
    const production::SitComponent* seats = SeatsOf(*sit);
    const bool shown = PanelShown(*sit, seats);
    framework::ScriptBehaviourExtension::SetActiveEx(view.uiTransform, shown);
    // A hidden panel keeps its old prices and buttons; the next refresh that shows it sets them
    // again. Past this line `seats` is not null, since PanelShown is false without it.
    if (!shown) return;
    const bool can = SitComponentSystem::CanUnlockChild(*seats, sit->DocData().Id);
    ESAdBtn* ad = view.ES_AdBtn();
    if (ad) RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
    const config::CurrencyInfo cost = SitSystem::GetUnlockCost(*sit);
    ESMoneyBtn* money = view.ES_MoneyBtn();
    ESMoneyGrayBtn* moneyGray = view.ES_MoneyGrayBtn();
    ESGemBtn* gem = view.ES_GemBtn();
    ESGemGrayBtn* gemGray = view.ES_GemGrayBtn();
    const bool moneySeat = sit->DocData().CostType == config::CurrencyType::Money;
    // Ads are asked about only for a seat not sold for money. `can` plays no part in the ad case,
    // so a player short of gems still gets the ad button.
    const bool byAd = !moneySeat && offers::IsRewardAdEnable(self);
    if (moneySeat) {
        // A money price is read from doubleValue and a gem price from value, so the two fields
        // must not be swapped.
        if (money) ESMoneyBtnSystem::SetText(*money, cost.doubleValue);
        if (moneyGray) ESMoneyGrayBtnSystem::SetText(*moneyGray, cost.doubleValue);
    } else if (!byAd) {
        if (gem) ESGemBtnSystem::SetText(*gem, static_cast<double>(cost.value));
        if (gemGray) ESGemGrayBtnSystem::SetText(*gemGray, static_cast<double>(cost.value));
    }
    // The five conditions exclude each other and cover every case, so exactly one holds. For a gem
    // seat with ads off and too few gems, moneySeat, byAd and can are all false, and only the gray
    // gem button shows.
    Show<ESMoneyBtnSystem>(money, moneySeat && can);
    Show<ESMoneyGrayBtnSystem>(moneyGray, moneySeat && !can);
    Show<ESGemBtnSystem>(gem, !moneySeat && !byAd && can);
    Show<ESGemGrayBtnSystem>(gemGray, !moneySeat && !byAd && !can);
    Show<ESAdBtnSystem>(ad, byAd);
}

void ESSitUnlockInfoSystem::OnMoney(ESSitUnlockInfo& self) {
    production::Sit* sit = self.data.Get();
    production::SitComponent* seats = sit ? SeatsOf(*sit) : nullptr;
    if (!seats) return;
    // The purchase refreshes the world's seats, this panel among them.
    const production::World* world = seats->FindAncestor<production::World>();
    // The sound depends on the result of Unlock, so a refused purchase is silent. A seat bought
    // with gems plays it as well, since both buttons lead here.
    if (SitSystem::Unlock(*sit, *seats)) presentation::WorldViewSystem::PlayMoneySound(world);
}

void ESSitUnlockInfoSystem::OnAD(ESSitUnlockInfo& self) {
    production::Sit* sit = self.data.Get();
    if (!sit) return;
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // The callback holds the seat alone, by weak reference, and finds its parent only when it
    // runs, because either may be gone by the time the ad pays out.
    offers::ShowRewardedFor(self, placements.SitAdUnlock.View(), [seat = framework::EntityRef<production::Sit>(*sit)] {
        production::Sit* live = seat.Get();
        if (production::SitComponent* seats = live ? SeatsOf(*live) : nullptr) SitSystem::AdUnlock(*live, *seats);
    });
}

} // namespace ui
