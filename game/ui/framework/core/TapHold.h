#pragma once

// A pop-up that comes up under the finger that closed the one before it (the next of a queue) takes no tap
// for its first kQueuedHoldMs: a double tap must not answer a pop-up the player has not seen.
//
//     HoldTaps(windows, UIWindowId::UIReward).Forget();

#include <array>
#include <cstdint>

#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

/// How long a pop-up shown from a queue takes no tap, in unscaled game time.
inline constexpr double kQueuedHoldMs = 500;

/// A component of the window manager: the pop-ups holding their taps back, each by its latest hold, and what
/// its canvas group allowed before the first.
class TapHolds final : public framework::Entity {
public:
    struct Hold {
        int32_t latest = 0;
        bool held = false;
        bool interactableBefore = true;
    };
    std::array<Hold, kWindows.size()> holds;
};

/// The window's root group keeps the taps from its buttons (still covering what lies behind) for
/// kQueuedHoldMs after the latest hold; then the group allows what it allowed before.
async::Task<> HoldTaps(UIComponent& windows, UIWindowId windowId);

} // namespace ui
