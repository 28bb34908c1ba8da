/*
 * Runs the timed buffs of a world that act on up to three randomly chosen producers. Switching a
 * feature on starts a cool-down; when that ends and the world has enough producers, the finish
 * event is published. ChooseItems then draws the producers, a claim starts or lengthens the buff,
 * and GetValue gives the row's factor to the chosen ones while it runs. Claims are refused while
 * nothing is chosen, so ChooseItems has to come first. Ad claims go through the same claim
 * functions, called back after the ad, and StartNewOne drops the choice and starts the next
 * cool-down.
 */
#include "game/offers/sidebar/SideBarSelectiveFeature.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/config/AdConfig.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdPlacements.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/sidebar/OfferSupport.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"

namespace offers {
namespace {

using production::Producer;
using production::ProductionLine;
using production::World;
using Feature = SideBarSelectiveFeature;

// FinishReappear holds the offer back until the world has this many candidates, whereas
// ChooseItems settles for fewer when there are fewer.
constexpr size_t kChosenProducers = 3;

template <class Event> void Publish(Feature& feature) {
    PublishOnScene(feature, Event{framework::EntityRef<Feature>(feature)});
}

const config::Tables& Tables() {
    return economy::LoadedTables();
}

// Returns pointers to members of the ad event row, so the caller reads the placement names from
// the loaded table.
AdPlacements PlacementsOf(config::ESideBarSelectiveFeatureType type) {
    using C = config::DocAdEventConfig;
    switch (type) {
    case config::ESideBarSelectiveFeatureType::DoubleIncome:
        return {&C::SideBarSelectiveDoubleIncomeAdReward, &C::SideBarSelectiveDoubleIncomeAdRewardExtend};
    case config::ESideBarSelectiveFeatureType::ReduceTimes:
        return {&C::SideBarSelectiveReduceTimeAdReward, &C::SideBarSelectiveReduceTimeAdRewardExtend};
    }
    // Reached by a type without a case above; a new type needs its own pair of placements.
    ThrowTypeOutOfRange();
}

// 0 stands for an entity without a ConfigIdComponent.
int32_t ConfigIdOf(const framework::Entity& entity) {
    const auto* id = entity.GetComponent<economy::ConfigIdComponent>();
    return id ? id->configId : 0;
}

// Borrowed pointers for use within one call; what has to last is stored as ids in EntityInfo.
struct Candidate {
    const ProductionLine* line;
    const Producer* producer;
};

// The world's acknowledged producers of its unlocked lines, in dictionary order.
template <class Visit> void ForEachCandidate(const World& world, Visit&& visit) {
    const auto* lines = world.GetComponent<production::ProductionLineComponent>();
    if (!lines) return;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [&](const ProductionLine& line) {
        if (!production::ProductionLineSystem::IsUnlock(line)) return;
        production::ProducerComponentSystem::ForEachProducer(
            production::ProductionLineSystem::GetProducerComponent(line), [&](const Producer& producer) {
                if (economy::FeatureGroup::IsManualAvailable(producer)) visit(Candidate{&line, &producer});
            });
    });
}

// The precondition shared by the claims and by IsTakeEffect.
bool HasProducers(const Feature& feature) {
    return !feature.selectedProducerInfos.empty();
}

// Lengthens a running buff, or starts one of `seconds` (the start event).
void AddBuffTime(Feature& feature, int32_t seconds) {
    // True when the timer was started and not merely lengthened, so an extension does not publish
    // the start event again.
    if (AddActionTime(feature, framework::TimerInvokeType::SideBarSelectiveFeatureStart, seconds))
        Publish<SideBarSelectiveFeatureActionStartEvent>(feature);
}

// The road without an ad: `granted` runs at once, and not for a refused claim, as in PaidByAd.
bool Granted(bool claimed, const ClaimCompletion& granted) {
    if (claimed && granted) granted();
    return claimed;
}

// What an ad pays for: the claim, reported with the feature's type once it was granted.
ADSdkWrapper::AdAction PaidByAd(Feature& feature, bool (*claim)(Feature&),
                                config::ConfigString config::DocDesignEventConfig::*eventName,
                                ClaimCompletion granted) {
    // The callback may run long after this returns, so it holds a reference and checks it. The
    // claim repeats its own checks at that point; if it refuses, neither the analytics event nor
    // `granted` follows.
    return [feature = framework::EntityRef<Feature>(feature), claim, eventName, granted = std::move(granted)] {
        Feature* live = feature.Get();
        if (!live || !claim(*live)) return;
        ADSdkWrapper::TrackCustomEvent((*Tables().Get<config::TbDesignEventConfig>()).*eventName,
                                       {static_cast<int32_t>(live->DocData().Type)});
        if (granted) granted();
    };
}

void SetPlacements(SideBarSelectiveFeatureComponent& self, Feature& feature) {
    SidebarSelectiveFeatureComponentSystem::SetAdRewardEvent(self, feature);
    SidebarSelectiveFeatureComponentSystem::SetAdRewardExtendEvent(self, feature);
}

} // namespace

const config::DocSideBarSelectiveFeature& SideBarSelectiveFeature::DocData() const {
    // The id component holds the feature's type, given by the component's Awake, so this lookup
    // relies on the table being keyed by type as well.
    return Tables().Get<config::TbSideBarSelectiveFeature>().Get(ConfigIdOf(*this));
}

// -- SidebarSelectiveFeatureComponentSystem ---------------------------------------------------------------------

namespace SidebarSelectiveFeatureComponentSystem {

SideBarSelectiveFeature* GetChild(const SideBarSelectiveFeatureComponent& self,
                                  config::ESideBarSelectiveFeatureType type) {
    // The dictionary is keyed by type, as filled in SideBarSelectiveFeatureComponentAwakeSystem.
    return DictChildOf<Feature>(self, static_cast<int32_t>(type));
}

economy::ConfigIdChildDictComponent& GetChildDict(const SideBarSelectiveFeatureComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a SideBarSelectiveFeatureComponent without its dictionary");
    return *dict;
}

void SetAdRewardEvent(SideBarSelectiveFeatureComponent&, SideBarSelectiveFeature& data) {
    data.adRewardEvent = (*Tables().Get<config::TbAdEventConfig>()).*PlacementsOf(data.DocData().Type).claim;
}

void SetAdRewardExtendEvent(SideBarSelectiveFeatureComponent&, SideBarSelectiveFeature& data) {
    data.adRewardExtendEvent = (*Tables().Get<config::TbAdEventConfig>()).*PlacementsOf(data.DocData().Type).extend;
}

} // namespace SidebarSelectiveFeatureComponentSystem

// -- SideBarSelectiveFeatureSystem ----------------------------------------------------------------------------

namespace SideBarSelectiveFeatureSystem {

void Activate(SideBarSelectiveFeature& self, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) return;
    // A newly switched-on feature begins with a full cool-down, so it is not on offer at once.
    StartReappear(self);
    Publish<SideBarSelectiveFeatureFeatureActivateEvent>(self);
}

// Asked on every refresh of the side-bar button: it counts without making a list.
bool CanChooseItems(const SideBarSelectiveFeature& self) {
    const World* world = production::WorldSystem::FindWorldOf(self);
    size_t count = 0;
    if (world) ForEachCandidate(*world, [&](const Candidate&) { ++count; });
    return count >= kChosenProducers;
}

void ChooseItems(SideBarSelectiveFeature& self) {
    // Keeps the choice stable: repeated calls leave the producers as they are until FinishAction
    // or StartNewOne clears the flag.
    if (self.hasChoseItems) return;
    // May still hold the producers of the last buff, since FinishAction clears the flag but not
    // the list.
    self.selectedProducerInfos.clear();
    const World* world = production::WorldSystem::FindWorldOf(self);
    if (!world) return;
    std::vector<Candidate> candidates;
    ForEachCandidate(*world, [&](const Candidate& candidate) { candidates.push_back(candidate); });
    // The flag stays false here, so a later call can try again.
    if (candidates.empty()) return;
    self.hasChoseItems = true;
    const int32_t worldId = production::WorldSystem::GetConfigId(*world);
    // Each pick leaves the candidate list, so no producer is chosen twice. With 5 candidates the
    // draws are from 5, 4 and 3; with 2 the loop ends after two picks.
    while (self.selectedProducerInfos.size() < kChosenProducers && !candidates.empty()) {
        const auto index =
            static_cast<size_t>(framework::RandomGenerator::RandomNumber(0, static_cast<int32_t>(candidates.size())));
        // A producer is named by three ids, because its own id is looked up within its line and
        // the line within its world. IsTakeEffect compares all three, and GetProducerFromInfo
        // follows them back down.
        auto info = framework::Entity::Create<EntityInfo>();
        info->worldConfigId = worldId;
        info->ParentConfigId = ConfigIdOf(*candidates[index].line);
        info->selfConfigId = ConfigIdOf(*candidates[index].producer);
        self.selectedProducerInfos.push_back(std::move(info));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool ClaimGetReward(SideBarSelectiveFeature& self) {
    // The free claim is granted once; firstTimeFreeAction marks it as used.
    if (self.firstTimeFreeAction || !HasProducers(self)) return false;
    // Must come before the flag is set: GetActionDuration returns the first free time while the
    // flag is false and RewardDuration afterwards.
    StartAction(self);
    self.firstTimeFreeAction = true;
    return true;
}

bool ClaimReward(SideBarSelectiveFeature& self) {
    if (!HasProducers(self) || IsAtDailyLimit(self)) return false;
    StartAction(self);
    // Counted here and in no other claim; the free claim, the ad claim and the extension leave the
    // daily count alone.
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get()) economy::WrapDailyTimesSystem::AddTimes(*times);
    return true;
}

bool ClaimAdReward(SideBarSelectiveFeature& self) {
    if (!HasProducers(self)) return false;
    StartAction(self);
    return true;
}

bool ClaimExtendAdReward(SideBarSelectiveFeature& self) {
    if (!HasProducers(self)) return false;
    // Read by FinishAction, which starts the cool-down itself after an extended buff.
    self.alreadyExtendTime = true;
    // With 40 seconds left and an ExtendDuration of 60 the buff has 100 to go. If it ended while
    // the ad was showing, a new one of 60 seconds starts for the same producers.
    AddBuffTime(self, GetActionExtendDuration(self));
    return true;
}

bool ClaimWithAd(SideBarSelectiveFeature& self, ClaimCompletion granted) {
    // Refused before the ad, so that none is watched for a claim that would fail for want of
    // producers.
    if (!HasProducers(self)) return false;
    // With rewarded ads off the plain claim takes over, and with it the daily limit.
    if (!IsRewardAdEnable(self)) return Granted(ClaimReward(self), granted);
    return ShowRewardedFor(
        self, self.adRewardEvent,
        PaidByAd(self, &ClaimAdReward, &config::DocDesignEventConfig::SideBarSelectiveAd, std::move(granted)));
}

bool ClaimExtendWithAd(SideBarSelectiveFeature& self, ClaimCompletion granted) {
    if (!HasProducers(self)) return false;
    if (!IsRewardAdEnable(self)) return Granted(ClaimExtendAdReward(self), granted);
    return ShowRewardedFor(self, self.adRewardExtendEvent,
                           PaidByAd(self, &ClaimExtendAdReward, &config::DocDesignEventConfig::SideBarSelectiveExtendAd,
                                    std::move(granted)));
}

void StartNewOne(SideBarSelectiveFeature& self) {
    const economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    // A running buff is left alone, because clearing the list would end its effect while its timer
    // went on.
    if (!feature || !economy::WrapFeatureComponentSystem::IsActivate(*feature) || IsActionRunning(self)) return;
    self.selectedProducerInfos.clear();
    // Cleared together with the list; otherwise ChooseItems would return early and the list would
    // stay empty.
    self.hasChoseItems = false;
    StartReappear(self);
}

bool IsTakeEffect(const SideBarSelectiveFeature& self, const production::Producer& producer) {
    // Checked first, so that without a running buff no world or line has to be looked up.
    if (!IsActionRunning(self) || !HasProducers(self)) return false;
    const World* world = production::WorldSystem::FindWorldOf(producer);
    const ProductionLine* line = production::ProducerSystem::GetProductionLine(producer);
    if (!world || !line) return false;
    const int32_t worldId = production::WorldSystem::GetConfigId(*world);
    const int32_t lineId = ConfigIdOf(*line);
    const int32_t producerId = ConfigIdOf(producer);
    return std::any_of(self.selectedProducerInfos.begin(), self.selectedProducerInfos.end(), [&](const auto& info) {
        return info->worldConfigId == worldId && info->ParentConfigId == lineId && info->selfConfigId == producerId;
    });
}

// The factor for one producer: with a RewardValue of 2 a chosen producer gets 2 while the buff
// runs and the others get 1.
float GetValue(const SideBarSelectiveFeature& self, const production::Producer& producer) {
    const config::DocSideBarSelectiveFeature& row = self.DocData();
    if (IsTakeEffect(self, producer)) return row.RewardValue;
    // The type matters just for the neutral answer. A new type without a case here would throw for
    // each producer the buff does not cover.
    switch (row.Type) {
    case config::ESideBarSelectiveFeatureType::DoubleIncome:
    case config::ESideBarSelectiveFeatureType::ReduceTimes:
        return 1.0f;
    }
    ThrowTypeOutOfRange();
}

// Walks from world to line to producer and gives null at the first level that is missing, so
// callers must expect null for a stored choice.
production::Producer* GetProducerFromInfo(const SideBarSelectiveFeature& self, const EntityInfo& info) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const production::WorldComponent* worlds = scene ? production::WorldSystem::GetWorldComponent(*scene) : nullptr;
    const World* world = worlds ? production::WorldComponentSystem::GetChild(*worlds, info.worldConfigId) : nullptr;
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    const ProductionLine* line =
        lines ? production::ProductionLineComponentSystem::GetChild(*lines, info.ParentConfigId) : nullptr;
    return line ? production::ProducerComponentSystem::GetChild(
                      production::ProductionLineSystem::GetProducerComponent(*line), info.selfConfigId)
                : nullptr;
}

int32_t GetActionDuration(const SideBarSelectiveFeature& self) {
    // The answer changes at the moment ClaimGetReward sets the flag, so a duration read before
    // that claim does not hold after it.
    if (self.firstTimeFreeAction) return self.DocData().RewardDuration;
    return economy::NumericalCalculationComponentSystem::GetFeatureFirstFreeTime(
        economy::NumericalCalculationComponent::Required());
}

int32_t GetActionExtendDuration(const SideBarSelectiveFeature& self) {
    return self.DocData().ExtendDuration;
}

int32_t GetCoolDownDuration(const SideBarSelectiveFeature& self) {
    return self.DocData().CoolDownDuration;
}

void StartReappear(SideBarSelectiveFeature& self) {
    economy::WrapRepeatedTimer* timer = self.reappearTimer.Get();
    // A cool-down already under way keeps its remaining time.
    if (timer && economy::WrapRepeatedTimerSystem::CanStart(*timer))
        economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::SideBarSelectiveFeatureReappear,
                                                SecondsToMs(GetCoolDownDuration(self)));
    // Published even when the timer was already running, so it does not by itself mean that a
    // fresh period has begun.
    Publish<SideBarSelectiveFeatureStartReappearEvent>(self);
}

void FinishReappear(SideBarSelectiveFeature& self) {
    // The timer repeats, so stopping it makes the cool-down end once. It also has to be idle for
    // the StartReappear below to start it again.
    if (economy::WrapRepeatedTimer* timer = self.reappearTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    // With 2 candidates where 3 are needed, another whole cool-down passes before the next look,
    // and the finish event is not published.
    if (!CanChooseItems(self)) {
        StartReappear(self);
        return;
    }
    Publish<SideBarSelectiveFeatureReappearFinishEvent>(self);
}

void StartAction(SideBarSelectiveFeature& self) {
    AddBuffTime(self, GetActionDuration(self));
}

void FinishAction(SideBarSelectiveFeature& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Finish(*timer);
    // Lets the next ChooseItems draw anew. The list stays filled until then, so HasProducers
    // remains true and the ended buff can still be extended.
    self.hasChoseItems = false;
    // Without an extension no cool-down starts here; StartNewOne can begin it.
    if (self.alreadyExtendTime && CanStartReappear(self)) StartReappear(self);
    // Last, so that listeners find the timer finished and the flag already cleared.
    Publish<SideBarSelectiveFeatureActionStopEvent>(self);
}

bool CanStartReappear(const SideBarSelectiveFeature& self) {
    // The daily limit holds the offer back only while rewarded ads are off.
    return IsRewardAdEnable(self) || !IsAtDailyLimit(self);
}

void ContinueActionTimer(SideBarSelectiveFeature& self) {
    // A load that finds no buff to resume publishes nothing.
    if (ContinueSwitchedOnAction(self, framework::TimerInvokeType::SideBarSelectiveFeatureStart))
        Publish<SideBarSelectiveFeatureActionStartEvent>(self);
}

void DailyTimesReset(SideBarSelectiveFeature& self) {
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get()) economy::WrapDailyTimesSystem::ResetTimes(*times);
    // Gets an offer going again that the daily limit had kept from cooling down.
    StartReappear(self);
    Publish<SideBarSelectiveFeatureDailyTimesResetEvent>(self);
}

} // namespace SideBarSelectiveFeatureSystem

// -- The feature step -------------------------------------------------------------------------------------------

void FeatureContext::SideBarSelectiveFeatureActivate(framework::EntityScene& rootScene,
                                                     const economy::ProducerProgress& progress) {
    // Progress is offered to the features of the current world alone; those of other worlds keep
    // their switches as they are.
    const World* current = production::WorldSystem::GetCurrentWorld(rootScene);
    const auto* component = current ? current->GetComponent<SideBarSelectiveFeatureComponent>() : nullptr;
    if (!component) return;
    ForEachDictChild<Feature>(*component, [&](Feature& feature) {
        SideBarSelectiveFeatureSystem::Activate(feature, progress.id, progress.level);
    });
}

// -- Lifecycle and handlers -------------------------------------------------------------------------------------

void SideBarSelectiveFeatureComponentAwakeSystem::Awake(SideBarSelectiveFeatureComponent& self,
                                                        const int32_t& firstConfigId) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    // The features are keyed by the row's type, so a chain is expected to hold a type once.
    for (const config::DocSideBarSelectiveFeature* row :
         Tables().Get<config::TbSideBarSelectiveFeature>().Chain(firstConfigId)) {
        auto& feature =
            economy::ConfigIdChildDictComponentSystem::AddToDict<Feature>(dict, self, static_cast<int32_t>(row->Type));
        // After AddToDict, because the placements depend on the feature's row, which is found
        // through the id its own Awake adds.
        SetPlacements(self, feature);
    }
}

void SideBarSelectiveFeatureComponentDeserializeSystem::Deserialize(SideBarSelectiveFeatureComponent& self) {
    // The placement names are set from the table again after a load, before an ad claim can need
    // them.
    ForEachDictChild<Feature>(self, [&](Feature& feature) { SetPlacements(self, feature); });
}

void SideBarSelectiveFeatureAwakeSystem::Awake(SideBarSelectiveFeature& self, const int32_t& type) {
    // Has to be first: DocData on the next line finds the row through this component.
    self.AddComponent<economy::ConfigIdComponent>(type);
    self.featureComponent = economy::WrapFeatureComponentFactory::NewChild(self, self.DocData().FeatureId);
    NewOfferTimers(self);
}

void SideBarSelectiveFeatureDeserializeSystem::Deserialize(SideBarSelectiveFeature& self) {
    // The loaded children are there already, but the references to them have to be found again.
    self.featureComponent = economy::LastChildOf<economy::WrapFeatureComponent>(self);
    FindOfferTimers(self);
    // Last, since it works on the switch and the timers that the lines above have just found.
    SideBarSelectiveFeatureSystem::ContinueActionTimer(self);
}

void SideBarSelectiveFeatureStartTimer::Run(SideBarSelectiveFeature* self) {
    // The buff ends on the firing for which RunActionTimer answers true; earlier firings leave it
    // running.
    if (self && RunActionTimer(*self)) SideBarSelectiveFeatureSystem::FinishAction(*self);
}

void SideBarSelectiveFeatureReappearTimer::Run(SideBarSelectiveFeature* self) {
    if (self) SideBarSelectiveFeatureSystem::FinishReappear(*self);
}

async::Task<> DailyMidnightCycleEventSideBarSelectiveFeatureReset::Run(framework::EntityScene& scene,
                                                                       economy::DailyMidnightCycleEvent) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    if (!worlds) co_return;
    // Goes through all worlds, unlike the feature step, so the daily claims of a world that is not
    // the current one are renewed too.
    production::WorldComponentSystem::ForEachWorld(*worlds, [](World& world) {
        if (const auto* component = world.GetComponent<SideBarSelectiveFeatureComponent>())
            ForEachDictChild<Feature>(
                *component, [](Feature& feature) { SideBarSelectiveFeatureSystem::DailyTimesReset(feature); });
    });
}

} // namespace offers
