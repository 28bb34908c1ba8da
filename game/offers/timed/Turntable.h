#pragma once

// The lucky turntable: a prize wheel on the main screen, unlocked by producer progress and spun a limited
// number of times a day. The first spins of the day are free, later ones need a rewarded ad, and while
// rewarded ads are removed every spin is free. The first spin of each day lands on the wheel's first
// entry; later spins draw an entry by weight. An entry grants money (by the current world's income), gems,
// or nothing. The root scene's TurntableComponent holds the unlock and the daily counts; LuckyTurntable
// is the wheel that is spun, RedoubleTurntable a second wheel that is kept but never spun.
//
// Sections: entities; events; operations; handlers and activation; lifecycle; save layouts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/ads/AdEvents.h"

namespace offers {

// -- Entities -----------------------------------------------------------------------------------------------

/// A top-level component of the root scene. Components: the switch, LuckyTurntable and RedoubleTurntable.
class TurntableComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 3008;

    bool hasUnlock = false;
    /// Never set: the file keeps a place for it, always empty (the switch is the component of that type).
    framework::EntityRef<economy::WrapFeatureComponent> wrapFeatureComponent;
    int32_t dailyTimes = 0;     // spins today
    int32_t dailyFreeTimes = 0; // spins today without an ad; not saved
};

/// The wheel that is spun, created with TbTurntableConfig.LuckyTurntableId.
class LuckyTurntable final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 3010;

    int32_t configId = 0;
    // Not saved.
    std::optional<config::DocTurntableRewardProbability> reward; // where the last spin landed, until granted
    double rewardTotalCount = 0;                                 // what the last spin granted
};

/// The redouble wheel, created with TbTurntableConfig.RedoubleTurntableId.
class RedoubleTurntable final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 3009;

    int32_t configId = 0;
};

// -- Events ---------------------------------------------------------------------------------------------------

/// The turntable unlocked: the main screen shows its button.
struct TurntableUnlockEvent {};
struct TurntableResetDailyTimesEvent {};
struct TurntableRefreshDailyFreeTimesEvent {};

// -- Operations -----------------------------------------------------------------------------------------------

namespace TurntableComponentSystem {

/// Offers a producer's row id and level to the switch; on the call that turns it on, the turntable unlocks.
void Activate(TurntableComponent& self, int32_t id, int32_t value);
/// Unlocks once for good and publishes TurntableUnlockEvent; false when unlocked already.
bool Unlock(TurntableComponent& self);
/// Spins are left today: dailyTimes below TbTurntableConfig.DailyMaxTimes.
[[nodiscard]] bool HasTimes(const TurntableComponent& self);
[[nodiscard]] int32_t DailyMaxTimes(const TurntableComponent& self);
/// The next spin needs no ad: today's free spins are not used up, or rewarded ads are removed.
[[nodiscard]] bool IsFreeSpin(const TurntableComponent& self);
/// DailyFreeTimes while rewarded ads are on, else DailyMaxTimes; publishes
/// TurntableRefreshDailyFreeTimesEvent.
void RefreshDailyFreeTimes(TurntableComponent& self);
void ResetDailyTimes(TurntableComponent& self);
[[nodiscard]] LuckyTurntable* GetLuckyTurntable(const TurntableComponent& self);

} // namespace TurntableComponentSystem

namespace LuckyTurntableSystem {

/// The wheel's TbTurntableReward row; fails with the table's missing-key error.
[[nodiscard]] const config::DocTurntable& DocData(const LuckyTurntable& self);
/// The start of a plain spin: the first entry of the wheel on the day's first spin, a weighted draw later.
/// Keeps the entry in `reward`, counts the spin and returns the entry's position. Nothing, and no spin
/// counted, when the spin is not free (it needs an ad: SpinWithAd), once today's spins are used up, or when
/// the wheel has nothing to land on (logged).
std::optional<size_t> Spin(LuckyTurntable& self);
/// The ad spin, for a spin that is not free: a rewarded ad (TurntableAdReward) pays for it, and only then
/// is the spin taken as Spin takes it and `landed` told the entry's position. False, and no ad, while the
/// spin is free or today's spins are used up, and without a rewarded road.
bool SpinWithAd(LuckyTurntable& self, std::function<void(size_t position)> landed);
/// The wheel stopped: grants the entry of the last spin once, with the redouble count 1, and keeps the
/// amount in `rewardTotalCount`; 0 when there is nothing to grant.
double Grant(LuckyTurntable& self);

} // namespace LuckyTurntableSystem

namespace TurntableHelper {

/// The weighted draw over the wheel's entries: the position and the entry. Nothing for a wheel without
/// entries or whose weights sum to 0, which is logged.
[[nodiscard]] std::optional<size_t> GetRandomReward(const config::DocTurntable& wheel);
/// Grants `entry` with the redouble count `redouble` and returns the amount: money (the current world's
/// income per second x Count x redouble), whole gems (Count x redouble, the fraction dropped), nothing for
/// None and Prop, and for Redouble nothing granted and Count's whole part returned. Another type fails with
/// std::out_of_range.
double AddReward(framework::EntityScene& rootScene, const config::DocTurntableRewardProbability& entry, float redouble);

} // namespace TurntableHelper

// -- Handlers and activation --------------------------------------------------------------------------------

class DailyMidnightResetEventDailyCountReset final : public framework::AEvent<economy::DailyMidnightCycleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent a) override;
};

class RemoveAllAdsPermanentlyPurchaseEventTurntableRefresh final
    : public framework::AEvent<RemoveAllAdsPermanentlyPurchaseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, RemoveAllAdsPermanentlyPurchaseEvent a) override;
};

namespace FeatureActivate {

/// Step 17: the turntable's switch.
void TurntableComponentFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

// -- Lifecycle ------------------------------------------------------------------------------------------------

/// The switch, both wheels and today's free spins; a switch that is on already unlocks the turntable.
class TurntableComponentAwakeSystem final : public framework::AwakeSystem<TurntableComponent> {
protected:
    void Awake(TurntableComponent& self) override;
};

/// Today's free spins; a switch that is on unlocks a turntable that is still locked.
class TurntableComponentDeserializeSystem final : public framework::DeserializeSystem<TurntableComponent> {
protected:
    void Deserialize(TurntableComponent& self) override;
};

class LuckyTurntableAwakeSystem final : public framework::AwakeSystem<LuckyTurntable, int32_t> {
protected:
    void Awake(LuckyTurntable& self, const int32_t& configId) override { self.configId = configId; }
};

class RedoubleTurntableAwakeSystem final : public framework::AwakeSystem<RedoubleTurntable, int32_t> {
protected:
    void Awake(RedoubleTurntable& self, const int32_t& configId) override { self.configId = configId; }
};

} // namespace offers

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<offers::TurntableComponent> {
    using T = offers::TurntableComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               &T::hasUnlock,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               economy::SavedChildRef<&T::wrapFeatureComponent>{},
                                               &T::dailyTimes};
};

template <> struct framework::SaveLayout<offers::LuckyTurntable> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &offers::LuckyTurntable::configId,
                                               EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<offers::RedoubleTurntable> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &offers::RedoubleTurntable::configId,
                                               EntityMember::childrenDB, EntityMember::Id};
};
