/*
 * Circulates timed boosts that a player claims free, against a daily use, or by watching a
 * rewarded ad. A component of a world keeps a pool of config rows waiting to appear and a set of
 * ids already out; a spawn timer and a level-up counter draw random rows from the pool. A claim
 * starts the ad's action timer, whose ticks pay automatic rewards until the boost finishes. The
 * cool-down timer then hands the row back to the pool. Spawning does nothing until Activate has
 * run, and after a load the shown set and timers must exist before running boosts are resumed.
 */
#include "game/offers/sidebar/BoostAd.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "game/config/AdConfig.h"
#include "game/config/CommonConfig.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdPlacements.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/sidebar/OfferSupport.h"
#include "game/production/world/WorldSystem.h"

namespace offers {
namespace {

using Pool = std::vector<const config::DocSpecialAd*>;

template <class Event> void Publish(SpecialAd& ad) {
    PublishOnScene(ad, Event{framework::EntityRef<SpecialAd>(ad)});
}

const config::Tables& Tables() {
    return economy::LoadedTables();
}

// Spends one of today's uses; an ad without a daily counter is left as it is.
void AddTimes(SpecialAd& ad) {
    if (economy::WrapDailyTimes* times = ad.dailyTimes.Get()) economy::WrapDailyTimesSystem::AddTimes(*times);
}

// Rows are compared by address, so a pointer must come from the loaded table itself; a copy of the
// row would not be found.
bool InPool(const Pool& pool, const config::DocSpecialAd* row) {
    return std::find(pool.begin(), pool.end(), row) != pool.end();
}

void TakeOutOfPool(Pool& pool, const config::DocSpecialAd* row) {
    pool.erase(std::remove(pool.begin(), pool.end(), row), pool.end());
}

// Gives the pair of config fields, claim and extend, that hold the ad placements of a type. They
// are member pointers, so the caller reads the values from the loaded TbAdEventConfig. A type
// outside the four cases reaches the throw, which makes creating or loading such an ad fail early.
AdPlacements PlacementsOf(config::ESpecialAdType type) {
    using C = config::DocAdEventConfig;
    switch (type) {
    case config::ESpecialAdType::SuperAdvertise:
        return {&C::SpecialAdSuperAdvertise, &C::SpecialAdSuperAdvertiseExtend};
    case config::ESpecialAdType::EasyLike:
        return {&C::SpecialAdEasyLike, &C::SpecialAdEasyLikeExtend};
    case config::ESpecialAdType::HotLive:
        return {&C::SpecialAdHotLive, &C::SpecialAdHotLiveExtend};
    case config::ESpecialAdType::SeniorConductor:
        return {&C::SpecialAdSeniorConductor, &C::SpecialAdSeniorConductorExtend};
    }
    ThrowTypeOutOfRange();
}

economy::ConfigIdChildDictNotSerializeComponent* Shown(const SpecialAdComponent& self) {
    return self.configIdChildDictNotSerializeComponent.Get();
}

// Does nothing when the id is already in the set, so Add can follow RandomChild for the same ad
// without entering it twice.
void EnterShown(SpecialAdComponent& self, int32_t configId) {
    auto* shown = Shown(self);
    if (!shown || economy::ConfigIdChildDictNotSerializeComponentSystem::ContainsKey(*shown, configId)) return;
    economy::ConfigIdChildDictNotSerializeComponentSystem::AddToDict<SpecialAdShown>(*shown, *shown, configId);
}

// What both creation and load build again: the spawn timer, the level-up counter and the shown set.
void Initialize(SpecialAdComponent& self) {
    // The shown set is created here, so this must run before ContinueChildAction, whose resumed
    // boosts enter that set.
    self.wrapRepeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    self.AddComponent<economy::WrapCounter>(Tables().Get<config::TbCommonConfig>()->PopupSpecialAdMaxInterval, true);
    self.configIdChildDictNotSerializeComponent =
        economy::ConfigIdChildDictNotSerializeComponentFactory::NewComponent(self);
}

// The slot of an ad type in SpecialAdComponent::adOfType, or none for a value outside the enumeration.
std::optional<size_t> TypeSlot(config::ESpecialAdType type) {
    // Types count from 1 and slots from 0: type 1 gets slot 0. For a type of 0 the unsigned
    // subtraction wraps to the largest size_t, which the bound below rejects along with values
    // that are too high.
    const auto slot = static_cast<size_t>(type) - 1;
    return slot < std::tuple_size_v<decltype(SpecialAdComponent::adOfType)> ? std::optional(slot) : std::nullopt;
}

// Each ad of the chain in dictionary order, at creation and after a load.
void SetPlacements(SpecialAdComponent& self, SpecialAd& ad) {
    SpecialAdComponentSystem::SetAdRewardEvent(self, ad);
    SpecialAdComponentSystem::SetAdRewardExtendEvent(self, ad);
    // The first ad of a type in dictionary order keeps the slot; later ads of the same type are
    // reachable by id but not through GetChildByType.
    if (const auto slot = TypeSlot(ad.DocData().Type); slot && !self.adOfType[*slot])
        self.adOfType[*slot] = framework::EntityRef<SpecialAd>(ad);
}

// An ad picked from the pool appears, unless it could not be used today once it was claimed.
template <class Event> void Appear(SpecialAdComponent& self, int32_t configId) {
    SpecialAd* ad = SpecialAdComponentSystem::GetChild(self, configId);
    if (!ad || !SpecialAdSystem::CanStartReappear(*ad)) return;
    ad->isShow = true;
    Publish<Event>(*ad);
}

// What an ad pays for: the claim, when today's uses allow it still, reported with the ad's type.
ADSdkWrapper::AdAction PaidByAd(SpecialAd& ad, void (*claim)(SpecialAd&),
                                config::ConfigString config::DocDesignEventConfig::*eventName,
                                ClaimCompletion granted) {
    // The callback holds an EntityRef rather than the ad itself, because the ad may be gone by the
    // time the callback runs. The daily limit is tested again for the same reason: the last use
    // may have been spent since the button was pressed. In either case nothing is claimed, tracked
    // or reported to `granted`.
    return [ad = framework::EntityRef<SpecialAd>(ad), claim, eventName, granted = std::move(granted)] {
        SpecialAd* live = ad.Get();
        if (!live || !SpecialAdSystem::CanClaimAdReward(*live)) return;
        claim(*live);
        ADSdkWrapper::TrackCustomEvent((*Tables().Get<config::TbDesignEventConfig>()).*eventName,
                                       {static_cast<int32_t>(live->DocData().Type)});
        if (granted) granted();
    };
}

} // namespace

const config::DocSpecialAd& SpecialAd::DocData() const {
    // Without a ConfigIdComponent the lookup goes to key 0.
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return Tables().Get<config::TbSpecialAd>().Get(id ? id->configId : 0);
}

// -- SpecialAdComponentSystem -------------------------------------------------------------------------------

namespace SpecialAdComponentSystem {

// Only the first call has an effect, so a repeated unlock event does not disturb a running spawn
// timer.
void Activate(SpecialAdComponent& self) {
    if (self.active) return;
    self.active = true;
    StartSpawn(self);
}

// Can be called after any change of state: it starts the timer only when the component is active
// and the timer reports that it can start. Callers therefore need no checks of their own.
void StartSpawn(SpecialAdComponent& self) {
    economy::WrapRepeatedTimer* timer = self.wrapRepeatedTimer.Get();
    if (!self.active || !timer || !economy::WrapRepeatedTimerSystem::CanStart(*timer)) return;
    economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::SpecialAdSpawn,
                                            Tables().Get<config::TbAdConfig>()->SpecialAdSpawnDuration);
}

// Begins the spawn interval anew. On an inactive component the timer is stopped and stays stopped,
// since StartSpawn refuses.
void Restart(SpecialAdComponent& self) {
    if (economy::WrapRepeatedTimer* timer = self.wrapRepeatedTimer.Get())
        economy::WrapRepeatedTimerSystem::Stop(*timer);
    StartSpawn(self);
}

// With SpecialAdMaxCount at 3, a tick that finds 2 ads shown draws one more, and a tick that finds
// 3 draws none. The timer is restarted in both cases, so spawning goes on once a place is free.
void Spawn(SpecialAdComponent& self) {
    if (GetShownCount(self) < Tables().Get<config::TbAdConfig>()->SpecialAdMaxCount &&
        !self.tempSpecialAdIdList.empty())
        Appear<SpecialAdSpawnEvent>(self, RandomChild(self));
    Restart(self);
}

// Popups come from level-ups, not from time, and the shown limit is checked only in Spawn, not
// here.
void AddCount(SpecialAdComponent& self) {
    auto* counter = self.GetComponent<economy::WrapCounter>();
    if (!self.active || !counter) return;
    // The counter is advanced before the pool is looked at, so a level-up counts even while there
    // is nothing to show.
    if (!economy::WrapCounterSystem::AddCount(*counter, 1) || self.tempSpecialAdIdList.empty()) return;
    // A popup also restarts the spawn interval, so a timed spawn does not follow right behind it.
    Restart(self);
    Appear<PopupSpecialAdEvent>(self, RandomChild(self));
}

// Drawing has side effects: the chosen row leaves the pool and its id enters the shown set, so two
// draws cannot return the same ad until Remove puts it back. An empty pool gives 0.
int32_t RandomChild(SpecialAdComponent& self) {
    Pool& pool = self.tempSpecialAdIdList;
    if (pool.empty()) return 0;
    // The indexing relies on the upper bound being left out: with three rows the valid results are
    // 0, 1 and 2.
    const auto index =
        static_cast<size_t>(framework::RandomGenerator::RandomNumber(0, static_cast<int32_t>(pool.size())));
    // The id is read before the erase, which moves the following rows down and would leave `index`
    // pointing at another row.
    const int32_t configId = pool[index]->Id;
    pool.erase(pool.begin() + static_cast<Pool::difference_type>(index));
    EnterShown(self, configId);
    return configId;
}

// Marks an ad as out without a random draw, for a boost that is resumed. It must leave the pool as
// well, or a later draw could pick an ad that is already showing.
void Add(SpecialAdComponent& self, SpecialAd& child) {
    child.isShow = true;
    EnterShown(self, child.DocData().Id);
    TakeOutOfPool(self.tempSpecialAdIdList, &child.DocData());
    StartSpawn(self);
}

// The reverse of Add: the ad is hidden, leaves the shown set and can be drawn again.
void Remove(SpecialAdComponent& self, SpecialAd& child) {
    child.isShow = false;
    const config::DocSpecialAd& row = child.DocData();
    if (auto* shown = Shown(self)) economy::ConfigIdChildDictNotSerializeComponentSystem::Remove(*shown, row.Id);
    // The daily reset also starts the cool-down of ads that never left the pool, so the row may
    // already be here; a second entry would double its chance of being drawn.
    if (!InPool(self.tempSpecialAdIdList, &row)) self.tempSpecialAdIdList.push_back(&row);
    StartSpawn(self);
}

// Fills the pool from the dictionary and resumes interrupted boosts. Each missing row is added
// first and taken out again by Add if its action timer continues, so what remains in the pool is
// the ads with no resumed boost. A row already in the pool is skipped together with its timer.
void ContinueChildAction(SpecialAdComponent& self) {
    ForEachDictChild<SpecialAd>(self, [&](SpecialAd& ad) {
        if (InPool(self.tempSpecialAdIdList, &ad.DocData())) return;
        self.tempSpecialAdIdList.push_back(&ad.DocData());
        SpecialAdSystem::ContinueActionTimer(ad);
    });
    StartSpawn(self);
}

SpecialAd* GetChild(const SpecialAdComponent& self, int32_t configId) {
    return DictChildOf<SpecialAd>(self, configId);
}

SpecialAd* GetChildByType(const SpecialAdComponent& self, config::ESpecialAdType type) {
    const auto slot = TypeSlot(type);
    return slot ? self.adOfType[*slot].Get() : nullptr;
}

economy::ConfigIdChildDictComponent& GetChildDict(const SpecialAdComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a SpecialAdComponent without its dictionary");
    return *dict;
}

int32_t GetShownCount(const SpecialAdComponent& self) {
    const auto* shown = Shown(self);
    return shown ? economy::ConfigIdChildDictNotSerializeComponentSystem::GetValueCount(*shown) : 0;
}

void SetAdRewardEvent(SpecialAdComponent&, SpecialAd& data) {
    data.adRewardEvent = (*Tables().Get<config::TbAdEventConfig>()).*PlacementsOf(data.DocData().Type).claim;
}

void SetAdRewardExtendEvent(SpecialAdComponent&, SpecialAd& data) {
    data.adRewardExtendEvent = (*Tables().Get<config::TbAdEventConfig>()).*PlacementsOf(data.DocData().Type).extend;
}

} // namespace SpecialAdComponentSystem

// -- SpecialAdSystem ----------------------------------------------------------------------------------------

namespace SpecialAdSystem {

float GetValue(const SpecialAd& self) {
    return self.DocData().RewardValue;
}

bool IsRunning(const SpecialAd& self) {
    return IsActionRunning(self);
}

// Until the free first claim has been made, the length comes from the shared first-free time of
// features; afterwards it is the row's RewardDuration.
int32_t GetActionDuration(const SpecialAd& self) {
    if (self.firstTimeFreeAction) return self.DocData().RewardDuration;
    return economy::NumericalCalculationComponentSystem::GetFeatureFirstFreeTime(
        economy::NumericalCalculationComponent::Required());
}

int32_t GetActionExtendDuration(const SpecialAd& self) {
    return self.DocData().ExtendDuration;
}

int32_t GetCoolDownDuration(const SpecialAd& self) {
    return self.DocData().CoolDownDuration;
}

void StartAction(SpecialAd& self) {
    if (AddActionTime(self, framework::TimerInvokeType::SpecialAdStart, GetActionDuration(self)))
        Publish<SpecialAdActionStartEvent>(self);
}

// The one-time free claim, which spends no daily use.
bool ClaimGetReward(SpecialAd& self) {
    if (self.firstTimeFreeAction) return false;
    // The boost must start before the flag is set, because GetActionDuration reads the flag: the
    // other way round, the free boost would get the row's duration.
    StartAction(self);
    self.firstTimeFreeAction = true;
    return true;
}

// Returns nothing so that it fits the claim pointer of PaidByAd; ClaimReward takes the same steps
// and reports whether they happened.
void ClaimAdReward(SpecialAd& self) {
    if (IsAtDailyLimit(self)) return;
    StartAction(self);
    AddTimes(self);
}

bool ClaimReward(SpecialAd& self) {
    if (IsAtDailyLimit(self)) return false;
    StartAction(self);
    AddTimes(self);
    return true;
}

// Adds time through the same action timer as the first claim and costs another daily use. The use
// is spent only when the time was really added.
void ClaimExtendReward(SpecialAd& self) {
    if (IsAtDailyLimit(self) || !self.actionTimer.Get()) return;
    // FinishAction reads this flag to send an extended boost straight into its cool-down.
    self.alreadyExtendTime = true;
    if (!AddActionTime(self, framework::TimerInvokeType::SpecialAdStart, GetActionExtendDuration(self))) return;
    AddTimes(self);
    Publish<SpecialAdActionStartEvent>(self);
}

bool CanClaimAdReward(const SpecialAd& self) {
    return !IsAtDailyLimit(self);
}

bool ClaimWithAd(SpecialAd& self, ClaimCompletion granted) {
    // With reward ads disabled the boost is given at once, but it still costs a daily use, and
    // `granted` runs before the return.
    if (!IsRewardAdEnable(self)) {
        if (!ClaimReward(self)) return false;
        if (granted) granted();
        return true;
    }
    if (!CanClaimAdReward(self)) return false;
    // True here does not mean that the reward was given: the claim and `granted` happen in the
    // callback.
    return ShowRewardedFor(
        self, self.adRewardEvent,
        PaidByAd(self, &ClaimAdReward, &config::DocDesignEventConfig::SpecialAd, std::move(granted)));
}

bool ClaimExtendWithAd(SpecialAd& self, ClaimCompletion granted) {
    // ClaimExtendReward returns nothing, so the limit is tested here for both paths in order to
    // give the caller an answer.
    if (!CanClaimAdReward(self)) return false;
    if (!IsRewardAdEnable(self)) {
        ClaimExtendReward(self);
        if (granted) granted();
        return true;
    }
    return ShowRewardedFor(
        self, self.adRewardExtendEvent,
        PaidByAd(self, &ClaimExtendReward, &config::DocDesignEventConfig::SpecialExtendAd, std::move(granted)));
}

// Starts the cool-down only for a boost that was extended. Otherwise the ad stays out of the pool,
// and listeners of the stop event learn that the boost has ended.
void FinishAction(SpecialAd& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Finish(*timer);
    if (self.alreadyExtendTime && CanStartReappear(self)) StartReappear(self);
    Publish<SpecialAdActionStopEvent>(self);
}

// With reward ads enabled this holds even at the daily limit. With them disabled a use must be
// left: at 3 of 3 uses the ad cannot come back until the daily reset.
bool CanStartReappear(const SpecialAd& self) {
    return IsRewardAdEnable(self) || !IsAtDailyLimit(self);
}

// The cool-down is configured in seconds and the timer takes milliseconds, so 300 becomes 300000.
// The event is published even when the timer could not be started.
void StartReappear(SpecialAd& self) {
    economy::WrapRepeatedTimer* timer = self.reappearTimer.Get();
    if (timer && economy::WrapRepeatedTimerSystem::CanStart(*timer))
        economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::SpecialAdReappear,
                                                SecondsToMs(GetCoolDownDuration(self)));
    Publish<SpecialAdReappearStartEvent>(self);
}

// Ends the cool-down and returns the ad to the pool. When the check refuses, nothing changes: the
// timer is not stopped and the ad is not handed back.
void FinishReappear(SpecialAd& self) {
    if (!CanStartReappear(self)) return;
    if (economy::WrapRepeatedTimer* timer = self.reappearTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    if (auto* component = self.GetParent<SpecialAdComponent>()) SpecialAdComponentSystem::Remove(*component, self);
    Publish<SpecialAdReappearFinishEvent>(self);
}

void DailyTimesReset(SpecialAd& self) {
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get()) economy::WrapDailyTimesSystem::ResetTimes(*times);
    // A boost the player is enjoying keeps its button and countdown; its own end leads to the cool-down, by
    // the extension offer or at once.
    if (!IsActionRunning(self)) StartReappear(self);
    Publish<SpecialAdDailyTimesResetEvent>(self);
}

// Resumes a boost left running, with this ad as the timer's target. When the timer has nothing to
// continue, the ad stays in the pool and no event is sent. Otherwise Add comes before the event,
// so that listeners find the ad already marked as shown.
void ContinueActionTimer(SpecialAd& self) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    if (!timer ||
        !economy::WrapRepeatedRestTimerSystem::ContinueWithTarget(*timer, framework::TimerInvokeType::SpecialAdStart,
                                                                  framework::EntityRef<framework::Entity>(self)))
        return;
    if (auto* component = self.GetParent<SpecialAdComponent>()) SpecialAdComponentSystem::Add(*component, self);
    Publish<SpecialAdActionStartEvent>(self);
}

// Called on each tick of the action timer; only EasyLike pays by itself. The fraction of its value
// is dropped, so 2.9 gives 2. The other types are listed by name so that an unknown one reaches
// the throw.
void AutoCollect(SpecialAd& self) {
    const config::DocSpecialAd& row = self.DocData();
    switch (row.Type) {
    case config::ESpecialAdType::EasyLike:
        if (IsRunning(self))
            PublishOnScene(self, SpecialAdEasyLikeEvent{framework::EntityRef<SpecialAd>(self),
                                                        economy::Numeric::TruncToInt32(row.RewardValue)});
        return;
    case config::ESpecialAdType::SuperAdvertise:
    case config::ESpecialAdType::HotLive:
    case config::ESpecialAdType::SeniorConductor:
        return;
    }
    ThrowTypeOutOfRange();
}

} // namespace SpecialAdSystem

// -- Lifecycle and handlers -------------------------------------------------------------------------------------

void SpecialAdComponentAwakeSystem::Awake(SpecialAdComponent& self, const int32_t& firstConfigId) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    for (const config::DocSpecialAd* row : Tables().Get<config::TbSpecialAd>().Chain(firstConfigId)) {
        // The child's own Awake stores its row id, which SetPlacements needs through DocData on
        // the next line.
        auto& ad = economy::ConfigIdChildDictComponentSystem::AddToDict<SpecialAd>(dict, self, row->Id);
        SetPlacements(self, ad);
        self.tempSpecialAdIdList.push_back(row);
    }
    // No spawn timer is started at creation; that waits for Activate.
    Initialize(self);
}

void SpecialAdComponentDeserializeSystem::Deserialize(SpecialAdComponent& self) {
    ForEachDictChild<SpecialAd>(self, [&](SpecialAd& ad) { SetPlacements(self, ad); });
    Initialize(self);
    SpecialAdComponentSystem::ContinueChildAction(self);
}

void SpecialAdAwakeSystem::Awake(SpecialAd& self, const int32_t& configId) {
    self.AddComponent<economy::ConfigIdComponent>(configId);
    NewOfferTimers(self);
}

void SpecialAdDeserializeSystem::Deserialize(SpecialAd& self) {
    FindOfferTimers(self);
}

void SpecialAdStartTimer::Run(SpecialAd* self) {
    if (!self) return;
    // The automatic reward comes first because it is paid only while the boost runs, and the next
    // line may end the boost on this same tick.
    SpecialAdSystem::AutoCollect(*self);
    if (RunActionTimer(*self)) SpecialAdSystem::FinishAction(*self);
}

void SpecialAdReappearTimer::Run(SpecialAd* self) {
    if (self) SpecialAdSystem::FinishReappear(*self);
}

void SpecialAdComponentSpawnTimer::Run(SpecialAdComponent* self) {
    if (self) SpecialAdComponentSystem::Spawn(*self);
}

async::Task<> ProducerLevelUpEventAddCount::Run(framework::EntityScene& scene, production::ProducerLevelUpEvent) {
    // Only the current world's ads advance with a level-up; other worlds keep their counters.
    production::World* current = production::WorldSystem::GetCurrentWorld(scene);
    if (auto* component = current ? current->GetComponent<SpecialAdComponent>() : nullptr)
        SpecialAdComponentSystem::AddCount(*component);
    co_return;
}

async::Task<> LiveGiftComponentUnlockEventUnlockSpecialAd::Run(framework::EntityScene&,
                                                               production::LiveGiftComponentUnlockEvent a) {
    const production::LiveGiftComponent* gifts = a.data.Get();
    // The world is found from the gift component upwards, so the ads are activated where the
    // unlock happened, even if that is not the current world.
    production::World* world = gifts ? gifts->FindAncestor<production::World>() : nullptr;
    if (auto* component = world ? world->GetComponent<SpecialAdComponent>() : nullptr)
        SpecialAdComponentSystem::Activate(*component);
    co_return;
}

async::Task<> DailyMidnightCycleEventSpecialAdReset::Run(framework::EntityScene& scene,
                                                         economy::DailyMidnightCycleEvent) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    if (!worlds) co_return;
    // Unlike level-ups, midnight reaches the ads of every world, not just the current one, so
    // daily uses are renewed in worlds the player is not visiting.
    production::WorldComponentSystem::ForEachWorld(*worlds, [](production::World& world) {
        if (const auto* component = world.GetComponent<SpecialAdComponent>())
            ForEachDictChild<SpecialAd>(*component, [](SpecialAd& ad) { SpecialAdSystem::DailyTimesReset(ad); });
    });
}

} // namespace offers
