/*
 * Runs the wheel's window from show to close. A show fills the ring's sectors and computes the
 * angle of one entry; a button then asks the model for a position, and Turn grants the reward,
 * rotates the ring and leaves the rest to the tween's completion, which blinks the highlight.
 * After the blinking the window either offers the next spin or, with none left today, pops,
 * shrinks and hides itself. The flags isRunning and isLocking span the whole spin, and whichever
 * path ends it must go through EndSpin, or the window can neither spin nor close. Code that
 * resumes after a wait looks the window up again through an EntityRef, because it may be gone by
 * then.
 */
#include "game/ui/offers/turntable/UILuckyTurntable.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/async/WhenAll.h"
#include "game/config/AdConfig.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/TextFormat.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/turntable/TurntableButtons.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

inline constexpr std::string_view kAdCaptionKey = "转盘界面/广告按钮";
inline constexpr std::string_view kMoneySectorBg = "转盘界面_红色区域";
inline constexpr std::string_view kDiamondSectorBg = "转盘界面_黄色区域";

const config::DocTurntableConfig& Config() {
    return *economy::LoadedTables().Get<config::TbTurntableConfig>();
}

// Null when the entity is in no scene or the scene has no turntable, so callers check it before
// use.
offers::TurntableComponent* Turntable(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<offers::TurntableComponent>() : nullptr;
}

offers::LuckyTurntable* Wheel(const framework::Entity& self) {
    const offers::TurntableComponent* turntable = Turntable(self);
    return turntable ? offers::TurntableComponentSystem::GetLuckyTurntable(*turntable) : nullptr;
}

// Dereferences without a check: the view component must already be on the window.
UILuckyTurntableViewComponent& ViewOf(const UILuckyTurntable& self) {
    return *self.GetComponent<UILuckyTurntableViewComponent>();
}

scene::SceneObject* NodeOf(uikit::RectTransform* rect) {
    return rect ? &rect->Owner() : nullptr;
}

// Either flag refuses a new spin, while HideWindow looks at isRunning alone.
bool Busy(const UILuckyTurntable& self) {
    return self.isRunning || self.isLocking;
}

// The blink count goes back to zero here, since Flicker continues from whatever value it finds and
// a leftover count would shorten the next spin's blinking.
void EndSpin(UILuckyTurntable& self) {
    self.curFlickerCount = 0;
    self.isRunning = false;
    self.isLocking = false;
}

// Both ends inclusive: a draw in millionths of the range.
float UniformDuration(float min, float max) {
    // The + 1 lets the draw reach kSteps itself, and so max. Between 2 and 4 seconds, a draw of
    // 500000 gives a unit of 0.5 and a duration of 3 seconds.
    constexpr int32_t kSteps = 1'000'000;
    const float unit = static_cast<float>(framework::RandomGenerator::RandomNumber(0, kSteps + 1)) / kSteps;
    return min + (max - min) * unit;
}

// Without a current world the income is 0, and a money sector then shows an amount of zero.
double CurrentIncomeInSecond(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    const production::World* world = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    return world ? production::ProducerIncome::GetTotalIncomeInSecondPerWorld(*world) : 0;
}

// Sector sprites come from the resources folder, so a show completes in one step, before the window is seen.
async::Task<std::shared_ptr<const assets::Sprite>> LoadSprite(const framework::Entity& owner, std::string_view key) {
    framework::EntityScene* scene = owner.Domain();
    if (!scene) co_return nullptr;
    co_return presentation::ResourcesComponentSystem::LoadSprite(presentation::AssetManagementHelper::Road(*scene),
                                                                 key);
}

// The icons fly and the highlight blinks once the ring has stopped. A failure here still ends the spin,
// so that the window can always be closed.
void OnTurnEnd(UILuckyTurntable& self, config::TurntableRewardType type) {
    try {
        UILuckyTurntableViewComponent& view = ViewOf(self);
        if (scene::SceneObject* wheel = NodeOf(view.EG_Turntable()); wheel && self.Domain()) {
            // Every type but Money flies gems, including None, which Turn passes when the wheel
            // holds no reward.
            const auto currency =
                type == config::TurntableRewardType::Money ? config::CurrencyType::Money : config::CurrencyType::Gem;
            // Only a visual: the reward was granted in Turn before the ring moved. The flight is
            // not awaited, so the blinking starts alongside it.
            UIUtil::FlyCurrency(*self.Domain(), wheel->GetTransform().Position(), UILuckyTurntable::kFlyingIcons,
                                currency)
                .Forget();
        }
        UILuckyTurntableSystem::Flicker(self).Forget();
    } catch (...) {
        EndSpin(self);
        throw;
    }
}

// The day's last spin is over: the content pops out and shrinks away, and the window closes.
async::Task<> PopAndClose(UILuckyTurntable& self, double intervalMs) {
    const framework::EntityRef<UILuckyTurntable> window(self);
    // One more blink interval passes before the pop, so that it does not start on the last toggle.
    co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), intervalMs);
    UILuckyTurntable* live = window.Get();
    if (!live) co_return;
    if (scene::SceneObject* content = NodeOf(ViewOf(*live).EG_Content())) {
        // The completion below holds a reference to the node, not a pointer, as the content may be
        // destroyed while the pop still runs.
        const scene::ObjectRef node(content);
        presentation::TweenWrap::Tweens()
            .Scale(content->GetTransform(), live->scale, UILuckyTurntable::kPopSeconds)
            .OnComplete([node] {
                if (scene::SceneObject* shrinking = node.Get())
                    presentation::TweenWrap::Tweens().Scale(shrinking->GetTransform(), {0, 0, 0},
                                                            UILuckyTurntable::kShrinkSeconds);
            });
    }
    // Counted from the start of the pop and not tied to the end of either tween, so a change to
    // kPopSeconds or kShrinkSeconds has to be checked against kPopToHideMs.
    co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), UILuckyTurntable::kPopToHideMs);
    if (UILuckyTurntable* closing = window.Get()) UILuckyTurntableSystem::HideWindow(*closing);
}

} // namespace

// The sectors

async::Task<> ESLuckyChooseItemSystem::Load(ESLuckyChooseItem& item, size_t idx) {
    // The item must already be attached to the window, because the wheel is found through its
    // scene.
    const offers::LuckyTurntable* wheel = Wheel(item);
    if (!wheel) co_return;
    // A copy, since the reward is read again after the waits below. An idx past the list throws
    // std::out_of_range; the window's Load keeps it in range.
    const config::DocTurntableReward reward = offers::LuckyTurntableSystem::DocData(*wheel).Rewards.at(idx).Reward;
    // Taken once per load, so the amount shown stays as it was when the window opened, even if the
    // income changes meanwhile.
    const double income = CurrentIncomeInSecond(item);
    const framework::EntityRef<ESLuckyChooseItem> self(item);
    if (!item.View() || !item.View()->UITransform()) co_return;

    const std::shared_ptr<const assets::Sprite> icon = co_await LoadSprite(item, reward.SpritePath);
    // Unload may have disposed the sector during the wait; the reference is then empty and the
    // load stops.
    if (!self) co_return;
    if (uikit::Image* image = self->View()->E_ItemIcon()) image->SetSprite(icon);

    float fontSize = 0;
    std::string amount;
    std::string_view background;
    switch (reward.Type) {
    case config::TurntableRewardType::Money:
        fontSize = kMoneyFontSize;
        // A money reward's Count is a number of seconds of income: at 50 a second, a Count of 600
        // gives 30000, which ToUnit turns into the short form.
        amount = economy::NumberUnitConversion::ToUnit(income * static_cast<double>(reward.Count), 1000, 3);
        background = kMoneySectorBg;
        break;
    case config::TurntableRewardType::Diamond:
        fontSize = kDiamondFontSize;
        amount = framework::StringFormat::Format("{0}", reward.Count);
        background = kDiamondSectorBg;
        break;
    default:
        // Any other type keeps the icon set above, with its text and background untouched.
        co_return;
    }
    // The text waits for the background too, so a sector changes its font size, amount and colour
    // together.
    const std::shared_ptr<const assets::Sprite> bg = co_await LoadSprite(*self, background);
    if (!self) co_return;
    ESLuckyChooseItemViewComponent& view = *self->View();
    if (uikit::Text* text = view.E_ItemText()) {
        text->SetFontSize(fontSize);
        text->SetText(std::move(amount));
    }
    if (uikit::Image* image = view.E_ItemBg()) image->SetSprite(bg);
}

// The window

void UILuckyTurntableSystem::RegisterUIEvent(UILuckyTurntable& self) {
    UILuckyTurntableViewComponent& view = ViewOf(self);
    const framework::EntityRef<UILuckyTurntable> window(self);
    // Wraps a handler so that the buttons hold only a weak reference: a click that arrives after
    // the window is gone does nothing.
    const auto on = [window](void (*handler)(UILuckyTurntable&)) {
        return [window, handler] {
            if (UILuckyTurntable* live = window.Get()) handler(*live);
        };
    };
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, on(&OnAdStartTurn));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, on(&OnStartTurn));
    if (ESCloseBtn* close = view.ES_CloseBtn())
        if (uikit::Button* button = close->View()->E_CloseButton()) button->OnClick().Add(on(&HideWindow));
}

// Started without being awaited, so a standard exception is caught and logged here instead of
// reaching a caller.
async::Task<> UILuckyTurntableSystem::ShowWindow(UILuckyTurntable& self, framework::Entity*) {
    const framework::EntityRef<UILuckyTurntable> window(self);
    try {
        if (scene::SceneObject* content = NodeOf(ViewOf(self).EG_Content())) {
            // A self-close still shrinking from an earlier showing must not shrink this one.
            presentation::TweenWrap::Tweens().KillAll(*content);
            // PopAndClose leaves the content at scale zero; without this reset the window would
            // reopen invisible.
            content->GetTransform().SetLocalScale({1, 1, 1});
        }
        co_await Load(self);
        // Looked up again because the window may have been disposed while its sectors loaded.
        UILuckyTurntable* live = window.Get();
        const offers::TurntableComponent* turntable = live ? Turntable(*live) : nullptr;
        const offers::LuckyTurntable* wheel = live ? Wheel(*live) : nullptr;
        if (!turntable || !wheel) co_return;
        RefreshTurnBtnStyle(*live, turntable->dailyTimes);
        RefreshTurnBtnDailyTimesText(*live, turntable->dailyTimes);
        if (scene::SceneObject* frame = NodeOf(ViewOf(*live).EG_Turntable()))
            frame->GetTransform().SetRotation(scene::Quat::FromEulerDegrees({0, 0, 0}));
        const size_t entries = offers::LuckyTurntableSystem::DocData(*wheel).Rewards.size();
        // With 8 entries each one spans 45 degrees. An empty list gives 0 instead of a division by
        // zero. Turn multiplies this by the winning index, so it must be set before the first
        // spin.
        live->rewardAngle = entries ? 360.0f / static_cast<float>(entries) : 0.0f;
        // Unlocked last, once sectors, buttons and angle are ready. isRunning is left alone, so
        // showing the window again during a spin does not allow a second one.
        live->isLocking = false;
    } catch (const std::exception& failure) {
        framework::LogPrinter::Error(std::string("UILuckyTurntable: the wheel could not be shown: ") + failure.what());
    }
}

async::Task<> UILuckyTurntableSystem::Load(UILuckyTurntable& self) {
    // Cells of an earlier showing go first, or the ring's children would carry two widgets each.
    Unload(self);
    const offers::LuckyTurntable* wheel = Wheel(self);
    scene::SceneObject* ring = NodeOf(ViewOf(self).EG_TurntableItemList());
    if (!wheel || !ring) co_return;
    const size_t entries = offers::LuckyTurntableSystem::DocData(*wheel).Rewards.size();
    // Bounds both the entry index and the child index. With 8 entries and 6 children, the first
    // six entries are shown and the mismatch is logged once per window.
    const size_t sectors = std::min(entries, ring->ChildCount());
    if (sectors < entries && !self.overfullLogged) {
        self.overfullLogged = true;
        framework::LogPrinter::Error("UILuckyTurntable: the wheel has " + std::to_string(entries) +
                                     " entries and the ring " + std::to_string(ring->ChildCount()) + " sectors");
    }
    std::vector<async::Task<>> loads;
    loads.reserve(sectors);
    for (size_t i = 0; i < sectors; ++i) {
        ESLuckyChooseItem& item = AddWidget<ESLuckyChooseItem>(self, &ring->Child(i));
        // Listed before its load is awaited, so that a hide in the meantime can find and dispose
        // it.
        self.list.emplace_back(item);
        loads.push_back(ESLuckyChooseItemSystem::Load(item, i));
    }
    co_await async::WhenAll(std::move(loads));
}

// Disposing a cell empties the references its pending load holds, which is how that load learns to
// stop. Calling this on an empty list does nothing.
void UILuckyTurntableSystem::Unload(UILuckyTurntable& self) {
    for (const framework::EntityRef<ESLuckyChooseItem>& item : self.list)
        if (ESLuckyChooseItem* live = item.Get()) live->Dispose();
    self.list.clear();
}

void UILuckyTurntableSystem::RefreshTurnBtnStyle(UILuckyTurntable& self, int32_t dailyTimes) {
    const offers::TurntableComponent* turntable = Turntable(self);
    if (!turntable) return;
    UILuckyTurntableViewComponent& view = ViewOf(self);
    ESAdBtn* ad = view.ES_AdBtn();
    ESGetBtn* get = view.ES_GetBtn();
    if (ad) RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
    const int32_t max = offers::TurntableComponentSystem::DailyMaxTimes(*turntable);
    const bool spinsLeft = dailyTimes < max;
    // With 5 spins a day and 1 free, the get button shows at 0 spins used and the ad button at 1
    // to 4. If rewarded ads are off, the get button serves those as well; at 5 both buttons and
    // the count are hidden.
    const bool byAd = dailyTimes >= turntable->dailyFreeTimes && offers::IsRewardAdEnable(self);
    if (get) ESGetBtnSystem::SetActive(*get, spinsLeft && !byAd);
    if (ad) ESAdBtnSystem::SetActive(*ad, spinsLeft && byAd);
    SetActive(view.E_CountText(), spinsLeft);
}

void UILuckyTurntableSystem::RefreshTurnBtnDailyTimesText(UILuckyTurntable& self, int32_t dailyTimes) {
    const offers::TurntableComponent* turntable = Turntable(self);
    uikit::Text* text = ViewOf(self).E_CountText();
    if (!turntable || !text) return;
    const int32_t max = offers::TurntableComponentSystem::DailyMaxTimes(*turntable);
    // Spins left, then the day's maximum: 2 used of 5 gives 3 and 5. The difference is not
    // clamped, but RefreshTurnBtnStyle hides the text once no spins are left.
    text->SetText(framework::StringFormat::Format(TextFormat::splashFormat, max - dailyTimes, max));
}

void UILuckyTurntableSystem::OnStartTurn(UILuckyTurntable& self) {
    if (!Busy(self)) StartTurn(self);
}

void UILuckyTurntableSystem::OnAdStartTurn(UILuckyTurntable& self) {
    if (Busy(self)) return;
    offers::LuckyTurntable* wheel = Wheel(self);
    if (!wheel) return;
    const framework::EntityRef<UILuckyTurntable> window(self);
    // The model calls back with the winning position. The window is looked up again at that point,
    // as it may have gone since the click.
    offers::LuckyTurntableSystem::SpinWithAd(*wheel, [window](size_t position) {
        if (UILuckyTurntable* live = window.Get()) Turn(*live, position);
        // Counted whether or not the window still exists, though not when Turn throws.
        offers::ADSdkWrapper::TrackCustomEvent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->TurntableAd);
    });
}

void UILuckyTurntableSystem::StartTurn(UILuckyTurntable& self) {
    offers::LuckyTurntable* wheel = Wheel(self);
    if (!wheel) return;
    // An empty result means the model gave no spin, and the window stays as it is.
    if (const std::optional<size_t> position = offers::LuckyTurntableSystem::Spin(*wheel)) Turn(self, *position);
}

void UILuckyTurntableSystem::Turn(UILuckyTurntable& self, size_t index) {
    offers::LuckyTurntable* wheel = Wheel(self);
    offers::TurntableComponent* turntable = Turntable(self);
    if (!wheel || !turntable) return;
    // Both flags go up before anything else, so that clicks on the spin and close buttons are
    // refused until EndSpin.
    self.isRunning = true;
    self.isLocking = true;
    try {
        // Read before Grant and carried into the completion callback, so the icons that fly do not
        // depend on what the wheel holds later.
        const config::TurntableRewardType type =
            wheel->reward ? wheel->reward->Reward.Type : config::TurntableRewardType::None;
        // Granted before the ring moves: if the window disappears during the turn, only the
        // animation is lost.
        offers::LuckyTurntableSystem::Grant(*wheel);
        const config::DocTurntableConfig& config = Config();
        // A drawDuration set on the window replaces the random draw and receives the same range.
        const float duration = self.drawDuration ? self.drawDuration(config.RotationMinTime, config.RotationMaxTime)
                                                 : UniformDuration(config.RotationMinTime, config.RotationMaxTime);
        RefreshTurnBtnStyle(self, turntable->dailyTimes);
        RefreshTurnBtnDailyTimesText(self, turntable->dailyTimes);
        if (UIMain* main = GetMainWindow(self)) UIMainSystem::RefreshTurntableBtn(*main);

        scene::SceneObject* ring = NodeOf(ViewOf(self).EG_TurntableItemList());
        // The reward is already granted here; the catch below only frees the window, it takes
        // nothing back.
        if (!ring) throw std::runtime_error("UILuckyTurntable: the wheel has no ring to turn");
        // Whole turns first, then the winning sector: 5 extra turns, index 3 and 45 degrees an
        // entry make 1800 + 135 = 1935, applied as -1935 about z.
        const float angle =
            static_cast<float>(config.ExtraTurnCount) * 360.0f + static_cast<float>(index) * self.rewardAngle;
        const framework::EntityRef<UILuckyTurntable> window(self);
        // OutCirc starts fast and slows towards the winning sector. The spin stays open after this
        // call returns; the completion carries it on to Flicker.
        presentation::TweenWrap::Tweens()
            .LocalRotate(ring->GetTransform(), {0, 0, -angle}, duration)
            .SetEase(tween::Ease::OutCirc)
            .OnComplete([window, type] {
                if (UILuckyTurntable* live = window.Get()) OnTurnEnd(*live, type);
            });
    } catch (...) {
        // No completion will come after a failure here, so the flags must drop now, or HideWindow
        // would keep refusing.
        EndSpin(self);
        throw;
    }
}

async::Task<> UILuckyTurntableSystem::Flicker(UILuckyTurntable& self) {
    const framework::EntityRef<UILuckyTurntable> window(self);
    try {
        // Seconds to whole milliseconds, the fraction dropped: 0.25 becomes 250.
        const double intervalMs = economy::Numeric::TruncToInt32(Config().FlickerIntervalTime * 1000.0f);
        const int32_t toggles = Config().FlickerCount;
        // Each blink is two toggles: a FlickerCount of 3 runs while the count is 0 to 5, six
        // toggles in all. The number is even, so the highlight ends in the state it began in.
        // Reading self here is valid because the body returns as soon as the window is gone.
        while (self.curFlickerCount / 2 < toggles) {
            co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), intervalMs);
            UILuckyTurntable* live = window.Get();
            if (!live) co_return;
            if (uikit::Image* highlight = ViewOf(*live).E_Highlight())
                SetActive(highlight, !highlight->Owner().ActiveSelf());
            // Counted even when there is no highlight to toggle, so that the loop still ends.
            ++live->curFlickerCount;
        }
        UILuckyTurntable* live = window.Get();
        if (!live) co_return;
        // Must come before PopAndClose, whose HideWindow does nothing while isRunning is set.
        EndSpin(*live);
        const offers::TurntableComponent* turntable = Turntable(*live);
        if (!turntable) co_return;
        if (offers::TurntableComponentSystem::HasTimes(*turntable)) {
            // Chooses the button for the next spin again, as rewarded ads may have been switched
            // on or off during this one. The count text was already updated by Turn.
            RefreshTurnBtnStyle(*live, turntable->dailyTimes);
            co_return;
        }
        co_await PopAndClose(*live, intervalMs);
    } catch (...) {
        // Frees the window if it still exists, then passes the failure on.
        if (UILuckyTurntable* live = window.Get()) EndSpin(*live);
        throw;
    }
}

void UILuckyTurntableSystem::HideWindow(UILuckyTurntable& self) {
    // Covers the blinking as well as the rotation, since isRunning falls only in EndSpin. The
    // close button and the self-close both come through here.
    if (self.isRunning) return;
    Unload(self);
    // The reminder's wait begins again from the close, so time spent at the wheel does not count
    // towards it.
    if (ESTurnTableTipBtn* reminder = ESTurnTableTipBtnSystem::OfMainWindow(self))
        ESTurnTableTipBtnSystem::ReStart(*reminder);
    const framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, UILuckyTurntable::kWindowId);
}

// Handler

void UILuckyTurntableEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UILuckyTurntable* window = uiWindow.GetComponent<UILuckyTurntable>())
        UILuckyTurntableSystem::RegisterUIEvent(*window);
}

async::Task<> UILuckyTurntableEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // Not awaited, so the framework's show does not wait for the sectors to load.
    if (UILuckyTurntable* window = uiWindow.GetComponent<UILuckyTurntable>())
        UILuckyTurntableSystem::ShowWindow(*window, contextData).Forget();
    co_return;
}

// The event's content is not used: the button and the count are rebuilt from the model's current
// state. Without a window or a turntable there is nothing to refresh.
template <class Event> async::Task<> UILuckyTurntableRefresh<Event>::Run(framework::EntityScene& scene, Event) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    UILuckyTurntable* window = windows ? UIComponentSystem::GetWindow<UILuckyTurntable>(*windows) : nullptr;
    const offers::TurntableComponent* turntable = window ? Turntable(*window) : nullptr;
    if (!turntable) co_return;
    UILuckyTurntableSystem::RefreshTurnBtnStyle(*window, turntable->dailyTimes);
    UILuckyTurntableSystem::RefreshTurnBtnDailyTimesText(*window, turntable->dailyTimes);
}

// The body of Run is defined in this source file alone, so each event type needs its instantiation
// here for the registration to link. A new event that should refresh the window needs its own
// line.
template class UILuckyTurntableRefresh<offers::TurntableResetDailyTimesEvent>;
template class UILuckyTurntableRefresh<offers::TurntableRefreshDailyFreeTimesEvent>;
template class UILuckyTurntableRefresh<offers::RemoveAdEvent>;

} // namespace ui
