#pragma once

// The self-hide the ad-flow tips share. A tip may be hidden early by someone else and shown again before its
// own wait ends; counting the showings lets each wait hide only the showing that started it, so a tip shown
// again always lives its full duration.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/ui/framework/core/UIComponent.h"

namespace ui {

/// Starts a new showing of `self` (a window entity with an int32_t `showing` counter), waits `ms` on the
/// unscaled game clock (it stands still while the game is paused), then hides the window if no later
/// showing began meanwhile. Ends quietly once the window is gone.
template <class Window> async::Task<> HideAfterShowing(Window& self, double ms) {
    const framework::EntityRef<Window> window(self);
    const int32_t showing = ++self.showing;
    co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), ms);
    Window* live = window.Get();
    if (!live || live->showing != showing) co_return;
    framework::EntityScene* scene = live->Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, Window::kWindowId);
}

} // namespace ui
