/*
 * Runs the two one-time store packages against their TbOtherPackage rows, whose ids come from
 * TbStoreConfig. Both hand-outs follow one pattern: refuse if already used, check the reward set,
 * raise the saved flag, give the rewards, then publish an event on the scene. The first-charge
 * package adds a child rest timer: StartAction starts it, its tick handler turns its end into
 * isTimeOut, and Active or GetReward stops it. After a load, Deserialize must find that timer
 * among the children before the other methods can reach it.
 */
#include "game/offers/store/OneTimePackages.h"

#include "game/economy/Numeric.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {
namespace {

const config::DocStoreConfig& StoreConfig() {
    return *economy::LoadedTables().Get<config::TbStoreConfig>();
}

const config::DocOtherPackage& OtherPackage(int32_t rowId) {
    return economy::LoadedTables().Get<config::TbOtherPackage>().Get(rowId);
}

// Rewards go to the scene the entity belongs to; an entity outside a scene hands out none.
void GrantRewardSet(const framework::Entity& self, const config::DocRewardSet& set) {
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        economy::RewardHelper::GetRewards(*scene, set.RewardList);
}

// Leaves the flags as they are: stopping a countdown is not a time-out, so isTimeOut stays false.
void StopCountdown(FirstChargePackageComponent& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Stop(*timer);
}

} // namespace

const config::DocOtherPackage& NewbiePackageComponent::DocData() const {
    return OtherPackage(StoreConfig().NewbiePackId);
}

const config::DocOtherPackage& FirstChargePackageComponent::DocData() const {
    return OtherPackage(StoreConfig().FirstPurchasePackageId);
}

// -- The newbie package ------------------------------------------------------------------------------------

bool NewbiePackageComponentSystem::Purchase(NewbiePackageComponent& self) {
    if (self.hasPurchased) return false;
    const config::DocOtherPackage& row = self.DocData();
    // Checked before the flag is raised, so a refused row leaves the package open for a later
    // grant.
    if (!StoreItemHelper::CheckedFirstReward(row.RewardSet, GetOfferId(self))) return false;
    // Raised before the rewards and the event: a handler that calls back into Purchase or CanShow
    // already finds the package used and cannot pay it out twice.
    self.hasPurchased = true;
    GrantRewardSet(self, row.RewardSet);
    PublishOnScene(self, NewbiePackagePurchaseEvent{self});
    return true;
}

int32_t NewbiePackageComponentSystem::GetRewardOneAmount(const NewbiePackageComponent& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}

// The id depends on the configuration alone, so the component is not read.
std::string NewbiePackageComponentSystem::GetOfferId(const NewbiePackageComponent&) {
    return OfferIdentity<config::TbOtherPackage>(StoreConfig().NewbiePackId);
}

// Takes the root scene instead of the component because the live model's NewbiePackage slot is
// filled with this function.
bool NewbiePackageComponentSystem::IsPurchased(const framework::EntityScene& rootScene) {
    const auto* newbie = InGameStoreComponentSystem::GetFamily<NewbiePackageComponent>(rootScene);
    return newbie && newbie->hasPurchased;
}

// -- The first-charge package ------------------------------------------------------------------------------

void FirstChargePackageComponentSystem::StartAction(FirstChargePackageComponent& self) {
    // A running countdown raises none of these flags, so a second call during it passes this line
    // and is left to the timer's Start to ignore.
    if (self.isActive || self.getReward || self.isTimeOut) return;
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Start(*timer, framework::TimerInvokeType::FirstChargePackageForDaysAction,
                                                    GetActionDuration(self), self);
}

int64_t FirstChargePackageComponentSystem::GetActionDuration(const FirstChargePackageComponent&) {
    // In 64 bits: three days and more would overflow 32-bit milliseconds.
    return economy::Numeric::SecondsToMilliseconds(StoreConfig().FirstChargePackageDuration);
}

bool FirstChargePackageComponentSystem::Active(FirstChargePackageComponent& self) {
    if (self.isActive) return false;
    self.isActive = true;
    // CanShow tests isTimeOut even for an active package, so a countdown left running could still
    // hide one the player has already earned.
    StopCountdown(self);
    PublishOnScene(self, FirstChargePackageActiveEvent{});
    return true;
}

// The free package is a right the player earns by a grant before the countdown ran out: the model checks
// it, so a button shown at the wrong moment cannot hand it out.
void FirstChargePackageComponentSystem::GetReward(FirstChargePackageComponent& self) {
    // isActive alone is not enough. A grant that comes after the countdown ran out leaves isActive
    // and isTimeOut both true, and CanShow refuses that case here; through getReward it also
    // refuses a second take.
    if (!self.isActive || !CanShow(self)) return;
    const config::DocOtherPackage& row = self.DocData();
    if (!StoreItemHelper::CheckedFirstReward(row.RewardSet, OfferIdentity<config::TbOtherPackage>(row.Id))) return;
    self.getReward = true;
    StopCountdown(self);
    GrantRewardSet(self, row.RewardSet);
    PublishOnScene(self, GetFreePackageRewardEvent{});
}

bool FirstChargePackageComponentSystem::HasTimer(const FirstChargePackageComponent& self) {
    const economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && timer->hasTimer;
}

void FirstChargePackageComponentSystem::ContinueAction(FirstChargePackageComponent& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Continue(*timer,
                                                       framework::TimerInvokeType::FirstChargePackageForDaysAction);
}

// -- Lifecycle and the countdown ---------------------------------------------------------------------------

void FirstChargePackageComponentAwakeSystem::Awake(FirstChargePackageComponent& self) {
    self.isActive = false;
    self.getReward = false;
    self.isTimeOut = false;
    // The timer is created as a child so that it is saved with the package; actionTimer itself is
    // not in the save layout and only points to it.
    self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
}

void FirstChargePackageComponentDeserializeSystem::Deserialize(FirstChargePackageComponent& self) {
    self.actionTimer = economy::LastChildOf<economy::WrapRepeatedRestTimer>(self);
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    if (!timer) return;
    // Settled at once instead of at the first tick: until that tick CanShow would still report the
    // package as open, and a grant in the gap would earn it late. The return keeps the finished
    // timer from being continued.
    if (economy::WrapRepeatedRestTimerSystem::IsExpired(*timer)) {
        self.isTimeOut = true;
        economy::WrapRepeatedRestTimerSystem::Finish(*timer);
        return;
    }
    FirstChargePackageComponentSystem::ContinueAction(self);
}

void FirstChargePackageForDaysActionTimer::Run(FirstChargePackageComponent* self) {
    economy::WrapRepeatedRestTimer* timer = self ? self->actionTimer.Get() : nullptr;
    // The timer's Run is true on the tick that ends it. No event goes out here; the time-out shows
    // through CanShow.
    if (timer && economy::WrapRepeatedRestTimerSystem::Run(*timer)) self->isTimeOut = true;
}

} // namespace offers
