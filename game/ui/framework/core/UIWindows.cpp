/*
 * Passes the model's window calls on to the window manager, translating the type by name first.
 * The manager is looked up anew for each call; once it is gone, calls do nothing and no window
 * counts as open.
 */
#include "game/ui/framework/core/UIWindows.h"

#include <stdexcept>
#include <string>

namespace ui {

UIWindowId WindowOf(economy::WindowType type) {
    const std::string_view name = economy::WindowName(type);
    // The row index is the id, so the cast needs no second table; a name without a row throws.
    for (size_t i = 0; i < kWindows.size(); ++i) {
        if (kWindows[i].name == name) return static_cast<UIWindowId>(i);
    }
    throw std::out_of_range("no window named " + std::string(name));
}

async::Task<> UIWindows::ShowWindow(economy::WindowType type, framework::Entity* context) {
    if (UIComponent* manager = manager_.Get())
        co_await UIComponentSystem::ShowWindow(*manager, WindowOf(type), context);
}

void UIWindows::HideWindow(economy::WindowType type) {
    if (UIComponent* manager = manager_.Get()) UIComponentSystem::HideWindow(*manager, WindowOf(type));
}

bool UIWindows::IsWindowOpen(economy::WindowType type) const {
    const UIComponent* manager = manager_.Get();
    return manager && UIComponentSystem::IsWindowInVisible(*manager, WindowOf(type));
}

void UIWindows::RefreshWindow(economy::WindowType type) {
    if (UIComponent* manager = manager_.Get()) UIComponentSystem::RefreshWindow(*manager, WindowOf(type));
}

} // namespace ui
