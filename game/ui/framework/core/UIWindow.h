#pragma once

// One created window: a child of the UIComponent, made the first time the window is shown and kept for the
// rest of the run, shown or hidden. It carries the window entity of its class (UILoading on the UIWindow
// of UILoading) as its component, which carries the window's view.

#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class UIWindow final : public framework::Entity, public framework::IDestroy {
public:
    UIWindowId WindowId = UIWindowId::UIAchievement;
    /// The instantiated layout; null until it is instantiated.
    scene::ObjectRef UISceneObject;
    /// Set by the handler's OnInitWindowData.
    UIWindowType WindowType = UIWindowType::Normal;
    /// From the start of the layout's instantiation until the handler has bound the controls.
    bool IsLoading = false;

    /// The show step is running; a hide asked for meanwhile (or while the window loads) is applied when it
    /// ends.
    bool IsShowing = false;
    bool HidePending = false;
    /// Shows asked for while the show step runs: they resume when it ends.
    std::vector<async::CompletionSource<>> showWaiters;

    /// The layout's root; null while there is none.
    [[nodiscard]] scene::SceneObject* UITransform() const { return UISceneObject.Get(); }
    [[nodiscard]] bool IsLoad() const { return UISceneObject.Get() != nullptr; }
};

/// Releasing a window as the manager goes at quit: its handler's BeforeUnload, then its layout instance.
class UIWindowDestroySystem final : public framework::DestroySystem<UIWindow> {
protected:
    void Destroy(UIWindow& self) override;
};

} // namespace ui
