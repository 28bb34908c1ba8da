#pragma once

// The window manager: the one owner of every window of the game, a component of the root scene. A window
// is created the first time it is shown, by instantiating its layout (the window table's key) and putting
// it last under the root of its layer, so it draws above the windows already there; afterwards it is only
// hidden and shown again, keeping its place. It is named by its id everywhere (UIWindowId); its state is
// the window entity of its class, reached through GetWindow<T>, hidden or not.
//
// Sections: the component - showing and hiding - queries - systems.
//
// The road of a show, and what happens to a show or hide that arrives on the way:
//   not created  -> loading (layout, layer, parent, last sibling, entities, controls); a show meanwhile gets
//                   the window back unshown; a hide meanwhile is applied when the show step that follows
//                   ends; a load that fails is logged and forgotten, and the next show tries again
//   showing      ShowWindowEvent goes out (not awaited), the layout is activated and the handler's show step
//                runs; the caller resumes at the step's first wait. A show meanwhile waits for the step and
//                never runs it twice; a hide meanwhile is applied when the step ends. A step that fails is
//                logged, its layout deactivated and the handler's hide step run, and the next show runs it
//                again
//   visible      a show returns the window and does nothing more; a hide deactivates it, runs the handler's
//                hide step and sends HideWindowEvent
// At quit every created window is released in the order it was created, and no HideWindowEvent is sent.

#include <array>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "game/economy/WindowPort.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class UIComponent final : public framework::Entity, public framework::IDestroy {
public:
    /// Every window created so far, hidden ones included, in the order they were created.
    framework::OrderedMap<UIWindowId, framework::EntityRef<UIWindow>> allWindows;
    /// The windows shown now.
    framework::OrderedMap<UIWindowId, framework::EntityRef<UIWindow>> visibleWindowsDic;
    /// By window id: the layout key, empty for a window this build has no handler for.
    std::array<std::string, kWindows.size()> windowIdPaths;
    std::array<std::shared_ptr<IAUIEventHandler>, kWindows.size()> uiEventHandlers;
    /// The layer roots (null where the scene has none): Under, Normal, Fixed, PopUp, Other.
    scene::ObjectRef UnderRoot;
    scene::ObjectRef NormalRoot;
    scene::ObjectRef FixedRoot;
    scene::ObjectRef PopUpRoot;
    scene::ObjectRef OtherRoot;
    /// The model's window port the manager installed, and the one it replaced, put back when it goes.
    const economy::WindowPort* port = nullptr;
    std::unique_ptr<economy::WindowPort> replacedPort;
};

namespace UIComponentSystem {

// Showing and hiding

/// Shows the window with `contextData`; resumes when its show step first waits (or, for a window whose show
/// step is running already, when that step ends). Null for a window this build has no handler for, or whose
/// layout could not be loaded (logged).
async::Task<framework::EntityRef<UIWindow>> ShowWindow(UIComponent& self, UIWindowId windowId,
                                                       framework::Entity* contextData = nullptr);
/// Hides a visible window (a loading or showing one once its show step ends); otherwise does nothing.
void HideWindow(UIComponent& self, UIWindowId windowId);
/// Runs the handler's refresh step of a visible window; otherwise does nothing.
void RefreshWindow(UIComponent& self, UIWindowId windowId);

// Queries

/// The created window, or null.
[[nodiscard]] UIWindow* GetWindow(const UIComponent& self, UIWindowId windowId);
/// The window entity T of the window T::kWindowId, hidden or not; null when that window was never created.
template <class T> [[nodiscard]] T* GetWindow(const UIComponent& self) {
    UIWindow* window = GetWindow(self, T::kWindowId);
    return window ? window->GetComponent<T>() : nullptr;
}
[[nodiscard]] bool IsWindowInVisible(const UIComponent& self, UIWindowId windowId);
[[nodiscard]] IAUIEventHandler* GetUIEventHandler(const UIComponent& self, UIWindowId windowId);
/// The root of a layer; throws std::out_of_range naming "windowType" for a value outside the five.
[[nodiscard]] scene::SceneObject* GetTargetRoot(const UIComponent& self, UIWindowType windowType);

} // namespace UIComponentSystem

/// Takes a handler for every filled slot of the handler table (and logs the empty ones once), the layer
/// roots from the global object, and installs the model's window port.
class UIComponentAwakeSystem final : public framework::AwakeSystem<UIComponent> {
protected:
    void Awake(UIComponent& self) override;
};

/// Puts the model's window port back (the windows themselves go with their UIWindow).
class UIComponentDestroySystem final : public framework::DestroySystem<UIComponent> {
protected:
    void Destroy(UIComponent& self) override;
};

} // namespace ui
