#pragma once

// What the main screen's widgets, panels and pop-ups share: taking a show context of the kind expected,
// binding a click to an operation that does nothing once its widget is gone, and reading the game's flags.

#include <functional>

#include "engine/ui/Controls.h"
#include "game/economy/GameStatsComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"

namespace ui {

/// The context as a T, or null when it is absent or of another type: a widget stores only a context of the
/// kind its show expects, and keeps what it had for any other.
template <class T> [[nodiscard]] T* ContextAs(framework::Entity* contextData) {
    return contextData && framework::IsA<T>(*contextData) ? static_cast<T*>(contextData) : nullptr;
}

/// `action` on `self`, as a listener of a click: it does nothing once `self` is gone.
template <class T> [[nodiscard]] std::function<void()> Bound(T& self, void (*action)(T&)) {
    return [target = framework::EntityRef<T>(self), action] {
        if (T* live = target.Get()) action(*live);
    };
}

/// Adds `action` on `self` to the button's click; nothing for a null button.
template <class T> void AddClick(T& self, uikit::Button* button, void (*action)(T&)) {
    if (button) button->OnClick().Add(Bound(self, action));
}

/// The game's flags in the scene of `self`; null outside one.
[[nodiscard]] inline economy::GameStatsComponent* Stats(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr;
}

[[nodiscard]] inline bool Flag(const framework::Entity& self, economy::GameStatsType type) {
    const economy::GameStatsComponent* stats = Stats(self);
    return stats && economy::GameStatsComponentSystem::GetBool(*stats, type);
}

} // namespace ui
