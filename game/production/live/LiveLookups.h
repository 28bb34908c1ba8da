#pragma once

// What the live gifts need from the store built on top of them: whether the newbie package, whose gift
// kinds a world reset unlocks again, was granted. The store fills the slot from its registration file; an
// empty slot means no package was granted.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"

namespace production {

enum class LivePackageSlot : uint8_t { NewbiePackage };

struct LivePackageSlotNames {
    static constexpr std::array<std::string_view, 1> kSlots{"NewbiePackage"};
};

/// Whether the package has been granted.
using LivePackage = bool (*)(const framework::EntityScene& rootScene);
using LivePackages = framework::SlotTable<LivePackageSlot, LivePackage, LivePackageSlotNames>;

/// Whether the filled slot says the newbie package was granted; false for an empty slot.
[[nodiscard]] inline bool IsNewbiePackageGranted(const framework::EntityScene& rootScene) {
    const LivePackage* package =
        framework::EntityEventSystem::Instance()->Slots<LivePackages>().Find(LivePackageSlot::NewbiePackage);
    return package && (*package)(rootScene);
}

} // namespace production
