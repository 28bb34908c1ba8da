#include "game/offers/sidebar/SideBarAd.h"

#include <stdexcept>

#include "game/config/AdConfig.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/sidebar/OfferSupport.h"

namespace offers {
namespace {

template <class Event> void Publish(SideBarAd& ad) {
    PublishOn(ad, Event{framework::EntityRef<SideBarAd>(ad)});
}

int32_t RemoveAdCanWatchCount() {
    return economy::LoadedTables().Get<config::TbAdConfig>()->RemoveAdCanWatchCount;
}

template <class Visit> void ForEachAd(const SideBarAdComponent& self, Visit&& visit) {
    const auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) return;
    for (const auto& entry : dict->dict) {
        framework::Entity* child = entry.value.Get();
        if (child && framework::IsA<SideBarAd>(*child)) visit(static_cast<SideBarAd&>(*child));
    }
}

} // namespace

const config::DocSideBarAd& SideBarAd::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbSideBarAd>().Get(id ? id->configId : 0);
}

// -- SideBarAdComponentSystem -------------------------------------------------------------------------------

namespace SideBarAdComponentSystem {

SideBarAd* GetChild(const SideBarAdComponent& self, config::ESideBarAdType type) {
    const auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    framework::Entity* child =
        dict ? economy::ConfigIdChildDictComponentSystem::Get(*dict, static_cast<int32_t>(type)) : nullptr;
    return child && framework::IsA<SideBarAd>(*child) ? static_cast<SideBarAd*>(child) : nullptr;
}

economy::ConfigIdChildDictComponent& GetChildDict(const SideBarAdComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a SideBarAdComponent without its dictionary");
    return *dict;
}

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
    const economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer) ? self.DocData().RewardValue : 1.0f;
}

void ClaimAdReward(SideBarAd& self) {
    StartAction(self);
}

bool ClaimReward(SideBarAd& self) {
    economy::WrapDailyTimes* times = self.dailyTimes.Get();
    if (!times || economy::WrapDailyTimesSystem::IsMax(*times)) return false;
    StartAction(self);
    economy::WrapDailyTimesSystem::AddTimes(*times);
    return true;
}

bool Claim(SideBarAd& self) {
    if (!IsRewardAdEnable(self)) return ClaimReward(self);
    const framework::EntityRef<SideBarAd> ad(self);
    return ShowRewardedFor(self, self.adRewardEvent, [ad] {
        SideBarAd* live = ad.Get();
        if (!live) return;
        ClaimAdReward(*live);
        const config::ESideBarAdType type = live->DocData().Type;
        ADSdkWrapper::TrackCustomEvent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->SideBarAd,
                                       {config::EnumValueName(type).value_or("")});
    });
}

void StartAction(SideBarAd& self) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    if (timer && economy::WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(
                     *timer, framework::TimerInvokeType::SideBarAdStart, SecondsToMs(GetActionDuration(self)),
                     framework::EntityRef<framework::Entity>(self)))
        Publish<SideBarAdActionStartEvent>(self);
}

void FinishAction(SideBarAd& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Finish(*timer);
    if (CanStartReappear(self)) StartReappear(self);
    Publish<SideBarAdActionStopEvent>(self);
}

bool CanStartReappear(const SideBarAd& self) {
    if (IsRewardAdEnable(self)) return true;
    const economy::WrapDailyTimes* times = self.dailyTimes.Get();
    return times && !economy::WrapDailyTimesSystem::IsMax(*times);
}

void StartReappear(SideBarAd& self) {
    economy::WrapRepeatedTimer* timer = self.reappearTimer.Get();
    if (!timer || !economy::WrapRepeatedTimerSystem::CanStart(*timer)) return;
    economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::SideBarAdReappear,
                                            SecondsToMs(GetCoolDownDuration(self)));
}

void FinishReappear(SideBarAd& self) {
    if (economy::WrapRepeatedTimer* timer = self.reappearTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    Publish<SideBarAdReappearFinishEvent>(self);
}

void DailyTimesReset(SideBarAd& self) {
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get()) economy::WrapDailyTimesSystem::ResetTimes(*times);
    Publish<SideBarAdDailyTimesResetEvent>(self);
}

void ContinueActionTimer(SideBarAd& self) {
    const economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    if (!feature || !economy::WrapFeatureComponentSystem::IsActivate(*feature) || !timer) return;
    if (economy::WrapRepeatedRestTimerSystem::ContinueWithTarget(*timer, framework::TimerInvokeType::SideBarAdStart,
                                                                 framework::EntityRef<framework::Entity>(self)))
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
    if (const auto* component = rootScene.GetComponent<SideBarAdComponent>())
        ForEachAd(*component, [&](SideBarAd& ad) { SideBarAdSystem::Activate(ad, progress.id, progress.level); });
}

// -- Lifecycle and handlers -------------------------------------------------------------------------------------

void SideBarAdComponentAwakeSystem::Awake(SideBarAdComponent& self) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    for (const config::DocSideBarAd& row : economy::LoadedTables().Get<config::TbSideBarAd>().DataList()) {
        auto& ad =
            economy::ConfigIdChildDictComponentSystem::AddToDict<SideBarAd>(dict, self, static_cast<int32_t>(row.Type));
        SideBarAdComponentSystem::SetAdRewardEvent(self, ad);
    }
}

void SideBarAdComponentDeserializeSystem::Deserialize(SideBarAdComponent& self) {
    ForEachAd(self, [&](SideBarAd& ad) { SideBarAdComponentSystem::SetAdRewardEvent(self, ad); });
}

void SideBarAdAwakeSystem::Awake(SideBarAd& self, const int32_t& configId) {
    self.AddComponent<economy::ConfigIdComponent>(configId);
    self.featureComponent = economy::WrapFeatureComponentFactory::NewChild(self, self.DocData().FeatureId);
    self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
    self.dailyTimes = economy::WrapDailyTimesFactory::NewChild(self, RemoveAdCanWatchCount());
    self.reappearTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

void SideBarAdDeserializeSystem::Deserialize(SideBarAd& self) {
    self.featureComponent = economy::LastChildOf<economy::WrapFeatureComponent>(self);
    self.actionTimer = economy::LastChildOf<economy::WrapRepeatedRestTimer>(self);
    self.dailyTimes = economy::LastChildOf<economy::WrapDailyTimes>(self);
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get())
        economy::WrapDailyTimesSystem::SetMaxTimers(*times, RemoveAdCanWatchCount());
    self.reappearTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    SideBarAdSystem::ContinueActionTimer(self);
}

void SideBarAdStartTimer::Run(SideBarAd* self) {
    if (!self) return;
    economy::WrapRepeatedRestTimer* timer = self->actionTimer.Get();
    if (timer && economy::WrapRepeatedRestTimerSystem::Run(*timer)) SideBarAdSystem::FinishAction(*self);
}

void SideBarAdReappearTimer::Run(SideBarAd* self) {
    if (self) SideBarAdSystem::FinishReappear(*self);
}

async::Task<> DailyMidnightCycleEventSideBarAdReset::Run(framework::EntityScene& scene,
                                                         economy::DailyMidnightCycleEvent) {
    if (const auto* component = scene.GetComponent<SideBarAdComponent>())
        ForEachAd(*component, [](SideBarAd& ad) { SideBarAdSystem::DailyTimesReset(ad); });
    co_return;
}

} // namespace offers
