/*
 * Feeds the side bar with small money offers from two independent spawners, one for the current
 * world's rows and one for the common rows. BuildPools sorts the table into waiting lists; a timer
 * tick draws a row, makes its SideBarInformation child and publishes it, and Remove frees the
 * place and tries to start that spawner again. A world row moves between dict and existDict, while
 * common rows stay in their list and a flag keeps a second one from showing. The pools must be
 * built before a spawner starts, because world ticks and the shown count go through the dictionary
 * that BuildPools creates.
 */
#include "game/offers/sidebar/SideBarInformation.h"

#include <algorithm>
#include <utility>

#include "game/config/AdConfig.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/sidebar/OfferSupport.h"
#include "game/production/world/WorldSystem.h"

namespace offers {
namespace {

using Rows = SideBarInformationRows;
using config::DocSideBarInformation;

const config::DocSideBarInformationConfig& Settings() {
    return *economy::LoadedTables().Get<config::TbSideBarInformationConfig>();
}

// A missing switch component counts as off, so neither spawner can start without it.
bool IsSwitchOn(const SideBarInformationComponent& self) {
    const auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

// The world spawner is the component of this type, while the common one is a child reached through
// commonWrapRepeatedTimer; looking it up here would return the wrong timer.
economy::WrapRepeatedTimer* WorldSpawner(const SideBarInformationComponent& self) {
    return self.GetComponent<economy::WrapRepeatedTimer>();
}

// Draws one row uniformly; the index into `rows`.
size_t Draw(const Rows& rows) {
    // `rows` must not be empty. The size is passed as the upper bound, so the index relies on
    // RandomNumber leaving that bound out: 3 rows give 0, 1 or 2.
    return static_cast<size_t>(framework::RandomGenerator::RandomNumber(0, static_cast<int32_t>(rows.size())));
}

// The pools from the table: common rows in their list, every other row waiting in its world's pool.
void BuildPools(SideBarInformationComponent& self) {
    // Until this exists GetShownCount answers 0 and Spawn shows nothing.
    self.configIdChildDictNotSerializeComponent =
        economy::ConfigIdChildDictNotSerializeComponentFactory::NewComponent(self);
    // The lists keep the addresses of the table's rows, so the loaded table must outlive them;
    // Remove also finds a row in existDict by its address.
    for (const DocSideBarInformation& row : economy::LoadedTables().Get<config::TbSideBarInformation>().DataList()) {
        if (row.Type == config::ESideBarInformationType::Common) {
            self.tempCommonInformationList.push_back(&row);
            continue;
        }
        // Both maps get a world's entry together, which is why Spawn can use the existDict entry
        // unchecked once it has found the pool.
        if (!self.dict.Contains(row.WorldId)) {
            self.dict.Insert(row.WorldId, {});
            self.existDict.Insert(row.WorldId, {});
        }
        self.dict.Find(row.WorldId)->push_back(&row);
    }
}

SideBarInformationComponent* ComponentOf(const SideBarInformation& information) {
    return information.FindAncestor<SideBarInformationComponent>();
}

void PayMoney(double amount) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, amount, 0});
}

} // namespace

const DocSideBarInformation& SideBarInformation::DocData() const {
    return economy::LoadedTables().Get<config::TbSideBarInformation>().Get(configId);
}

// -- SideBarInformationComponentSystem --------------------------------------------------------------------------

namespace SideBarInformationComponentSystem {

void Activate(SideBarInformationComponent& self, int32_t id, int32_t value) {
    auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) return;
    StartSpawn(self);
    StartSpawnCommon(self);
}

// Callers need no checks of their own. With a maximum of 3 and 3 shown this returns, and the
// spawner rests until Remove brings the count down to 2 and calls it again.
void StartSpawn(SideBarInformationComponent& self) {
    economy::WrapRepeatedTimer* spawner = WorldSpawner(self);
    if (!IsSwitchOn(self) || !spawner || GetShownCount(self) >= Settings().SideBarInformationMaxCount ||
        !economy::WrapRepeatedTimerSystem::CanStart(*spawner))
        return;
    economy::WrapRepeatedTimerSystem::Start(*spawner, framework::TimerInvokeType::SideBarInformationSpawn,
                                            SecondsToMs(Settings().SideBarInformationInterval));
}

void StopSpawn(SideBarInformationComponent& self) {
    if (economy::WrapRepeatedTimer* spawner = WorldSpawner(self)) economy::WrapRepeatedTimerSystem::Stop(*spawner);
}

// Without a current world, or with its pool empty, nothing is shown but the timer still starts
// over. The world is looked up on each tick, so a change of world takes effect at the next one.
void Spawn(SideBarInformationComponent& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const production::World* world = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    auto* shown = self.configIdChildDictNotSerializeComponent.Get();
    const int32_t worldId = world ? production::WorldSystem::GetConfigId(*world) : 0;
    Rows* pool = world ? self.dict.Find(worldId) : nullptr;
    if (pool && !pool->empty() && shown) {
        const size_t index = Draw(*pool);
        // Read before the erase, after which this index names the following row or lies past the
        // end.
        const DocSideBarInformation* row = (*pool)[index];
        pool->erase(pool->begin() + static_cast<Rows::difference_type>(index));
        self.existDict.Find(worldId)->push_back(row);
        // The row's id is the key. A shown row is out of its pool, so it cannot be drawn and added
        // a second time.
        auto& information =
            economy::ConfigIdChildDictNotSerializeComponentSystem::AddToDict<SideBarInformation>(*shown, self, row->Id);
        PublishOnScene(self, SideBarInformationSpawnEvent{framework::EntityRef<SideBarInformation>(information)});
    }
    // StartSpawn starts only an idle timer, so the running one is stopped first. The count then
    // includes the new information, which leaves the spawner stopped once the maximum is reached.
    StopSpawn(self);
    StartSpawn(self);
}

void StartSpawnCommon(SideBarInformationComponent& self) {
    economy::WrapRepeatedTimer* spawner = self.commonWrapRepeatedTimer.Get();
    if (!IsSwitchOn(self) || self.existCommonInformation || !spawner ||
        !economy::WrapRepeatedTimerSystem::CanStart(*spawner))
        return;
    economy::WrapRepeatedTimerSystem::Start(*spawner, framework::TimerInvokeType::CommonSideBarInformationSpawn,
                                            SecondsToMs(Settings().CommonSideBarInformationInterval));
}

void SpawnCommon(SideBarInformationComponent& self) {
    if (!self.tempCommonInformationList.empty()) {
        // The row stays in the list, so the same one may be drawn again next time.
        const DocSideBarInformation* row = self.tempCommonInformationList[Draw(self.tempCommonInformationList)];
        // Added as a plain child and not to the dictionary, so it does not count toward the world
        // maximum.
        auto& information = self.AddChild<SideBarInformation>(row->Id);
        self.existCommonInformation = true;
        PublishOnScene(self, CommonSideBarInformationSpawnEvent{framework::EntityRef<SideBarInformation>(information)});
    }
    if (economy::WrapRepeatedTimer* spawner = self.commonWrapRepeatedTimer.Get())
        economy::WrapRepeatedTimerSystem::Stop(*spawner);
    // After a draw the flag is set and this returns, so the spawner rests until Remove. With an
    // empty list it just runs another interval.
    StartSpawnCommon(self);
}

// Nothing reads a removed common information again, so it goes with its removal like a world one.
void Remove(SideBarInformationComponent& self, SideBarInformation& information) {
    // The row belongs to the table, so this reference outlives the information; `information`
    // itself must not be used once it has been disposed or removed below.
    const DocSideBarInformation& row = information.DocData();
    if (row.Type == config::ESideBarInformationType::Common) {
        information.Dispose();
        // Cleared before the restart, since StartSpawnCommon returns while it is set.
        self.existCommonInformation = false;
        StartSpawnCommon(self);
        return;
    }
    auto* shown = self.configIdChildDictNotSerializeComponent.Get();
    // A second removal stops here; otherwise the row would enter its pool twice and could be shown
    // twice at once.
    if (!shown || !economy::ConfigIdChildDictNotSerializeComponentSystem::ContainsKey(*shown, row.Id)) return;
    // The count has to drop before StartSpawn below, or a spawner halted at the maximum would stay
    // halted.
    economy::ConfigIdChildDictNotSerializeComponentSystem::Remove(*shown, row.Id);
    if (Rows* pool = self.dict.Find(row.WorldId)) pool->push_back(&row);
    if (Rows* exist = self.existDict.Find(row.WorldId))
        exist->erase(std::remove(exist->begin(), exist->end(), &row), exist->end());
    StartSpawn(self);
}

int32_t GetShownCount(const SideBarInformationComponent& self) {
    const auto* shown = self.configIdChildDictNotSerializeComponent.Get();
    return shown ? economy::ConfigIdChildDictNotSerializeComponentSystem::GetValueCount(*shown) : 0;
}

} // namespace SideBarInformationComponentSystem

// -- SideBarInformationSystem ----------------------------------------------------------------------------------

namespace SideBarInformationSystem {

// Computed from the income at the moment of the call, so two calls may differ. An income of 200
// per second and a Value of 30 give 6000; a RewardValue of 3 then makes the ad claim 18000.
double GetRewardValue(const SideBarInformation& self) {
    return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
               economy::NumericalCalculationComponent::Required()) *
           self.DocData().Value;
}

double GetAdRewardValue(const SideBarInformation& self) {
    return GetRewardValue(self) * self.DocData().RewardValue;
}

void Remove(SideBarInformation& self) {
    if (SideBarInformationComponent* component = ComponentOf(self))
        SideBarInformationComponentSystem::Remove(*component, self);
}

bool ClaimWithAd(SideBarInformation& self, ClaimCompletion granted) {
    // The information may be gone by the time the ad ends. The reference then yields null, and
    // neither the money nor `granted` follows.
    const framework::EntityRef<SideBarInformation> information(self);
    return ShowRewardedFor(self, economy::LoadedTables().Get<config::TbAdEventConfig>()->InformationAdReward,
                           [information, granted = std::move(granted)] {
                               SideBarInformation* live = information.Get();
                               if (!live) return;
                               // Paid before the removal, because the amount is read through the
                               // information's row.
                               PayMoney(GetAdRewardValue(*live));
                               Remove(*live);
                               if (granted) granted();
                           });
}

void Decline(SideBarInformation& self) {
    PayMoney(GetRewardValue(self));
    AdInterstitialCounterComponentSystem::AddDeclineOf(self);
    // Last, because the reward and the decline count both still need the information.
    Remove(self);
}

} // namespace SideBarInformationSystem

// -- The feature step -------------------------------------------------------------------------------------------

void FeatureContext::SideBarInformationFeatureActivate(framework::EntityScene& rootScene,
                                                       const economy::ProducerProgress& progress) {
    if (auto* component = rootScene.GetComponent<SideBarInformationComponent>())
        SideBarInformationComponentSystem::Activate(*component, progress.id, progress.level);
}

// -- Lifecycle and handlers -------------------------------------------------------------------------------------

void SideBarInformationComponentAwakeSystem::Awake(SideBarInformationComponent& self) {
    // Neither spawner is started here; Activate does that when the switch turns on.
    economy::WrapFeatureComponentFactory::NewComponent(self, Settings().SideBarInformationFeatureId);
    economy::WrapRepeatedTimerFactory::NewComponent(self);
    self.commonWrapRepeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    BuildPools(self);
}

void SideBarInformationComponentDeserializeSystem::Deserialize(SideBarInformationComponent& self) {
    self.AddOrGetComponent<economy::WrapRepeatedTimer>();
    self.commonWrapRepeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    BuildPools(self);
    // With the saved switch still off both calls return at once, and Activate starts the spawners
    // later.
    SideBarInformationComponentSystem::StartSpawn(self);
    SideBarInformationComponentSystem::StartSpawnCommon(self);
}

void SideBarInformationComponentSpawnTimer::Run(SideBarInformationComponent* self) {
    if (self) SideBarInformationComponentSystem::Spawn(*self);
}

void SideBarInformationComponentCommonSpawnTimer::Run(SideBarInformationComponent* self) {
    if (self) SideBarInformationComponentSystem::SpawnCommon(*self);
}

} // namespace offers
