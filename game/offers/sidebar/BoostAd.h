#pragma once

// A world's special ads: timed boosts of the live stream and of production (more live audience, likes every
// second, more live gifts, more income) that appear in the main window's left bar. Once the world's live
// gifts are unlocked a spawn timer shows one now and then from the pool of ads that may appear, up to a
// maximum on screen; every so many producer level-ups one pops up as a window regardless of that maximum.
// The first use of an ad is free, later ones cost a rewarded ad (or, once rewarded ads are removed, are free
// up to a daily limit); a boost that ends is offered one extension, once per save; then the ad cools down
// and goes back into the pool. A boost running at save time goes on from its saved rest after a load.
//
// Sections: the entities; the events; SpecialAdComponentSystem; SpecialAdSystem; the lifecycle systems and
// handlers; save layouts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/config/AdOfferConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/sidebar/OfferSupport.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/producer/ProducerEvents.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// One special ad of a world, a child of its SpecialAdComponent; its configuration id is its row's Id.
class SpecialAd final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 3006;

    framework::EntityRef<economy::WrapDailyTimes> dailyTimes;         // uses today
    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer; // the running boost
    bool alreadyExtendTime = false;                                   // the one extension was claimed
    bool firstTimeFreeAction = false;                                 // the free first use was taken
    // Not saved.
    framework::EntityRef<economy::WrapRepeatedTimer> reappearTimer; // the cool-down
    std::string adRewardEvent;                                      // the placement of a use
    std::string adRewardExtendEvent;                                // the placement of the extension
    bool isShow = false;                                            // on screen or popped up

    /// The TbSpecialAd row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocSpecialAd& DocData() const;
};

/// An entry of a world's set of shown ads, keyed by the ad's configuration id; it carries nothing else.
class SpecialAdShown final : public framework::Entity {};

/// A component of every world, created with the world's FirstSpecialAdId: one SpecialAd per row of that
/// chain in its ConfigIdChildDictComponent, a WrapCounter of producer level-ups, the spawn timer, the set of
/// shown ads and the pool of those that may appear. Only `active` and the ads are saved.
class SpecialAdComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 3007;

    bool active = false; // spawning is switched on
    // Not saved: rebuilt at every start.
    framework::EntityRef<economy::WrapRepeatedTimer> wrapRepeatedTimer;
    framework::EntityRef<economy::ConfigIdChildDictNotSerializeComponent> configIdChildDictNotSerializeComponent;
    std::vector<const config::DocSpecialAd*> tempSpecialAdIdList; // each row at most once
    // The first ad of each ESpecialAdType: the income lookups ask for one by type with every product.
    std::array<framework::EntityRef<SpecialAd>, 4> adOfType;
};

// -- The events ----------------------------------------------------------------------------------------------

struct SpecialAdSpawnEvent {
    framework::EntityRef<SpecialAd> data;
};
/// The special-ad window opens for `data`.
struct PopupSpecialAdEvent {
    framework::EntityRef<SpecialAd> data;
};
struct SpecialAdActionStartEvent {
    framework::EntityRef<SpecialAd> data;
};
/// The extension window opens on it while `alreadyExtendTime` is not set.
struct SpecialAdActionStopEvent {
    framework::EntityRef<SpecialAd> data;
};
struct SpecialAdReappearStartEvent {
    framework::EntityRef<SpecialAd> data;
};
struct SpecialAdReappearFinishEvent {
    framework::EntityRef<SpecialAd> data;
};
struct SpecialAdDailyTimesResetEvent {
    framework::EntityRef<SpecialAd> data;
};
/// Every second of an easy-like boost: the live stream adds `data` likes.
struct SpecialAdEasyLikeEvent {
    framework::EntityRef<SpecialAd> entity;
    int32_t data = 0;
};

// -- SpecialAdComponentSystem -------------------------------------------------------------------------------------

namespace SpecialAdComponentSystem {

/// Switches spawning on, once: the world's live gifts were unlocked.
void Activate(SpecialAdComponent& self);
/// Starts the spawn timer (SpecialAdSpawnDuration ms) while active and not running.
void StartSpawn(SpecialAdComponent& self);
/// The spawn period starts over.
void Restart(SpecialAdComponent& self);
/// A spawn tick: below SpecialAdMaxCount shown and with a non-empty pool, one ad from the pool joins the
/// shown set and appears (SpecialAdSpawnEvent) unless its daily use is spent while rewarded ads are removed;
/// then the period starts over.
void Spawn(SpecialAdComponent& self);
/// One producer level-up: every PopupSpecialAdMaxInterval-th pops an ad from the pool up as a window
/// (PopupSpecialAdEvent), whatever is shown already.
void AddCount(SpecialAdComponent& self);
/// Takes a uniformly drawn row out of the pool into the shown set; its configuration id.
int32_t RandomChild(SpecialAdComponent& self);
/// `child` is shown: its row leaves the pool.
void Add(SpecialAdComponent& self, SpecialAd& child);
/// `child` is no longer shown: its row goes back into the pool.
void Remove(SpecialAdComponent& self, SpecialAd& child);
/// After a load: boosts that were running go on and stay shown; every other ad is back in the pool.
void ContinueChildAction(SpecialAdComponent& self);

[[nodiscard]] SpecialAd* GetChild(const SpecialAdComponent& self, int32_t configId);
/// The first ad in dictionary order whose row has that type, or null.
[[nodiscard]] SpecialAd* GetChildByType(const SpecialAdComponent& self, config::ESpecialAdType type);
/// Fails with std::logic_error when the component has no dictionary.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const SpecialAdComponent& self);
/// How many ads the shown set holds.
[[nodiscard]] int32_t GetShownCount(const SpecialAdComponent& self);
/// The two placements of `data` by its type; any other type throws the argument-out-of-range failure.
void SetAdRewardEvent(SpecialAdComponent& self, SpecialAd& data);
void SetAdRewardExtendEvent(SpecialAdComponent& self, SpecialAd& data);

} // namespace SpecialAdComponentSystem

// -- SpecialAdSystem --------------------------------------------------------------------------------------------

namespace SpecialAdSystem {

/// The row's RewardValue; callers apply it only while the boost runs.
[[nodiscard]] float GetValue(const SpecialAd& self);
/// Whether the boost runs.
[[nodiscard]] bool IsRunning(const SpecialAd& self);
/// Seconds of the next use: FeatureFirstFreeTime until the free first use was taken, then RewardDuration.
[[nodiscard]] int32_t GetActionDuration(const SpecialAd& self);
[[nodiscard]] int32_t GetActionExtendDuration(const SpecialAd& self);
[[nodiscard]] int32_t GetCoolDownDuration(const SpecialAd& self);

/// Starts the boost for GetActionDuration (SpecialAdActionStartEvent), or adds that time to a running one.
void StartAction(SpecialAd& self);
/// The free first use: no daily count. Taken once: false, and nothing started, once it was taken.
bool ClaimGetReward(SpecialAd& self);
/// After a watched ad: nothing at the daily limit; else the boost and one use today.
void ClaimAdReward(SpecialAd& self);
/// The use without an ad (rewarded ads removed): false at the daily limit; else the boost and one use.
bool ClaimReward(SpecialAd& self);
/// The extension: nothing at the daily limit; else ExtendDuration more (a new boost counts one use today).
void ClaimExtendReward(SpecialAd& self);
/// Whether a use or an extension paid by an ad would grant anything today. The ad buttons ask it: at the
/// daily limit no ad is shown, so the player never watches one for nothing.
[[nodiscard]] bool CanClaimAdReward(const SpecialAd& self);
/// The window's ad button: with rewarded ads on, refused (false, no ad) at the daily limit, else an ad
/// through the rewarded road pays for ClaimAdReward (and the analytics event with the ad's type); with them
/// removed, ClaimReward. `granted` runs once the use was granted.
bool ClaimWithAd(SpecialAd& self, ClaimCompletion granted = {});
/// The extension window's ad button: refused (false, no ad) at the daily limit, else an ad through the
/// rewarded road pays for ClaimExtendReward (and the analytics event with the ad's type); with rewarded ads
/// removed it is claimed at once. `granted` runs once the extension was granted.
bool ClaimExtendWithAd(SpecialAd& self, ClaimCompletion granted = {});

/// Ends the boost; once the ad was extended (and CanStartReappear) the cool-down starts at once, otherwise
/// the extension is offered first. Publishes SpecialAdActionStopEvent.
void FinishAction(SpecialAd& self);
/// True while rewarded ads are on; otherwise until today's uses are spent.
[[nodiscard]] bool CanStartReappear(const SpecialAd& self);
/// Starts the cool-down of CoolDownDuration unless it runs; publishes SpecialAdReappearStartEvent either way.
void StartReappear(SpecialAd& self);
/// The cool-down's tick: when CanStartReappear the ad goes back into the pool (SpecialAdReappearFinishEvent),
/// otherwise it tries again at the next tick.
void FinishReappear(SpecialAd& self);
/// Uses back to 0 and a cool-down, which also returns an ad that was held back from the screen; a running
/// boost goes on to its end instead, where its cool-down starts as after any boost.
void DailyTimesReset(SpecialAd& self);
/// After a load: a boost that was running goes on from its saved rest, shown (SpecialAdActionStartEvent).
void ContinueActionTimer(SpecialAd& self);
/// One second of the boost's own effect: likes for an easy-like ad (SpecialAdEasyLikeEvent with RewardValue
/// truncated); nothing for the other three; an unknown type throws the argument-out-of-range failure.
void AutoCollect(SpecialAd& self);

} // namespace SpecialAdSystem

// -- Lifecycle and handlers ---------------------------------------------------------------------------------------

/// Created with the first row of the world's chain.
class SpecialAdComponentAwakeSystem final : public framework::AwakeSystem<SpecialAdComponent, int32_t> {
protected:
    void Awake(SpecialAdComponent& self, const int32_t& firstConfigId) override;
};

class SpecialAdComponentDeserializeSystem final : public framework::DeserializeSystem<SpecialAdComponent> {
protected:
    void Deserialize(SpecialAdComponent& self) override;
};

/// Created with the row's Id.
class SpecialAdAwakeSystem final : public framework::AwakeSystem<SpecialAd, int32_t> {
protected:
    void Awake(SpecialAd& self, const int32_t& configId) override;
};

class SpecialAdDeserializeSystem final : public framework::DeserializeSystem<SpecialAd> {
protected:
    void Deserialize(SpecialAd& self) override;
};

/// TimerInvokeType::SpecialAdStart: one second of the boost.
class SpecialAdStartTimer final : public framework::ATimer<SpecialAd> {
protected:
    void Run(SpecialAd* self) override;
};

/// TimerInvokeType::SpecialAdReappear: the cool-down's tick.
class SpecialAdReappearTimer final : public framework::ATimer<SpecialAd> {
protected:
    void Run(SpecialAd* self) override;
};

/// TimerInvokeType::SpecialAdSpawn.
class SpecialAdComponentSpawnTimer final : public framework::ATimer<SpecialAdComponent> {
protected:
    void Run(SpecialAdComponent* self) override;
};

/// A producer levelled up: the current world's pop-up counter moves on.
class ProducerLevelUpEventAddCount final : public framework::AEvent<production::ProducerLevelUpEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerLevelUpEvent a) override;
};

/// A world's live gifts were unlocked: its special ads start spawning.
class LiveGiftComponentUnlockEventUnlockSpecialAd final
    : public framework::AEvent<production::LiveGiftComponentUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveGiftComponentUnlockEvent a) override;
};

/// A new day: every special ad of every world may be used again.
class DailyMidnightCycleEventSpecialAdReset final : public framework::AEvent<economy::DailyMidnightCycleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent a) override;
};

} // namespace offers

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<offers::SpecialAdComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &offers::SpecialAdComponent::active,
                                               EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<offers::SpecialAd> {
    using A = offers::SpecialAd;
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               economy::SavedChildRef<&A::dailyTimes>{},
                                               economy::SavedChildRef<&A::actionTimer>{},
                                               &A::alreadyExtendTime,
                                               &A::firstTimeFreeAction};
};
