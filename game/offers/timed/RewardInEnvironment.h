#pragma once

// Rewards placed in a world's scene. Every world's RewardInEnvironmentComponent places, once its switch is
// on, one money or gem reward every RewardInEnvironmentInterval seconds from the pool of its chain of
// TbRewardInEnvironment rows, until the pool is empty. The scene shows each placed reward as a button
// (RewardInEnvironmentSpawnEvent); its window pays it (free for the world's first reward of each
// currency, then the base amount, or more after a rewarded ad) and hands it back to the pool. Only the
// first-free flags and the chain's start are saved; placed rewards are not.
//
// Sections: entities; the event; the view port; operations; handlers and activation; lifecycle; layout.

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/Port.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"
#include "game/production/world/World.h"
#include "game/production/world/WorldEvents.h"

namespace offers {

// -- Entities ---------------------------------------------------------------------------------------------

/// A component of a World, created with the world's FirstRewardEnvironmentId. Components: the switch
/// (saved), the spawner and the index of placed rewards (made again at every load).
class RewardInEnvironmentComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 50010;

    bool hasMoneyFirstTimeFree = false; // the world's free first money reward was taken
    bool hasGemFirstTimeFree = false;
    int32_t firstDocDataId = 0;
    std::vector<int32_t> tempRewordInEnvironmentList; // the pool: row ids that may be placed next; not saved
};

/// A placed reward, a child of its component created with its row id. Not saved.
class RewardInEnvironment final : public framework::Entity {
public:
    int32_t configId = 0;

    /// Its TbRewardInEnvironment row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocRewardInEnvironment& DocData() const;
};

// -- The event --------------------------------------------------------------------------------------------

/// A reward was placed in `world`, or the world was shown while the reward had no button yet.
struct RewardInEnvironmentSpawnEvent {
    framework::EntityRef<production::World> world;
    framework::EntityRef<RewardInEnvironment> data;
};

// -- The view port ----------------------------------------------------------------------------------------

class RewardInEnvironmentViewPort {
public:
    virtual ~RewardInEnvironmentViewPort() = default;
    /// The scene shows the reward's button.
    [[nodiscard]] virtual bool HasView(const RewardInEnvironment& reward) const = 0;
};

/// No scene: no reward has a button.
class NullRewardInEnvironmentViewPort final : public RewardInEnvironmentViewPort {
public:
    [[nodiscard]] bool HasView(const RewardInEnvironment&) const override { return false; }
};

using RewardInEnvironmentViews = economy::Port<RewardInEnvironmentViewPort, NullRewardInEnvironmentViewPort>;

// -- Operations -------------------------------------------------------------------------------------------

namespace RewardInEnvironmentComponentSystem {

/// Offers a producer's row id and level to the world's switch; on the call that turns it on, spawning starts.
void Activate(RewardInEnvironmentComponent& self, int32_t id, int32_t value);
[[nodiscard]] bool IsActivate(const RewardInEnvironmentComponent& self);
/// Starts the spawner (RewardInEnvironmentInterval seconds) while the switch is on and it is not running.
void StartSpawn(RewardInEnvironmentComponent& self);
void StopSpawn(RewardInEnvironmentComponent& self);
/// The spawner's tick: places a reward drawn from the pool, when there is one, then starts the spawner
/// again.
void Spawn(RewardInEnvironmentComponent& self);
/// The reward goes (disposed) and its row back to the pool; spawning goes on.
void Remove(RewardInEnvironmentComponent& self, RewardInEnvironment& reward);
/// Marks the free first reward of the reward's currency as taken.
void CheckFirstTimeFlag(RewardInEnvironmentComponent& self, const RewardInEnvironment& reward);
/// Publishes RewardInEnvironmentSpawnEvent again for every placed reward without a button.
void CheckChildView(RewardInEnvironmentComponent& self);
} // namespace RewardInEnvironmentComponentSystem

namespace RewardInEnvironmentSystem {

/// The game's income per second times the row's Value.
[[nodiscard]] double GetMoneyRewardValue(const RewardInEnvironment& self);
[[nodiscard]] double GetAdMoneyRewardValue(const RewardInEnvironment& self);
[[nodiscard]] int32_t GetGemRewardValue(const RewardInEnvironment& self);
/// Value times RewardValue, in whole gems.
[[nodiscard]] int32_t GetAdGemRewardValue(const RewardInEnvironment& self);
/// Whether the free first reward of this reward's currency is still to be taken in its world; false for a
/// reward of another type.
[[nodiscard]] bool IsFirstTimeFree(const RewardInEnvironment& self);
void CheckFirstTimeFlag(RewardInEnvironment& self);
/// Hands the reward back to its component (which disposes it).
void Remove(RewardInEnvironment& self);
/// The decline button, offered once the world's free first reward of its currency was taken: pays the base
/// amount (GetMoneyRewardValue money or GetGemRewardValue gems), counts toward the no-thanks interstitial
/// and removes the reward. False, and nothing changed, while the free first reward is still to be taken and
/// for a reward of another type.
bool Decline(RewardInEnvironment& self);
[[nodiscard]] RewardInEnvironmentComponent* GetComponent(const RewardInEnvironment& self);

} // namespace RewardInEnvironmentSystem

// -- Handlers and activation ------------------------------------------------------------------------------

/// TimerInvokeType::RewardInEnvironmentSpawn: the spawner's tick.
class RewardInEnvironmentComponentSpawnTimer final : public framework::ATimer<RewardInEnvironmentComponent> {
protected:
    void Run(RewardInEnvironmentComponent* self) override;
};

/// A shown world's rewards placed while it was hidden get their buttons.
class ShowWorldEventCheckChildView final : public framework::AEvent<production::ShowWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ShowWorldEvent a) override;
};

namespace FeatureActivate {

/// Step 19: the current world's switch.
void RewardInEnvironmentFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

/// The world's per-world component, from its row.
void AddRewardInEnvironment(production::World& world);

// -- Lifecycle --------------------------------------------------------------------------------------------

/// Created with the first row of the world's chain: the switch, the spawner and the pool.
class RewardInEnvironmentComponentAwakeSystem final
    : public framework::AwakeSystem<RewardInEnvironmentComponent, int32_t> {
protected:
    void Awake(RewardInEnvironmentComponent& self, const int32_t& firstConfigId) override;
};

/// A new spawner, the pool from the whole chain again, and spawning while the switch is on.
class RewardInEnvironmentComponentDeserializeSystem final
    : public framework::DeserializeSystem<RewardInEnvironmentComponent> {
protected:
    void Deserialize(RewardInEnvironmentComponent& self) override;
};

class RewardInEnvironmentAwakeSystem final : public framework::AwakeSystem<RewardInEnvironment, int32_t> {
protected:
    void Awake(RewardInEnvironment& self, const int32_t& configId) override { self.configId = configId; }
};

} // namespace offers

template <> struct framework::SaveLayout<offers::RewardInEnvironmentComponent> {
    using R = offers::RewardInEnvironmentComponent;
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &R::hasMoneyFirstTimeFree, EntityMember::childrenDB,
                   EntityMember::Id,           &R::hasGemFirstTimeFree,   &R::firstDocDataId};
};
