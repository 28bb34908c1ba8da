// A producer's level-ups, stars, musical cats and resets, and the cat-ad and five-level offers.

#include <algorithm>
#include <string>
#include <string_view>

#include "game/economy/AnalyticsPort.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/Publish.h"
#include "game/production/world/RewardedAdPort.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// One watched five-level advertisement is worth this many separate level-ups, so a star completed
// halfway through still brings its own cats, gems and event.
constexpr int32_t kFiveLevels = 5;

// Fetches a component the producer cannot do without. A missing one throws std::logic_error naming
// the type, so callers use the reference without a null test.
template <class T> T& Part(const Producer& producer) {
    T* part = producer.GetComponent<T>();
    if (!part) throw std::logic_error("a producer without its " + std::string(framework::TypeOf<T>().ShortName()));
    return *part;
}

const config::DocProducerConfig& ProducerConfig() {
    return *economy::LoadedTables().Get<config::TbProducerConfig>();
}

int32_t StarInterval(int32_t star) {
    return economy::NumericalCalculationComponentProducerSystem::GetProducerStarInterval(economy::LoadedTables(), star);
}

// Steps 2 to 5 of a level-up: the cost is paid by LevelHelper, 0 for the free ones.
LevelUpResult LevelUpPaying(Producer& self, const config::CurrencyInfo& cost) {
    // A refused level-up returns with both flags false before any event, star or gem, so
    // everything below runs only for a level really gained.
    if (!economy::LevelHelper::LevelUp(Part<economy::WrapLevelComponent>(self), cost)) return {};
    // Taken before the event goes out: unlike `self`, the reference can be tested afterwards for
    // whether the producer still lives.
    const framework::EntityRef<Producer> producer(self);
    PublishAbout<ProducerLevelUpEvent>(self);
    // A handler of the level-up may have reset the world under the producer.
    if (!producer) return {true, false};
    auto& stars = Part<economy::WrapStarComponent>(self);
    if (!economy::WrapStarComponentSystem::AddStar(stars)) return {true, false};
    // This line and StarAddPeople both read the star just reached, so they must come after
    // AddStar. The star event goes out last, when interval, cats and gems are already up to date.
    economy::WrapStarComponentSystem::SetStarInterval(stars, StarInterval(stars.star));
    ProducerSystem::StarAddPeople(self);
    // Gem amounts go in the third field of CurrencyInfo and money in the second; the costs below
    // follow the same layout.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, ProducerConfig().StarGemReward});
    PublishAbout<ProducerStarEvent>(self);
    return {true, true};
}

// Joins name, row id and level with colons: producer 3 at level 25 is sent as "name:3:25". The
// level is read at the moment of the call, so calling before or after a level-up reports different
// numbers.
void TrackDesignEvent(std::string_view name, const Producer& producer) {
    economy::Analytics::Get().TrackDesignEvent(std::string(name) + ":" +
                                               std::to_string(ProducerSystem::GetConfigId(producer)) + ":" +
                                               std::to_string(ProducerSystem::GetLevel(producer)));
}

const config::DocDesignEventConfig& DesignEvents() {
    return *economy::LoadedTables().Get<config::TbDesignEventConfig>();
}

} // namespace

namespace ProducerSystem {

config::CurrencyInfo GetLevelUpCost(const Producer& self) {
    return {config::CurrencyType::Money, ProducerIncome::GetLevelUpCost(self), 0};
}

bool CanLevelUp(const Producer& self) {
    // The price is worked out only below the top level: the red dots ask this of every producer.
    const auto& level = Part<economy::WrapLevelComponent>(self);
    return economy::WrapLevelComponentSystem::CanLevelUp(level) &&
           economy::LevelHelper::CanLevelUp(level, GetLevelUpCost(self));
}

LevelUpResult LevelUp(Producer& self) {
    return LevelUpPaying(self, GetLevelUpCost(self));
}

// Only the price differs from LevelUp. Events, stars, cats and the gem reward of a star come
// exactly as for a paid level; the result is dropped.
void AdUpgradeLevel(Producer& self) {
    LevelUpPaying(self, {config::CurrencyType::Money, 0, 0});
}

void StarAddPeople(Producer& self) {
    auto& people = Part<ProducerPeopleComponent>(self);
    const int32_t* target = self.DocData().StarPeopleCount.Find(GetStar(self));
    // A star without an entry in StarPeopleCount changes nothing, nor does a target already
    // reached. With 4 cats from advertisements and a target of 3, the producer keeps its 4.
    if (!target || people.count >= *target) return;
    // The task is told first, because the difference is lost once the count is overwritten: going
    // from 2 cats to a target of 4 reports 2, then sets 4.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        CompleteTask(*scene, config::BattlePassTaskType::NumberOfMusicalCats, *target - people.count);
    people.count = std::min(*target, people.maxPeople);
}

int32_t GetPeopleCount(const Producer& self) {
    return Part<ProducerPeopleComponent>(self).count;
}

bool CanAdAddPeople(const Producer& self) {
    return WrapPeopleComponentSystem::CanAdd(Part<ProducerPeopleComponent>(self));
}

void AdAddPeople(Producer& self) {
    auto& people = Part<ProducerPeopleComponent>(self);
    // Tested here although the offer tested it too: the reward arrives after the advertisement,
    // and a star may have filled the station meanwhile. WrapPeopleComponentSystem::Add counts up
    // without a check of its own.
    if (!WrapPeopleComponentSystem::CanAdd(people)) return;
    WrapPeopleComponentSystem::Add(people);
    PublishAbout<ProducerAdAddPeopleEvent>(self);
}

config::CurrencyInfo GetResetCost(const Producer& self) {
    // Both conditions must hold: producer 1 after one reset pays ResetGemCount, and so does
    // producer 2 for its first.
    const bool freeFirst = GetReset(self) == 0 && self.DocData().Id == 1;
    return {config::CurrencyType::Gem, 0, freeFirst ? 0 : ProducerConfig().ResetGemCount};
}

bool IsRequiredReset(const Producer& self) {
    return economy::WrapResetComponentSystem::IsRequiredReset(Part<economy::WrapResetComponent>(self));
}

bool CanReset(const Producer& self) {
    return economy::ResetHelper::CanReset(Part<economy::WrapResetComponent>(self), GetResetCost(self));
}

// The top level alone is not the end: while resets are left, a reset puts the level back to 1 and
// the climb starts again.
bool IsMax(const Producer& self) {
    return economy::WrapResetComponentSystem::IsMax(Part<economy::WrapResetComponent>(self)) &&
           economy::WrapLevelComponentSystem::IsMax(Part<economy::WrapLevelComponent>(self));
}

int32_t GetReset(const Producer& self) {
    return Part<economy::WrapResetComponent>(self).reset;
}

// Answers only the star requirement; price and the reset's own conditions are asked through
// CanReset. A producer whose world is not found cannot reset, unless its resets are used up.
bool CanResetStar(const Producer& self) {
    if (economy::WrapResetComponentSystem::IsMax(Part<economy::WrapResetComponent>(self))) return true;
    const World* world = GetWorld(self);
    return world && WorldSystem::GetStar(*world) >= GetResetStar(self);
}

int32_t GetResetStar(const Producer& self) {
    if (economy::WrapResetComponentSystem::IsMax(Part<economy::WrapResetComponent>(self))) return 0;
    const auto& stars = self.DocData().ResetStarList;
    // The list is indexed by resets already done: with {10, 25}, the first reset needs 10 stars
    // and the second 25. The early return above keeps a used-up producer from reading past the
    // last entry, and at() throws if the list is too short.
    return stars.at(static_cast<size_t>(GetReset(self)));
}

// The star requirement is not asked here but through CanResetStar. On refusal no event goes out.
// Stars and cats are not touched in this function; RestartStarsAndCats does that.
bool Reset(Producer& self) {
    if (!economy::ResetHelper::Reset(Part<economy::WrapResetComponent>(self), GetResetCost(self))) return false;
    PublishAbout<ProducerResetEvent>(self);
    return true;
}

void DoReset(Producer& self) {
    economy::WrapResetComponentSystem::DoReset(Part<economy::WrapResetComponent>(self));
    PublishAbout<ProducerResetEvent>(self);
}

// Publishes nothing. The interval has to be set again along with the stars, or the producer would
// start over with the interval of its old star.
void RestartStarsAndCats(Producer& self) {
    auto& stars = Part<economy::WrapStarComponent>(self);
    economy::WrapStarComponentSystem::Reset(stars);
    economy::WrapStarComponentSystem::SetStarInterval(stars, StarInterval(0));
    WrapPeopleComponentSystem::Reset(Part<ProducerPeopleComponent>(self));
}

// -- The cat-ad and five-level offers ------------------------------------------------------------------

bool StartCatAdAction(Producer& self) {
    economy::WrapRepeatedTimer* timer = self.catAdTimer.Get();
    // Without a timer, or when Start refuses, no event is published, so CatAdTimerStartEvent means
    // that an offer has really begun.
    if (!timer || !economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::ESUpgradeBarCatAd,
                                                           ProducerConfig().CatAdTimerDuration))
        return false;
    PublishAbout<CatAdTimerStartEvent>(self);
    return true;
}

// Setting the count to 0 means the next offer needs a full PopUpCatAdPerLevel of new level-ups.
// The stop event goes out even when there was no timer to stop.
void FinishCatAdAction(Producer& self) {
    if (economy::WrapRepeatedTimer* timer = self.catAdTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    self.totalLevelUp = 0;
    PublishAbout<CatAdTimerStopEvent>(self);
}

// While this timer runs IsFiveUpgradeOffered is false, so its duration is the pause between two
// offers. Unlike the cat-ad start, it publishes no event.
bool StartFiveUpgradeReappear(Producer& self) {
    economy::WrapRepeatedTimer* timer = self.fiveUpgradeAdTimer.Get();
    return timer && economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::ESUpgradeBarFiveUpgrade,
                                                            ProducerConfig().FiveUpgradeAdTimerDuration);
}

void FinishFiveUpgradeReappear(Producer& self) {
    if (economy::WrapRepeatedTimer* timer = self.fiveUpgradeAdTimer.Get())
        economy::WrapRepeatedTimerSystem::Stop(*timer);
    // This event carries no producer: it goes to the scene as a whole, and a handler cannot tell
    // from it whose wait ended.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        framework::EntityEventSystem::Instance()->Publish(*scene, FiveUpgradeAdTimerStopEvent{});
}

void CountLevelUpForCatAd(Producer& self) {
    const economy::WrapRepeatedTimer* timer = self.catAdTimer.Get();
    const ProducerComponent* list = GetProducerComponent(self);
    // Level-ups made while an offer is open, or while the line's switch is off, are not counted
    // and are not made up for later.
    if ((timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer)) || !list ||
        !ProducerComponentSystem::IsProducerCatAdFeatureActivate(*list))
        return;
    ++self.totalLevelUp;
    // The test is "at least", not "equal", because the count can pass the threshold while the
    // station is full. With a threshold of 10, a tenth level-up without room opens nothing, but an
    // eleventh with room does.
    if (self.totalLevelUp >= ProducerConfig().PopUpCatAdPerLevel && CanAdAddPeople(self)) StartCatAdAction(self);
}

bool IsCatAdOffered(const Producer& self) {
    const economy::WrapRepeatedTimer* timer = self.catAdTimer.Get();
    const ProducerComponent* list = GetProducerComponent(self);
    // Here the timer must be running, the reverse of the five-level offer, where a running timer
    // hides it. Nothing is stored, so the offer disappears as soon as one condition fails.
    return RewardedAds::Get().IsRewardAdEnable() && list &&
           ProducerComponentSystem::IsProducerCatAdFeatureActivate(*list) &&
           self.totalLevelUp >= ProducerConfig().PopUpCatAdPerLevel && timer &&
           economy::WrapRepeatedTimerSystem::HasTimer(*timer) && CanAdAddPeople(self);
}

bool IsFiveUpgradeOffered(const Producer& self) {
    const economy::WrapRepeatedTimer* timer = self.fiveUpgradeAdTimer.Get();
    const auto& level = Part<economy::WrapLevelComponent>(self);
    // The test against maxLevel is needed because CanLevelUp is false at the top level too, which
    // would otherwise look like a lack of money. CanLevelUp stands last since it may have to work
    // out the price.
    return RewardedAds::Get().IsRewardAdEnable() && !(timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer)) &&
           level.level >= ProducerConfig().CanAdUpgradeLevel && level.level < level.maxLevel && !CanLevelUp(self);
}

void ShowCatAd(Producer& self) {
    if (!IsCatAdOffered(self)) return;
    const framework::EntityRef<Producer> producer(self);
    // The callback holds an EntityRef by value, because the producer may be gone by the time the
    // reward arrives; then nothing is granted or tracked.
    RewardedAds::Get().ShowRewarded(economy::LoadedTables().Get<config::TbAdEventConfig>()->CatAdReward, [producer] {
        Producer* live = producer.Get();
        if (!live) return;
        // The offer is closed before the cat is added, so handlers of ProducerAdAddPeopleEvent
        // already find the timer stopped and the count at 0.
        FinishCatAdAction(*live);
        AdAddPeople(*live);
        TrackDesignEvent(DesignEvents().CatAddAd, *live);
    });
}

void ShowFiveUpgradeAd(Producer& self) {
    if (!IsFiveUpgradeOffered(self)) return;
    const framework::EntityRef<Producer> producer(self);
    RewardedAds::Get().ShowRewarded(
        economy::LoadedTables().Get<config::TbAdEventConfig>()->ProducerUpgradeFiveLevelAdReward, [producer] {
            // Sent before the loop, so the reported level is the one the five level-ups start
            // from.
            if (Producer* live = producer.Get()) TrackDesignEvent(DesignEvents().FiveLevelUpgradeAd, *live);
            for (int32_t i = 0; i < kFiveLevels; ++i) {
                // The reference is resolved again on each pass, and once more after the level-up,
                // because the events of a level-up can remove the producer. The remaining levels
                // are then dropped.
                Producer* live = producer.Get();
                if (!live) return;
                AdUpgradeLevel(*live);
                if (Producer* still = producer.Get()) CountLevelUpForCatAd(*still);
            }
            // Started only after the last level-up.
            if (Producer* live = producer.Get()) StartFiveUpgradeReappear(*live);
        });
}

} // namespace ProducerSystem

namespace WrapPeopleComponentSystem {

bool CanAdd(const ProducerPeopleComponent& self) {
    return self.count < self.maxPeople;
}

void Add(ProducerPeopleComponent& self) {
    // Battle-pass progress needs a scene to report to; the cat itself is added with or without
    // one.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        CompleteTask(*scene, config::BattlePassTaskType::NumberOfMusicalCats, 1);
    ++self.count;
}

void Reset(ProducerPeopleComponent& self) {
    self.count = 1;
}

} // namespace WrapPeopleComponentSystem

} // namespace production
