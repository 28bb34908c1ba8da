#pragma once

// What the live stream needs from the offers built on top of it: the special ads that boost a world's
// audience and gifts, and whether the newbie package (whose gift kinds a world reset unlocks again) was
// granted. The offers fill these slots from their registration files; an empty slot means no boost runs
// and no package was granted.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/config/AdOfferConfig.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"
#include "game/production/world/World.h"

namespace production {

// -- Special ads ------------------------------------------------------------------------------------------

enum class LiveBoostSlot : uint8_t { SpecialAd };

struct LiveBoostSlotNames {
    static constexpr std::array<std::string_view, 1> kSlots{"SpecialAd"};
};

/// The special ad of `type` of `world`: whether its action runs, and its RewardValue.
using LiveBoost = economy::TimedBoost (*)(const World& world, config::ESpecialAdType type);
using LiveBoosts = framework::SlotTable<LiveBoostSlot, LiveBoost, LiveBoostSlotNames>;

// -- Packages -------------------------------------------------------------------------------------------------

enum class LivePackageSlot : uint8_t { NewbiePackage };

struct LivePackageSlotNames {
    static constexpr std::array<std::string_view, 1> kSlots{"NewbiePackage"};
};

/// Whether the package has been granted.
using LivePackage = bool (*)(const framework::EntityScene& rootScene);
using LivePackages = framework::SlotTable<LivePackageSlot, LivePackage, LivePackageSlotNames>;

// -- Lookups --------------------------------------------------------------------------------------------------

/// The boost of the filled slot; none running for an empty one.
[[nodiscard]] inline economy::TimedBoost GetSpecialAdBoost(const World& world, config::ESpecialAdType type) {
    const LiveBoost* boost =
        framework::EntityEventSystem::Instance()->Slots<LiveBoosts>().Find(LiveBoostSlot::SpecialAd);
    return boost ? (*boost)(world, type) : economy::TimedBoost{};
}

[[nodiscard]] inline bool IsNewbiePackageGranted(const framework::EntityScene& rootScene) {
    const LivePackage* package =
        framework::EntityEventSystem::Instance()->Slots<LivePackages>().Find(LivePackageSlot::NewbiePackage);
    return package && (*package)(rootScene);
}

} // namespace production
