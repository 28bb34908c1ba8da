#pragma once

// The contract between the window manager and a window class: one handler per window, its six lifecycle
// steps in the order the manager calls them, and an optional seventh, the refresh the model asks for. Each
// UI family fills the slots of its windows in the handler table (WindowHandlers) from its registration
// file, with the table of the layout nodes its view binds; a window whose slot is empty cannot be shown.
//
// Most windows are served by AUIEventHandler<Window, View>: the layer from the window table, the window
// entity and its view added at once, and no steps of their own at hide and unload.

#include <memory>
#include <span>

#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/framework/SlotTable.h"
#include "game/scene/assets/NodePath.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class IAUIEventHandler {
public:
    virtual ~IAUIEventHandler() = default;

    /// Sets `uiWindow.WindowType` to the window's layer.
    virtual void OnInitWindowData(UIWindow& uiWindow) = 0;
    /// Creates the window's entities.
    virtual async::Task<> OnInitComponentAsync(UIWindow& uiWindow) = 0;
    /// Binds the window's controls, once per run.
    virtual void OnRegisterUIEvent(UIWindow& uiWindow) = 0;
    /// Fills the window for this showing; `contextData` is what the caller of ShowWindow passed (or null),
    /// and may be gone once the step has waited.
    virtual async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) = 0;
    virtual void OnHideWindow(UIWindow& uiWindow) = 0;
    virtual void BeforeUnload(UIWindow& uiWindow) = 0;
    /// What the model's RefreshWindow does to the window while it is shown; nothing unless a window says.
    virtual void OnRefreshWindow(UIWindow& /*uiWindow*/) {}
};

template <class TWindow, class TView> class AUIEventHandler : public IAUIEventHandler {
public:
    void OnInitWindowData(UIWindow& uiWindow) override { uiWindow.WindowType = LayerOf(TWindow::kWindowId); }
    async::Task<> OnInitComponentAsync(UIWindow& uiWindow) override {
        uiWindow.AddComponent<TWindow>().template AddComponent<TView>();
        co_return;
    }
    void OnRegisterUIEvent(UIWindow& /*uiWindow*/) override {}
    void OnHideWindow(UIWindow& /*uiWindow*/) override {}
    void BeforeUnload(UIWindow& /*uiWindow*/) override {}
};

/// A window's entry in the handler table: how to make its handler, and the nodes its view binds in its
/// layout (for content-check).
struct WindowRegistration {
    std::unique_ptr<IAUIEventHandler> (*create)();
    std::span<const presentation::NodePath> nodes;
};

template <class Handler> [[nodiscard]] std::unique_ptr<IAUIEventHandler> NewHandler() {
    return std::make_unique<Handler>();
}

using WindowHandlers = framework::SlotTable<UIWindowId, WindowRegistration, UIWindowNames>;

} // namespace ui
