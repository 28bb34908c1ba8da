#pragma once

// A world's side-bar selective features: timed buffs on three producers of the world drawn at random when
// the offer window opens, either more money per item (DoubleIncome) or less time per product (ReduceTimes).
// The first claim is free and lasts the first-free time; later claims cost a rewarded ad, or, once rewarded
// ads are removed, are free up to a daily limit. A buff that ends is offered one extension for the same
// producers, once per save; after that, or when the player declines, the offer cools down. A buff running
// at save time goes on from its saved rest after a load, on the producers it was claimed for.
//
// Sections: the entities; the events; SidebarSelectiveFeatureComponentSystem; SideBarSelectiveFeatureSystem;
// the feature step; the lifecycle systems and handlers; save layouts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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
#include "game/offers/sidebar/OfferSupport.h"
#include "game/production/producer/Producer.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// The address of one chosen producer: free-standing, saved only inside its feature's list.
class EntityInfo final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 7023;

    int32_t worldConfigId = 0;  // DocWorld.Id
    int32_t ParentConfigId = 0; // DocProductionLine.Id
    int32_t selfConfigId = 0;   // DocProducer.Id
};

/// One feature of a world, keyed by its type; its row is the TbSideBarSelectiveFeature row whose Id is the
/// type, so those rows carry the tuning for every world.
class SideBarSelectiveFeature final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7022;

    framework::EntityRef<economy::WrapFeatureComponent> featureComponent; // a child, for the row's FeatureId
    framework::EntityRef<economy::WrapDailyTimes> dailyTimes;             // plain claims today
    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer;     // the running buff
    std::vector<std::shared_ptr<EntityInfo>> selectedProducerInfos;       // the producers of the current offer
    bool hasChoseItems = false;                                           // the current offer's producers are chosen
    bool alreadyExtendTime = false;                                       // the one extension was claimed
    bool firstTimeFreeAction = false;                                     // the free first claim was used
    // Not saved.
    framework::EntityRef<economy::WrapRepeatedTimer> reappearTimer; // the cool-down before the next offer
    std::string adRewardEvent;
    std::string adRewardExtendEvent;

    /// The TbSideBarSelectiveFeature row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocSideBarSelectiveFeature& DocData() const;
};

/// A component of every world, created with the world's FirstSelectId (made anew at a world reset): one
/// feature per row of that chain in its ConfigIdChildDictComponent.
class SideBarSelectiveFeatureComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7021;
};

// -- The events (each carries the feature) ---------------------------------------------------------------

struct SideBarSelectiveFeatureFeatureActivateEvent {
    framework::EntityRef<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureStartReappearEvent {
    framework::EntityRef<SideBarSelectiveFeature> data;
};
/// An offer is available.
struct SideBarSelectiveFeatureReappearFinishEvent {
    framework::EntityRef<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureActionStartEvent {
    framework::EntityRef<SideBarSelectiveFeature> data;
};
/// The extension window opens on it while `alreadyExtendTime` is not set.
struct SideBarSelectiveFeatureActionStopEvent {
    framework::EntityRef<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureDailyTimesResetEvent {
    framework::EntityRef<SideBarSelectiveFeature> data;
};

// -- SidebarSelectiveFeatureComponentSystem ---------------------------------------------------------------------

namespace SidebarSelectiveFeatureComponentSystem {

[[nodiscard]] SideBarSelectiveFeature* GetChild(const SideBarSelectiveFeatureComponent& self,
                                                config::ESideBarSelectiveFeatureType type);
/// Fails with std::logic_error when the component has no dictionary.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const SideBarSelectiveFeatureComponent& self);
/// The placements of `data` by its type; any other type throws the argument-out-of-range failure.
void SetAdRewardEvent(SideBarSelectiveFeatureComponent& self, SideBarSelectiveFeature& data);
void SetAdRewardExtendEvent(SideBarSelectiveFeatureComponent& self, SideBarSelectiveFeature& data);

} // namespace SidebarSelectiveFeatureComponentSystem

// -- SideBarSelectiveFeatureSystem ----------------------------------------------------------------------------

namespace SideBarSelectiveFeatureSystem {

/// Offers a producer's row id and level to the switch; on the call that turns it on the first cool-down
/// starts and SideBarSelectiveFeatureFeatureActivateEvent is published.
void Activate(SideBarSelectiveFeature& self, int32_t id, int32_t value);
/// At least three producers of the world are unlocked, in unlocked lines, and acknowledged.
[[nodiscard]] bool CanChooseItems(const SideBarSelectiveFeature& self);
/// Draws the offer's producers (the window opened): three distinct ones, or as many as there are when
/// fewer qualify by now. Nothing when this offer's producers are chosen already; with none to draw nothing
/// is chosen and every claim is refused.
void ChooseItems(SideBarSelectiveFeature& self);

/// The free first claim; false, and nothing started, without chosen producers or once it was taken.
bool ClaimGetReward(SideBarSelectiveFeature& self);
/// A plain claim (rewarded ads removed): false at the daily limit or without chosen producers.
bool ClaimReward(SideBarSelectiveFeature& self);
/// After a watched ad: false without chosen producers; the daily count is not touched.
bool ClaimAdReward(SideBarSelectiveFeature& self);
/// The extension (plain or after an ad): ExtendDuration more for the same producers; false without them.
bool ClaimExtendAdReward(SideBarSelectiveFeature& self);
/// The offer window's ad button: with rewarded ads on, an ad through the rewarded road pays for
/// ClaimAdReward (and the analytics event with the feature's type); with them removed, ClaimReward. Refused
/// (false, no ad) without chosen producers. `granted` runs once the claim was granted.
bool ClaimWithAd(SideBarSelectiveFeature& self, ClaimCompletion granted = {});
/// The extension window's ad button: an ad through the rewarded road pays for ClaimExtendAdReward (and the
/// analytics event with the feature's type); with rewarded ads removed it is claimed at once. Refused (false,
/// no ad) without chosen producers. `granted` runs once the extension was granted.
bool ClaimExtendWithAd(SideBarSelectiveFeature& self, ClaimCompletion granted = {});
/// The offer or the extension was declined: with the switch on and no buff running, the producers are
/// forgotten and a cool-down starts.
void StartNewOne(SideBarSelectiveFeature& self);

/// The buff runs and `producer` is one of the chosen ones.
[[nodiscard]] bool IsTakeEffect(const SideBarSelectiveFeature& self, const production::Producer& producer);
/// RewardValue where the buff takes effect, else 1; an unknown type throws the argument-out-of-range
/// failure there.
[[nodiscard]] float GetValue(const SideBarSelectiveFeature& self, const production::Producer& producer);
/// The producer a record names, or null once any step of its address is missing.
[[nodiscard]] production::Producer* GetProducerFromInfo(const SideBarSelectiveFeature& self, const EntityInfo& info);

/// Seconds of the next claim: FeatureFirstFreeTime until the free first claim was used, then RewardDuration.
[[nodiscard]] int32_t GetActionDuration(const SideBarSelectiveFeature& self);
[[nodiscard]] int32_t GetActionExtendDuration(const SideBarSelectiveFeature& self);
[[nodiscard]] int32_t GetCoolDownDuration(const SideBarSelectiveFeature& self);

/// Starts the cool-down of CoolDownDuration unless it runs; publishes the start event either way.
void StartReappear(SideBarSelectiveFeature& self);
/// The cool-down ended: another one while fewer than three producers qualify, else the offer is available.
void FinishReappear(SideBarSelectiveFeature& self);
/// Starts the buff for GetActionDuration (the start event), or adds that time to a running one.
void StartAction(SideBarSelectiveFeature& self);
/// Ends the buff keeping its producers for the extension; once extended (and CanStartReappear) the
/// cool-down starts. Publishes the stop event.
void FinishAction(SideBarSelectiveFeature& self);
/// True while rewarded ads are on; otherwise until today's plain claims are used up.
[[nodiscard]] bool CanStartReappear(const SideBarSelectiveFeature& self);
/// After a load: a buff that was running goes on from its saved rest (the start event).
void ContinueActionTimer(SideBarSelectiveFeature& self);
/// Plain claims back to 0 and a cool-down (beside a running buff, which goes on).
void DailyTimesReset(SideBarSelectiveFeature& self);

} // namespace SideBarSelectiveFeatureSystem

// -- The feature step ---------------------------------------------------------------------------------------

namespace FeatureContext {

/// Offers the producer to every feature of the current world.
void SideBarSelectiveFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureContext

// -- Lifecycle and handlers ---------------------------------------------------------------------------------------

/// Created with the first row of the world's chain.
class SideBarSelectiveFeatureComponentAwakeSystem final
    : public framework::AwakeSystem<SideBarSelectiveFeatureComponent, int32_t> {
protected:
    void Awake(SideBarSelectiveFeatureComponent& self, const int32_t& firstConfigId) override;
};

class SideBarSelectiveFeatureComponentDeserializeSystem final
    : public framework::DeserializeSystem<SideBarSelectiveFeatureComponent> {
protected:
    void Deserialize(SideBarSelectiveFeatureComponent& self) override;
};

/// Created with its type.
class SideBarSelectiveFeatureAwakeSystem final : public framework::AwakeSystem<SideBarSelectiveFeature, int32_t> {
protected:
    void Awake(SideBarSelectiveFeature& self, const int32_t& type) override;
};

class SideBarSelectiveFeatureDeserializeSystem final : public framework::DeserializeSystem<SideBarSelectiveFeature> {
protected:
    void Deserialize(SideBarSelectiveFeature& self) override;
};

/// TimerInvokeType::SideBarSelectiveFeatureStart: one second of the buff.
class SideBarSelectiveFeatureStartTimer final : public framework::ATimer<SideBarSelectiveFeature> {
protected:
    void Run(SideBarSelectiveFeature* self) override;
};

/// TimerInvokeType::SideBarSelectiveFeatureReappear: the cool-down ends.
class SideBarSelectiveFeatureReappearTimer final : public framework::ATimer<SideBarSelectiveFeature> {
protected:
    void Run(SideBarSelectiveFeature* self) override;
};

/// A new day, for every feature of every world, switched on or not.
class DailyMidnightCycleEventSideBarSelectiveFeatureReset final
    : public framework::AEvent<economy::DailyMidnightCycleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent a) override;
};

// -- Saving the chosen producers ------------------------------------------------------------------------------------

/// A list member of entity records written in place: its count, then each record.
template <auto Member> struct SavedRecordList {
    template <class Owner> void Write(framework::SaveWriter& writer, const Owner& owner) const {
        const auto& list = owner.*Member;
        writer.WriteCount(list.size());
        for (const auto& record : list)
            framework::SaveCodec<std::remove_cvref_t<decltype(record)>>::Write(writer, record);
    }
    template <class Owner> void Read(framework::SaveReader& reader, Owner& owner) const {
        auto& list = owner.*Member;
        using Record = typename std::remove_cvref_t<decltype(list)>::value_type;
        list.clear();
        const std::optional<size_t> count = reader.ReadCount(framework::SaveCodec<Record>::kMinBytes);
        if (!count) return;
        list.reserve(framework::SaveReader::ReserveFor(*count));
        for (size_t i = 0; i < *count; ++i) {
            Record record;
            framework::SaveCodec<Record>::Read(reader, record);
            if (record) list.push_back(std::move(record));
        }
    }
    template <class Owner> void Reset(Owner& owner) const { (owner.*Member).clear(); }
};

} // namespace offers

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<offers::EntityInfo> {
    using I = offers::EntityInfo;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &I::worldConfigId,  EntityMember::childrenDB,
                                               EntityMember::Id,           &I::ParentConfigId, &I::selfConfigId};
};

template <> struct framework::SaveLayout<offers::SideBarSelectiveFeatureComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<offers::SideBarSelectiveFeature> {
    using F = offers::SideBarSelectiveFeature;
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               economy::SavedChildRef<&F::featureComponent>{},
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               economy::SavedChildRef<&F::dailyTimes>{},
                                               economy::SavedChildRef<&F::actionTimer>{},
                                               offers::SavedRecordList<&F::selectedProducerInfos>{},
                                               &F::hasChoseItems,
                                               &F::alreadyExtendTime,
                                               &F::firstTimeFreeAction};
};
