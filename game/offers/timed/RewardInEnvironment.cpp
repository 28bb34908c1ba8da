/*
 * Moves reward rows between a pool of free row ids and an index of placed rewards, one pool and
 * one index for each component. A spawner tick draws a row at random, places it and publishes an
 * event; paying or declining the reward removes it and returns its row to the pool. The switch
 * gates the spawner, so ticks start with activation or with a load that finds the switch on. Awake
 * and Deserialize must both build the spawner and the pool before anything else here can work.
 * Amounts are computed from the row when asked for, and money also follows the current income.
 */
#include "game/offers/timed/RewardInEnvironment.h"

#include <algorithm>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/production/world/WorldSystem.h"

namespace offers {
namespace {

using economy::ConfigIdChildDictNotSerializeComponent;

const config::Tables& Tables() {
    return economy::LoadedTables();
}

ConfigIdChildDictNotSerializeComponent* Placed(const RewardInEnvironmentComponent& self) {
    return self.GetComponent<ConfigIdChildDictNotSerializeComponent>();
}

/// The pool from the whole chain, and an empty index of placed rewards.
void BuildPool(RewardInEnvironmentComponent& self) {
    // The index is not saved, so it is missing after a load as well as on creation. Spawn places
    // nothing without it.
    if (!Placed(self)) economy::ConfigIdChildDictNotSerializeComponentFactory::NewComponent(self);
    // Clearing first keeps a second call from listing rows twice. The whole chain goes in because
    // no placed reward outlives a load, so no row has to be left out.
    self.tempRewordInEnvironmentList.clear();
    for (const config::DocRewardInEnvironment* row :
         Tables().Get<config::TbRewardInEnvironment>().Chain(self.firstDocDataId))
        self.tempRewordInEnvironmentList.push_back(row->Id);
}

void Publish(RewardInEnvironmentComponent& self, RewardInEnvironment& reward) {
    PublishOnScene(self, RewardInEnvironmentSpawnEvent{self.GetParent<production::World>(), reward});
}

} // namespace

const config::DocRewardInEnvironment& RewardInEnvironment::DocData() const {
    return Tables().Get<config::TbRewardInEnvironment>().Get(configId);
}

// -- RewardInEnvironmentComponentSystem ---------------------------------------------------------------------

namespace RewardInEnvironmentComponentSystem {

void Activate(RewardInEnvironmentComponent& self, int32_t id, int32_t value) {
    auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    // The switch reports true on the call that turns it on, so later progress does not come
    // through here to start the spawner.
    if (feature && economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) StartSpawn(self);
}

bool IsActivate(const RewardInEnvironmentComponent& self) {
    const auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

void StartSpawn(RewardInEnvironmentComponent& self) {
    auto* spawner = self.GetComponent<economy::WrapRepeatedTimer>();
    // Callers may call this at any moment: a running countdown is refused by CanStart and keeps
    // its remaining time. Remove relies on that.
    if (!spawner || !IsActivate(self) || !economy::WrapRepeatedTimerSystem::CanStart(*spawner)) return;
    const int32_t seconds = Tables().Get<config::TbRewardInEnvironmentConfig>()->RewardInEnvironmentInterval;
    // The table holds seconds and the timer takes milliseconds, so an interval of 30 becomes
    // 30000.
    economy::WrapRepeatedTimerSystem::Start(*spawner, framework::TimerInvokeType::RewardInEnvironmentSpawn,
                                            economy::Numeric::SecondsToMilliseconds(seconds));
}

void StopSpawn(RewardInEnvironmentComponent& self) {
    if (auto* spawner = self.GetComponent<economy::WrapRepeatedTimer>())
        economy::WrapRepeatedTimerSystem::Stop(*spawner);
}

void Spawn(RewardInEnvironmentComponent& self) {
    auto& pool = self.tempRewordInEnvironmentList;
    ConfigIdChildDictNotSerializeComponent* placed = Placed(self);
    if (!pool.empty() && placed) {
        const int32_t count = economy::Numeric::SaturateToInt32(static_cast<int64_t>(pool.size()));
        // The draw is used as an offset from begin(), so it relies on the upper bound being
        // excluded: with three rows the offset may be 0, 1 or 2, while 3 would be end().
        const auto drawn = pool.begin() + framework::RandomGenerator::RandomNumber(0, count);
        // The id is copied out first because erase invalidates the iterator.
        const int32_t row = *drawn;
        pool.erase(drawn);
        // The row has already left the pool when the event goes out, so a handler that removes the
        // reward at once can put the row back correctly.
        Publish(self, economy::ConfigIdChildDictNotSerializeComponentSystem::AddToDict<RewardInEnvironment>(*placed,
                                                                                                            self, row));
    }
    // The timer is a repeating one and still counts as running during its own tick, so StartSpawn
    // would refuse without this stop. An empty pool does not end the cycle; later ticks find the
    // rows that Remove returns.
    StopSpawn(self);
    StartSpawn(self);
}

void Remove(RewardInEnvironmentComponent& self, RewardInEnvironment& reward) {
    // The id is read before the index disposes the reward and is the only thing used from it
    // afterwards.
    const int32_t row = reward.configId;
    if (ConfigIdChildDictNotSerializeComponent* placed = Placed(self))
        economy::ConfigIdChildDictNotSerializeComponentSystem::Remove(*placed, row);
    auto& pool = self.tempRewordInEnvironmentList;
    // A row listed twice would be drawn more often and could be placed a second time under the
    // same id.
    if (std::find(pool.begin(), pool.end(), row) == pool.end()) pool.push_back(row);
    StartSpawn(self);
}

// The flags read the opposite way from their names: true means the free reward is used up. They
// belong to the component, so one gem reward taken ends the free offer for every other gem reward
// of that world.
void CheckFirstTimeFlag(RewardInEnvironmentComponent& self, const RewardInEnvironment& reward) {
    switch (reward.DocData().Type) {
    case config::CurrencyType::Gem:
        self.hasGemFirstTimeFree = true;
        break;
    case config::CurrencyType::Money:
        self.hasMoneyFirstTimeFree = true;
        break;
    default:
        // An earlier handler in this loop may have removed a later reward; its reference then
        // gives null and it is skipped.
        break;
    }
}

void CheckChildView(RewardInEnvironmentComponent& self) {
    const ConfigIdChildDictNotSerializeComponent* placed = Placed(self);
    if (!placed) return;
    std::vector<framework::EntityRef<RewardInEnvironment>> unseen;
    for (const auto& entry : economy::ConfigIdChildDictNotSerializeComponentSystem::Inner(*placed).dict) {
        framework::Entity* child = entry.value.Get();
        if (child && framework::IsA<RewardInEnvironment>(*child) &&
            !RewardInEnvironmentViews::Get().HasView(static_cast<RewardInEnvironment&>(*child)))
            unseen.emplace_back(static_cast<RewardInEnvironment*>(child));
    }
    // A handler that gives a reward its button may change the index; the list was taken first.
    for (const auto& reward : unseen)
        if (RewardInEnvironment* live = reward.Get()) Publish(self, *live);
}

} // namespace RewardInEnvironmentComponentSystem

// -- RewardInEnvironmentSystem ------------------------------------------------------------------------------

namespace RewardInEnvironmentSystem {

// Value acts as a number of seconds of income: at 50 per second and a Value of 60 the reward is
// 3000. The result follows income, so it can differ between showing and paying.
double GetMoneyRewardValue(const RewardInEnvironment& self) {
    return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
               economy::NumericalCalculationComponent::Required()) *
           self.DocData().Value;
}

// RewardValue multiplies the base amount, so a base of 3000 with a RewardValue of 3 gives 9000.
double GetAdMoneyRewardValue(const RewardInEnvironment& self) {
    return GetMoneyRewardValue(self) * self.DocData().RewardValue;
}

int32_t GetGemRewardValue(const RewardInEnvironment& self) {
    return self.DocData().Value;
}

int32_t GetAdGemRewardValue(const RewardInEnvironment& self) {
    const config::DocRewardInEnvironment& row = self.DocData();
    // Value 5 and RewardValue 3 give 15; a product beyond the int32 range stops at the limit
    // instead of wrapping.
    return economy::Numeric::SaturatingMultiply(row.Value, row.RewardValue);
}

bool IsFirstTimeFree(const RewardInEnvironment& self) {
    const RewardInEnvironmentComponent* component = GetComponent(self);
    // Without a component there are no flags to consult, so the reward is not offered as free.
    if (!component) return false;
    switch (self.DocData().Type) {
    case config::CurrencyType::Gem:
        return !component->hasGemFirstTimeFree;
    case config::CurrencyType::Money:
        return !component->hasMoneyFirstTimeFree;
    default:
        return false;
    }
}

void CheckFirstTimeFlag(RewardInEnvironment& self) {
    if (RewardInEnvironmentComponent* component = GetComponent(self))
        RewardInEnvironmentComponentSystem::CheckFirstTimeFlag(*component, self);
}

void Remove(RewardInEnvironment& self) {
    if (RewardInEnvironmentComponent* component = GetComponent(self))
        RewardInEnvironmentComponentSystem::Remove(*component, self);
}

bool Decline(RewardInEnvironment& self) {
    const config::CurrencyType type = self.DocData().Type;
    // Every refusal happens before the payment, so a false result leaves the wallet, the counter
    // and the pool as they were.
    if ((type != config::CurrencyType::Money && type != config::CurrencyType::Gem) || IsFirstTimeFree(self))
        return false;
    if (type == config::CurrencyType::Money) {
        // Money travels in the second field as a double and gems in the third as a whole number;
        // the unused one stays 0.
        economy::NumericHelper::AddCurrency({type, GetMoneyRewardValue(self), 0});
    } else {
        economy::NumericHelper::AddCurrency({type, 0, GetGemRewardValue(self)});
    }
    // Counting comes before Remove because Remove disposes the reward, and self must not be used
    // after that.
    AdInterstitialCounterComponentSystem::AddDeclineOf(self);
    Remove(self);
    return true;
}

RewardInEnvironmentComponent* GetComponent(const RewardInEnvironment& self) {
    return self.GetParent<RewardInEnvironmentComponent>();
}

} // namespace RewardInEnvironmentSystem

// -- Handlers and activation --------------------------------------------------------------------------------

void RewardInEnvironmentComponentSpawnTimer::Run(RewardInEnvironmentComponent* self) {
    if (self) RewardInEnvironmentComponentSystem::Spawn(*self);
}

async::Task<> ShowWorldEventCheckChildView::Run(framework::EntityScene&, production::ShowWorldEvent a) {
    production::World* world = a.data.Get();
    // The world may be gone by the time the event is handled, or may lack this component; both
    // cases end without an event.
    if (auto* component = world ? world->GetComponent<RewardInEnvironmentComponent>() : nullptr)
        RewardInEnvironmentComponentSystem::CheckChildView(*component);
    co_return;
}

void FeatureActivate::RewardInEnvironmentFeatureActivate(framework::EntityScene& rootScene,
                                                         const economy::ProducerProgress& progress) {
    // Only the current world's switch is offered this progress; the switches of other worlds are
    // untouched by the call.
    production::World* current = production::WorldSystem::GetCurrentWorld(rootScene);
    if (auto* component = current ? current->GetComponent<RewardInEnvironmentComponent>() : nullptr)
        RewardInEnvironmentComponentSystem::Activate(*component, progress.id, progress.level);
}

void AddRewardInEnvironment(production::World& world) {
    // The row id passed here arrives in Awake as firstConfigId and becomes the start of the chain.
    world.AddComponent<RewardInEnvironmentComponent>(world.DocData().FirstRewardEnvironmentId);
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void RewardInEnvironmentComponentAwakeSystem::Awake(RewardInEnvironmentComponent& self, const int32_t& firstConfigId) {
    economy::WrapFeatureComponentFactory::NewComponent(
        self, Tables().Get<config::TbRewardInEnvironmentConfig>()->RewardInEnvironmentFeatureId);
    economy::WrapRepeatedTimerFactory::NewComponent(self);
    // This must be set before BuildPool, which walks the chain from it. Spawning does not start
    // here, since it waits for Activate.
    self.firstDocDataId = firstConfigId;
    BuildPool(self);
}

void RewardInEnvironmentComponentDeserializeSystem::Deserialize(RewardInEnvironmentComponent& self) {
    // The saved switch and firstDocDataId are used as loaded, while the spawner is made anew. It
    // has to exist before StartSpawn, which returns silently without one, and its countdown begins
    // again from the full interval.
    economy::WrapRepeatedTimerFactory::NewComponent(self);
    BuildPool(self);
    RewardInEnvironmentComponentSystem::StartSpawn(self);
}

} // namespace offers
