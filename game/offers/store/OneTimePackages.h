#pragma once

// The two one-time packages of the store, both rows of TbOtherPackage.
// - The newbie package is granted through the grant road once in the whole game and gives its reward set.
//   After a world reset the live-gift model unlocks its UnlockGift rewards again in the reset world, asking
//   the store whether it was granted.
// - The first-charge package is free. When the store switch turns on, a countdown of
//   TbStoreConfig.FirstChargePackageDuration seconds starts; any grant of the grant road before it runs out
//   makes the package active and stops the countdown for good, and the player can then take its reward set
//   once. A countdown that runs out first hides the package for the rest of the game. States: waiting (no
//   countdown yet), counting, active, taken, timed out.
//
// Sections: the entities and their saved members; the systems; lifecycle systems and the countdown's
// handler.

#include <cstdint>
#include <string>

#include "game/config/StoreConfig.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// A component of the store; its row is TbStoreConfig.NewbiePackId.
class NewbiePackageComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2029;

    bool hasPurchased = false;

    [[nodiscard]] const config::DocOtherPackage& DocData() const;
};

/// A component of the store; its row is TbStoreConfig.FirstPurchasePackageId. The countdown is its one
/// child, saved with its children and bound to `actionTimer` again after a load.
class FirstChargePackageComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2030;

    bool isActive = false;  // a grant came during the countdown (or before it): the package can be taken
    bool getReward = false; // taken
    bool isTimeOut = false; // the countdown ran out first
    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer;

    [[nodiscard]] const config::DocOtherPackage& DocData() const;
};

// -- The systems -------------------------------------------------------------------------------------------

namespace NewbiePackageComponentSystem {

/// The grant: false, and nothing changes, once granted or with an empty reward set; otherwise granted for
/// good, every reward of the set (RewardHelper.GetRewards), NewbiePackagePurchaseEvent.
bool Purchase(NewbiePackageComponent& self);
[[nodiscard]] inline bool CanPurchase(const NewbiePackageComponent& self) {
    return !self.hasPurchased;
}
[[nodiscard]] inline bool CanShow(const NewbiePackageComponent& self) {
    return !self.hasPurchased;
}
/// The first reward's Count, which the store's widget shows; fails with std::out_of_range for an empty set.
[[nodiscard]] int32_t GetRewardOneAmount(const NewbiePackageComponent& self);
[[nodiscard]] std::string GetOfferId(const NewbiePackageComponent& self);
/// Whether the root scene's store granted its newbie package; false without a store.
[[nodiscard]] bool IsPurchased(const framework::EntityScene& rootScene);

} // namespace NewbiePackageComponentSystem

namespace FirstChargePackageComponentSystem {

/// Starts the countdown of GetActionDuration, ticking with the package as target, while the package is still
/// waiting; nothing once it was activated, taken or timed out (a package earned before the store switch
/// turned on stays earned), while a countdown runs, or for a duration of 0 or less.
void StartAction(FirstChargePackageComponent& self);
/// TbStoreConfig.FirstChargePackageDuration in milliseconds, computed in 64 bits.
[[nodiscard]] int64_t GetActionDuration(const FirstChargePackageComponent& self);
/// Activates the package: false once active; otherwise active, the countdown stopped,
/// FirstChargePackageActiveEvent, true. Whether it is timed out or taken does not matter.
bool Active(FirstChargePackageComponent& self);
/// Takes the package: nothing unless it is active and shown (not taken, not timed out), nor with an empty
/// reward set; otherwise taken, the countdown stopped, every reward of the set (RewardHelper.GetRewards),
/// GetFreePackageRewardEvent.
void GetReward(FirstChargePackageComponent& self);
/// Shown while neither timed out nor taken.
[[nodiscard]] inline bool CanShow(const FirstChargePackageComponent& self) {
    return !self.isTimeOut && !self.getReward;
}
/// The countdown runs.
[[nodiscard]] bool HasTimer(const FirstChargePackageComponent& self);
/// After a load: a running countdown goes on from its saved rest time.
void ContinueAction(FirstChargePackageComponent& self);

} // namespace FirstChargePackageComponentSystem

// -- Lifecycle and the countdown ---------------------------------------------------------------------------

/// A new package: the countdown, stopped.
class FirstChargePackageComponentAwakeSystem final : public framework::AwakeSystem<FirstChargePackageComponent> {
protected:
    void Awake(FirstChargePackageComponent& self) override;
};

/// After a load: the countdown bound again; one whose end passed while the game was closed times the package
/// out, any other goes on.
class FirstChargePackageComponentDeserializeSystem final
    : public framework::DeserializeSystem<FirstChargePackageComponent> {
protected:
    void Deserialize(FirstChargePackageComponent& self) override;
};

/// A tick of the countdown: the tick that ends it times the package out.
class FirstChargePackageForDaysActionTimer final : public framework::ATimer<FirstChargePackageComponent> {
protected:
    void Run(FirstChargePackageComponent* self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::NewbiePackageComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &offers::NewbiePackageComponent::hasPurchased, EntityMember::childrenDB,
                   EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::FirstChargePackageComponent> {
    using C = offers::FirstChargePackageComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &C::isActive,  EntityMember::childrenDB,
                                               EntityMember::Id,           &C::getReward, &C::isTimeOut};
};
