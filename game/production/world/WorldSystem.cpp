// The world list and a world's everyday operations: the current world, unlocking, showing and hiding, the
// sale pot and the rare notes on the conveyor.

#include "game/production/world/WorldSystem.h"
#include "game/production/world/Publish.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapProgressComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"
#include "game/production/world/NoteViewPort.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldLookups.h"

namespace production {
namespace {

namespace Dict = economy::ConfigIdChildDictComponentSystem;
namespace UnlockDict = economy::ConfigIdUnlockChildDictComponentSystem;

// The dictionaries hand out plain entities. Null and an entity of another type both come back as
// null, so the lookups below have a single failure value to test.
World* AsWorld(framework::Entity* entity) {
    return entity && framework::IsA<World>(*entity) ? static_cast<World*>(entity) : nullptr;
}

// The exponent is clamped to int32_t before pow sees it. Beyond the range of a double the result
// is infinity for a large exponent and 0 for a very negative one.
double PowerOfTen(int64_t exponent) {
    return std::pow(10.0, economy::Numeric::SaturateToInt32(exponent));
}

// One tap of a note's view, as a task of its own: the note may be gone, or its world reset, by the time
// the view has played it, so it holds only handles.
async::Task<> TapNote(framework::EntityRef<economy::Item> note) {
    // The handle is a by-value parameter, so the coroutine keeps its own copy after the caller's
    // loop has moved on. It is resolved only when the body runs, and a note already gone ends the
    // task quietly.
    economy::Item* item = note.Get();
    if (!item) co_return;
    co_await NoteViews::Get().Tap(*item);
}

} // namespace

// -- WorldComponentSystem -------------------------------------------------------------------------------

namespace WorldComponentSystem {

// A missing dictionary is treated as a broken setup and throws, so the functions built on this one
// use the result without a test.
economy::ConfigIdChildDictComponent& GetChildDict(const WorldComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("the world list has no dictionary");
    return *dict;
}

// The unlock index hangs under the dictionary, not directly under the world list, so a missing
// dictionary throws here too.
economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const WorldComponent& self) {
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("the world list has no unlock index");
    return *index;
}

World* GetChild(const WorldComponent& self, int32_t configId) {
    return AsWorld(Dict::Get(GetChildDict(self), configId));
}

World* GetFirstChild(const WorldComponent& self) {
    return AsWorld(Dict::GetFirst(GetChildDict(self)));
}

World* GetLastUnlockChild(const WorldComponent& self) {
    return AsWorld(UnlockDict::GetLastUnlockChild(GetUnlockChildDict(self)));
}

World* GetNextUnlockChild(const WorldComponent& self) {
    return AsWorld(UnlockDict::GetNextUnlockChild(GetUnlockChildDict(self)));
}

// Which world is current is recorded in the dictionary, so every change of it goes through the Set
// functions of the dictionary system below.
World* GetCurrent(const WorldComponent& self) {
    return AsWorld(Dict::GetCurrent(GetChildDict(self)));
}

World* GetCurrentPre(const WorldComponent& self) {
    return AsWorld(Dict::GetCurrentPre(GetChildDict(self)));
}

World* GetCurrentNext(const WorldComponent& self) {
    return AsWorld(Dict::GetCurrentNext(GetChildDict(self)));
}

// SetNextAsCurrent does no unlock test of its own and just forwards to the dictionary, so a caller
// that must stay out of locked worlds asks here first.
bool CanSwitchToNextWorld(const WorldComponent& self) {
    const World* next = GetCurrentNext(self);
    return next && WorldSystem::IsUnlock(*next);
}

bool CanSwitchToPreWorld(const WorldComponent& self) {
    const World* pre = GetCurrentPre(self);
    return pre && WorldSystem::IsUnlock(*pre);
}

void SetFirstAsCurrent(WorldComponent& self) {
    Dict::SetCurrent(GetChildDict(self), GetFirstChild(self));
}

bool SetPreAsCurrent(WorldComponent& self) {
    return Dict::SetPreAsCurrent(GetChildDict(self));
}

bool SetNextAsCurrent(WorldComponent& self) {
    return Dict::SetNextAsCurrent(GetChildDict(self));
}

// With no unlocked world the current one is left as it was, whereas SetFirstAsCurrent passes on
// whatever GetFirstChild returns, null included.
void SetLastUnlockAsCurrent(WorldComponent& self) {
    if (World* last = GetLastUnlockChild(self)) Dict::SetCurrent(GetChildDict(self), last);
}

// An unknown id throws, while a refused unlock returns false, so callers can tell a wrong id from
// a world that cannot be unlocked yet.
bool UnlockChild(WorldComponent& self, int32_t configId) {
    World* world = GetChild(self, configId);
    if (!world) throw std::out_of_range("no world " + std::to_string(configId));
    return WorldSystem::Unlock(*world, self);
}

bool WorldUnlockFeatureActivate(WorldComponent& self, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* second = self.secondWorldUnlockFeatureComponent.Get();
    economy::WrapFeatureComponent* third = self.thirdWorldUnlockFeatureComponent.Get();
    // The third world's offer waits for a later call than the one that opens the second.
    const bool activated = (second && economy::WrapFeatureComponentSystem::Activate(*second, id, value)) ||
                           (third && economy::WrapFeatureComponentSystem::Activate(*third, id, value));
    // The `||` above stops at the first switch that turns on, so one call activates at most one
    // offer and publishes at most one event. The event carries nothing that tells which offer it
    // was.
    if (activated) {
        if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
            framework::EntityEventSystem::Instance()->Publish(*scene, WorldUnlockFeatureEvent{});
    }
    return activated;
}

// An id other than 2 or 3 leaves the pointer null and so gives false, as does an offer whose
// handle no longer resolves.
bool IsWorldUnlockFeatureActivate(const WorldComponent& self, int32_t id) {
    const economy::WrapFeatureComponent* feature = nullptr;
    if (id == 2) feature = self.secondWorldUnlockFeatureComponent.Get();
    if (id == 3) feature = self.thirdWorldUnlockFeatureComponent.Get();
    return feature && feature->active;
}

} // namespace WorldComponentSystem

// -- WorldSystem ----------------------------------------------------------------------------------------

namespace WorldSystem {

WorldComponent* GetWorldComponent(const framework::EntityScene& rootScene) {
    return rootScene.GetComponent<WorldComponent>();
}

World* GetCurrentWorld(const framework::EntityScene& rootScene) {
    const WorldComponent* worlds = GetWorldComponent(rootScene);
    return worlds ? WorldComponentSystem::GetCurrent(*worlds) : nullptr;
}

World* FindWorldOf(const framework::Entity& entity) {
    return entity.FindAncestor<World>();
}

// Throws for a world without a list as parent; IsCurrent makes the same lookup but answers false
// instead.
WorldComponent& GetWorldComponent(const World& world) {
    auto* worlds = world.GetParent<WorldComponent>();
    if (!worlds) throw std::logic_error("a world outside the world list");
    return *worlds;
}

// A world without the id component reports 0, so 0 has to be read as "no id".
int32_t GetConfigId(const World& self) {
    const auto* id = self.GetComponent<economy::ConfigIdComponent>();
    return id ? id->configId : 0;
}

bool IsCurrent(const World& self) {
    const auto* worlds = self.GetParent<WorldComponent>();
    return worlds && WorldComponentSystem::GetCurrent(*worlds) == &self;
}

// Worked out on each call from the id and the reset count, with nothing cached here, so a
// completed reset shows in the next call.
double GetMulValue(const World& self) {
    return economy::WorldMulValue(*economy::LoadedTables().Get<config::TbWorldConfig>(), GetConfigId(self),
                                  GetReset(self));
}

// A world without the reset component counts as never reset, which makes GetResetCost price its
// first reset.
int32_t GetReset(const World& self) {
    const auto* reset = self.GetComponent<economy::WrapResetComponent>();
    return reset ? reset->reset : 0;
}

bool IsUnlock(const World& self) {
    return economy::WrapUnlockComponentSystem::IsUnlock(self);
}

config::CurrencyInfo GetUnlockCost(const World& self) {
    const config::DocWorld& row = self.DocData();
    // A cost of 15 with a unit of 3 gives 15 x 10^3 = 15000. Rounding matters for fractional
    // products: 2.5 becomes 2 and 3.5 becomes 4.
    const double cost = economy::Numeric::RoundHalfEven(row.UnlockCost * PowerOfTen(row.UnlockCostUnit));
    return {config::CurrencyType::Money, cost, 0};
}

bool CanUnlock(const World& self) {
    const auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    return unlock && economy::WrapUnlockComponentSystem::CanUnlock(*unlock, GetUnlockCost(self));
}

bool Unlock(World& self, WorldComponent& worldComponent) {
    auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    // A missing unlock component and a refused payment both return before the event, so handlers
    // of WorldUnlockEvent run only for a world that was really unlocked.
    if (!unlock || !economy::WrapUnlockComponentSystem::Unlock(*unlock, worldComponent, GetUnlockCost(self)))
        return false;
    PublishAbout<WorldUnlockEvent>(self);
    return true;
}

// Does nothing when no line operations are registered. Reset calls this last, because the rebuild
// has replaced the lines that were unlocked before.
void UnlockFirstChild(World& self) {
    if (const WorldLines* lines = FindWorldLines()) lines->unlockFirstChild(self);
}

void CheckFirstChildManual(World& self) {
    if (const WorldLines* lines = FindWorldLines()) lines->checkFirstChildManual(self);
}

// -- Showing and hiding -----------------------------------------------------------------------------------

void Show(World& self) {
    // A component's hook may dispose the world. The handle is therefore tested before each hook
    // and again before the event; once it is empty the rest of the walk does nothing and `self` is
    // not touched.
    const framework::EntityRef<World> world(self);
    detail::Slots<PerWorldComponents>().ForEach([&](PerWorldSlot, const PerWorldComponent* component) {
        // The hook is optional: a component that has no part in showing leaves it null.
        if (component && component->show && world) component->show(self);
    });
    if (world) PublishAbout<ShowWorldEvent>(self);
}

// Uses the same guard as Show and the same slot order, not the reverse, so a component cannot
// count on later slots being stopped before it.
void Hide(World& self) {
    const framework::EntityRef<World> world(self);
    detail::Slots<PerWorldComponents>().ForEach([&](PerWorldSlot, const PerWorldComponent* component) {
        if (component && component->hide && world) component->hide(self);
    });
    if (world) PublishAbout<HideWorldEvent>(self);
}

// -- The sale pot -----------------------------------------------------------------------------------------

void AddMoney(World& self, double v) {
    // Counts calls, not money: a sale of 0 raises it too. ClearMoney sets it back together with
    // the pot.
    ++self.saleTimes;
    self.saleMoney = economy::Numeric::SaturatingSum(self.saleMoney, v);
    // The statistics are optional; without a scene or its stats component the sale still counts
    // and the event still goes out.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self)) {
        if (auto* stats = scene->GetComponent<economy::GameStatsComponent>()) {
            // The flag is read first so that it is written by the first sale alone, not by each
            // one after it.
            if (!economy::GameStatsComponentSystem::GetBool(*stats, economy::GameStatsType::HasGotMoney))
                economy::GameStatsComponentSystem::SetBool(*stats, economy::GameStatsType::HasGotMoney);
        }
    }
    PublishAbout<WorldSaleMoneyRefreshEvent>(self);
}

double ClearMoney(World& self) {
    // The amount is saved and the pot emptied before the wallet is credited, so code reached from
    // AddCurrency finds an empty pot and cannot pay the same money out twice. A pot of 120 from
    // three sales becomes 0 money and 0 sales, and 120 is returned. An empty pot pays 0 and still
    // publishes.
    const double amount = self.saleMoney;
    self.saleMoney = 0;
    self.saleTimes = 0;
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, amount, 0});
    PublishAbout<WorldSaleMoneyRefreshEvent>(self);
    return amount;
}

// -- Rare notes ---------------------------------------------------------------------------------------------

int32_t GetRareItemCount(const World& self) {
    // Handles of disposed notes can linger in the queue until the next add or remove, so its size
    // is not the answer: five handles with two notes gone count as 3.
    return static_cast<int32_t>(
        std::count_if(self.itemQueue.begin(), self.itemQueue.end(),
                      [](const framework::EntityRef<economy::Item>& note) { return note.Get(); }));
}

void AddRareItem(World& self, economy::Item& item) {
    // Notes disposed where they rode, as a stopped operator's are, leave here: a handle keeps a note's memory.
    std::erase_if(self.itemQueue, [](const framework::EntityRef<economy::Item>& note) { return !note; });
    // Duplicates are not looked for; a note added twice is held twice, and RemoveRareItem drops
    // both entries.
    self.itemQueue.emplace_back(item);
}

void RemoveRareItem(World& self, const economy::Item& item) {
    std::erase_if(self.itemQueue, [&](const framework::EntityRef<economy::Item>& note) {
        const economy::Item* live = note.Get();
        // Besides the note asked for, each removal sweeps out handles whose notes are gone. Notes
        // are compared by address, so an equal-looking note stays.
        return !live || live == &item;
    });
}

void CollectRareNote(World& self, economy::Item& item) {
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self)) {
        if (auto* stats = scene->GetComponent<economy::GameStatsComponent>())
            economy::GameStatsComponentSystem::SetBool(*stats, economy::GameStatsType::HasClickRareItem);
        // Needs only the scene, so the task advances even when the stats component is missing.
        CompleteTask(*scene, config::BattlePassTaskType::ClickBigNote, 1);
    }
    // The value is read from the note itself, so the payment has to come before Dispose below.
    const economy::NumericalCalculationComponent& calculation = economy::NumericalCalculationComponent::Required();
    economy::NumericHelper::AddCurrency(
        {config::CurrencyType::Money, economy::ItemSystem::GetRareNoteValue(item, calculation), 0});
    // Off the list before it is disposed, while its handle still resolves. After Dispose the
    // caller must not use `item` again.
    RemoveRareItem(self, item);
    item.Dispose();
}

void AutoCollectNote(World& self) {
    // Turns away a call that a tap makes back into this function while the loop is still starting
    // taps.
    if (self.isAutoCollectNote) return;
    self.isAutoCollectNote = true;
    // A copy, because collecting a note erases it from itemQueue, which would invalidate the
    // iterators of a loop over the queue itself.
    const std::vector<framework::EntityRef<economy::Item>> notes = self.itemQueue;
    for (const framework::EntityRef<economy::Item>& note : notes) {
        const economy::Item* item = note.Get();
        // Each handle is resolved on its own turn, since an earlier tap may have disposed the
        // note. Notes without a view are passed over and stay in the queue.
        if (item && NoteViews::Get().HasView(*item)) TapNote(note).Forget();
    }
    // The flag covers the starting of the taps, not their playing: the tasks are detached and may
    // still be running here.
    self.isAutoCollectNote = false;
}

// -- Progress -------------------------------------------------------------------------------------------------

bool ProgressFeatureActivate(World& self, int32_t id, int32_t value) {
    // The switch sits under the progress component, not on the world, so either one missing means
    // false and no event.
    auto* progress = self.GetComponent<economy::WrapProgressComponent>();
    auto* feature = progress ? progress->GetComponent<economy::WrapFeatureComponent>() : nullptr;
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) return false;
    PublishAbout<WorldProgressFeatureActiveEvent>(self);
    return true;
}

} // namespace WorldSystem
} // namespace production
