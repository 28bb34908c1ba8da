#pragma once

// The two savings banks of the main screen. Each fills by itself in fixed steps while the game runs, until
// it is full, and pays out what it holds when the player empties it; emptying starts the saving again. The
// piggy bank saves money (each step a multiple of the game's income per second at that moment) once its
// switch is on, and can be emptied plainly or, for more, after a rewarded ad. The diamond bank saves gems
// once the player was granted the removal of all ads or of interstitials. A step in progress is lost when
// the game closes: the step timers are made again, with a full period, at every load.
//
// Sections: entities and events; operations; handlers and activation; lifecycle; save layouts.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/ads/AdEvents.h"

namespace offers {

// -- Entities and events --------------------------------------------------------------------------------------

/// A top-level component of the root scene. Components: its switch (saved) and its step timer.
class PiggyBankComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 5002;

    double moneySaved = 0;
    int32_t saveTimes = 0;    // steps since the last emptying
    int32_t saveMaxTimes = 0; // TbPiggyBankConfig.PiggyBankMaxCount, set at creation and at every load
};

/// A top-level component of the root scene. Component: its step timer.
class DiamondBankComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 5003;

    bool isUnlock = false;
    int32_t gemSaved = 0;
    int32_t saveTimes = 0;
    int32_t saveMaxTimes = 0; // TbCommonConfig.DiamondBankMaxCount, set at creation and at every load
};

/// The piggy bank's saving started or stopped: the main screen refreshes its button.
struct PiggyBankSpawn {};
struct DiamondBankSpawn {};

// -- Operations -------------------------------------------------------------------------------------------

namespace PiggyBankComponentSystem {

/// Offers a producer's row id and level to the switch; on the call that turns it on, saving starts.
void Activate(PiggyBankComponent& self, int32_t id, int32_t value);
[[nodiscard]] bool IsActivate(const PiggyBankComponent& self);
/// The game's income per second times TbPiggyBankConfig.Value: what one step saves now.
[[nodiscard]] double GetAddValue(const PiggyBankComponent& self);
/// What the ad take-out pays: moneySaved times TbPiggyBankConfig.RewardValue.
[[nodiscard]] double GetAdValue(const PiggyBankComponent& self);
/// saveTimes / saveMaxTimes; a bank that holds no step at all is full.
[[nodiscard]] float GetFillAmount(const PiggyBankComponent& self);
/// Empties the bank and starts saving again from zero.
void TakeOutMoney(PiggyBankComponent& self);
/// Starts the step timer (PiggyBankInterval seconds; refused while it runs) and publishes PiggyBankSpawn.
void StartSpawn(PiggyBankComponent& self);
void StopSpawn(PiggyBankComponent& self);
/// One step; a bank that is full stops saving.
void Spawn(PiggyBankComponent& self);
/// After a load: a new step timer, the maximum, and saving while the switch is on and the bank not full.
void CheckSpawn(PiggyBankComponent& self);

} // namespace PiggyBankComponentSystem

namespace DiamondBankComponentSystem {

/// Unlocks once for good and starts saving.
void Unlock(DiamondBankComponent& self);
[[nodiscard]] float GetFillAmount(const DiamondBankComponent& self);
void TakeOutMoney(DiamondBankComponent& self);
void StartSpawn(DiamondBankComponent& self);
void StopSpawn(DiamondBankComponent& self);
void Spawn(DiamondBankComponent& self);
/// After a load: a new step timer, the maximum, and saving while unlocked and not full.
void CheckSpawn(DiamondBankComponent& self);

} // namespace DiamondBankComponentSystem

// -- Handlers and activation --------------------------------------------------------------------------------

/// TimerInvokeType::PiggyBankComponentSpawn: one step.
class PiggyBankComponentSpawnTimer final : public framework::ATimer<PiggyBankComponent> {
protected:
    void Run(PiggyBankComponent* self) override;
};

/// TimerInvokeType::DiamondBankComponentSpawn: one step.
class DiamondBankComponentSpawnTimer final : public framework::ATimer<DiamondBankComponent> {
protected:
    void Run(DiamondBankComponent* self) override;
};

class RemoveAllAdsPermanentlyPurchaseEventUnlockGemPig final
    : public framework::AEvent<RemoveAllAdsPermanentlyPurchaseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, RemoveAllAdsPermanentlyPurchaseEvent a) override;
};

class RemoveInterstitialAdPurchaseEventUnlockGemPig final
    : public framework::AEvent<RemoveInterstitialAdPurchaseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, RemoveInterstitialAdPurchaseEvent a) override;
};

namespace FeatureActivate {

/// Step 18: the piggy bank's switch.
void PiggyBankFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

// -- Lifecycle ------------------------------------------------------------------------------------------------

class PiggyBankComponentAwakeSystem final : public framework::AwakeSystem<PiggyBankComponent> {
protected:
    void Awake(PiggyBankComponent& self) override;
};

class PiggyBankComponentDeserializeSystem final : public framework::DeserializeSystem<PiggyBankComponent> {
protected:
    void Deserialize(PiggyBankComponent& self) override { PiggyBankComponentSystem::CheckSpawn(self); }
};

/// The step timer and the maximum; a bank made after an ad removal was granted unlocks at once.
class DiamondBankComponentAwakeSystem final : public framework::AwakeSystem<DiamondBankComponent> {
protected:
    void Awake(DiamondBankComponent& self) override;
};

/// CheckSpawn; a bank still locked after an ad removal was granted unlocks.
class DiamondBankComponentDeserializeSystem final : public framework::DeserializeSystem<DiamondBankComponent> {
protected:
    void Deserialize(DiamondBankComponent& self) override;
};

} // namespace offers

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<offers::PiggyBankComponent> {
    using P = offers::PiggyBankComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &P::moneySaved, EntityMember::childrenDB,
                                               EntityMember::Id, &P::saveTimes};
};

template <> struct framework::SaveLayout<offers::DiamondBankComponent> {
    using D = offers::DiamondBankComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &D::isUnlock, EntityMember::childrenDB,
                                               EntityMember::Id,           &D::gemSaved, &D::saveTimes};
};
