#pragma once

// The model's window port as the window manager answers it: the model names its windows by
// economy::WindowType, which maps to the window of the same name.

#include "game/economy/WindowPort.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/UIComponent.h"

namespace ui {

/// The window of a model window type.
[[nodiscard]] UIWindowId WindowOf(economy::WindowType type);

class UIWindows final : public economy::WindowPort {
public:
    explicit UIWindows(UIComponent& manager) : manager_(manager) {}

    async::Task<> ShowWindow(economy::WindowType type, framework::Entity* context) override;
    void HideWindow(economy::WindowType type) override;
    /// Whether the window is in the visible set.
    [[nodiscard]] bool IsWindowOpen(economy::WindowType type) const override;
    void RefreshWindow(economy::WindowType type) override;

private:
    framework::EntityRef<UIComponent> manager_;
};

} // namespace ui
