/*
 * Runs a scene reward from the press on its button to the claim in its window. The button opens
 * the window with the reward as context, and the pickup's view is disposed once the window is
 * bound to that same reward. The window draws its values and chooses its offers from the reward's
 * row, the free-claim flag and whether rewarded ads are on. The get button and the decline both
 * end in PlainClaim, the ad in AdClaim; both pay before they hand the reward back to the model.
 * Button and window hold the reward through an EntityRef, which is read again after a wait because
 * the reward may be gone by then.
 */
#include "game/ui/offers/payout/SceneRewards.h"

#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/scene/views/RewardInEnvironmentView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {
namespace {

using config::CurrencyType;
using economy::GameStatsType;
using offers::RewardInEnvironment;
using offers::RewardInEnvironmentSystem::GetAdGemRewardValue;
using offers::RewardInEnvironmentSystem::GetAdMoneyRewardValue;
using offers::RewardInEnvironmentSystem::GetGemRewardValue;
using offers::RewardInEnvironmentSystem::GetMoneyRewardValue;

// The component is dereferenced unchecked, so this may be called only on a window that was set up
// with its view component.
UIRewardInEnvironmentViewComponent& ViewOf(const UIRewardInEnvironment& self) {
    return *self.GetComponent<UIRewardInEnvironmentViewComponent>();
}

// The currencies a claim can pay. Pay, WriteValues and GetAdEventName branch on the same two, so a
// further currency has to be added in each of them.
bool PaysMoneyOrGems(const RewardInEnvironment& reward) {
    const CurrencyType type = reward.DocData().Type;
    return type == CurrencyType::Money || type == CurrencyType::Gem;
}

// The world's free first reward of this currency was taken; never for a reward of another type.
bool FreeClaimUsed(const RewardInEnvironment& reward) {
    return PaysMoneyOrGems(reward) && !offers::RewardInEnvironmentSystem::IsFirstTimeFree(reward);
}

// The button of each reward placed beside `reward` in its world (its own included) that has one.
template <class F> void ForEachButton(const RewardInEnvironment& reward, F&& visit) {
    const framework::Entity* placed = offers::RewardInEnvironmentSystem::GetComponent(reward);
    if (!placed) return;
    for (const auto& child : placed->Children()) {
        const auto* view = child.value->GetComponent<presentation::RewardInEnvironmentView>();
        framework::Entity* button = view ? view->esRewardInEnvironmentBtn.Get() : nullptr;
        // The view hands its button out as a plain Entity, so the type is tested before the
        // static_cast.
        if (button && framework::IsA<ESRewardInEnvironmentBtn>(*button))
            visit(static_cast<ESRewardInEnvironmentBtn&>(*button));
    }
}

// The window shows the reward first; only then does the pickup leave the scene, so that a show that never
// binds it (another reward came first) strands nothing.
async::Task<> OpenAndTakeAway(framework::EntityRef<RewardInEnvironment> reward) {
    // Works from a reference to the reward and not from the button, because the button is a child
    // of the view disposed at the end.
    RewardInEnvironment* pressed = reward.Get();
    UIComponent* windows = pressed ? Payout::SceneComponent<UIComponent>(*pressed) : nullptr;
    if (!windows) co_return;
    const framework::EntityRef<UIWindow> window =
        co_await UIComponentSystem::ShowWindow(*windows, UIRewardInEnvironment::kWindowId, pressed);
    // The reward and the window are both looked up afresh: either may have been disposed while the
    // show was awaited, and the pointer taken before the wait may be stale.
    RewardInEnvironment* live = reward.Get();
    const UIWindow* shown = window.Get();
    const auto* claim = shown ? shown->GetComponent<UIRewardInEnvironment>() : nullptr;
    // Identity decides. If the window is bound to another reward, or to none, this pickup keeps
    // its view and can be pressed again.
    if (!live || !claim || claim->data.Get() != live) co_return;
    if (auto* view = live->GetComponent<presentation::RewardInEnvironmentView>()) view->Dispose();
}

// What a claim pays and shows: the currency, then its icons from the plain value's text.
void Pay(UIRewardInEnvironment& self, const RewardInEnvironment& reward, double money, int32_t gems) {
    // AddCurrency takes the money amount as a double and the gem amount as an integer in separate
    // fields, so the one that does not apply is passed as zero.
    const CurrencyType type = reward.DocData().Type;
    if (type == CurrencyType::Money) {
        economy::NumericHelper::AddCurrency({CurrencyType::Money, money, 0});
    } else if (type == CurrencyType::Gem) {
        economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, gems});
    } else {
        // Leaves before the icons, so a reward of another type neither pays nor lets anything fly.
        return;
    }
    ESMoneyText* text = ViewOf(self).ES_MoneyText();
    Payout::FlyFrom(self, text ? text->View()->uiTransform.Get() : nullptr, UIRewardInEnvironment::kFlyingIcons, type);
}

// Shared by the get button and the decline. Pay reads the reward's row and its values, so it has
// to run before Remove gives the reward back to the model; nothing here uses the reward after
// that.
void PlainClaim(UIRewardInEnvironment& self, RewardInEnvironment& reward) {
    offers::RewardInEnvironmentSystem::CheckFirstTimeFlag(reward);
    Pay(self, reward, GetMoneyRewardValue(reward), GetGemRewardValue(reward));
    offers::RewardInEnvironmentSystem::Remove(reward);
    UIRewardInEnvironmentSystem::Close(self);
}

// Runs as the grant step of the ad claim. It takes the reward from the window again instead of
// using one captured at the press, since time passes during the ad; if the reward is gone, nothing
// is paid. The window is not hidden here, because OnAd passes Close as the step that follows.
void AdClaim(UIRewardInEnvironment& self) {
    RewardInEnvironment* reward = self.data.Get();
    if (!reward) return;
    Pay(self, *reward, GetAdMoneyRewardValue(*reward), GetAdGemRewardValue(*reward));
    offers::RewardInEnvironmentSystem::Remove(*reward);
}

// The values the offers show: the plain one on the money text, the multiplied one on the ad button.
void WriteValues(UIRewardInEnvironmentViewComponent& view, const RewardInEnvironment& reward) {
    // Either widget may be missing from the layout; the other is still written.
    ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtn();
    ESMoneyText* plain = view.ES_MoneyText();
    switch (reward.DocData().Type) {
    case CurrencyType::Money:
        if (ad) ESAdCurrencyValueBtnSystem::SetText(*ad, GetAdMoneyRewardValue(reward));
        if (plain) ESMoneyTextSystem::SetText(*plain, GetMoneyRewardValue(reward));
        return;
    case CurrencyType::Gem:
        if (ad) ESAdCurrencyValueBtnSystem::SetGemText(*ad, GetAdGemRewardValue(reward));
        // Gems are written straight to the text node in the gem format, where money goes through
        // the widget's own SetText.
        if (uikit::Text* text = plain ? plain->View()->E_MoneyValueText() : nullptr)
            text->SetText(RichTextHelper::GetGemFormat(
                economy::NumberUnitConversion::ToUnit(static_cast<double>(GetGemRewardValue(reward)), 1000, 3)));
        return;
    default:
        return;
    }
}

// Sets which buttons show. With the free claim still open, `used` is false and the get button
// stands alone, whether ads are on or not. With it used and ads on, the ad button and the decline
// show and the get button is hidden. With it used and ads off, the get button and the decline
// show. A reward that is neither money nor gems counts as not used and so gets the get button
// alone.
void ShowOffers(UIRewardInEnvironment& self, const RewardInEnvironment& reward) {
    UIRewardInEnvironmentViewComponent& view = ViewOf(self);
    const bool adsOn = offers::IsRewardAdEnable(self);
    const bool used = FreeClaimUsed(reward);
    if (ESNoThanksBtn* decline = view.ES_NoThanksBtn())
        framework::ScriptBehaviourExtension::SetActiveEx(decline->View()->uiTransform, used);
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, !adsOn || !used);
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtn()) {
        // Caption and multiplier are written even when the button is hidden, so its texts do not
        // depend on which offer is chosen.
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), UIRewardInEnvironment::kAdCaptionKey);
        ESAdCurrencyValueBtnSystem::SetActive(*ad, adsOn && used);
        ESAdCurrencyValueBtnSystem::SetMulText(*ad, reward.DocData().RewardValue);
    }
}

} // namespace

// -- The scene button ---------------------------------------------------------------------------------------

void ESRewardInEnvironmentBtnSystem::RegisterUIEvent(ESRewardInEnvironmentBtn& self) {
    AddClick(self, self.View()->E_Button(), &OnBtn);
}

void ESRewardInEnvironmentBtnSystem::ShowWindow(ESRewardInEnvironmentBtn& self, framework::Entity* contextData) {
    RewardInEnvironment* reward = ContextAs<RewardInEnvironment>(contextData);
    if (!reward) return;
    // Must come before the refresh of the finger only by convention, but before any press: OnBtn
    // does nothing while `data` is empty.
    self.data = *reward;
    RefreshGuide(self);
}

// The finger depends on a saved flag and not on this button's own state, so calling this again
// after the flag changes is enough to update it. A layout without the guide node passes a null
// anchor.
void ESRewardInEnvironmentBtnSystem::RefreshGuide(ESRewardInEnvironmentBtn& self) {
    uikit::RectTransform* anchor = self.View()->EG_Guide();
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView,
                               !Flag(self, GameStatsType::HasClickRewardInEnvironmentBtn),
                               anchor ? &anchor->Owner() : nullptr);
}

void ESRewardInEnvironmentBtnSystem::OnBtn(ESRewardInEnvironmentBtn& self) {
    RewardInEnvironment* reward = self.data.Get();
    // The second test keeps a press from starting another show while the window is up, perhaps for
    // a different reward.
    if (!reward || Payout::IsVisible(self, UIRewardInEnvironment::kWindowId)) return;
    if (economy::GameStatsComponent* stats = Stats(self);
        stats && !economy::GameStatsComponentSystem::GetBool(*stats, GameStatsType::HasClickRewardInEnvironmentBtn)) {
        // The flag is set before the buttons are visited, since RefreshGuide reads it; in the
        // other order the fingers would stay. The visit includes this button, and later presses
        // skip the whole block.
        economy::GameStatsComponentSystem::SetBool(*stats, GameStatsType::HasClickRewardInEnvironmentBtn);
        // The other pickups of the world lose their fingers with this one.
        ForEachButton(*reward, [](ESRewardInEnvironmentBtn& button) { RefreshGuide(button); });
    }
    // Not awaited: the press returns at once, and the coroutine goes on with the reward reference
    // alone.
    OpenAndTakeAway(*reward).Forget();
}

// -- The window ---------------------------------------------------------------------------------------------

void UIRewardInEnvironmentSystem::RegisterUIEvent(UIRewardInEnvironment& self) {
    // The handlers are bound to the window, not to a reward. They read `data` when pressed, so one
    // registration serves whichever reward is shown later.
    UIRewardInEnvironmentViewComponent& view = ViewOf(self);
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtn())
        AddClick(self, ad->View()->E_AdCurrencyValueButton(), &OnAd);
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    TimedOffer::RegisterDecline(self, view.ES_NoThanksBtn(), &PlainClaim);
}

async::Task<> UIRewardInEnvironmentSystem::ShowWindowAsync(UIRewardInEnvironment& self,
                                                           framework::Entity* contextData) {
    RewardInEnvironment* reward = ContextAs<RewardInEnvironment>(contextData);
    // Leaves `data` as it was, so OpenAndTakeAway finds no match for the reward it asked for and
    // keeps the pickup.
    if (!reward) co_return;
    // Set before Refresh, which draws from `data`, and before the show ends, when OpenAndTakeAway
    // compares it with the pressed reward.
    self.data = *reward;
    TimedOffer::BindDecline(ViewOf(self).ES_NoThanksBtn(), self);
    Refresh(self).Forget();
}

async::Task<> UIRewardInEnvironmentSystem::Refresh(UIRewardInEnvironment& self) {
    const RewardInEnvironment* reward = self.data.Get();
    if (!reward) co_return;
    UIRewardInEnvironmentViewComponent& view = ViewOf(self);
    const config::DocRewardInEnvironment& row = reward->DocData();
    WriteValues(view, *reward);
    // LoadPicture gives null when there is no picture, and the sprite is set all the same, so the
    // picture of an earlier reward does not stay.
    if (uikit::Image* image = view.E_BigImage()) image->SetSprite(Payout::LoadPicture(self, row.SpritePath));
    Payout::WriteTitleAndDesc(view, row.Title, row.Desc);
    ShowOffers(self, *reward);
}

std::string_view UIRewardInEnvironmentSystem::GetAdEventName(const UIRewardInEnvironment& self) {
    const RewardInEnvironment* reward = self.data.Get();
    const auto& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // A missing reward is treated as type None and falls to the default, giving an empty name.
    switch (reward ? reward->DocData().Type : CurrencyType::None) {
    case CurrencyType::Money:
        return placements.RewardInEnvironmentMoneyAdReward;
    case CurrencyType::Gem:
        return placements.RewardInEnvironmentGemAdReward;
    default:
        return {};
    }
}

void UIRewardInEnvironmentSystem::OnGet(UIRewardInEnvironment& self) {
    if (RewardInEnvironment* reward = self.data.Get()) PlainClaim(self, *reward);
}

void UIRewardInEnvironmentSystem::OnAd(UIRewardInEnvironment& self) {
    const RewardInEnvironment* reward = self.data.Get();
    if (!reward) return;
    // The type for the analytics event is read now, while the reward is known to exist; AdClaim
    // hands the reward back before the window is closed. Grant and close are separate steps so
    // that payment comes first.
    TimedOffer::ClaimWithAd(self, GetAdEventName(self),
                            TimedOffer::AdClaim<UIRewardInEnvironment>{
                                .grant = &AdClaim,
                                .analyticsEvent = std::string(
                                    economy::LoadedTables().Get<config::TbDesignEventConfig>()->RewardInEnvironmentAd),
                                .analyticsValue = static_cast<int32_t>(reward->DocData().Type),
                                .then = &Close});
}

void UIRewardInEnvironmentSystem::Close(UIRewardInEnvironment& self) {
    Payout::HideWindow(self, UIRewardInEnvironment::kWindowId);
}

void UIRewardInEnvironmentEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIRewardInEnvironment* window = uiWindow.GetComponent<UIRewardInEnvironment>())
        UIRewardInEnvironmentSystem::RegisterUIEvent(*window);
}

async::Task<> UIRewardInEnvironmentEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // The binding is awaited, so `data` is set by the time this handler's task completes.
    if (UIRewardInEnvironment* window = uiWindow.GetComponent<UIRewardInEnvironment>())
        co_await UIRewardInEnvironmentSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
