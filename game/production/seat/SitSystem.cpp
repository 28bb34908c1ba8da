/*
 * Runs the seats from unlocking to the end of each visit. Start or a clock tick leads to
 * GenAudience, which takes a free, unlocked seat, adds a member and hands it to the audience view;
 * the view later calls Leave, then EndVisit. Two pieces of state are kept apart: isUsed says
 * whether the seat is taken, while audiences also holds members still walking out. Stop ends all
 * of it for a hidden world, and Start can fill the seats again.
 */
#include "game/production/seat/SitSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "game/economy/FeatureHelpers.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/seat/AudienceViewPort.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

economy::WrapUnlockComponent* UnlockOf(const Sit& sit) {
    return sit.GetComponent<economy::WrapUnlockComponent>();
}

// Paid and advertisement unlocks both end here, once the unlock component has accepted. The seat
// starts before the event is published, so listeners find it already running.
void Unlocked(Sit& self) {
    SitSystem::Start(self, true);
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        framework::EntityEventSystem::Instance()->Publish(*scene, SitUnlockEvent{framework::EntityRef<Sit>(self)});
}

} // namespace

namespace SitSystem {

bool IsUnlock(const Sit& self) {
    return economy::WrapUnlockComponentSystem::IsUnlock(self);
}

config::CurrencyInfo GetUnlockCost(const Sit& self) {
    const config::DocSit& row = self.DocData();
    // The unit is a power of ten: a cost of 2.5 with unit 3 is 2500. Gems are whole numbers and
    // lose the fraction, so 1.25 with unit 1 is 12.5 and costs 12 gems.
    const double amount = row.UnlockCost * std::pow(10.0, row.UnlockCostUnit);
    switch (row.CostType) {
    case config::CurrencyType::Gem:
        return {config::CurrencyType::Gem, 0, economy::Numeric::TruncToInt32(amount)};
    case config::CurrencyType::Money:
        return {config::CurrencyType::Money, amount, 0};
    default:
        // A row with any other currency gives a money price of zero.
        return {config::CurrencyType::Money, 0, 0};
    }
}

bool CanUnlock(const Sit& self) {
    const auto* unlock = UnlockOf(self);
    return unlock && economy::WrapUnlockComponentSystem::CanUnlock(*unlock, GetUnlockCost(self));
}

bool Unlock(Sit& self, SitComponent& sitComponent) {
    auto* unlock = UnlockOf(self);
    if (!unlock || !economy::WrapUnlockComponentSystem::Unlock(*unlock, sitComponent, GetUnlockCost(self)))
        return false;
    Unlocked(self);
    return true;
}

bool AdUnlock(Sit& self, SitComponent& sitComponent) {
    auto* unlock = UnlockOf(self);
    // The overload without a price is used, as the advertisement stands in for the payment.
    if (!unlock || !economy::WrapUnlockComponentSystem::Unlock(*unlock, sitComponent)) return false;
    Unlocked(self);
    return true;
}

void Start(Sit& self, bool isSitUnlock) {
    // A special seat gets its member at once and no clock, so it is not refilled until Start is
    // called again.
    if (!self.DocData().IsNormal) {
        GenAudience(self, false).Forget();
        return;
    }
    // A seat just unlocked gets a member straight away. When the world is merely shown, a normal
    // seat waits one AudienceInterval for its first. The clock runs for locked seats too; their
    // ticks end in GenAudience without a member.
    if (isSitUnlock) GenAudience(self, true).Forget();
    StartSpawn(self);
}

void Spawn(Sit& self) {
    // StartSpawn does nothing unless the timer reports that it can start, so the clock is stopped
    // before it is set again. The round goes on even when the seat was taken and no member came.
    if (economy::WrapRepeatedTimer* timer = self.repeatedTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    GenAudience(self, false).Forget();
    StartSpawn(self);
}

void StartSpawn(Sit& self) {
    economy::WrapRepeatedTimer* timer = self.repeatedTimer.Get();
    if (!timer || !economy::WrapRepeatedTimerSystem::CanStart(*timer)) return;
    economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::Audience,
                                            economy::LoadedTables().Get<config::TbWorldConfig>()->AudienceInterval);
}

void Stop(Sit& self) {
    if (economy::WrapRepeatedTimer* timer = self.repeatedTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    // Disposing a member ends its view; the view's task finds its handles empty when it next resumes.
    const std::vector<framework::EntityRef<Audience>> members = std::move(self.audiences);
    self.audiences.clear();
    for (const framework::EntityRef<Audience>& member : members) {
        if (Audience* audience = member.Get()) audience->Dispose();
    }
    self.isUsed = false;
}

async::Task<> GenAudience(Sit& self, bool isSitUnlock) {
    if (!IsUnlock(self) || self.isUsed) co_return;
    // The seat is taken before the wait below, so a tick that comes while the view is still
    // loading does not add a second member.
    self.isUsed = true;
    // Members who have walked out are gone; the list keeps only those still on the scene.
    std::erase_if(self.audiences, [](const framework::EntityRef<Audience>& member) { return !member; });
    Audience& audience = self.AddChild<Audience>();
    self.audiences.emplace_back(audience);
    // Nothing of the seat or the member is touched after this wait, since Stop may dispose the
    // member meanwhile.
    co_await AudienceViews::Get().Load(audience, isSitUnlock);
}

// The seat is free as soon as its member gets up, before the walk out is over. If A leaves and a
// tick brings B, audiences holds both until A's visit ends.
void Leave(Sit& self) {
    self.isUsed = false;
}

// isUsed is left alone, because a newer member may already have the seat. The member leaves the
// list before it is disposed, and dead handles go with it.
void EndVisit(Sit& self, Audience& member) {
    std::erase_if(self.audiences, [&](const framework::EntityRef<Audience>& one) {
        const Audience* audience = one.Get();
        return !audience || audience == &member;
    });
    member.Dispose();
}

} // namespace SitSystem

namespace SitComponentSystem {

// True only on the call that turns the feature on. The event then reaches the handler that starts
// the current world's seats, so no start is needed here.
bool Activate(SitComponent& self, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* feature = self.wrapFeatureComponent.Get();
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) return false;
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        framework::EntityEventSystem::Instance()->Publish(
            *scene, SitFeatureActiveEvent{framework::EntityRef<SitComponent>(self)});
    return true;
}

bool IsActivate(const SitComponent& self) {
    const economy::WrapFeatureComponent* feature = self.wrapFeatureComponent.Get();
    return feature && feature->active;
}

economy::ConfigIdChildDictComponent& GetChildDict(const SitComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a seat list without its dictionary");
    return *dict;
}

economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const SitComponent& self) {
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("a seat list without its unlock index");
    return *index;
}

// Null for an id the dictionary does not hold, or for a child that is not a seat.
Sit* GetChild(const SitComponent& self, int32_t configId) {
    framework::Entity* child = economy::ConfigIdChildDictComponentSystem::Get(GetChildDict(self), configId);
    return child && framework::IsA<Sit>(*child) ? static_cast<Sit*>(child) : nullptr;
}

// configId is the seat in question, and its predecessor decides. In a chain 1, 2, 3 with only 1
// unlocked, seat 2 gives true and seat 3 false; seat 1 has no predecessor and gives true.
bool CanNextChildShowUnlockInfo(const SitComponent& self, int32_t configId) {
    const framework::Entity* pre = economy::ConfigIdChildDictComponentSystem::GetPre(GetChildDict(self), configId);
    return !pre || economy::WrapUnlockComponentSystem::IsUnlock(*pre);
}

bool CanUnlockChild(const SitComponent& self, int32_t configId) {
    const Sit* sit = GetChild(self, configId);
    // Affording a seat is not enough: the one before it must be unlocked, which keeps the
    // unlocking in chain order.
    return sit && CanNextChildShowUnlockInfo(self, configId) && SitSystem::CanUnlock(*sit);
}

void Start(SitComponent& self) {
    // Locked seats are started as well, and false marks this as a showing of the world, not an
    // unlock.
    ForEachSit(self, [](Sit& sit) { SitSystem::Start(sit, false); });
}

void Stop(SitComponent& self) {
    ForEachSit(self, [](Sit& sit) { SitSystem::Stop(sit); });
}

} // namespace SitComponentSystem

namespace FeatureActivate {

void SitComponentFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress) {
    // Progress counts for the seats of the current world, whichever world the producer stands in.
    World* current = WorldSystem::GetCurrentWorld(rootScene);
    if (auto* seats = current ? current->GetComponent<SitComponent>() : nullptr)
        SitComponentSystem::Activate(*seats, progress.id, progress.level);
}

} // namespace FeatureActivate

} // namespace production
