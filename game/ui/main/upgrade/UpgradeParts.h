#pragma once

// The parts of the upgrade window that another family draws: the level-up bar of a working producer's row
// and the conductor card at the head of the list. The window knows where each sits and when it is
// registered, shown and refreshed, but not what it is; that family fills the slots from its registration
// file with HostWidget<W>. A slot nobody filled makes nothing: its node stays as the template has it.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/framework/SlotTable.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace ui {

enum class UpgradePart : uint8_t {
    UpgradeBar,    // shown with the producer of its row
    ConductorInfo, // shown with the world's conductor
};

/// Each part's name is the path of its node: the bar's under its row, the card's the card object itself.
struct UpgradePartNames {
    static constexpr std::array<std::string_view, 2> kSlots{"Panel/ES_UpgradeBar", "ES_ConductorInfo"};
};

using UpgradeParts = framework::SlotTable<UpgradePart, HostedWidget, UpgradePartNames>;

} // namespace ui
