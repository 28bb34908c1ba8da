#pragma once

// The application's focus and pause changes, as the device view publishes them to the root scene, and the
// handlers that save at once when the game loses focus or is paused: the player may never come back.

#include "game/framework/AEvent.h"

namespace framework {

struct AppFocusEvent {
    bool isFocus = false;
};

struct AppPauseEvent {
    bool isPause = false;
};

class AppFocusEventSave final : public AEvent<AppFocusEvent> {
protected:
    async::Task<> Run(EntityScene& scene, AppFocusEvent a) override;
};

class AppPauseEventSave final : public AEvent<AppPauseEvent> {
protected:
    async::Task<> Run(EntityScene& scene, AppPauseEvent a) override;
};

} // namespace framework
