#pragma once

// Moving the screen from one world to another: the current world's view is hidden, the world list moves its
// current world, and the view of the world then current is shown. A world's first show builds its view,
// which may take frames; while a switch's hide and show run, every other switch is refused, so that two
// quick taps never interleave one world's show with another's hide.

#include <functional>

#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/production/world/World.h"

namespace ui {

/// A component of the root scene while a switch ever ran: whether one runs now.
class WorldSwitchState final : public framework::Entity {
public:
    bool running = false;
};

namespace WorldSwitch {

/// A switch's hide or show runs.
[[nodiscard]] bool IsRunning(const framework::EntityScene& rootScene);
/// Starts the current world's hide, lets `move` change the current world, then starts the show of the world
/// current after it; neither is awaited. False, and nothing done, while another switch runs or the scene has
/// no world list.
bool Run(framework::EntityScene& rootScene, const std::function<void(production::WorldComponent&)>& move);

} // namespace WorldSwitch
} // namespace ui
