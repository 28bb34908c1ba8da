#pragma once

// The steps of the feature components that pay through the wallet, and the unlock stage, which also
// enters the thing in its chain's unlock index. Every paid step asks the wallet first and changes nothing
// when it cannot pay; owners compute the cost and publish their own event after a success.

#include "game/config/SharedRecords.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/Entity.h"

namespace economy {

namespace WrapUnlockComponentSystem {

/// Whether `thing` is unlocked: the unlock index's test (false without a WrapUnlockComponent).
[[nodiscard]] bool IsUnlock(const framework::Entity& thing);
[[nodiscard]] inline bool CanUnlock(const WrapUnlockComponent& self) {
    return !self.isUnlock;
}
/// Locked, and the wallet can pay `currencyInfo`.
[[nodiscard]] bool CanUnlock(const WrapUnlockComponent& self, const config::CurrencyInfo& currencyInfo);
/// A free unlock: sets the flag and enters the thing in the unlock index of `parent`'s dictionary (the
/// owner of the thing's chain). False when it was unlocked already.
bool Unlock(WrapUnlockComponent& self, framework::Entity& parent);
/// The same, paid with `currencyInfo`; false, and nothing paid or changed, when CanUnlock fails.
bool Unlock(WrapUnlockComponent& self, framework::Entity& parent, const config::CurrencyInfo& currencyInfo);

} // namespace WrapUnlockComponentSystem

namespace AvailableHelper {

/// Not yet available, and the wallet can pay the present finishing price.
[[nodiscard]] bool CanAvailableByCurrency(const AvailableComponent& self);
/// Pays the present price and makes the thing available (its countdown stops); false and nothing paid
/// when CanAvailableByCurrency fails.
bool AvailableByCurrency(AvailableComponent& self);

} // namespace AvailableHelper

namespace LevelHelper {

/// Below the maximum level, and the wallet can pay `currencyInfo`.
[[nodiscard]] bool CanLevelUp(const WrapLevelComponent& self, const config::CurrencyInfo& currencyInfo);
/// Pays and raises the level by one; experience is not touched.
bool LevelUp(WrapLevelComponent& self, const config::CurrencyInfo& currencyInfo);

} // namespace LevelHelper

namespace ResetHelper {

/// A reset is due and the wallet can pay `currencyInfo`.
[[nodiscard]] bool CanReset(const WrapResetComponent& self, const config::CurrencyInfo& currencyInfo);
/// Pays and resets (the count grows, the level goes back to 1).
bool Reset(WrapResetComponent& self, const config::CurrencyInfo& currencyInfo);

} // namespace ResetHelper

} // namespace economy
