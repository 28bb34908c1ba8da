/*
 * Drives a side-bar boost through its cycle: a claim starts or lengthens the action timer, that
 * timer's last tick ends in FinishAction, which may start the cool-down, and the cool-down's tick
 * brings the offer back. The ads live in the dictionary of SideBarAdComponent, built from the
 * table at creation and wired up again after a load. Their state sits in child timers and a daily
 * count reached through entity references. Events carrying a reference to the ad tell the scene
 * when a boost starts, stops or comes back.
 */
#include "game/offers/sidebar/SideBarAd.h"

#include <stdexcept>

#include "game/config/AdConfig.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/sidebar/OfferSupport.h"

namespace offers {
namespace {

// Event must be an aggregate whose first member takes the ad's reference, as the SideBarAd events
// are.
template <class Event> void Publish(SideBarAd& ad) {
    PublishOnScene(ad, Event{framework::EntityRef<SideBarAd>(ad)});
}

} // namespace

const config::DocSideBarAd& SideBarAd::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbSideBarAd>().Get(id ? id->configId : 0);
}

// -- SideBarAdComponentSystem -------------------------------------------------------------------------------

namespace SideBarAdComponentSystem {

// The key is the same cast of Type that the component's awake system registers the ad under.
SideBarAd* GetChild(const SideBarAdComponent& self, config::ESideBarAdType type) {
    return DictChildOf<SideBarAd>(self, static_cast<int32_t>(type));
}

economy::ConfigIdChildDictComponent& GetChildDict(const SideBarAdComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a SideBarAdComponent without its dictionary");
    return *dict;
}

// Reads the ad's row, so the ad must already have its ConfigIdComponent.
void SetAdRewardEvent(SideBarAdComponent&, SideBarAd& data) {
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    switch (data.DocData().Type) {
    case config::ESideBarAdType::DoubleIncome:
        data.adRewardEvent = placements.DoubleIncomeReward;
        return;
    case config::ESideBarAdType::DoubleSpeed:
        data.adRewardEvent = placements.DoubleSpeedReward;
        return;
    }
    ThrowTypeOutOfRange();
}

} // namespace SideBarAdComponentSystem

// -- SideBarAdSystem ----------------------------------------------------------------------------------------

namespace SideBarAdSystem {

void Activate(SideBarAd& self, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    if (feature && economy::WrapFeatureComponentSystem::Activate(*feature, id, value))
        Publish<SideBarFeatureActivateEvent>(self);
}

float GetValue(const SideBarAd& self) {
    return IsActionRunning(self) ? self.DocData().RewardValue : 1.0f;
}

void ClaimAdReward(SideBarAd& self) {
    StartAction(self);
}

bool ClaimReward(SideBarAd& self) {
    // A missing count also reads as the limit and refuses. With a limit of 3, the third claim
    // finds 2 uses and passes, the fourth finds 3 and returns false.
    if (IsAtDailyLimit(self)) return false;
    StartAction(self);
    // Counts the claim whether it started the boost or only lengthened it.
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get()) economy::WrapDailyTimesSystem::AddTimes(*times);
    return true;
}

bool Claim(SideBarAd& self) {
    if (!IsRewardAdEnable(self)) return ClaimReward(self);
    // The callback holds a reference rather than the ad itself, because the ad entity may be gone
    // by the time the reward arrives; nothing is granted or tracked then.
    const framework::EntityRef<SideBarAd> ad(self);
    return ShowRewardedFor(self, self.adRewardEvent, [ad] {
        SideBarAd* live = ad.Get();
        if (!live) return;
        ClaimAdReward(*live);
        ADSdkWrapper::TrackCustomEvent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->SideBarAd,
                                       {static_cast<int32_t>(live->DocData().Type)});
    });
}

void StartAction(SideBarAd& self) {
    // True only for a new action, so a lengthened one publishes nothing: with 20 s left, a claim
    // of 60 s adds 60000 ms and leaves 80 s to run.
    if (AddActionTime(self, framework::TimerInvokeType::SideBarAdStart, GetActionDuration(self)))
        Publish<SideBarAdActionStartEvent>(self);
}

void FinishAction(SideBarAd& self) {
    // The timer is finished and the cool-down started before the event goes out, so listeners
    // already see the boost as ended.
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Finish(*timer);
    if (CanStartReappear(self)) StartReappear(self);
    Publish<SideBarAdActionStopEvent>(self);
}

// The claim was counted when it was made, so the use that just ended is included. With rewarded
// ads removed and a limit of 3, the second use is followed by a cool-down, the third by none, and
// the offer then waits for DailyTimesReset.
bool CanStartReappear(const SideBarAd& self) {
    return IsRewardAdEnable(self) || !IsAtDailyLimit(self);
}

void StartReappear(SideBarAd& self) {
    economy::WrapRepeatedTimer* timer = self.reappearTimer.Get();
    // A cool-down already under way keeps its remaining time instead of starting over.
    if (!timer || !economy::WrapRepeatedTimerSystem::CanStart(*timer)) return;
    economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::SideBarAdReappear,
                                            SecondsToMs(GetCoolDownDuration(self)));
}

void FinishReappear(SideBarAd& self) {
    // The timer repeats, so without this stop it would fire again after another period.
    if (economy::WrapRepeatedTimer* timer = self.reappearTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    Publish<SideBarAdReappearFinishEvent>(self);
}

void DailyTimesReset(SideBarAd& self) {
    // Only the count is cleared; a running boost or cool-down goes on untouched.
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get()) economy::WrapDailyTimesSystem::ResetTimes(*times);
    Publish<SideBarAdDailyTimesResetEvent>(self);
}

void ContinueActionTimer(SideBarAd& self) {
    // Needs the feature switch and action timer references in place, and resumes nothing while the
    // switch is off.
    if (ContinueSwitchedOnAction(self, framework::TimerInvokeType::SideBarAdStart))
        Publish<SideBarAdActionStartEvent>(self);
}

int32_t GetActionDuration(const SideBarAd& self) {
    return self.DocData().RewardDuration;
}

int32_t GetCoolDownDuration(const SideBarAd& self) {
    return self.DocData().CoolDownDuration;
}

} // namespace SideBarAdSystem

// -- The feature step -------------------------------------------------------------------------------------------

void FeatureContext::SideBarFeatureActivate(framework::EntityScene& rootScene,
                                            const economy::ProducerProgress& progress) {
    // Every ad gets the same id and level, and its own switch decides whether they turn it on.
    if (const auto* component = rootScene.GetComponent<SideBarAdComponent>())
        ForEachDictChild<SideBarAd>(*component,
                                    [&](SideBarAd& ad) { SideBarAdSystem::Activate(ad, progress.id, progress.level); });
}

// -- Lifecycle and handlers -------------------------------------------------------------------------------------

void SideBarAdComponentAwakeSystem::Awake(SideBarAdComponent& self) {
    // The dictionary has to exist before the loop, which registers each ad in it.
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    for (const config::DocSideBarAd& row : economy::LoadedTables().Get<config::TbSideBarAd>().DataList()) {
        auto& ad =
            economy::ConfigIdChildDictComponentSystem::AddToDict<SideBarAd>(dict, self, static_cast<int32_t>(row.Type));
        SideBarAdComponentSystem::SetAdRewardEvent(self, ad);
    }
}

void SideBarAdComponentDeserializeSystem::Deserialize(SideBarAdComponent& self) {
    // The placement is not saved, so it is set again from the current table.
    ForEachDictChild<SideBarAd>(self, [&](SideBarAd& ad) { SideBarAdComponentSystem::SetAdRewardEvent(self, ad); });
}

void SideBarAdAwakeSystem::Awake(SideBarAd& self, const int32_t& configId) {
    // Must come first: DocData finds the row through this component, and the next line already
    // reads FeatureId from it.
    self.AddComponent<economy::ConfigIdComponent>(configId);
    self.featureComponent = economy::WrapFeatureComponentFactory::NewChild(self, self.DocData().FeatureId);
    NewOfferTimers(self);
}

void SideBarAdDeserializeSystem::Deserialize(SideBarAd& self) {
    // The references are restored before ContinueActionTimer, which would otherwise find no switch
    // or timer and drop the saved boost.
    self.featureComponent = economy::LastChildOf<economy::WrapFeatureComponent>(self);
    FindOfferTimers(self);
    SideBarAdSystem::ContinueActionTimer(self);
}

void SideBarAdStartTimer::Run(SideBarAd* self) {
    // RunActionTimer is true only on the second that ends the action, so the earlier ticks change
    // nothing here.
    if (self && RunActionTimer(*self)) SideBarAdSystem::FinishAction(*self);
}

void SideBarAdReappearTimer::Run(SideBarAd* self) {
    if (self) SideBarAdSystem::FinishReappear(*self);
}

async::Task<> DailyMidnightCycleEventSideBarAdReset::Run(framework::EntityScene& scene,
                                                         economy::DailyMidnightCycleEvent) {
    if (const auto* component = scene.GetComponent<SideBarAdComponent>())
        ForEachDictChild<SideBarAd>(*component, [](SideBarAd& ad) { SideBarAdSystem::DailyTimesReset(ad); });
    co_return;
}

} // namespace offers
