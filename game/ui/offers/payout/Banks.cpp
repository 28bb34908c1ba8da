/*
 * Drives the main-screen buttons and the windows of the two savings banks. A button is bound to
 * its bank by ShowWindow and passes that bank as context when it opens the window, which binds it
 * in turn and draws from it. A take-out reads the amount from the bank, pays it, empties the bank,
 * plays the effects and closes the window, in that order. The piggy bank has a second, multiplied
 * take-out that runs in the callback of a rewarded ad. Banks are held through entity references
 * and looked up on every use, so one that has gone turns the call into a no-op.
 */
#include "game/ui/offers/payout/Banks.h"

#include "game/config/AdConfig.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/ui/framework/TextFormat.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/payout/PayoutSupport.h"

namespace ui {
namespace {

using economy::GameStatsType;
using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

// What both buttons show: the widget while its bank is on, the fill, and the red dot and full mark once full.
template <class View> void ShowBank(View& view, bool visible, float fill) {
    SetActiveEx(view.uiTransform, visible);
    if (ESProgressBar* bar = view.ES_ProgressBar()) ESProgressBarSystem::SetFillAmount(*bar, fill);
    // The red dot and the full mark share one threshold, a fill of 1. At 0.99 both are hidden; at
    // 1 or above both show.
    SetActive(view.E_RedDot(), fill >= 1.0f);
    SetActive(view.E_Progress_Max(), fill >= 1.0f);
}

// What both windows show of their bank: the fill, the full mark and the take-out button or its gray twin.
void ShowFillAndTakeOut(BankWindowView& view, float fill, int32_t saveTimes) {
    ESProgressBar* bar = view.ES_ProgressBar();
    if (uikit::Image* progress = bar ? bar->View()->E_Progress() : nullptr) progress->SetFillAmount(fill);
    SetActive(view.E_Progress_Max(), fill >= 1.0f);
    // The two buttons test opposite conditions on saveTimes, so one of them shows at a time. At 0
    // steps the gray one stands in; from 1 step on the real one does, even if the bank is far from
    // full.
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, saveTimes > 0);
    if (ESGrayGetBtn* gray = view.ES_GrayGetBtn()) ESGrayGetBtnSystem::SetActive(*gray, saveTimes <= 0);
}

// What every take-out shows: the icons flying from the bar, and the money sound.
void ShowTakeOut(const framework::Entity& window, BankWindowView& view, int32_t icons, config::CurrencyType type) {
    ESProgressBar* bar = view.ES_ProgressBar();
    // A missing bar gives a null start, and FlyFrom then skips the icons; the sound still plays.
    Payout::FlyFrom(window, bar ? bar->View()->uiTransform.Get() : nullptr, icons, type);
    Payout::PlayMoneySound(window);
}

// Both windows close through the same nested button, so only the handler differs. A layout without
// that button passes null to AddClick.
template <class W> void AddCloseClick(W& self, BankWindowView& view, void (*onClose)(W&)) {
    ESCloseBtn* close = view.ES_CloseBtn();
    AddClick(self, close ? close->View()->E_CloseButton() : nullptr, onClose);
}

const config::DocPiggyBankConfig& PiggyConfig() {
    return *economy::LoadedTables().Get<config::TbPiggyBankConfig>();
}

// Dereferenced unchecked: the view component must already be on the window entity when any handler
// or refresh runs.
UIPiggyBankViewComponent& ViewOf(const UIPiggyBank& self) {
    return *self.GetComponent<UIPiggyBankViewComponent>();
}

UIDiamondPigViewComponent& ViewOf(const UIDiamondPig& self) {
    return *self.GetComponent<UIDiamondPigViewComponent>();
}

// Shared by the free and the ad take-out, which differ only in the amount. It arrives by value,
// worked out before the bank is emptied, so TakeOutMoney cannot change what is paid.
void PayMoneyAndEmpty(UIPiggyBank& self, offers::PiggyBankComponent& bank, double amount) {
    // Money uses the second field, the floating-point amount, where gems use the third.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, amount, 0});
    offers::PiggyBankComponentSystem::TakeOutMoney(bank);
    ShowTakeOut(self, ViewOf(self), UIPiggyBank::kFlyingIcons, config::CurrencyType::Money);
}

} // namespace

// -- The piggy-bank button ------------------------------------------------------------------------------------

void ESPiggyBankBtnSystem::RegisterUIEvent(ESPiggyBankBtn& self) {
    AddClick(self, self.View()->E_PiggybanButton(), &OnBtn);
}

void ESPiggyBankBtnSystem::ShowWindow(ESPiggyBankBtn& self, framework::Entity* contextData) {
    offers::PiggyBankComponent* bank = ContextAs<offers::PiggyBankComponent>(contextData);
    if (!bank) return;
    // Stored before Refresh, which reads the bank back from this reference and would otherwise
    // draw the previous one.
    self.data = *bank;
    Refresh(self);
}

void ESPiggyBankBtnSystem::Refresh(ESPiggyBankBtn& self) {
    const offers::PiggyBankComponent* bank = self.data.Get();
    // With no bank bound the button keeps its last look; it is not hidden.
    if (!bank) return;
    ShowBank(*self.View(), offers::PiggyBankComponentSystem::IsActivate(*bank),
             offers::PiggyBankComponentSystem::GetFillAmount(*bank));
    RefreshGuide(self);
}

void ESPiggyBankBtnSystem::RefreshGuide(ESPiggyBankBtn& self) {
    const offers::PiggyBankComponent* bank = self.data.Get();
    // All three must hold: a live bank, an active feature and an unset click flag. This runs on
    // every Refresh, so the finger goes when the feature switches off and returns if it comes back
    // on before the first click.
    const bool show =
        bank && offers::PiggyBankComponentSystem::IsActivate(*bank) && !Flag(self, GameStatsType::HasClickPiggyBankBtn);
    // The guide is placed by the anchor's owning scene object; without an anchor it is given null.
    uikit::RectTransform* anchor = self.View()->EG_Guide();
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView, show, anchor ? &anchor->Owner() : nullptr);
}

void ESPiggyBankBtnSystem::OnBtn(ESPiggyBankBtn& self) {
    // Only the first click writes the flag. With no stats component the flag is skipped, but the
    // window still opens.
    if (economy::GameStatsComponent* stats = Stats(self);
        stats && !economy::GameStatsComponentSystem::GetBool(*stats, GameStatsType::HasClickPiggyBankBtn)) {
        economy::GameStatsComponentSystem::SetBool(*stats, GameStatsType::HasClickPiggyBankBtn);
        // Must follow SetBool, since it reads the same flag to decide that the finger goes.
        RefreshGuide(self);
    }
    // The bank travels as the window's context. If it is gone, null is passed and the window keeps
    // the bank it last had.
    Payout::OpenWindow(self, UIPiggyBank::kWindowId, self.data.Get());
}

// -- The piggy-bank window ------------------------------------------------------------------------------------

void UIPiggyBankSystem::RegisterUIEvent(UIPiggyBank& self) {
    UIPiggyBankViewComponent& view = ViewOf(self);
    AddCloseClick(self, view, &OnClose);
    // Each button is an optional node in the layout, so a missing one just leaves that action
    // unwired.
    if (ESGetBtn* get = view.ES_GetBtn()) AddClick(self, get->View()->E_GetButton(), &OnGet);
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtn())
        AddClick(self, ad->View()->E_AdCurrencyValueButton(), &OnAdGet);
}

async::Task<> UIPiggyBankSystem::ShowWindowAsync(UIPiggyBank& self, framework::Entity* contextData) {
    // If no bank was ever bound, Refresh returns early and the window shows what the layout holds.
    if (offers::PiggyBankComponent* bank = ContextAs<offers::PiggyBankComponent>(contextData)) self.data = *bank;
    Refresh(self);
    co_return;
}

void UIPiggyBankSystem::Refresh(UIPiggyBank& self) {
    const offers::PiggyBankComponent* bank = self.data.Get();
    if (!bank) return;
    UIPiggyBankViewComponent& view = ViewOf(self);
    // Asked once per refresh. If rewarded ads switch on or off while the window is open, the ad
    // button follows only at the next Refresh.
    const bool adsOn = offers::IsRewardAdEnable(self);
    ShowFillAndTakeOut(view, offers::PiggyBankComponentSystem::GetFillAmount(*bank), bank->saveTimes);
    if (ESMoneyText* money = view.ES_MoneyText()) ESMoneyTextSystem::SetText(*money, bank->moneySaved);
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtn()) {
        // GetAdValue is also what OnAdGet pays, so the caption and the payment come from one
        // calculation. The multiplier text below it is read separately from the config.
        ESAdCurrencyValueBtnSystem::SetText(*ad, offers::PiggyBankComponentSystem::GetAdValue(*bank));
        ESAdCurrencyValueBtnSystem::SetMulText(*ad, PiggyConfig().RewardValue);
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), UIPiggyBank::kAdCaptionKey);
        // The ad button needs a saved step as well as ads: with 0 steps it is hidden even when ads
        // are on, as there is nothing to multiply.
        ESAdCurrencyValueBtnSystem::SetActive(*ad, adsOn && bank->saveTimes > 0);
    }
}

void UIPiggyBankSystem::OnGet(UIPiggyBank& self) {
    offers::PiggyBankComponent* bank = self.data.Get();
    if (!bank) return;
    // Reads moneySaved now instead of the number drawn by Refresh, so savings added while the
    // window was open are paid too.
    PayMoneyAndEmpty(self, *bank, bank->moneySaved);
    OnClose(self);
}

void UIPiggyBankSystem::OnAdGet(UIPiggyBank& self) {
    // Checked before the ad starts, so the player does not watch one for a bank that is already
    // gone.
    if (!self.data) return;
    const std::string_view placement = economy::LoadedTables().Get<config::TbAdEventConfig>()->PiggyBankAdReward;
    // The ad finishes later, when the window or the bank may no longer exist, so the callback
    // captures references to both. It also remembers which bank the ad was started for.
    offers::ShowRewardedFor(self, placement, [window = framework::EntityRef<UIPiggyBank>(self), shown = self.data] {
        UIPiggyBank* live = window.Get();
        offers::PiggyBankComponent* bank = shown.Get();
        // The last test covers a window that was given another bank during the ad: that bank must
        // not be emptied for an ad watched for the first.
        if (!live || !bank || live->data.Get() != bank) return;
        // The value is worked out after the ad, from what the bank holds then.
        PayMoneyAndEmpty(*live, *bank, offers::PiggyBankComponentSystem::GetAdValue(*bank));
        // Tracked only once the reward is paid, so an ad that ends without a payout is not counted
        // here.
        offers::ADSdkWrapper::TrackCustomEvent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->PiggyBankAd);
        OnClose(*live);
    });
}

void UIPiggyBankSystem::OnClose(UIPiggyBank& self) {
    Payout::HideWindow(self, UIPiggyBank::kWindowId);
}

void UIPiggyBankEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    // The handler receives the generic window and finds its own entity on it; without one, nothing
    // is wired.
    if (UIPiggyBank* window = uiWindow.GetComponent<UIPiggyBank>()) UIPiggyBankSystem::RegisterUIEvent(*window);
}

async::Task<> UIPiggyBankEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIPiggyBank* window = uiWindow.GetComponent<UIPiggyBank>())
        co_await UIPiggyBankSystem::ShowWindowAsync(*window, contextData);
}

// -- The diamond-bank button --------------------------------------------------------------------------------

void ESDiamondPigBtnSystem::RegisterUIEvent(ESDiamondPigBtn& self) {
    AddClick(self, self.View()->E_DiamondPigButton(), &OnBtn);
}

void ESDiamondPigBtnSystem::ShowWindow(ESDiamondPigBtn& self, framework::Entity* contextData) {
    offers::DiamondBankComponent* bank = ContextAs<offers::DiamondBankComponent>(contextData);
    if (!bank) return;
    // Follows the piggy-bank button: bind first, then draw. Any context of another type leaves the
    // current bank in place.
    self.data = *bank;
    Refresh(self);
}

void ESDiamondPigBtnSystem::Refresh(ESDiamondPigBtn& self) {
    // Visibility comes from the bank's isUnlock field, where the piggy bank asks IsActivate. There
    // is no guide finger to refresh here.
    if (const offers::DiamondBankComponent* bank = self.data.Get())
        ShowBank(*self.View(), bank->isUnlock, offers::DiamondBankComponentSystem::GetFillAmount(*bank));
}

void ESDiamondPigBtnSystem::OnBtn(ESDiamondPigBtn& self) {
    Payout::OpenWindow(self, UIDiamondPig::kWindowId, self.data.Get());
}

// -- The diamond-bank window --------------------------------------------------------------------------------

void UIDiamondPigSystem::RegisterUIEvent(UIDiamondPig& self) {
    UIDiamondPigViewComponent& view = ViewOf(self);
    AddCloseClick(self, view, &OnClose);
    // The get button is this window's one way to take the gems; there is no ad variant to wire.
    if (ESGetBtn* get = view.ES_GetBtn()) AddClick(self, get->View()->E_GetButton(), &TakeOut);
}

async::Task<> UIDiamondPigSystem::ShowWindowAsync(UIDiamondPig& self, framework::Entity* contextData) {
    if (offers::DiamondBankComponent* bank = ContextAs<offers::DiamondBankComponent>(contextData)) self.data = *bank;
    // Runs even when the context was not a diamond bank, so reopening the window redraws the last
    // bank with its current values.
    Refresh(self);
    co_return;
}

void UIDiamondPigSystem::Refresh(UIDiamondPig& self) {
    const offers::DiamondBankComponent* bank = self.data.Get();
    if (!bank) return;
    UIDiamondPigViewComponent& view = ViewOf(self);
    ShowFillAndTakeOut(view, offers::DiamondBankComponentSystem::GetFillAmount(*bank), bank->saveTimes);
    if (ESGemText* gems = view.ES_GemText()) ESGemTextSystem::SetText(*gems, bank->gemSaved);
    // Both counts come from the bank: 3 steps out of at most 5 reads "3/5".
    if (uikit::Text* count = view.E_Count())
        count->SetText(TextFormat::TwoVarSplash(std::to_string(bank->saveTimes), std::to_string(bank->saveMaxTimes)));
}

void UIDiamondPigSystem::TakeOut(UIDiamondPig& self) {
    offers::DiamondBankComponent* bank = self.data.Get();
    if (!bank) return;
    // The gems are read and paid before TakeOutMoney empties the bank; the other way round, the
    // amount would already be gone.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, bank->gemSaved});
    offers::DiamondBankComponentSystem::TakeOutMoney(*bank);
    ShowTakeOut(self, ViewOf(self), UIDiamondPig::kFlyingIcons, config::CurrencyType::Gem);
    // Closing comes last because the flying icons take their start from this window's progress
    // bar.
    OnClose(self);
}

void UIDiamondPigSystem::OnClose(UIDiamondPig& self) {
    Payout::HideWindow(self, UIDiamondPig::kWindowId);
}

void UIDiamondPigEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIDiamondPig* window = uiWindow.GetComponent<UIDiamondPig>()) UIDiamondPigSystem::RegisterUIEvent(*window);
}

async::Task<> UIDiamondPigEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // Awaited, so the show task finishes only after the bank is bound and the view is drawn.
    if (UIDiamondPig* window = uiWindow.GetComponent<UIDiamondPig>())
        co_await UIDiamondPigSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
