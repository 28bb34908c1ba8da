/*
 * Fills two banks step by step: the piggy bank with money that follows the current income, the
 * diamond bank with a fixed number of gems. Both run the same cycle: a timer calls Spawn, which
 * adds a deposit, counts it and restarts the timer until saveTimes reaches saveMaxTimes;
 * TakeOutMoney empties the bank and begins again. Feature activation starts the first bank, a
 * granted ad removal the second. Each start and stop publishes the bank's event, and the timer
 * component must exist before a start can have effect.
 */
#include "game/offers/timed/Banks.h"

#include "game/economy/Numeric.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdComponent.h"

namespace offers {
namespace {

const config::DocPiggyBankConfig& PiggyConfig() {
    return *economy::LoadedTables().Get<config::TbPiggyBankConfig>();
}

const config::CommonConfig& Common() {
    return *economy::LoadedTables().Get<config::TbCommonConfig>();
}

// A maximum of zero or less counts as full, which also avoids dividing by zero. 3 steps of 4 give
// 0.75; the result isn't clamped, so a count above the maximum gives more than 1.
float FillAmount(int32_t saveTimes, int32_t saveMaxTimes) {
    if (saveMaxTimes <= 0) return 1;
    return static_cast<float>(saveTimes) / static_cast<float>(saveMaxTimes);
}

/// Starts the bank's step timer (seconds per step, as milliseconds in 64 bits); refused while it runs.
void StartStep(framework::Entity& bank, int32_t timerInvokeType, int32_t seconds) {
    if (auto* timer = bank.GetComponent<economy::WrapRepeatedTimer>())
        economy::WrapRepeatedTimerSystem::Start(*timer, timerInvokeType,
                                                economy::Numeric::SecondsToMilliseconds(seconds));
}

void StopStep(framework::Entity& bank) {
    if (auto* timer = bank.GetComponent<economy::WrapRepeatedTimer>()) economy::WrapRepeatedTimerSystem::Stop(*timer);
}

// Both removals that unlock the bank also remove interstitials, so the flag tells that one was granted,
// also when the grant came before the bank existed.
bool WasUnlockGranted(const DiamondBankComponent& self) {
    // Without a scene or its AdComponent nothing can be known about a grant, and the bank stays
    // locked.
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const AdComponent* ad = scene ? scene->GetComponent<AdComponent>() : nullptr;
    return ad && !AdComponentSystem::IsInterstitialAdEnable(*ad);
}

} // namespace

// -- PiggyBankComponentSystem ---------------------------------------------------------------------------------

namespace PiggyBankComponentSystem {

void Activate(PiggyBankComponent& self, int32_t id, int32_t value) {
    auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    if (feature && economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) StartSpawn(self);
}

bool IsActivate(const PiggyBankComponent& self) {
    const auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

// Worked out anew at each step, so a deposit follows the income of that moment: at 5 per second
// and a Value of 60, a step adds 300.
double GetAddValue(const PiggyBankComponent&) {
    return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
               economy::NumericalCalculationComponent::Required()) *
           PiggyConfig().Value;
}

double GetAdValue(const PiggyBankComponent& self) {
    return self.moneySaved * PiggyConfig().RewardValue;
}

float GetFillAmount(const PiggyBankComponent& self) {
    return FillAmount(self.saveTimes, self.saveMaxTimes);
}

// Only clears the bank; the amount has to be read before this call. The fields are zeroed first
// because the stop and the start both publish, and listeners should find the bank empty. The stop
// is needed because a running timer refuses a new start, so the next deposit is a full interval
// away.
void TakeOutMoney(PiggyBankComponent& self) {
    self.saveTimes = 0;
    self.moneySaved = 0;
    StopSpawn(self);
    StartSpawn(self);
}

void StartSpawn(PiggyBankComponent& self) {
    StartStep(self, framework::TimerInvokeType::PiggyBankComponentSpawn, PiggyConfig().PiggyBankInterval);
    PublishOnScene(self, PiggyBankSpawn{});
}

void StopSpawn(PiggyBankComponent& self) {
    StopStep(self);
    PublishOnScene(self, PiggyBankSpawn{});
}

void Spawn(PiggyBankComponent& self) {
    // Amount and count change before StopSpawn publishes, so listeners see the new deposit.
    self.moneySaved = economy::Numeric::SaturatingSum(self.moneySaved, GetAddValue(self));
    self.saveTimes = economy::Numeric::SaturatingAdd(self.saveTimes, 1);
    StopSpawn(self);
    // With a maximum of 3, the first two steps restart the timer; the third makes 3 < 3 false and
    // the bank rests until TakeOutMoney.
    if (self.saveTimes < self.saveMaxTimes) StartSpawn(self);
}

void CheckSpawn(PiggyBankComponent& self) {
    self.AddOrGetComponent<economy::WrapRepeatedTimer>();
    // Taken from the config again, so a changed maximum also applies to a bank that already
    // exists.
    self.saveMaxTimes = PiggyConfig().PiggyBankMaxCount;
    if (IsActivate(self) && self.saveTimes < self.saveMaxTimes) StartSpawn(self);
}

} // namespace PiggyBankComponentSystem

// -- DiamondBankComponentSystem -------------------------------------------------------------------------------

namespace DiamondBankComponentSystem {

void Unlock(DiamondBankComponent& self) {
    // Several removals can unlock the same bank; later calls end here and neither touch the timer
    // nor publish.
    if (self.isUnlock) return;
    self.isUnlock = true;
    StartSpawn(self);
}

float GetFillAmount(const DiamondBankComponent& self) {
    return FillAmount(self.saveTimes, self.saveMaxTimes);
}

void TakeOutMoney(DiamondBankComponent& self) {
    self.gemSaved = 0;
    self.saveTimes = 0;
    StopSpawn(self);
    StartSpawn(self);
}

void StartSpawn(DiamondBankComponent& self) {
    StartStep(self, framework::TimerInvokeType::DiamondBankComponentSpawn, Common().DiamondBankInterval);
    PublishOnScene(self, DiamondBankSpawn{});
}

void StopSpawn(DiamondBankComponent& self) {
    StopStep(self);
    PublishOnScene(self, DiamondBankSpawn{});
}

void Spawn(DiamondBankComponent& self) {
    // The sum saturates, so a very large balance stays at the limit and doesn't wrap to a negative
    // one.
    self.gemSaved = economy::Numeric::SaturatingAdd(self.gemSaved, Common().DiamondBankAddGem);
    self.saveTimes = economy::Numeric::SaturatingAdd(self.saveTimes, 1);
    StopSpawn(self);
    if (self.saveTimes < self.saveMaxTimes) StartSpawn(self);
}

void CheckSpawn(DiamondBankComponent& self) {
    self.AddOrGetComponent<economy::WrapRepeatedTimer>();
    self.saveMaxTimes = Common().DiamondBankMaxCount;
    if (self.isUnlock && self.saveTimes < self.saveMaxTimes) StartSpawn(self);
}

} // namespace DiamondBankComponentSystem

// -- Handlers and activation --------------------------------------------------------------------------------

void PiggyBankComponentSpawnTimer::Run(PiggyBankComponent* self) {
    if (self) PiggyBankComponentSystem::Spawn(*self);
}

void DiamondBankComponentSpawnTimer::Run(DiamondBankComponent* self) {
    if (self) DiamondBankComponentSystem::Spawn(*self);
}

async::Task<> RemoveAllAdsPermanentlyPurchaseEventUnlockGemPig::Run(framework::EntityScene& scene,
                                                                    RemoveAllAdsPermanentlyPurchaseEvent) {
    // If the bank doesn't exist yet the event is lost on it, and WasUnlockGranted makes up for
    // that when the bank awakes.
    if (auto* bank = scene.GetComponent<DiamondBankComponent>()) DiamondBankComponentSystem::Unlock(*bank);
    co_return;
}

async::Task<> RemoveInterstitialAdPurchaseEventUnlockGemPig::Run(framework::EntityScene& scene,
                                                                 RemoveInterstitialAdPurchaseEvent) {
    if (auto* bank = scene.GetComponent<DiamondBankComponent>()) DiamondBankComponentSystem::Unlock(*bank);
    co_return;
}

void FeatureActivate::PiggyBankFeatureActivate(framework::EntityScene& rootScene,
                                               const economy::ProducerProgress& progress) {
    if (auto* bank = rootScene.GetComponent<PiggyBankComponent>())
        PiggyBankComponentSystem::Activate(*bank, progress.id, progress.level);
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void PiggyBankComponentAwakeSystem::Awake(PiggyBankComponent& self) {
    economy::WrapFeatureComponentFactory::NewComponent(self, PiggyConfig().PiggyBankFeatureId);
    economy::WrapRepeatedTimerFactory::NewComponent(self);
    self.saveMaxTimes = PiggyConfig().PiggyBankMaxCount;
}

void DiamondBankComponentAwakeSystem::Awake(DiamondBankComponent& self) {
    economy::WrapRepeatedTimerFactory::NewComponent(self);
    self.saveMaxTimes = Common().DiamondBankMaxCount;
    // Must come last: Unlock starts the timer at once. Without the timer component the start would
    // do nothing, yet isUnlock would be set and later calls to Unlock would return early.
    if (WasUnlockGranted(self)) DiamondBankComponentSystem::Unlock(self);
}

void DiamondBankComponentDeserializeSystem::Deserialize(DiamondBankComponent& self) {
    // Restores the timer and resumes a bank that was already unlocked. The Unlock after it then
    // matters only for a bank still locked although a removal was granted.
    DiamondBankComponentSystem::CheckSpawn(self);
    if (WasUnlockGranted(self)) DiamondBankComponentSystem::Unlock(self);
}

} // namespace offers
