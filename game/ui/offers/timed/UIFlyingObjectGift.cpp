/*
 * Runs the pop-up of a flying gift from show to claim or decline. A show stores the bonus in
 * `data` and starts Refresh, which sets the buttons at once and the picture and texts after a
 * load. The get button claims and closes in one go; the ad button hands ClaimAdReward and OnClose
 * to TimedOffer::ClaimWithAd, which runs them once the ad has paid. Both claims go through
 * ClaimByType, which picks the model's grant by the bonus's type. `data` must be set before
 * Refresh or a claim, since these throw when no bonus is shown.
 */
#include "game/ui/offers/timed/UIFlyingObjectGift.h"

#include <stdexcept>
#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/timed/FlyingObjectPopups.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {
namespace {

using config::EFlyingObjectType;
using framework::ScriptBehaviourExtension::SetActive;

inline constexpr std::string_view kAdCaptionKey = "飞行物界面/免费广告";

UIFlyingObjectGiftViewComponent& ViewOf(const UIFlyingObjectGift& self) {
    return *self.GetComponent<UIFlyingObjectGiftViewComponent>();
}

// For the steps that make no sense without a bonus: an empty or dead reference throws here.
// OnClose reads `data` directly instead, and does nothing when it is empty.
offers::FlyingObject& Shown(const UIFlyingObjectGift& self) {
    offers::FlyingObject* bonus = self.data.Get();
    if (!bonus) throw std::logic_error("UIFlyingObjectGift: no flying object is shown");
    return *bonus;
}

using Grant = void (*)(offers::FlyingObject&);

// The money bonus pays (and its icons fly), the timed ones run; any other type fails before a grant.
void ClaimByType(UIFlyingObjectGift& self, Grant money, Grant timed) {
    // The two grants come from the caller, so the plain claim and the ad claim share one choice of
    // type. A FreeMoney bonus runs `money` and then the icons; SpeedUp runs `timed` alone.
    offers::FlyingObject& bonus = Shown(self);
    switch (bonus.Type()) {
    case EFlyingObjectType::FreeMoney:
        money(bonus);
        UIFlyingObjectGiftSystem::FlyParticle(self);
        return;
    case EFlyingObjectType::SpeedUp:
    case EFlyingObjectType::AutomaticCollectionNote:
    case EFlyingObjectType::AutomaticCollection:
        timed(bonus);
        return;
    }
    throw std::out_of_range("UIFlyingObjectGift: flying object type " +
                            std::to_string(static_cast<int32_t>(bonus.Type())) + " has no claim");
}

// The button on show and the amount in the money preview both come from this one answer, which
// keeps them in step. firstTimeFreeAction is true once the free use is taken: while it is false
// the get button shows, even with rewarded ads on.
bool ClaimsByAd(const offers::FlyingObject& bonus) {
    return TimedOffer::ClaimsByAd(bonus, bonus.firstTimeFreeAction);
}

// Steps after the picture: the description, the clock and the money preview.
void FillTexts(UIFlyingObjectGift& self, const offers::FlyingObject& bonus) {
    UIFlyingObjectGiftViewComponent& view = ViewOf(self);
    const config::DocFlyingObject& row = bonus.DocData();
    // A row without a description leaves the text as it stands.
    if (!row.UIDesc.empty()) RichTextHelper::SetTextL10N(view.E_Desc(), row.UIDesc);

    // The clock belongs to the timed bonuses and the amount to the money bonus, so for each type
    // one of the two is hidden. Both widgets are reused between shows, hence they are set both
    // ways and not just hidden.
    if (ESTimeImg* clock = view.ES_TimeImg())
        ESTimeImgSystem::SetActive(*clock, row.Type != EFlyingObjectType::FreeMoney);
    uikit::Text* clockText = FlyingObjectPopups::ClockText(view);
    const double duration = offers::FlyingObjectSystem::GetActionDuration(bonus);
    // Once the free use is taken the duration goes through the localized sentence; before that it
    // is the bare figure with "s" after it.
    if (bonus.firstTimeFreeAction) {
        RichTextHelper::SetTextL10N(clockText, FlyingObjectPopups::kDurationKey, TimeFormat::SixWithUnit(duration));
    } else if (clockText) {
        clockText->SetText(FlyingObjectPopups::StyleSix(duration) + "s");
    }

    // The preview follows the button: with the free use taken and rewarded ads on it is the ad's
    // reward, otherwise the plain one. So a first claim and a claim after ads are removed both
    // preview GetMoneyReward.
    const double amount = ClaimsByAd(bonus) ? offers::FlyingObjectSystem::GetADReward(bonus)
                                            : offers::FlyingObjectSystem::GetMoneyReward(bonus);
    if (uikit::Text* money = view.E_MoneyText()) {
        money->SetText(RichTextHelper::GetMoneyFormat(economy::NumberUnitConversion::ToUnit(amount, 1000, 3)));
        SetActive(money, row.Type == EFlyingObjectType::FreeMoney);
    }
}

} // namespace

void UIFlyingObjectGiftSystem::RegisterUIEvent(UIFlyingObjectGift& self) {
    UIFlyingObjectGiftViewComponent& view = ViewOf(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    // The decline goes through RegisterDecline and not AddListener because OnCloseBtn needs the
    // bonus shown at the tap, taken before the button's own handler hides the window.
    TimedOffer::RegisterDecline(self, view.ES_NothanksBtn(), &OnCloseBtn);
}

async::Task<> UIFlyingObjectGiftSystem::ShowWindowAsync(UIFlyingObjectGift& self, framework::Entity* contextData) {
    offers::FlyingObject* bonus = ContextAs<offers::FlyingObject>(contextData);
    if (!bonus) co_return;
    // Set before Refresh, which reads the bonus through Shown and would throw on an empty
    // reference.
    self.data = *bonus;
    TimedOffer::BindDecline(ViewOf(self).ES_NothanksBtn(), self);
    // Not awaited, so the window's show doesn't wait for the picture to load.
    Refresh(self).Forget();
}

async::Task<> UIFlyingObjectGiftSystem::Refresh(UIFlyingObjectGift& self) {
    const offers::FlyingObject& bonus = Shown(self);
    UIFlyingObjectGiftViewComponent& view = ViewOf(self);
    ESAdBtn* ad = view.ES_AdBtn();
    if (ad) RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
    TimedOffer::ShowClaimButton(ad, view.ES_GetBtn(), ClaimsByAd(bonus));

    // The window or the bonus may be gone, or another bonus shown, by the time the picture
    // arrives. References taken before the wait let the code below find that out; `self`, `view`
    // and `bonus` are not used after it.
    const framework::EntityRef<UIFlyingObjectGift> window(self);
    const framework::EntityRef<offers::FlyingObject> shown = self.data;
    std::shared_ptr<const assets::Sprite> picture = co_await FlyingObjectPopups::LoadPicture(self, bonus);
    UIFlyingObjectGift* live = window.Get();
    if (!live || !shown || live->data.Get() != shown.Get()) co_return;
    if (uikit::Image* image = ViewOf(*live).E_BigImage()) image->SetSprite(std::move(picture));
    // Reads the bonus anew from the reference, so the durations and amounts are those at the end
    // of the load.
    FillTexts(*live, *shown.Get());
}

void UIFlyingObjectGiftSystem::OnGet(UIFlyingObjectGift& self) {
    // The claim needs the bonus still shown, so it comes before the close. If the type has no
    // claim, the exception leaves the pop-up open.
    ClaimGetReward(self);
    OnClose(self);
}

void UIFlyingObjectGiftSystem::OnAd(UIFlyingObjectGift& self) {
    const offers::FlyingObject& bonus = Shown(self);
    TimedOffer::ClaimWithAd(
        self, bonus.adRewardEvent,
        TimedOffer::AdClaim<UIFlyingObjectGift>{
            .grant = &ClaimAdReward,
            .analyticsEvent = std::string(economy::LoadedTables().Get<config::TbDesignEventConfig>()->FlyingObjectAd),
            .analyticsValue = static_cast<int32_t>(bonus.Type()),
            .then = &OnClose});
}

void UIFlyingObjectGiftSystem::OnCloseBtn(UIFlyingObjectGift& self, offers::FlyingObject& declined) {
    // The bonus is back in the pool before Close asks for the next flight. Both calls take the
    // declined bonus, not `data`, which may by now hold another one.
    FlyingObjectPopups::BackToPool(declined);
    FlyingObjectPopups::Close(self, declined, UIFlyingObjectGift::kWindowId);
}

void UIFlyingObjectGiftSystem::OnClose(UIFlyingObjectGift& self) {
    if (offers::FlyingObject* bonus = self.data.Get())
        FlyingObjectPopups::Close(self, *bonus, UIFlyingObjectGift::kWindowId);
}

void UIFlyingObjectGiftSystem::ClaimGetReward(UIFlyingObjectGift& self) {
    ClaimByType(self, &offers::FlyingObjectSystem::ClaimMoneyReward, &offers::FlyingObjectSystem::ClaimGetReward);
}

void UIFlyingObjectGiftSystem::ClaimAdReward(UIFlyingObjectGift& self) {
    ClaimByType(self, &offers::FlyingObjectSystem::ClaimMoneyAdReward,
                &offers::FlyingObjectSystem::ClaimActionAdReward);
}

void UIFlyingObjectGiftSystem::FlyParticle(UIFlyingObjectGift& self) {
    framework::EntityScene* scene = self.Domain();
    // The ad button serves only as a starting point for the icons. Without a scene or that node
    // the icons are left out, but the money was already granted by ClaimByType.
    ESAdBtn* ad = ViewOf(self).ES_AdBtn();
    scene::SceneObject* node = ad ? ad->View()->UITransform() : nullptr;
    if (!scene || !node) return;
    UIUtil::FlyCurrency(*scene, node->GetTransform().Position(), UIFlyingObjectGift::kFlyingIcons,
                        config::CurrencyType::Money)
        .Forget();
}

void UIFlyingObjectGiftEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIFlyingObjectGift* window = uiWindow.GetComponent<UIFlyingObjectGift>())
        UIFlyingObjectGiftSystem::RegisterUIEvent(*window);
}

async::Task<> UIFlyingObjectGiftEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIFlyingObjectGift* window = uiWindow.GetComponent<UIFlyingObjectGift>())
        co_await UIFlyingObjectGiftSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
