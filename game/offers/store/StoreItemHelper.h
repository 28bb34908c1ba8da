#pragma once

// What the store's offer families share: the row id of a config-driven item, the dictionary of a family,
// the walk over its items, and the check of a reward set that comes before anything is paid or counted.

#include <string_view>

#include "game/config/SharedRecords.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/Entity.h"

namespace offers::StoreItemHelper {

/// The row id of a config-driven item; fails with std::logic_error for an item without a ConfigIdComponent.
[[nodiscard]] int32_t ConfigIdOf(const framework::Entity& item);

/// The dictionary of a family with a list of offers; fails with std::logic_error when the family has none.
[[nodiscard]] economy::ConfigIdChildDictComponent& ChildDictOf(const framework::Entity& family);

/// Calls `visit(item)` for every live `T` of the dictionary, in dictionary order; stops at the first call
/// that returns true, and returns whether one did.
template <class T, class Visit> bool AnyItem(const economy::ConfigIdChildDictComponent& dict, Visit&& visit) {
    for (const auto& entry : dict.dict) {
        framework::Entity* item = entry.value.Get();
        if (item && framework::IsA<T>(*item) && visit(static_cast<T&>(*item))) return true;
    }
    return false;
}

/// The first reward of `set`; null, with an error logged that names `offer`, when the set is empty. An offer
/// asks this before it takes anything from the player or counts a purchase, so an empty set refuses the
/// purchase instead of failing halfway through it.
[[nodiscard]] const config::DocReward* CheckedFirstReward(const config::DocRewardSet& set, std::string_view offer);

} // namespace offers::StoreItemHelper
