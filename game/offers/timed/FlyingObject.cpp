/*
 * Moves each bonus around a cycle: its row id waits in a pool, the reappear timer draws one at
 * random and loads its view, and a claim pays money at once or runs the bonus's action timer. The
 * ticks of that timer collect for the types that need it, and its end publishes the stop event.
 * All bonuses share the pool and the reappear timer; neither is saved, so a load rebuilds them
 * from the switches and resumes bonuses that were running. Switching on, loading, the daily reset
 * and the end of an extended bonus restart the reappear timer; money claims only refill the pool.
 */
#include "game/offers/timed/FlyingObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdPlacements.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/production/world/WorldSystem.h"

namespace offers {
namespace {

using config::EFlyingObjectType;

const config::Tables& Tables() {
    return economy::LoadedTables();
}

double TotalIncomeInSecond() {
    return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
        economy::NumericalCalculationComponent::Required());
}

/// Any other type fails with std::out_of_range.
AdPlacements PlacementsOf(EFlyingObjectType type) {
    using C = config::DocAdEventConfig;
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a type is added. The pairs hold pointers to members, not texts; the setters below apply
    // them to the loaded table.
    switch (type) {
    case EFlyingObjectType::FreeMoney:
        return {&C::FlyingObjectFreeMoneyAdReward, &C::FlyingObjectFreeMoneyAdRewardExtend};
    case EFlyingObjectType::SpeedUp:
        return {&C::FlyingObjectSpeedUpAdReward, &C::FlyingObjectSpeedUpAdRewardExtend};
    case EFlyingObjectType::AutomaticCollectionNote:
        return {&C::FlyingObjectCollectionNoteAdReward, &C::FlyingObjectCollectionNoteAdRewardExtend};
    case EFlyingObjectType::AutomaticCollection:
        return {&C::FlyingObjectAutomaticCollectionAdReward, &C::FlyingObjectAutomaticCollectionAdRewardExtend};
    }
    throw std::out_of_range("flying object type out of range: " + std::to_string(static_cast<int32_t>(type)));
}

// Both names depend on the bonus's type, so its ConfigIdComponent must be attached before this
// runs.
void SetPlacements(const FlyingObjectComponent& self, FlyingObject& bonus) {
    FlyingObjectComponentSystem::SetAdRewardEvent(self, bonus);
    FlyingObjectComponentSystem::SetAdRewardExtendEvent(self, bonus);
}

// A bonus without a daily counter counts as used up, so the callers do not send it back to the
// pool.
bool IsMax(const FlyingObject& bonus) {
    const economy::WrapDailyTimes* times = bonus.dailyTimes.Get();
    return !times || economy::WrapDailyTimesSystem::IsMax(*times);
}

/// A claim after the first free one counts for today; the first only uses up the free claim.
void CountClaim(FlyingObject& bonus) {
    // With a fresh counter, the first claim ever only flips the flag and leaves the count at 0;
    // the second is the first to reach AddTimes.
    if (!bonus.firstTimeFreeAction) {
        bonus.firstTimeFreeAction = true;
        return;
    }
    if (economy::WrapDailyTimes* times = bonus.dailyTimes.Get()) economy::WrapDailyTimesSystem::AddTimes(*times);
}

// Only refills the pool. The reappear timer is not started here, unlike in Activate or
// FinishAction.
void AddTempOf(FlyingObject& bonus) {
    if (FlyingObjectComponent* component = FlyingObjectSystem::GetComponent(bonus))
        FlyingObjectComponentSystem::AddTemp(*component, bonus);
}

/// Whole seconds only: a duration of 90.7 s runs 90 s.
void StartOrLengthen(FlyingObject& bonus, float seconds) {
    economy::WrapRepeatedRestTimer* timer = bonus.actionTimer.Get();
    if (!timer) return;
    const int64_t ms = economy::Numeric::SecondsToMilliseconds(economy::Numeric::TruncToInt32(seconds));
    // The start event goes out only when this call reports a start, so lengthening a bonus that
    // already runs does not announce it a second time.
    if (economy::WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(
            *timer, framework::TimerInvokeType::FlyingObjectStart, ms, framework::EntityRef<framework::Entity>(bonus)))
        PublishOnScene(bonus, FlyingObjectActionStartEvent{bonus});
}

} // namespace

// -- Entities -------------------------------------------------------------------------------------------------

EFlyingObjectType FlyingObject::Type() const {
    // The type is not a field of its own: it is the attached configuration id, cast without a
    // range check. Without that component the id is taken as 0.
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return static_cast<EFlyingObjectType>(id ? id->configId : 0);
}

const config::DocFlyingObject& FlyingObject::DocData() const {
    return Tables().Get<config::TbFlyingObject>().Get(static_cast<int32_t>(Type()));
}

// -- FlyingObjectComponentSystem ------------------------------------------------------------------------------

namespace FlyingObjectComponentSystem {

// Callers may add a bonus that already waits. The search keeps each row in the pool once, so every
// waiting bonus has one entry in the draw.
void AddTemp(FlyingObjectComponent& self, const FlyingObject& bonus) {
    const int32_t row = bonus.DocData().Id;
    auto& pool = self.tempFlyingObjects;
    if (std::find(pool.begin(), pool.end(), row) == pool.end()) pool.push_back(row);
}

void RemoveTemp(FlyingObjectComponent& self, const FlyingObject& bonus) {
    std::erase(self.tempFlyingObjects, bonus.DocData().Id);
}

// With an empty pool there is nothing to draw, so the timer stays off until a later call finds a
// bonus waiting. Callers therefore add to the pool first.
void StartReappear(FlyingObjectComponent& self) {
    economy::WrapRepeatedTimer* timer = self.reappearTimer.Get();
    if (!timer || self.tempFlyingObjects.empty()) return;
    economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::FlyingObjectReappear,
                                            Tables().Get<config::TbFlyingObjectConfig>()->FlyingObjectSpawnDuration);
}

// Handles one expiry of the reappear timer. The timer is stopped first, so it runs again only when
// something calls StartReappear; loading a view does not do that here.
void FinishReappear(FlyingObjectComponent& self) {
    if (economy::WrapRepeatedTimer* timer = self.reappearTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    auto& pool = self.tempFlyingObjects;
    if (pool.empty()) return;
    const int32_t count = economy::Numeric::SaturateToInt32(static_cast<int64_t>(pool.size()));
    // The offset must stay below the pool's size, since count itself would give the end iterator:
    // with three waiting rows it may be 0, 1 or 2.
    const auto drawn = pool.begin() + framework::RandomGenerator::RandomNumber(0, count);
    const config::DocFlyingObject& row = Tables().Get<config::TbFlyingObject>().Get(*drawn);
    // The row is looked up before this, because erasing invalidates the iterator. The reference to
    // the row stays usable, as it points into the table and not into the pool.
    pool.erase(drawn);
    FlyingObject* bonus = GetChild(self, row.Type);
    if (!bonus) return;
    // A bonus whose view still exists is not loaded twice. It has already left the pool, and
    // another period starts only if other bonuses are waiting.
    if (FlyingObjectViews::Get().HasView(*bonus)) {
        StartReappear(self);
        return;
    }
    FlyingObjectViews::Get().Load(*bonus, row.PrefabPath);
}

FlyingObject* GetChild(const FlyingObjectComponent& self, EFlyingObjectType type) {
    framework::Entity* child =
        economy::ConfigIdChildDictComponentSystem::Get(GetChildDict(self), static_cast<int32_t>(type));
    // The index hands back a plain Entity, so its kind is checked before the downcast; a missing
    // child or one of another kind gives null.
    return child && framework::IsA<FlyingObject>(*child) ? static_cast<FlyingObject*>(child) : nullptr;
}

// A missing index is a setup error and throws, which GetChild passes on. A missing bonus, by
// contrast, is reported there as null.
economy::ConfigIdChildDictComponent& GetChildDict(const FlyingObjectComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("the flying objects have no index");
    return *dict;
}

void SetAdRewardEvent(const FlyingObjectComponent&, FlyingObject& bonus) {
    // The member pointer picks one text from the config row: for FreeMoney, claim selects
    // FlyingObjectFreeMoneyAdReward.
    bonus.adRewardEvent = (*Tables().Get<config::TbAdEventConfig>()).*PlacementsOf(bonus.Type()).claim;
}

void SetAdRewardExtendEvent(const FlyingObjectComponent&, FlyingObject& bonus) {
    bonus.adRewardExtendEvent = (*Tables().Get<config::TbAdEventConfig>()).*PlacementsOf(bonus.Type()).extend;
}

// Resumes a bonus whose saved timer can go on, and does nothing otherwise. A resumed bonus leaves
// the pool so that it does not fly while it runs, and the start event tells listeners about it
// again.
void ContinueActionTimer(FlyingObjectComponent& self, FlyingObject& bonus) {
    economy::WrapRepeatedRestTimer* timer = bonus.actionTimer.Get();
    if (!timer ||
        !economy::WrapRepeatedRestTimerSystem::ContinueWithTarget(*timer, framework::TimerInvokeType::FlyingObjectStart,
                                                                  framework::EntityRef<framework::Entity>(bonus)))
        return;
    RemoveTemp(self, bonus);
    PublishOnScene(bonus, FlyingObjectActionStartEvent{bonus});
}

} // namespace FlyingObjectComponentSystem

// -- FlyingObjectSystem ---------------------------------------------------------------------------------------

namespace FlyingObjectSystem {

// Each producer progress reaches this for every bonus. Only a call for which the switch reports
// true goes on to the pool and the timer.
void Activate(FlyingObject& self, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) return;
    if (FlyingObjectComponent* component = GetComponent(self)) {
        FlyingObjectComponentSystem::AddTemp(*component, self);
        FlyingObjectComponentSystem::StartReappear(*component);
    }
}

bool IsActivate(const FlyingObject& self) {
    const economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

bool IsRunning(const FlyingObject& self) {
    const economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
}

FlyingObjectComponent* GetComponent(const FlyingObject& self) {
    return self.GetParent<FlyingObjectComponent>();
}

// The claim is counted before the limit is checked, so the claim that uses up the day's last one
// no longer returns the bonus to the pool. The money is paid either way.
void ClaimMoneyReward(FlyingObject& self) {
    CountClaim(self);
    if (!IsMax(self)) AddTempOf(self);
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, GetMoneyReward(self), 0});
}

// Ad claims are not counted, so the bonus returns to the pool without a look at the daily limit.
void ClaimMoneyAdReward(FlyingObject& self) {
    AddTempOf(self);
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, GetADReward(self), 0});
}

void ClaimGetReward(FlyingObject& self) {
    // Must come before CountClaim: GetActionDuration reads firstTimeFreeAction, and CountClaim
    // sets it. In the other order the first claim would get the row's normal duration.
    StartOrLengthen(self, GetActionDuration(self));
    CountClaim(self);
}

// Neither uses up the free claim nor counts for the day.
void ClaimActionAdReward(FlyingObject& self) {
    StartOrLengthen(self, GetActionDuration(self));
}

void ClaimExtendAdReward(FlyingObject& self) {
    // FinishAction reads this flag to decide whether it must put the bonus back in the pool
    // itself.
    self.alreadyExtendTime = true;
    StartOrLengthen(self, GetActionExtendDuration(self));
}

double GetMoneyReward(const FlyingObject&) {
    return TotalIncomeInSecond() * Tables().Get<config::TbFlyingObjectConfig>()->FreeMoneyFirstTimeMul;
}

// Income is read at the moment of the claim: at 50 a second, a RewardValue of 300 pays 15000.
double GetADReward(const FlyingObject& self) {
    return TotalIncomeInSecond() * self.DocData().RewardValue;
}

// The first-claim duration comes from the common configuration and is the same for every type;
// afterwards the bonus's own row decides.
float GetActionDuration(const FlyingObject& self) {
    if (!self.firstTimeFreeAction)
        return static_cast<float>(Tables().Get<config::TbCommonConfig>()->FeatureFirstFreeTime);
    return self.DocData().RewardDuration;
}

float GetActionExtendDuration(const FlyingObject& self) {
    return self.DocData().ExtendDuration;
}

float GetValue(const FlyingObject& self) {
    return self.DocData().RewardValue;
}

// Only the two collection types act on a tick. The speed-up works through DescribeFlyingObjects
// instead, and free money is paid at the claim.
void AutoCollect(FlyingObject& self) {
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    if (!scene) return;
    switch (self.Type()) {
    case EFlyingObjectType::AutomaticCollectionNote:
        if (production::World* world = production::WorldSystem::GetCurrentWorld(*scene))
            production::WorldSystem::AutoCollectNote(*world);
        break;
    case EFlyingObjectType::AutomaticCollection:
        // The sale pot is collected only while the main window is open; a tick at any other time
        // skips it.
        if (economy::Windows::Get().IsWindowOpen(economy::WindowType::UIMain)) SaleCollection::Get().OnSaleMoney();
        break;
    default:
        break;
    }
}

// The timer is finished and any return to the pool is done before the stop event, so listeners run
// after both.
void FinishAction(FlyingObject& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Finish(*timer);
    if (self.alreadyExtendTime && !IsMax(self)) {
        // No window opens for a bonus extended before, so nothing else would schedule its next flight.
        if (FlyingObjectComponent* component = GetComponent(self)) {
            FlyingObjectComponentSystem::AddTemp(*component, self);
            FlyingObjectComponentSystem::StartReappear(*component);
        }
    }
    PublishOnScene(self, FlyingObjectActionStopEvent{self});
}

// The count is reset even for a bonus that is still switched off; only switched-on bonuses go back
// to the pool.
void DailyTimesReset(FlyingObject& self) {
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get()) economy::WrapDailyTimesSystem::ResetTimes(*times);
    if (!IsActivate(self)) return;
    if (FlyingObjectComponent* component = GetComponent(self)) {
        FlyingObjectComponentSystem::AddTemp(*component, self);
        FlyingObjectComponentSystem::StartReappear(*component);
    }
}

} // namespace FlyingObjectSystem

// -- Handlers -------------------------------------------------------------------------------------------------

void FlyingObjectAdStartTimer::Run(FlyingObject* self) {
    if (!self) return;
    // The collection comes first, so the tick that ends the bonus still collects.
    FlyingObjectSystem::AutoCollect(*self);
    economy::WrapRepeatedRestTimer* timer = self->actionTimer.Get();
    // Run reports true on the tick that uses up the remaining time, and only then is the bonus
    // finished.
    if (timer && economy::WrapRepeatedRestTimerSystem::Run(*timer)) FlyingObjectSystem::FinishAction(*self);
}

void FlyingObjectComponentReappearTimer::Run(FlyingObjectComponent* self) {
    if (self) FlyingObjectComponentSystem::FinishReappear(*self);
}

async::Task<> DailyMidnightCycleEventFlyingObjectReset::Run(framework::EntityScene& scene,
                                                            economy::DailyMidnightCycleEvent) {
    if (const FlyingObjectComponent* component = scene.GetComponent<FlyingObjectComponent>())
        FlyingObjectComponentSystem::ForEachBonus(*component, &FlyingObjectSystem::DailyTimesReset);
    co_return;
}

// Offers the same row id and level to every bonus; each one's switch, made from its row's
// FeatureId, decides whether it reacts.
void FeatureActivate::FlyingObjectFeatureActive(framework::EntityScene& rootScene,
                                                const economy::ProducerProgress& progress) {
    if (const FlyingObjectComponent* component = rootScene.GetComponent<FlyingObjectComponent>())
        FlyingObjectComponentSystem::ForEachBonus(
            *component, [&](FlyingObject& bonus) { FlyingObjectSystem::Activate(bonus, progress.id, progress.level); });
}

// Leaves the terms untouched unless the speed-up is running, so the factor, its row's RewardValue,
// applies only for that time.
void DescribeFlyingObjects(const framework::EntityScene& rootScene, economy::SceneIncomeTerms& terms) {
    const FlyingObjectComponent* component = rootScene.GetComponent<FlyingObjectComponent>();
    const FlyingObject* speedUp =
        component ? FlyingObjectComponentSystem::GetChild(*component, EFlyingObjectType::SpeedUp) : nullptr;
    if (!speedUp || !FlyingObjectSystem::IsRunning(*speedUp)) return;
    terms.flyingSpeedUp = {true, FlyingObjectSystem::GetValue(*speedUp)};
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void FlyingObjectComponentAwakeSystem::Awake(FlyingObjectComponent& self) {
    // The index must exist before the loop, which registers each new bonus in it. The pool stays
    // empty here: bonuses enter it when their switches turn on.
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    self.reappearTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    for (const config::DocFlyingObject& row : Tables().Get<config::TbFlyingObject>().DataList()) {
        const auto type = static_cast<int32_t>(row.Type);
        SetPlacements(self, economy::ConfigIdChildDictComponentSystem::AddToDict<FlyingObject>(dict, self, type));
    }
}

void FlyingObjectComponentDeserializeSystem::Deserialize(FlyingObjectComponent& self) {
    FlyingObjectComponentSystem::ForEachBonus(self, [&](FlyingObject& bonus) { SetPlacements(self, bonus); });
    self.reappearTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    FlyingObjectComponentSystem::ForEachBonus(self, [&](FlyingObject& bonus) {
        if (!FlyingObjectSystem::IsActivate(bonus)) return;
        // Added first and taken out again by ContinueActionTimer if the bonus is still running. In
        // the reverse order a running bonus would end up waiting to fly.
        FlyingObjectComponentSystem::AddTemp(self, bonus);
        FlyingObjectComponentSystem::ContinueActionTimer(self, bonus);
    });
    // Comes last because it needs both the new timer and a filled pool.
    FlyingObjectComponentSystem::StartReappear(self);
}

void FlyingObjectAwakeSystem::Awake(FlyingObject& self, const int32_t& type) {
    // Must come first: DocData finds the row through this id, and the next line already reads
    // FeatureId from it.
    self.AddComponent<economy::ConfigIdComponent>(type);
    self.featureComponent = economy::WrapFeatureComponentFactory::NewChild(self, self.DocData().FeatureId);
    self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
    self.dailyTimes =
        economy::WrapDailyTimesFactory::NewChild(self, Tables().Get<config::TbAdConfig>()->RemoveAdCanWatchCount);
}

void FlyingObjectDeserializeSystem::Deserialize(FlyingObject& self) {
    // The three references are bound to the restored children by type, so the bonus should hold
    // one child of each kind.
    self.featureComponent = economy::LastChildOf<economy::WrapFeatureComponent>(self);
    self.actionTimer = economy::LastChildOf<economy::WrapRepeatedRestTimer>(self);
    self.dailyTimes = economy::LastChildOf<economy::WrapDailyTimes>(self);
    // The limit is taken from the current table, so a changed configuration also applies to an
    // existing save.
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get())
        economy::WrapDailyTimesSystem::SetMaxTimers(*times, Tables().Get<config::TbAdConfig>()->RemoveAdCanWatchCount);
}

} // namespace offers
