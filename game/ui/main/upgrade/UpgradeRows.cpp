/*
 * Runs the unlock and preparing parts of an upgrade row, with the sound and countdown helpers they
 * use. ShowWindow binds a part to its producer and must come before Refresh, which picks
 * visibility and buttons from the producer's state; RefreshTimeText then moves the countdown
 * between refreshes. The parts exclude each other: one needs a locked producer, the other an
 * unlocked one not yet manually available. Taps look the producer up again through its EntityRef
 * and leave the state change to the production systems.
 */
#include "game/ui/main/upgrade/UpgradeRows.h"

#include <algorithm>
#include <cmath>

#include "game/config/AdConfig.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/NumericCast.h"
#include "game/framework/StringFormat.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/windows/ShowOrQueue.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActiveEx;

constexpr std::string_view kAdSkipCaption = "升级界面/跳过广告按钮";

// The first two producers of a world teach the wait; it cannot be skipped.
bool CanSkipWait(const production::Producer& producer) {
    // The rule goes by config id, not by place in the line: ids 1 and 2 give false, id 3 gives
    // true.
    const int32_t id = producer.DocData().Id;
    return id != 1 && id != 2;
}

economy::AvailableComponent* AvailabilityOf(const production::Producer& producer) {
    return producer.GetComponent<economy::AvailableComponent>();
}

// Null when the producer has no availability component or its timer reference no longer resolves.
economy::WrapRepeatedRestTimer* CountdownOf(const production::Producer& producer) {
    const economy::AvailableComponent* available = AvailabilityOf(producer);
    return available ? available->actionTimer.Get() : nullptr;
}

// Switches the part's root node, the same node RefreshTimeText tests before it does any work.
template <class W> void ShowPart(W& self, bool shown) {
    SetActiveEx(self.View()->uiTransform, shown);
}

} // namespace

void PlayUpgradeSound(const production::World* world) {
    // A world without a view, or a view without a player, stays silent.
    const auto* view = world ? world->GetComponent<presentation::WorldView>() : nullptr;
    if (presentation::AudioPlayerViewComponent* player = view ? view->audioPlayerViewComponent.Get() : nullptr)
        presentation::AudioPlayerViewComponentSystem::PlayUpgradeSound(*player);
}

void PlayUpgradeSound(const production::Producer& producer) {
    PlayUpgradeSound(production::ProducerSystem::GetWorld(producer));
}

std::string CountdownText(double seconds) {
    // Rounding comes before the choice of format, so 3599.9996 s counts as a full hour and reads
    // 1:00:00. Hours are not wrapped into days: 3725 s gives 1:02:05 and 90000 s gives 25:00:00.
    const auto ms = framework::SaturatingCast<int64_t>(std::round(seconds * 1000.0));
    if (ms < 3'600'000) return TimeFormat::Translate(ETimeFormatType::Five, seconds).value_or("");
    return framework::StringFormat::Format("{0}:{1:D2}:{2:D2}", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60);
}

float CountdownFill(float passedSeconds, int64_t durationMs) {
    // A wait of no length counts as complete, which also keeps zero out of the division. Otherwise
    // 45 s of 60000 ms gives 0.75, and the clamp holds the bar at full if the passed time
    // overruns.
    if (durationMs <= 0) return 1.0f;
    return std::clamp(passedSeconds * 1000.0f / static_cast<float>(durationMs), 0.0f, 1.0f);
}

// The unlock part

void ESUpgradeUnlockSystem::RegisterUIEvent(ESUpgradeUnlock& self) {
    if (ESMoneyBtn* money = self.View()->ES_MoneyBtn()) ESMoneyBtnSystem::AddListener(*money, Bound(self, &OnMoney));
}

void ESUpgradeUnlockSystem::ShowWindow(ESUpgradeUnlock& self, framework::Entity* contextData) {
    // A context of another type leaves the earlier producer bound.
    if (auto* producer = ContextAs<production::Producer>(contextData)) self.data = *producer;
}

void ESUpgradeUnlockSystem::Refresh(ESUpgradeUnlock& self) {
    const production::Producer* producer = self.data.Get();
    // With the producer gone the part stays as last drawn.
    if (!producer) return;
    if (production::ProducerSystem::IsUnlock(*producer)) {
        ShowPart(self, false);
        return;
    }
    ShowPart(self, true);
    ESUpgradeUnlockViewComponent& view = *self.View();
    // CanUnlock chooses between the money button and its gray twin; only the money button was
    // given a listener.
    UIButtonGroupHelper::SetMoneyBtnActive(view.ES_MoneyBtn(), view.ES_MoneyGrayBtn(),
                                           production::ProducerSystem::CanUnlock(*producer),
                                           production::ProducerSystem::GetUnlockCost(*producer).doubleValue);
}

void ESUpgradeUnlockSystem::OnMoney(ESUpgradeUnlock& self) {
    production::Producer* producer = self.data.Get();
    // Unlocking goes through the component that owns the producer, which finds its child by config
    // id.
    production::ProducerComponent* line =
        producer ? production::ProducerSystem::GetProducerComponent(*producer) : nullptr;
    // The sound plays only after a successful unlock. The row is not redrawn here; the window has
    // a refresh bound to ProducerUnlockEvent.
    if (!line || !production::ProducerComponentSystem::UnlockChild(*line, producer->DocData().Id)) return;
    PlayUpgradeSound(*producer);
}

// The preparing part

void ESUpgradePreparingInfoSystem::RegisterUIEvent(ESUpgradePreparingInfo& self) {
    ESUpgradePreparingInfoViewComponent& view = *self.View();
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    if (ESGemBtn* gem = view.ES_GemBtn()) ESGemBtnSystem::AddListener(*gem, Bound(self, &OnGem));
}

void ESUpgradePreparingInfoSystem::ShowWindow(ESUpgradePreparingInfo& self, framework::Entity* contextData) {
    auto* producer = ContextAs<production::Producer>(contextData);
    if (!producer) return;
    self.data = *producer;
    const economy::WrapRepeatedRestTimer* countdown = CountdownOf(*producer);
    // Turns the timer's milliseconds into seconds already passed, the starting point
    // RefreshTimeText adds to. With a duration of 60000 and 45000 left it is 15 s, so the bar
    // opens at a quarter.
    self.currentTime = countdown ? static_cast<float>(countdown->duration - countdown->restTime) / 1000.0f : 0.0f;
}

void ESUpgradePreparingInfoSystem::Refresh(ESUpgradePreparingInfo& self) {
    const production::Producer* producer = self.data.Get();
    if (!producer) return;
    // Hidden at both ends of the wait: before the producer is bought and after it has been
    // acknowledged.
    if (!production::ProducerSystem::IsUnlock(*producer) || economy::FeatureGroup::IsManualAvailable(*producer)) {
        ShowPart(self, false);
        return;
    }
    ShowPart(self, true);
    ESUpgradePreparingInfoViewComponent& view = *self.View();
    ESGetBtn* get = view.ES_GetBtn();
    ESGemBtn* gem = view.ES_GemBtn();
    ESGemGrayBtn* gemGray = view.ES_GemGrayBtn();
    ESAdBtn* ad = view.ES_AdBtn();
    const economy::AvailableComponent* available = AvailabilityOf(*producer);
    // Unlocked with no timer running means the wait is over and only the acknowledgement is left,
    // so the buttons take the Get pattern and prices are not needed.
    if (!available || !economy::AvailableComponentSystem::HasTimer(*available)) {
        UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::Get, get, nullptr, nullptr, gem, gemGray, ad,
                                             nullptr, nullptr);
        return;
    }
    // An earlier refresh may have left the Get button on, so it is switched off before the skip
    // buttons are set.
    if (get) ESGetBtnSystem::SetActive(*get, false);
    const double price = available->currencyInfo.value;
    if (gem) ESGemBtnSystem::SetText(*gem, price);
    if (ad) {
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdSkipCaption);
        ESAdBtnSystem::SetActive(*ad, offers::IsRewardAdEnable(self));
    }
    UIButtonGroupHelper::SetGemBtnActive(gem, gemGray, economy::AvailableHelper::CanAvailableByCurrency(*available),
                                         price);
    // This has to stay last: the steps above may have switched the gem and ad buttons on, and
    // producers 1 and 2 must end with none of them.
    if (CanSkipWait(*producer)) return;
    if (gem) ESGemBtnSystem::SetActive(*gem, false);
    if (gemGray) ESGemGrayBtnSystem::SetActive(*gemGray, false);
    if (ad) ESAdBtnSystem::SetActive(*ad, false);
}

void ESUpgradePreparingInfoSystem::RefreshTimeText(ESUpgradePreparingInfo& self) {
    const production::Producer* producer = self.data.Get();
    ESUpgradePreparingInfoViewComponent* view = self.View();
    // A part not on screen (its producer locked or at work, or its line not yet) has no countdown to show.
    const scene::SceneObject* node = view ? view->UITransform() : nullptr;
    if (!producer || !node || !node->ActiveInHierarchy()) return;
    ESTimeText* time = view->ES_TimeText();
    uikit::Text* timeText = time ? time->View()->E_TimeText() : nullptr;
    ESProgressBar* bar = view->ES_ProgressBarProducerUpgrade();
    const economy::AvailableComponent* available = AvailabilityOf(*producer);
    const economy::WrapRepeatedRestTimer* countdown = CountdownOf(*producer);
    // A finished wait shows zero and a full bar, without advancing currentTime.
    if (!available || !countdown || !economy::AvailableComponentSystem::HasTimer(*available)) {
        if (timeText) timeText->SetText(CountdownText(0));
        if (bar) ESProgressBarSystem::SetFillAmount(*bar, 1.0f);
        return;
    }
    // Each call adds one frame's delta, so this should run once per frame; a second call in the
    // same frame would move the bar twice as fast.
    if (const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance)
        self.currentTime += framework::TimeScaleComponentSystem::GetDeltaTime(*scale);
    // The text reads the timer itself, while the bar follows currentTime.
    if (timeText) timeText->SetText(CountdownText(static_cast<double>(countdown->restTime) / 1000.0));
    if (bar) ESProgressBarSystem::SetFillAmount(*bar, CountdownFill(self.currentTime, countdown->duration));
    // The price is read again on each call, so both gem captions follow a change between
    // refreshes.
    const double price = available->currencyInfo.value;
    if (ESGemBtn* gem = view->ES_GemBtn()) ESGemBtnSystem::SetText(*gem, price);
    if (ESGemGrayBtn* gemGray = view->ES_GemGrayBtn()) ESGemGrayBtnSystem::SetText(*gemGray, price);
}

void ESUpgradePreparingInfoSystem::OnAd(ESUpgradePreparingInfo& self) {
    production::Producer* producer = self.data.Get();
    if (!producer) return;
    // The ad table is dereferenced directly, so it must be loaded before the button can be tapped.
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // The reward may come inside the call (ads removed, an ad ticket) or after the ad: both ends may be
    // gone by then.
    offers::ShowRewardedFor(self, placements.ProducerAvailableAdSkipReward,
                            [row = framework::EntityRef<ESUpgradePreparingInfo>(self),
                             wait = framework::EntityRef<production::Producer>(*producer)] {
                                // The two references are tested separately: the producer tapped
                                // gets its reward even if the row has gone or now shows another
                                // one.
                                if (production::Producer* live = wait.Get())
                                    production::ProducerSystem::OnAdAvailable(*live);
                                if (ESUpgradePreparingInfo* shown = row.Get()) Refresh(*shown);
                            });
}

void ESUpgradePreparingInfoSystem::OnGem(ESUpgradePreparingInfo& self) {
    // The outcome is not examined; the Refresh below redraws from whatever state the producer is
    // in, and returns early if it is gone.
    if (production::Producer* producer = self.data.Get()) production::ProducerSystem::OnGemAvailable(*producer);
    Refresh(self);
}

void ESUpgradePreparingInfoSystem::OnGet(ESUpgradePreparingInfo& self) {
    production::Producer* producer = self.data.Get();
    framework::EntityScene* scene = self.Domain();
    // The tap changes nothing on the producer here; it only passes it to the new-producer window.
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr; windows && producer)
        ShowOrQueue(*windows, UIWindowId::UINewProducerUnlock, producer);
}

} // namespace ui
