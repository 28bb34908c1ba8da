// The awake and deserialize systems of the live stream, its likes and its gifts, and the rows they read.

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveGiftSystem.h"

namespace production {
namespace {

// Copies the row's own id and its links to the previous and next rows onto the entity. DocData
// finds its row through this component, so it has to be added before anything reads DocData.
template <class Row> economy::ConfigIdComponent& AddConfigId(framework::Entity& self, const Row& row) {
    auto& id = self.AddComponent<economy::ConfigIdComponent>(row.Id);
    economy::ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
    return id;
}

/// The dictionary with its unlock index, and one `T` child per row of the chain from `firstConfigId`.
template <class T, class Table> void AddChain(framework::Entity& self, int32_t firstConfigId, const Table& table) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    // The index and the first id are set before AddChain, which creates the children: a child may
    // unlock itself while it awakes, and that needs the index to be in place.
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    economy::ConfigIdChildDictComponentSystem::AddChain<T>(dict, self, table);
}

/// Rebuilds the unlock index of a loaded container from its restored children, in chain order.
void AddUnlockIndex(const framework::Entity& self) {
    if (auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>())
        dict->AddOrGetComponent<economy::ConfigIdUnlockChildDictComponent>();
}

void SetLevelLimits(LiveGift& self) {
    auto* level = self.GetComponent<economy::WrapLevelComponent>();
    if (!level) return;
    economy::WrapLevelComponentSystem::SetMaxLevel(*level, self.DocData().MaxLevel);
    // The experience needed depends on the current level, so a gift restored at level 4 reads row
    // 4. Both limits are taken from the tables at creation and after each load, so a changed table
    // also reaches existing gifts.
    economy::WrapLevelComponentSystem::SetTotalExp(
        *level, economy::LoadedTables().Get<config::TbLiveGiftLevelExp>().Get(level->level).Exp);
}

// A kind the row unlocks by itself is unlocked without an event, at creation and after every load.
void AutoUnlock(LiveGift& self) {
    if (!self.DocData().AutoUnlock) return;
    auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    framework::Entity* container = self.Parent();
    // This goes straight to the unlock component and not through LiveGiftSystem::Unlock, so no
    // cost is paid either. Repeating it after a load also unlocks a saved kind whose row gained
    // AutoUnlock since.
    if (unlock && container) economy::WrapUnlockComponentSystem::Unlock(*unlock, *container);
}

} // namespace

const config::DocLiveLike& LiveLike::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbLiveLike>().Get(id ? id->configId : 0);
}

const config::DocLiveGift& LiveGift::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    // The row is looked up on each call and not kept; without an id component the lookup uses id
    // 0.
    return economy::LoadedTables().Get<config::TbLiveGift>().Get(id ? id->configId : 0);
}

void LiveComponentAwakeSystem::Awake(LiveComponent& self, const int32_t& liveLikeId, const int32_t& liveGiftId) {
    // Adding each component runs its own Awake, which builds the whole chain from the id given
    // here. The acknowledgement added last is the stream's own, separate from those of the likes
    // and the gifts.
    self.AddComponent<LiveLikeComponent>(liveLikeId);
    self.AddComponent<LiveGiftComponent>(liveGiftId);
    self.AddComponent<economy::ManualAvailableComponent>();
}

void LiveLikeComponentAwakeSystem::Awake(LiveLikeComponent& self, const int32_t& firstConfigId) {
    self.AddComponent<economy::ManualAvailableComponent>();
    // Likes share this one level on their container, whereas each gift kind carries a level of its
    // own.
    self.AddComponent<economy::WrapLevelComponent>();
    AddChain<LiveLike>(self, firstConfigId, economy::LoadedTables().Get<config::TbLiveLike>());
}

void LiveLikeComponentDeserializeSystem::Deserialize(LiveLikeComponent& self) {
    AddUnlockIndex(self);
}

void LiveLikeAwakeSystem::Awake(LiveLike& self, const int32_t& configId) {
    AddConfigId(self, economy::LoadedTables().Get<config::TbLiveLike>().Get(configId));
    self.AddComponent<economy::WrapUnlockComponent>();
}

void LiveGiftComponentAwakeSystem::Awake(LiveGiftComponent& self, const int32_t& firstConfigId) {
    self.AddComponent<economy::ManualAvailableComponent>();
    AddChain<LiveGift>(self, firstConfigId, economy::LoadedTables().Get<config::TbLiveGift>());
    // All three timers are children of the container, and the fields only refer to them; a load
    // therefore has to set the fields again.
    self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
    self.numberOneSendGiftTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    self.numberOneCoolDown = economy::WrapRepeatedTimerFactory::NewChild(self);
}

void LiveGiftComponentDeserializeSystem::Deserialize(LiveGiftComponent& self) {
    AddUnlockIndex(self);
    // The countdown is the one timer taken back from the restored children, since its rest time
    // lets a run go on. A container restored without one gets a new timer.
    self.actionTimer = economy::LastChildOf<economy::WrapRepeatedRestTimer>(self);
    if (!self.actionTimer) self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
    // The sending interval and the cool-down are created anew, so their earlier progress is not
    // picked up here.
    self.numberOneSendGiftTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    self.numberOneCoolDown = economy::WrapRepeatedTimerFactory::NewChild(self);
    // This comes last because continuing a run needs the timer fields set above.
    LiveGiftComponentSystem::ContinueActionTimer(self);
}

void LiveGiftAwakeSystem::Awake(LiveGift& self, const int32_t& configId) {
    AddConfigId(self, economy::LoadedTables().Get<config::TbLiveGift>().Get(configId));
    self.AddComponent<economy::WrapLevelComponent>();
    // The order matters: the limits need both the id and the level component, and AutoUnlock below
    // needs the unlock component. Each helper returns silently when its component is missing, so a
    // wrong order would go unnoticed.
    SetLevelLimits(self);
    self.AddComponent<economy::WrapUnlockComponent>();
    self.AddComponent<economy::ManualAvailableComponent>();
    AutoUnlock(self);
}

void LiveGiftDeserializeSystem::Deserialize(LiveGift& self) {
    // The components come back with the entity, so only what derives from the tables is applied
    // again.
    SetLevelLimits(self);
    AutoUnlock(self);
}

} // namespace production
