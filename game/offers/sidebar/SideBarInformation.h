#pragma once

// Side-bar informations: small money offers that show up in the main screen's side bar, each paying a
// multiple of the game's income per second. A world spawner shows the current world's informations, up to a
// number shown at once over all worlds; a common spawner keeps at most one common information, shown in every
// world. Claiming an information (through the rewarded road) pays the larger amount, declining it the smaller
// one; either removes it, and its spawner fills the place again a full interval later. Nothing shown is
// saved: after a load every row is back in its pool and the spawners start over.
//
// Sections: the entities; the events; SideBarInformationComponentSystem; SideBarInformationSystem; the
// feature step; the lifecycle systems and handlers; save layout.

#include <cstdint>
#include <vector>

#include "game/config/AdOfferConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/sidebar/OfferSupport.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

using SideBarInformationRows = std::vector<const config::DocSideBarInformation*>;

/// A top-level component of the root scene. Its components are the feature switch (saved) and the world
/// spawner; everything else is built anew at creation and at load.
class SideBarInformationComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 5001;

    framework::EntityRef<economy::ConfigIdChildDictNotSerializeComponent>
        configIdChildDictNotSerializeComponent;                               // the shown world informations
    framework::EntityRef<economy::WrapRepeatedTimer> commonWrapRepeatedTimer; // the common spawner, a child
    bool existCommonInformation = false;
    framework::OrderedMap<int32_t, SideBarInformationRows> dict;      // per world id, the rows waiting
    framework::OrderedMap<int32_t, SideBarInformationRows> existDict; // per world id, the rows shown
    SideBarInformationRows tempCommonInformationList;                 // the rows of type Common
};

/// One shown information, a child of the component; never saved.
class SideBarInformation final : public framework::Entity {
public:
    int32_t configId = 0; // the TbSideBarInformation row

    /// The row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocSideBarInformation& DocData() const;
};

// -- The events (the main screen adds a side-bar widget on each) ---------------------------------------------

struct SideBarInformationSpawnEvent {
    framework::EntityRef<SideBarInformation> data;
};
struct CommonSideBarInformationSpawnEvent {
    framework::EntityRef<SideBarInformation> data;
};

// -- SideBarInformationComponentSystem --------------------------------------------------------------------------

namespace SideBarInformationComponentSystem {

/// Offers a producer's row id and level to the switch; the call that turns it on starts both spawners.
void Activate(SideBarInformationComponent& self, int32_t id, int32_t value);
/// With the switch on, below SideBarInformationMaxCount shown over all worlds and not running: the world
/// spawner ticks every SideBarInformationInterval seconds.
void StartSpawn(SideBarInformationComponent& self);
void StopSpawn(SideBarInformationComponent& self);
/// A world tick: one row of the current world's pool is shown (SideBarInformationSpawnEvent); then the
/// spawner starts over, so the next one comes a full interval later, or never while the maximum is shown.
void Spawn(SideBarInformationComponent& self);
/// With the switch on, no common information shown and not running: the common spawner ticks every
/// CommonSideBarInformationInterval seconds.
void StartSpawnCommon(SideBarInformationComponent& self);
/// A common tick: one common row is shown (CommonSideBarInformationSpawnEvent); the spawner starts over.
void SpawnCommon(SideBarInformationComponent& self);
/// Takes `information` off the side bar: its row goes back into its pool and its spawner may start again.
void Remove(SideBarInformationComponent& self, SideBarInformation& information);
/// How many world informations are shown, over all worlds.
[[nodiscard]] int32_t GetShownCount(const SideBarInformationComponent& self);

} // namespace SideBarInformationComponentSystem

// -- SideBarInformationSystem ----------------------------------------------------------------------------------

namespace SideBarInformationSystem {

/// The game's income per second times the row's Value: what declining pays.
[[nodiscard]] double GetRewardValue(const SideBarInformation& self);
/// GetRewardValue times the row's RewardValue: what claiming pays.
[[nodiscard]] double GetAdRewardValue(const SideBarInformation& self);
/// Hands the information back, claimed or declined.
void Remove(SideBarInformation& self);
/// The claim button: the rewarded road (which pays at once while rewarded ads are removed) with the
/// placement InformationAdReward; on its success GetAdRewardValue money is paid, the information is removed
/// and `granted` runs. False when the scene has no rewarded road.
bool ClaimWithAd(SideBarInformation& self, ClaimCompletion granted = {});
/// The decline button: pays GetRewardValue money, counts toward the no-thanks interstitial and removes the
/// information.
void Decline(SideBarInformation& self);

} // namespace SideBarInformationSystem

// -- The feature step ---------------------------------------------------------------------------------------

namespace FeatureContext {

void SideBarInformationFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureContext

// -- Lifecycle and handlers ---------------------------------------------------------------------------------------

class SideBarInformationComponentAwakeSystem final : public framework::AwakeSystem<SideBarInformationComponent> {
protected:
    void Awake(SideBarInformationComponent& self) override;
};

class SideBarInformationComponentDeserializeSystem final
    : public framework::DeserializeSystem<SideBarInformationComponent> {
protected:
    void Deserialize(SideBarInformationComponent& self) override;
};

/// Created with the row id.
class SideBarInformationAwakeSystem final : public framework::AwakeSystem<SideBarInformation, int32_t> {
protected:
    void Awake(SideBarInformation& self, const int32_t& configId) override { self.configId = configId; }
};

/// TimerInvokeType::SideBarInformationSpawn.
class SideBarInformationComponentSpawnTimer final : public framework::ATimer<SideBarInformationComponent> {
protected:
    void Run(SideBarInformationComponent* self) override;
};

/// TimerInvokeType::CommonSideBarInformationSpawn.
class SideBarInformationComponentCommonSpawnTimer final : public framework::ATimer<SideBarInformationComponent> {
protected:
    void Run(SideBarInformationComponent* self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::SideBarInformationComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
