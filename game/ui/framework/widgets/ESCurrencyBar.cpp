/*
 * Keeps the currency panels in step with the player's balances and sends clicks on two of them to
 * the store port. A refresh runs per currency: ShowPanel decides visibility from the caller's wish
 * and a game-stats flag, then WriteValue turns the balance into short text if it differs from the
 * one last written. ShowWindow clears those remembered balances before its full refresh, so
 * reopening rewrites every text.
 */
#include "game/ui/framework/widgets/ESCurrencyBar.h"

#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"

namespace ui {
namespace {

// A bar without a scene, or a scene without the stats component, counts as never held, so the
// panel stays hidden instead of the call failing.
bool EverHeld(const ESCurrencyBar& self, economy::GameStatsType flag) {
    const framework::EntityScene* scene = self.Domain();
    const auto* stats = scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr;
    return stats && economy::GameStatsComponentSystem::GetBool(*stats, flag);
}

void ShowPanel(const ESCurrencyBar& self, uikit::Image* panel, bool active, economy::GameStatsType flag) {
    framework::ScriptBehaviourExtension::SetActive(panel, active && EverHeld(self, flag));
}

// NaN compares unequal to everything, itself included, so the first call after a reset gets past
// the test. `shown` changes only once a text node exists; a missing text leaves the balance marked
// as unwritten.
void WriteValue(uikit::Text* text, double value, double& shown) {
    if (!text || value == shown) return;
    shown = value;
    text->SetText(economy::NumberUnitConversion::ToUnit(value, 1000, 3));
}

// The listener holds an entity reference rather than a pointer to the bar, so a click that arrives
// after the bar is gone does nothing. Listeners add up: registering the same bar twice would run
// the handler twice for one click.
void OnClick(ESCurrencyBar& self, uikit::Button* button, void (*handler)(ESCurrencyBar&)) {
    if (!button) return;
    button->OnClick().Add([bar = framework::EntityRef<ESCurrencyBar>(self), handler] {
        if (ESCurrencyBar* live = bar.Get()) handler(*live);
    });
}

} // namespace

void NullCurrencyBarStorePort::ToGem(framework::Entity&) {
    framework::LogPrinter::Info("the in-game store is not in this build: its gem goods cannot be shown");
}

void NullCurrencyBarStorePort::ToMusicalCoin(framework::Entity&) {
    framework::LogPrinter::Info("the in-game store is not in this build: its musical-coin goods cannot be shown");
}

void ESCurrencyBarSystem::RegisterUIEvent(ESCurrencyBar& self) {
    OnClick(self, self.View()->E_MusicalCoinBtn(), &OnStoreToMusicalCoin);
    OnClick(self, self.View()->E_GemBtn(), &OnStoreToGem);
}

void ESCurrencyBarSystem::OnStoreToMusicalCoin(ESCurrencyBar& self) {
    // The port is asked for at the click, not at registration, so a store installed in between is
    // the one that opens.
    CurrencyBarStore::Get().ToMusicalCoin(self);
}

void ESCurrencyBarSystem::OnStoreToGem(ESCurrencyBar& self) {
    CurrencyBarStore::Get().ToGem(self);
}

void ESCurrencyBarSystem::ShowWindow(ESCurrencyBar& self, framework::Entity* contextData) {
    if (auto* income = self.View()->ES_TotalIncomePerSecondInfo())
        ESTotalIncomePerSecondInfoSystem::ShowWindow(*income, contextData);
    // This has to come before Refresh; otherwise a balance equal to the last one shown would be
    // skipped.
    self.shownMoney = self.shownGem = self.shownMusicalCoin = std::numeric_limits<double>::quiet_NaN();
    Refresh(self, true, true, true);
}

void ESCurrencyBarSystem::Refresh(ESCurrencyBar& self, bool moneyActive, bool gemActive, bool musicalCoinActive) {
    RefreshMoney(self, moneyActive);
    RefreshDiamond(self, gemActive);
    RefreshMusicalCoin(self, musicalCoinActive);
}

void ESCurrencyBarSystem::RefreshMoney(ESCurrencyBar& self, bool moneyActive) {
    ESCurrencyBarViewComponent& view = *self.View();
    ShowPanel(self, view.E_MoneyBg(), moneyActive, economy::GameStatsType::HasGotMoney);
    if (ESMoneyText* money = view.ES_MoneyText())
        WriteValue(money->View()->E_MoneyValueText(), economy::NumericHelper::GetMoney(), self.shownMoney);
    // Stands outside WriteValue's test, so a changed income shows even while the money balance
    // stays the same.
    RefreshPerSecondTotalIncome(self);
}

void ESCurrencyBarSystem::RefreshDiamond(ESCurrencyBar& self, bool gemActive) {
    ESCurrencyBarViewComponent& view = *self.View();
    ShowPanel(self, view.E_GemBg(), gemActive, economy::GameStatsType::HasGotGem);
    // The cast lets gems share WriteValue, whose unwritten mark, NaN, exists only for
    // floating-point values.
    if (ESGemText* gem = view.ES_GemText())
        WriteValue(gem->View()->E_GemValueText(), static_cast<double>(economy::NumericHelper::GetGem()), self.shownGem);
}

void ESCurrencyBarSystem::RefreshMusicalCoin(ESCurrencyBar& self, bool musicalCoinActive) {
    ESCurrencyBarViewComponent& view = *self.View();
    ShowPanel(self, view.E_MusicalCoinBg(), musicalCoinActive, economy::GameStatsType::HasGotMusicalCoin);
    if (ESMusicalCoinText* coins = view.ES_MusicalCoinText())
        WriteValue(coins->View()->E_MusicalCoinGemValueText(),
                   static_cast<double>(economy::NumericHelper::GetMusicalCoin()), self.shownMusicalCoin);
}

void ESCurrencyBarSystem::RefreshPerSecondTotalIncome(ESCurrencyBar& self) {
    if (auto* income = self.View()->ES_TotalIncomePerSecondInfo()) ESTotalIncomePerSecondInfoSystem::Refresh(*income);
}

} // namespace ui
