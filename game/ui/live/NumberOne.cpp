/*
 * Shows the Number One action in three places that read one LiveGiftComponent: a main-window
 * button, a start window and an extension pop-up. A tap on the button opens the start window with
 * the gifts as context; Show stores them in the window's data, and the handlers act on that
 * reference later. Starting and extending go through LiveGiftComponentSystem, while declining
 * starts the cool-down. When the action stops and was not yet extended, the event handler at the
 * end opens the pop-up. The button follows the timers by Refresh, and its countdown text is
 * checked on every update.
 */
#include "game/ui/live/NumberOne.h"

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/TextFormat.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/LiveSupport.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

namespace Gifts = production::LiveGiftComponentSystem;
using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

constexpr std::string_view kStartAdCaptionKey = "榜一大佬界面/广告按钮";
constexpr std::string_view kExtendAdCaptionKey = "续时界面/广告按钮";
constexpr std::string_view kLastsKey = "飞行物界面/倒计时";
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;

// A missing timer component counts as not running, the same as one with no timer set.
bool Running(const production::LiveGiftComponent& gifts) {
    const economy::WrapRepeatedRestTimer* timer = gifts.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
}

bool CoolingDown(const production::LiveGiftComponent& gifts) {
    const economy::WrapRepeatedTimer* timer = gifts.numberOneCoolDown.Get();
    return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
}

const config::DocAdEventConfig& AdEvents() {
    return *economy::LoadedTables().Get<config::TbAdEventConfig>();
}

const config::DocDesignEventConfig& DesignEvents() {
    return *economy::LoadedTables().Get<config::TbDesignEventConfig>();
}

// Only the first start in a world is free, and every start while rewarded ads are removed.
bool ByAd(const framework::Entity& window, const production::LiveGiftComponent& gifts) {
    // The flag reads as already used: false keeps the start free, true asks for an ad, and only
    // while rewarded ads are enabled.
    return offers::IsRewardAdEnable(window) && gifts.firstTimeFreeAction;
}

// The decline button hides the window itself (and counts the decline) before the holder's own action.
template <class W> void RegisterDecline(W& self, ESNoThanksBtn* decline, void (*onCloseBtn)(W&)) {
    if (!decline) return;
    ESNoThanksBtnSystem::RegisterUIEvent(*decline);
    AddClick(self, decline->View()->E_Button(), onCloseBtn);
}

// Shared by both windows, with View naming the component that holds the decline button. A context
// that is not gifts ends the show before anything changes, so data and texts stay as an earlier
// show left them.
template <class W, class View> async::Task<> Show(W& self, framework::Entity* contextData, void (*refresh)(W&)) {
    auto* gifts = ContextAs<production::LiveGiftComponent>(contextData);
    if (!gifts) co_return;
    // Must come before refresh, which reads data and returns early when it is empty.
    self.data = *gifts;
    if (ESNoThanksBtn* decline = self.template GetComponent<View>()->ES_NothanksBtn())
        ESNoThanksBtnSystem::ShowWindow(*decline, self.Parent());
    refresh(self);
}

// Hides the window even if the gifts have gone in the meantime; only the cool-down needs them.
template <class W> void CoolDown(W& self) {
    if (production::LiveGiftComponent* gifts = self.data.Get()) Gifts::StartCoolDown(*gifts);
    HideWindow(self, W::kWindowId);
}

} // namespace

// -- Texts ---------------------------------------------------------------------------------------------------

std::string NumberOneCountdownText(int64_t restMs) {
    // With restMs 3725000 this gives 3725 seconds: 1 hour, then 3725 % 3600 = 125 and 125 / 60 = 2
    // minutes, and 3725 % 60 = 5 seconds, shown as 1:02:05.
    const int64_t seconds = restMs > 0 ? restMs / kMsPerSecond : 0;
    const int64_t hours = seconds / kSecondsPerHour;
    const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (hours > 0)
        return framework::StringFormat::Format("{0}:{1:D2}:{2:D2}", hours, minutes, seconds % kSecondsPerMinute);
    // Below an hour the milliseconds go over as fractional seconds, 90500 as 90.5, and any
    // rounding is left to the time format. If it yields no text, the result is empty.
    return TimeFormat::Translate(ETimeFormatType::Five, static_cast<double>(restMs) / 1000.0).value_or("");
}

std::string NumberOneDurationText(int64_t ms) {
    // The integer division drops the part below a second before the conversion, so 1999 ms counts
    // as 1 second.
    return TimeFormat::SixWithUnit(static_cast<double>(ms / kMsPerSecond));
}

// -- The button ------------------------------------------------------------------------------------------------

void ESNumberOneBtnSystem::RegisterUIEvent(ESNumberOneBtn& self) {
    AddClick(self, self.View()->E_NumberOneBtn(), &OnNumberOne);
}

// The context is ignored, since Refresh looks up the current world's gifts itself.
void ESNumberOneBtnSystem::ShowWindow(ESNumberOneBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESNumberOneBtnSystem::Refresh(ESNumberOneBtn& self) {
    const production::LiveGiftComponent* gifts = CurrentLiveGifts(self);
    ESNumberOneBtnViewComponent& view = *self.View();
    // LiveGiftsOpen comes first because it also rejects null; after it, the gifts can be
    // dereferenced here and below.
    if (!LiveGiftsOpen(gifts) || Gifts::GetUnlockChildDict(*gifts).list.empty()) {
        SetActiveEx(view.uiTransform, false);
        return;
    }
    // The cool-down hides the whole widget; the two switches below choose between its parts, with
    // the button on while the countdown is off and the reverse.
    SetActiveEx(view.uiTransform, !CoolingDown(*gifts));
    const bool running = Running(*gifts);
    SetActive(view.E_NumberOneBtn(), !running);
    if (uikit::RectTransform* countdown = view.EG_TimeCountDown()) SetActiveEx(&countdown->Owner(), running);
}

void ESNumberOneBtnSystem::RefreshTimeText(ESNumberOneBtn& self) {
    const production::LiveGiftComponent* gifts = CurrentLiveGifts(self);
    const economy::WrapRepeatedRestTimer* timer = gifts ? gifts->actionTimer.Get() : nullptr;
    uikit::Text* text = self.View()->E_TimeCountDown();
    // Runs on every update, so it stops early while the whole second is unchanged: 59999 and 59000
    // ms are both 59. An empty shownSeconds equals no number, so the first call with a timer and a
    // text node does write.
    if (!timer || !text || self.shownSeconds == timer->restTime / kMsPerSecond) return;
    self.shownSeconds = timer->restTime / kMsPerSecond;
    text->SetText(NumberOneCountdownText(timer->restTime));
}

void ESNumberOneBtnSystem::OnNumberOne(ESNumberOneBtn& self) {
    OpenWindow(self, UIWindowId::UILiveNumberOne, CurrentLiveGifts(self));
}

void ESNumberOneBtnUpdateSystem::Update(ESNumberOneBtn& self) {
    ESNumberOneBtnSystem::RefreshTimeText(self);
}

// -- The start window ------------------------------------------------------------------------------------------

void UILiveNumberOneSystem::RegisterUIEvent(UILiveNumberOne& self) {
    UILiveNumberOneViewComponent& view = *self.GetComponent<UILiveNumberOneViewComponent>();
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    RegisterDecline(self, view.ES_NothanksBtn(), &OnCloseBtn);
}

async::Task<> UILiveNumberOneSystem::ShowWindowAsync(UILiveNumberOne& self, framework::Entity* contextData) {
    co_await Show<UILiveNumberOne, UILiveNumberOneViewComponent>(self, contextData, &Refresh);
}

void UILiveNumberOneSystem::Refresh(UILiveNumberOne& self) {
    const production::LiveGiftComponent* gifts = self.data.Get();
    if (!gifts) return;
    UILiveNumberOneViewComponent& view = *self.GetComponent<UILiveNumberOneViewComponent>();
    const bool byAd = ByAd(self, *gifts);
    if (ESAdBtn* ad = view.ES_AdBtn()) {
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kStartAdCaptionKey);
        ESAdBtnSystem::SetActive(*ad, byAd);
    }
    // The opposite of the ad button's state, so one of the two ways to start is offered at a time.
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, !byAd);
    // Three nested lookups, each of which may give null; text stays null if one link is missing.
    ESTimeImg* clock = view.ES_TimeImg();
    ESTimeText* time = clock ? clock->View()->ES_TimeText() : nullptr;
    uikit::Text* text = time ? time->View()->E_TimeText() : nullptr;
    const std::string duration = NumberOneDurationText(Gifts::GetActionDuration(*gifts));
    // This tests the flag alone, not byAd: with rewarded ads removed, a later start shows the get
    // button but still has the localised text around the duration.
    if (!gifts->firstTimeFreeAction) {
        if (text) text->SetText(duration);
    } else {
        RichTextHelper::SetTextL10N(text, kLastsKey, duration);
    }
}

void UILiveNumberOneSystem::OnGet(UILiveNumberOne& self) {
    if (production::LiveGiftComponent* gifts = self.data.Get()) Gifts::StartNumberOneAction(*gifts);
    OnClose(self);
}

void UILiveNumberOneSystem::OnAd(UILiveNumberOne& self) {
    // The reward callback may run after the window is gone, so it captures a reference to look the
    // window up again, not self.
    const framework::EntityRef<UILiveNumberOne> window(self);
    offers::ShowRewardedFor(self, AdEvents().LiveNumberOneAdReward.View(), [window] {
        UILiveNumberOne* live = window.Get();
        if (production::LiveGiftComponent* gifts = live ? live->data.Get() : nullptr)
            Gifts::StartNumberOneAction(*gifts);
        // Tracked whenever the callback runs, even when the window has gone and no action was
        // started.
        offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().NumberOneAd.View());
        if (live) OnClose(*live);
    });
}

void UILiveNumberOneSystem::OnCloseBtn(UILiveNumberOne& self) {
    CoolDown(self);
}

void UILiveNumberOneSystem::OnClose(UILiveNumberOne& self) {
    HideWindow(self, UILiveNumberOne::kWindowId);
}

void UILiveNumberOneEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UILiveNumberOne* window = uiWindow.GetComponent<UILiveNumberOne>())
        UILiveNumberOneSystem::RegisterUIEvent(*window);
}

async::Task<> UILiveNumberOneEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UILiveNumberOne* window = uiWindow.GetComponent<UILiveNumberOne>())
        co_await UILiveNumberOneSystem::ShowWindowAsync(*window, contextData);
}

// -- The extension pop-up --------------------------------------------------------------------------------------

void UILiveNumberOneExtendSystem::RegisterUIEvent(UILiveNumberOneExtend& self) {
    UILiveNumberOneExtendViewComponent& view = *self.GetComponent<UILiveNumberOneExtendViewComponent>();
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    // The get button shares the ad handler; there is no free path of its own as in the start
    // window.
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnAd));
    RegisterDecline(self, view.ES_NothanksBtn(), &OnCloseBtn);
}

async::Task<> UILiveNumberOneExtendSystem::ShowWindowAsync(UILiveNumberOneExtend& self,
                                                           framework::Entity* contextData) {
    co_await Show<UILiveNumberOneExtend, UILiveNumberOneExtendViewComponent>(self, contextData, &Refresh);
}

void UILiveNumberOneExtendSystem::Refresh(UILiveNumberOneExtend& self) {
    const production::LiveGiftComponent* gifts = self.data.Get();
    if (!gifts) return;
    UILiveNumberOneExtendViewComponent& view = *self.GetComponent<UILiveNumberOneExtendViewComponent>();
    // No free first use here, unlike ByAd: the ad button shows whenever rewarded ads are enabled.
    const bool byAd = offers::IsRewardAdEnable(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) {
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kExtendAdCaptionKey);
        ESAdBtnSystem::SetActive(*ad, byAd);
    }
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, !byAd);
    // The length of the extension has its own source and is not the GetActionDuration of the start
    // window.
    RichTextHelper::SetTextL10N(view.E_Text(), kLastsKey,
                                NumberOneDurationText(Gifts::GetActionExtendDuration(*gifts)));
}

void UILiveNumberOneExtendSystem::OnAd(UILiveNumberOneExtend& self) {
    const framework::EntityRef<UILiveNumberOneExtend> window(self);
    offers::ShowRewardedFor(self, AdEvents().LiveNumberOneAdRewardExtend.View(), [window] {
        UILiveNumberOneExtend* live = window.Get();
        if (production::LiveGiftComponent* gifts = live ? live->data.Get() : nullptr)
            Gifts::StartExtendNumberOneAction(*gifts);
        offers::ADSdkWrapper::TrackCustomEvent(DesignEvents().NumberOneExtendAd.View());
        if (live) OnClose(*live);
    });
}

// Declining the extension ends in the same cool-down as declining the start.
void UILiveNumberOneExtendSystem::OnCloseBtn(UILiveNumberOneExtend& self) {
    CoolDown(self);
}

void UILiveNumberOneExtendSystem::OnClose(UILiveNumberOneExtend& self) {
    HideWindow(self, UILiveNumberOneExtend::kWindowId);
}

void UILiveNumberOneExtendEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UILiveNumberOneExtend* window = uiWindow.GetComponent<UILiveNumberOneExtend>())
        UILiveNumberOneExtendSystem::RegisterUIEvent(*window);
}

async::Task<> UILiveNumberOneExtendEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UILiveNumberOneExtend* window = uiWindow.GetComponent<UILiveNumberOneExtend>())
        co_await UILiveNumberOneExtendSystem::ShowWindowAsync(*window, contextData);
}

// -- The action's end ------------------------------------------------------------------------------------------

async::Task<> NumberOneActionStopEventUICheckShow::Run(framework::EntityScene&,
                                                       production::NumberOneActionStopEvent a) {
    // The event carries the gifts by reference, so they may be gone by now. The same component
    // then serves twice: as the entity the window is opened from and as the context Show stores in
    // data.
    production::LiveGiftComponent* gifts = a.data.Get();
    if (gifts && !gifts->alreadyExtendTime) OpenWindow(*gifts, UIWindowId::UILiveNumberOneExtend, gifts);
    co_return;
}

} // namespace ui
