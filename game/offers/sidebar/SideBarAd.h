#pragma once

// The two scene-wide boosts of the main screen's side bar, double income and double speed. A boost is bought
// with a rewarded ad (or, once rewarded ads are removed, for free up to a daily limit) and runs for its
// row's time on the unscaled game clock; claiming again while it runs lengthens it. When it ends the offer
// cools down and comes back. Each boost has a feature switch of its own that producer progress turns on.
// A boost running at save time goes on from its saved rest after a load; a cool-down does not survive it.
//
// Sections: the entities; the events; SideBarAdComponentSystem; SideBarAdSystem; the feature step; the
// lifecycle systems and handlers; save layouts.

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "game/config/AdOfferConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// One boost, a child of SideBarAdComponent; its configuration id is its row's Type (rows have Id = Type).
class SideBarAd final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 3004;

    framework::EntityRef<economy::WrapFeatureComponent> featureComponent; // a child, for the row's FeatureId
    framework::EntityRef<economy::WrapDailyTimes> dailyTimes;             // plain claims today
    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer;     // the boost
    framework::EntityRef<economy::WrapRepeatedTimer> reappearTimer;       // the cool-down; not saved
    std::string adRewardEvent;                                            // the placement; not saved

    /// The TbSideBarAd row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocSideBarAd& DocData() const;
};

/// A top-level component of the root scene: one SideBarAd per TbSideBarAd row, keyed by its Type.
class SideBarAdComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 3005;
};

// -- The events (the main window refreshes its two side-bar widgets on each) --------------------------------

struct SideBarFeatureActivateEvent {
    framework::EntityRef<SideBarAd> data;
};
struct SideBarAdActionStartEvent {
    framework::EntityRef<SideBarAd> data;
};
struct SideBarAdActionStopEvent {
    framework::EntityRef<SideBarAd> data;
};
struct SideBarAdReappearFinishEvent {
    framework::EntityRef<SideBarAd> data;
};
struct SideBarAdDailyTimesResetEvent {
    framework::EntityRef<SideBarAd> data;
};

// -- SideBarAdComponentSystem -------------------------------------------------------------------------------

namespace SideBarAdComponentSystem {

/// The boost of that type, or null.
[[nodiscard]] SideBarAd* GetChild(const SideBarAdComponent& self, config::ESideBarAdType type);
/// The dictionary of the boosts; fails with std::logic_error when the component has none.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const SideBarAdComponent& self);
/// The placement of `data` by its type; any other type throws the argument-out-of-range failure.
void SetAdRewardEvent(SideBarAdComponent& self, SideBarAd& data);

} // namespace SideBarAdComponentSystem

// -- SideBarAdSystem --------------------------------------------------------------------------------------------

namespace SideBarAdSystem {

/// Offers a producer's row id and level to the switch; publishes SideBarFeatureActivateEvent on the call
/// that turns it on.
void Activate(SideBarAd& self, int32_t id, int32_t value);
/// RewardValue while the boost runs, else 1: the factor of the income and speed formulas.
[[nodiscard]] float GetValue(const SideBarAd& self);
/// After a watched ad: the boost starts or lengthens; the daily count is not touched.
void ClaimAdReward(SideBarAd& self);
/// The claim without an ad (rewarded ads removed): false at the daily limit, else the boost and one use.
bool ClaimReward(SideBarAd& self);
/// What the side-bar button claims: with rewarded ads on, an ad through the rewarded road pays for
/// ClaimAdReward (and the analytics event); with them removed, ClaimReward. False when it was refused
/// before any ad.
bool Claim(SideBarAd& self);
/// Starts the boost for RewardDuration (SideBarAdActionStartEvent), or adds that time to a running one.
void StartAction(SideBarAd& self);
/// Ends the boost, starts the cool-down when CanStartReappear and publishes SideBarAdActionStopEvent.
void FinishAction(SideBarAd& self);
/// True while rewarded ads are on; otherwise until today's plain claims are used up.
[[nodiscard]] bool CanStartReappear(const SideBarAd& self);
/// Starts the cool-down of CoolDownDuration (a period of 0 counts as one second) unless it runs.
void StartReappear(SideBarAd& self);
void FinishReappear(SideBarAd& self);
void DailyTimesReset(SideBarAd& self);
/// After a load: a boost that was running goes on from its saved rest (SideBarAdActionStartEvent).
void ContinueActionTimer(SideBarAd& self);
/// Seconds.
[[nodiscard]] int32_t GetActionDuration(const SideBarAd& self);
[[nodiscard]] int32_t GetCoolDownDuration(const SideBarAd& self);

} // namespace SideBarAdSystem

// -- The feature step ---------------------------------------------------------------------------------------

namespace FeatureContext {

/// Offers the producer to every boost of the root scene's SideBarAdComponent.
void SideBarFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureContext

// -- Lifecycle and handlers ---------------------------------------------------------------------------------------

class SideBarAdComponentAwakeSystem final : public framework::AwakeSystem<SideBarAdComponent> {
protected:
    void Awake(SideBarAdComponent& self) override;
};

class SideBarAdComponentDeserializeSystem final : public framework::DeserializeSystem<SideBarAdComponent> {
protected:
    void Deserialize(SideBarAdComponent& self) override;
};

/// Created with the row's Type.
class SideBarAdAwakeSystem final : public framework::AwakeSystem<SideBarAd, int32_t> {
protected:
    void Awake(SideBarAd& self, const int32_t& configId) override;
};

class SideBarAdDeserializeSystem final : public framework::DeserializeSystem<SideBarAd> {
protected:
    void Deserialize(SideBarAd& self) override;
};

/// TimerInvokeType::SideBarAdStart: one second of the boost.
class SideBarAdStartTimer final : public framework::ATimer<SideBarAd> {
protected:
    void Run(SideBarAd* self) override;
};

/// TimerInvokeType::SideBarAdReappear: the cool-down ends at its first firing.
class SideBarAdReappearTimer final : public framework::ATimer<SideBarAd> {
protected:
    void Run(SideBarAd* self) override;
};

/// A new day: both boosts may be claimed again.
class DailyMidnightCycleEventSideBarAdReset final : public framework::AEvent<economy::DailyMidnightCycleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent a) override;
};

} // namespace offers

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<offers::SideBarAdComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<offers::SideBarAd> {
    using A = offers::SideBarAd;
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               economy::SavedChildRef<&A::featureComponent>{},
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               economy::SavedChildRef<&A::dailyTimes>{},
                                               economy::SavedChildRef<&A::actionTimer>{}};
};
