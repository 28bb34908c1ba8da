#pragma once

// The middle stage of acquiring a thing: available, at once or after a countdown that starts at unlocking.
// The player may cut the countdown short with an advertisement or by paying its price in gems, a price that
// falls for every whole minute already run (AvailableHelper pays it). The countdown runs on the game clock,
// so after a load it goes on from its saved rest time; the price is not saved and shows the full cost again
// until the first tick.

#include <cstdint>

#include "game/config/SharedRecords.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class AvailableComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1001;

    int32_t configId = 0; // the TbAvailable row
    bool isAvailable = false;
    framework::EntityRef<WrapRepeatedRestTimer> actionTimer; // a child
    config::CurrencyInfo currencyInfo;                       // the price to finish now; not saved
};

namespace AvailableComponentSystem {

[[nodiscard]] inline bool IsAvailable(const AvailableComponent& self) {
    return self.isAvailable;
}
[[nodiscard]] inline bool CanAvailable(const AvailableComponent& self) {
    return !self.isAvailable;
}
/// The countdown is running.
[[nodiscard]] bool HasTimer(const AvailableComponent& self);

/// Called by the owner right after unlocking: available at once when the row has no countdown, else the
/// countdown starts, its ticks invoking `timerInvokeType` with the thing.
void StartAction(AvailableComponent& self, int32_t timerInvokeType);
/// Called by the owner after a load: available at once when the row has no countdown (locked or not),
/// else a countdown that was running goes on from its saved rest time.
void ContinueAction(AvailableComponent& self, int32_t timerInvokeType);
/// One tick of the owner's handler: true on the tick that makes the thing available.
bool Run(AvailableComponent& self);
/// The price for the minutes run: the row's cost less its reduction per whole minute, never below 0. The
/// owner's handler calls it before each Run.
void RefreshCurrencyCostByTime(AvailableComponent& self);
/// Makes the thing available and stops the countdown (nothing when it is available already).
void Available(AvailableComponent& self);
inline void FinishAction(AvailableComponent& self) {
    Available(self);
}
/// Stops the countdown; the thing stays unavailable.
void StopAction(AvailableComponent& self);
/// The full price of the row.
void InitCurrency(AvailableComponent& self);

} // namespace AvailableComponentSystem

/// Creation argument: the TbAvailable row id.
class AvailableComponentAwakeSystem final : public framework::AwakeSystem<AvailableComponent, int32_t> {
protected:
    void Awake(AvailableComponent& self, const int32_t& configId) override;
};

class AvailableComponentDeserializeSystem final : public framework::DeserializeSystem<AvailableComponent> {
protected:
    void Deserialize(AvailableComponent& self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::AvailableComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               &economy::AvailableComponent::configId,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               &economy::AvailableComponent::isAvailable,
                                               economy::SavedChildRef<&economy::AvailableComponent::actionTimer>{}};
};
