#pragma once

// The flying gifts. Now and then a gift crosses the screen; a tap opens a window that grants one of four
// bonuses: a sum of money, or a timed production speed-up, automatic collection of rare notes or of the
// sale pot. The root scene's FlyingObjectComponent holds one FlyingObject per bonus type, the pool of
// bonuses waiting to fly and the reappear timer that sends the next one. The flight itself is the scene's
// (FlyingObjectViews); the gift and extension windows call FlyingObjectSystem.
//
// Sections: FlyingObjectComponent; FlyingObject; events; lifecycle systems; save layouts.

#include <cstdint>
#include <string>
#include <vector>

#include "game/config/TimedOfferConfig.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- FlyingObjectComponent --------------------------------------------------------------------------------

/// A top-level component of the root scene; its bonuses are its children, indexed by type in its
/// ConfigIdChildDictComponent.
class FlyingObjectComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 7003;

    // Not saved: made again at every load.
    framework::EntityRef<economy::WrapRepeatedTimer> reappearTimer; // a child
    std::vector<int32_t> tempFlyingObjects; // the pool: TbFlyingObject row ids waiting to fly, each at most once
};

// -- FlyingObject ---------------------------------------------------------------------------------------

/// One bonus, created with its type, which is also its configuration id and the id of its row.
class FlyingObject final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7004;

    // Children, bound again after a load.
    framework::EntityRef<economy::WrapFeatureComponent> featureComponent;
    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer; // a timed bonus that runs
    framework::EntityRef<economy::WrapDailyTimes> dailyTimes;         // plain claims today

    bool alreadyExtendTime = false; // the extension was claimed once; it stays so
    bool firstTimeFreeAction = false;
    // Rewarded-ad placements (TbAdEventConfig names), set at creation and at every load.
    std::string adRewardEvent;
    std::string adRewardExtendEvent;

    [[nodiscard]] config::EFlyingObjectType Type() const;
    /// The bonus's TbFlyingObject row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocFlyingObject& DocData() const;
};

// -- Events ---------------------------------------------------------------------------------------------------

/// A claim started a timed bonus, or a running one went on after a load.
struct FlyingObjectActionStartEvent {
    framework::EntityRef<FlyingObject> data;
};
/// A timed bonus ended; the extension window opens unless the bonus was extended once already.
struct FlyingObjectActionStopEvent {
    framework::EntityRef<FlyingObject> data;
};

// -- Lifecycle ------------------------------------------------------------------------------------------------

/// One bonus per TbFlyingObject row, in table order, each with its placements.
class FlyingObjectComponentAwakeSystem final : public framework::AwakeSystem<FlyingObjectComponent> {
protected:
    void Awake(FlyingObjectComponent& self) override;
};

/// Placements, a new reappear timer, the switched-on bonuses back in the pool (a running one resumes
/// instead), and the next flight.
class FlyingObjectComponentDeserializeSystem final : public framework::DeserializeSystem<FlyingObjectComponent> {
protected:
    void Deserialize(FlyingObjectComponent& self) override;
};

/// Created with its type: its configuration id, then its switch, action timer and daily times.
class FlyingObjectAwakeSystem final : public framework::AwakeSystem<FlyingObject, int32_t> {
protected:
    void Awake(FlyingObject& self, const int32_t& type) override;
};

/// Binds the children again and sets the daily limit.
class FlyingObjectDeserializeSystem final : public framework::DeserializeSystem<FlyingObject> {
protected:
    void Deserialize(FlyingObject& self) override;
};

} // namespace offers

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<offers::FlyingObjectComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<offers::FlyingObject> {
    using F = offers::FlyingObject;
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, economy::SavedChildRef<&F::featureComponent>{}, EntityMember::childrenDB,
                   EntityMember::Id,           economy::SavedChildRef<&F::actionTimer>{},      &F::alreadyExtendTime,
                   &F::firstTimeFreeAction,    economy::SavedChildRef<&F::dailyTimes>{}};
};
