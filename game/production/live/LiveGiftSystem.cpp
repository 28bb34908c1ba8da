// The gift container and one gift kind; the number-one action is in NumberOneAction.cpp.

#include "game/production/live/LiveGiftSystem.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "game/config/BattlePassConfig.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/ProbabilityHelper.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveIncome.h"
#include "game/production/live/LiveViewPort.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

namespace Dict = economy::ConfigIdChildDictComponentSystem;
namespace UnlockDict = economy::ConfigIdUnlockChildDictComponentSystem;

// The type check comes before the static_cast, so a null entry or an entity of another type gives
// null, and the lookups below pass that null on to their callers.
LiveGift* AsGift(framework::Entity* entity) {
    return entity && framework::IsA<LiveGift>(*entity) ? static_cast<LiveGift*>(entity) : nullptr;
}

// Shared by the container and by each kind, since both carry this component. A missing one throws
// here rather than reading as "not acknowledged yet".
economy::ManualAvailableComponent& Acknowledgement(const framework::Entity& self) {
    auto* manual = self.GetComponent<economy::ManualAvailableComponent>();
    if (!manual) throw std::logic_error("a gift container or kind has no acknowledgement");
    return *manual;
}

economy::WrapLevelComponent& LevelOf(const LiveGift& self) {
    auto* level = self.GetComponent<economy::WrapLevelComponent>();
    if (!level) throw std::logic_error("a gift kind has no level");
    return *level;
}

// A kind whose producer already stands at its level unlocks as that level-up would have unlocked it: the
// level-ups made before the gifts were acknowledged offered it nothing.
void UnlockIfReached(LiveGift& kind) {
    // Asks for the producer's present standing through a lookup slot and hands it to Activate, so
    // the level test is the same one that a producer level-up goes through.
    const config::DocLiveGift& row = kind.DocData();
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(kind);
    const economy::UnlockedProducerLookup* lookup =
        framework::EntityEventSystem::Instance()->Slots<economy::SelfCheckLookups>().Find(
            economy::SelfCheckLookup::UnlockedProducer);
    // Without a scene or a registered lookup the kind simply stays locked. FeatureList needs two
    // entries: the producer's base id and the level it must reach.
    if (!scene || !lookup || row.Type != config::GiftType::Normal || row.FeatureList.size() < 2) return;
    const config::DocProducer* producerRow =
        economy::LoadedTables().Get<config::TbProducer>().GetOrDefault(LiveGiftSystem::GetProducerId(kind));
    // A kind with no producer has id 0; when the table gives no row for the id, the lookup is not
    // called and nothing unlocks.
    const std::optional<economy::ProducerStanding> producer =
        producerRow ? (*lookup)(*scene, *producerRow) : std::nullopt;
    if (producer) LiveGiftSystem::Activate(kind, producer->configId, producer->level);
}

/// The weighted pick among `kinds`; null when nothing can be drawn (no kind, or every weight 0).
LiveGift* PickByWeight(const std::vector<LiveGift*>& kinds) {
    // Weights are pushed in the order of `kinds`, so the drawn index fits both vectors: with
    // weights {0, 30, 70}, index 1 means kinds[1]. Skipping a kind in only one of them would
    // return the wrong gift.
    std::vector<int32_t> weights;
    weights.reserve(kinds.size());
    for (const LiveGift* kind : kinds)
        weights.push_back(kind->DocData().GiftPossibility);
    const std::optional<int32_t> index = economy::ProbabilityHelper::GetWeightedRandom(weights);
    return index ? kinds[static_cast<size_t>(*index)] : nullptr;
}

} // namespace

// -- The container ------------------------------------------------------------------------------------------

namespace LiveGiftComponentSystem {

void Unlock(LiveGiftComponent& self) {
    self.isUnlock = true;
    PublishOn(self, LiveGiftComponentUnlockEvent{self});
}

bool IsUnlock(const LiveGiftComponent& self) {
    return self.isUnlock;
}

bool CanUnlock(const LiveGiftComponent& self) {
    return !self.isUnlock;
}

// The acknowledgement must be set before CheckManual runs. Otherwise CheckManual would stop at its
// own acknowledgement test and announce the container again instead of going through the kinds.
bool ManualAvailable(LiveGiftComponent& self) {
    if (!economy::ManualAvailableComponentSystem::ManualAvailable(Acknowledgement(self))) return false;
    PublishOn(self, LiveGiftComponentManualAvailableEvent{self});
    CheckManual(self);
    return true;
}

bool IsManualAvailable(const LiveGiftComponent& self) {
    return economy::ManualAvailableComponentSystem::IsManualAvailable(Acknowledgement(self));
}

void CheckManual(LiveGiftComponent& self) {
    if (!self.isUnlock) return;
    // Until the container itself is acknowledged, no kind is announced or unlocked from here.
    if (!IsManualAvailable(self)) {
        PublishOn(self, LiveGiftComponentUnlockEvent{self});
        return;
    }
    // A kind unlocked here is announced by its unlock.
    for (const auto& entry : GetChildDict(self).dict) {
        LiveGift* kind = AsGift(entry.value.Get());
        if (!kind || kind->DocData().Type != config::GiftType::Normal) continue;
        // The two branches keep the announcement single: a locked kind publishes
        // LiveGiftUnlockEvent inside Unlock if it gets that far, and an unlocked one gets the
        // event here only while its own acknowledgement is pending.
        if (!LiveGiftSystem::IsUnlock(*kind)) {
            UnlockIfReached(*kind);
        } else if (LiveGiftSystem::CanManualAvailable(*kind)) {
            PublishOn(*kind, LiveGiftUnlockEvent{kind});
        }
    }
}

economy::ConfigIdChildDictComponent& GetChildDict(const LiveGiftComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("the gifts have no dictionary");
    return *dict;
}

// The unlock index is a component of the dictionary, not of the container, so a missing dictionary
// throws first.
economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const LiveGiftComponent& self) {
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("the gifts have no unlock index");
    return *index;
}

LiveGift* GetChild(const LiveGiftComponent& self, int32_t configId) {
    return AsGift(Dict::Get(GetChildDict(self), configId));
}

LiveGift* GetNextUnlockChild(const LiveGiftComponent& self) {
    return AsGift(UnlockDict::GetNextUnlockChild(GetUnlockChildDict(self)));
}

LiveGift* GetLastUnlockChild(const LiveGiftComponent& self) {
    return AsGift(UnlockDict::GetLastUnlockChild(GetUnlockChildDict(self)));
}

bool UnlockChild(LiveGiftComponent& self, int32_t configId) {
    LiveGift* kind = GetChild(self, configId);
    return kind && LiveGiftSystem::Unlock(*kind, self);
}

// Walks the unlock index rather than the dictionary, so locked kinds never enter the draw and only
// the weights of the wanted type count against each other.
LiveGift* GetLiveGiftByWeighted(const LiveGiftComponent& self, config::GiftType type) {
    std::vector<LiveGift*> kinds;
    for (const auto& entry : GetUnlockChildDict(self).list) {
        LiveGift* kind = AsGift(entry.Get());
        if (kind && kind->DocData().Type == type) kinds.push_back(kind);
    }
    return PickByWeight(kinds);
}

// Draws from the dictionary, so a caller can receive a kind that is still locked.
LiveGift* RandomGift(const LiveGiftComponent& self) {
    std::vector<LiveGift*> kinds;
    for (const auto& entry : GetChildDict(self).dict) {
        if (LiveGift* kind = AsGift(entry.value.Get())) kinds.push_back(kind);
    }
    return PickByWeight(kinds);
}

bool HasRedDot(const LiveGiftComponent& self) {
    for (const auto& entry : GetChildDict(self).dict) {
        const LiveGift* kind = AsGift(entry.value.Get());
        if (kind && LiveGiftSystem::CanGetReward(*kind)) return true;
    }
    return false;
}

// Sums `count`, which ClearSendMoney resets, and not `totalCount`, which keeps growing; claiming
// one kind therefore lowers this total.
double GetTotalGifts(const LiveGiftComponent& self) {
    double total = 0;
    for (const auto& entry : GetChildDict(self).dict) {
        if (const LiveGift* kind = AsGift(entry.value.Get())) total += kind->count;
    }
    return total;
}

void Start(LiveGiftComponent& self) {
    LiveViews::Get().StartGiftClock(self);
}

void Stop(LiveGiftComponent& self) {
    LiveViews::Get().StopGiftClock(self);
}

} // namespace LiveGiftComponentSystem

// -- One kind -------------------------------------------------------------------------------------------------

namespace LiveGiftSystem {

// The cost goes in with the unlock request, and the event is published only after that request
// succeeds. A kind without the unlock component is refused.
bool Unlock(LiveGift& self, LiveGiftComponent& liveGiftComponent) {
    auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    if (!unlock || !economy::WrapUnlockComponentSystem::Unlock(*unlock, liveGiftComponent, GetUnlockCost(self)))
        return false;
    PublishOn(self, LiveGiftUnlockEvent{self});
    return true;
}

// In CurrencyInfo the second field carries a money amount and the third a whole number of gems, as
// the two payouts in ClearSendMoney also show.
config::CurrencyInfo GetUnlockCost(const LiveGift& self) {
    const config::DocLiveGift& row = self.DocData();
    return {config::CurrencyType::Gem, 0, row.Type == config::GiftType::HighLevel ? row.CostGem : 0};
}

// Reads CostGem whatever the type, unlike GetUnlockCost; CanUnlock uses it only once the type is
// known to be HighLevel.
config::CurrencyInfo GetUnlockGemCost(const LiveGift& self) {
    return {config::CurrencyType::Gem, 0, self.DocData().CostGem};
}

bool CanUnlock(const LiveGift& self) {
    if (self.DocData().Type != config::GiftType::HighLevel) return true;
    return !IsUnlock(self) && economy::NumericHelper::CanCurrencyCost(GetUnlockGemCost(self));
}

bool IsUnlock(const LiveGift& self) {
    return economy::WrapUnlockComponentSystem::IsUnlock(self);
}

bool IsManualAvailable(const LiveGift& self) {
    return economy::ManualAvailableComponentSystem::IsManualAvailable(Acknowledgement(self));
}

bool CanManualAvailable(const LiveGift& self) {
    return IsUnlock(self) && !IsManualAvailable(self);
}

bool ManualAvailable(LiveGift& self) {
    if (!economy::ManualAvailableComponentSystem::ManualAvailable(Acknowledgement(self))) return false;
    PublishOn(self, LiveGiftManualAvailableEvent{self});
    return true;
}

// With FeatureList {3, 25} in world 2 the producer id is 3 + 20 - 10 = 13, so producer 13 at level
// 25 unlocks the kind and at level 24 does not. The size test must come before FeatureList[1] is
// read.
void Activate(LiveGift& self, int32_t v1, int32_t v2) {
    const config::DocLiveGift& row = self.DocData();
    if (row.Type != config::GiftType::Normal || row.FeatureList.size() < 2) return;
    // CanUnlock is true for a Normal kind even when it is already unlocked, so later level-ups of
    // the same producer still reach Unlock, which turns the repeat down.
    if (v1 != GetProducerId(self) || v2 < row.FeatureList[1] || !CanUnlock(self)) return;
    if (auto* container = self.GetParent<LiveGiftComponent>()) Unlock(self, *container);
}

int32_t GetProducerId(const LiveGift& self) {
    const config::DocLiveGift& row = self.DocData();
    const World* world = WorldSystem::FindWorldOf(self);
    if (row.FeatureList.empty() || !world) return 0;
    // World 1 leaves the base id as it is, and each further world shifts it by 10: base 4 in world
    // 3 gives 4 + 30 - 10 = 24. The sum is done in 64 bits and saturated, so large ids cannot wrap
    // around.
    return economy::Numeric::SaturateToInt32(int64_t{row.FeatureList[0]} +
                                             10 * int64_t{WorldSystem::GetConfigId(*world)} - 10);
}

double GetPrice(const LiveGift& self) {
    return LiveIncome::GetGiftItemPrice(self);
}

// The order matters. The price depends on the level, so the money is added before LevelUp: 5 gifts
// at a price of 20 add 100 even if this batch raises the level. The money event waits until after
// LevelUp, so its listeners see the new level, but it comes before the counts change.
void SetValue(LiveGift& self, int32_t count) {
    // Outside a scene only the task progress is skipped; money, experience and counts are still
    // added.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        CompleteTask(*scene, config::BattlePassTaskType::GiftsReceived, count);
    AddMoney(self, GetPrice(self), count);
    LevelUp(self, static_cast<float>(count));
    PublishOn(self, LiveGiftAddMoneyEvent{});
    AddCount(self, count);
}

// The amount is copied before the fields are zeroed, and the event goes out last, so listeners
// find the kind already emptied and the currency paid. `totalCount` is left alone.
double ClearSendMoney(LiveGift& self) {
    const double value = self.collectMoney;
    self.collectMoney = 0;
    self.count = 0;
    if (self.DocData().CurrencyType == config::CurrencyType::Money) {
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, value, 0});
    } else {
        // Gems are whole numbers: a collected 12.7 pays 12 gems, while the return value is still
        // 12.7.
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, economy::Numeric::TruncToInt32(value)});
    }
    PublishOn(self, LiveGiftClearMoneyEvent{});
    return value;
}

// Tests the collected value, whereas CanUse tests the count, so gifts with a price of 0 can make
// the two differ.
bool CanGetReward(const LiveGift& self) {
    return self.collectMoney > 0;
}

bool CanUse(const LiveGift& self) {
    return self.count > 0;
}

bool CanLevelUpByAddExp(const LiveGift& self, float addExp) {
    return economy::WrapLevelComponentSystem::CanLevelUpByAddExp(LevelOf(self), addExp);
}

int32_t GetLevelUpTotalExp(const LiveGift& self) {
    return economy::Numeric::TruncToInt32(LevelOf(self).totalExp);
}

bool LevelUp(LiveGift& self, float addExp) {
    economy::WrapLevelComponent& level = LevelOf(self);
    // Past the last level the experience keeps growing; it only stops turning into levels.
    level.exp += addExp;
    if (!economy::WrapLevelComponentSystem::LevelUpByAddExp(level)) return false;
    // `level.level` is already the new level here, so the experience needed next is read from the
    // new level's row. Without this step the kind would go on using the old level's requirement.
    economy::WrapLevelComponentSystem::SetTotalExp(
        level, economy::LoadedTables().Get<config::TbLiveGiftLevelExp>().Get(level.level).Exp);
    PublishOn(self, LiveGiftLevelUpEvent{self});
    return true;
}

// `v` is the price of one gift, fixed by the caller, so a later level-up does not revalue what has
// been collected.
void AddMoney(LiveGift& self, double v, int32_t count) {
    self.collectMoney += static_cast<double>(count) * v;
}

// The two counters part at a claim: after 8 gifts, a claim and 3 more, `totalCount` has grown by
// 11 while `count` is 3.
void AddCount(LiveGift& self, int32_t count) {
    self.totalCount += count;
    self.count += count;
    PublishOn(self, LiveGiftAddCountEvent{});
}

} // namespace LiveGiftSystem

} // namespace production
