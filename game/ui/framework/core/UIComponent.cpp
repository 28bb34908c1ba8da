#include "game/ui/framework/core/UIComponent.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/DomainEvents.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/ui/framework/core/UIWindows.h"

namespace ui {
namespace {

using framework::EntityRef;

template <class Event> void Publish(const UIComponent& self, const UIWindow& window) {
    presentation::PublishFrom(self, Event{std::string(WindowName(window.WindowId))});
}

// Does nothing for a window without a layout, and skips the call when the layout already has the
// wanted state.
void SetLayoutActive(const UIWindow& window, bool active) {
    if (scene::SceneObject* layout = window.UITransform(); layout && layout->ActiveSelf() != active)
        layout->SetActive(active);
}

// The id is the array index, so it must be below kWindows.size(). The result is null for a window
// without a handler; callers that dereference it do so for created windows, which have one. The
// returned shared_ptr keeps the handler alive across a coroutine's waits.
std::shared_ptr<IAUIEventHandler> HandlerOf(const UIComponent& self, UIWindowId windowId) {
    return self.uiEventHandlers[static_cast<size_t>(windowId)];
}

// The window leaves the manager; its destroy step releases what was instantiated of it.
void Forget(UIComponent& self, UIWindow& window) {
    // Both entries go while the window is still alive, since its id is read from it.
    self.allWindows.Erase(window.WindowId);
    self.visibleWindowsDic.Erase(window.WindowId);
    window.Dispose();
}

// Instantiates the layout (the window has a key: it has a handler) and runs the handler's first three steps;
// false, with the window logged, released and forgotten, when any of it fails.
async::Task<bool> LoadWindowObject(UIComponent& manager, UIWindow& created) {
    const EntityRef<UIComponent> self(manager);
    const EntityRef<UIWindow> window(created);
    // Copied now, because the failure log below must name the window even when the entity is gone
    // by then.
    const UIWindowId windowId = created.WindowId;
    const std::shared_ptr<IAUIEventHandler> handler = HandlerOf(manager, windowId);
    created.IsLoading = true;
    try {
        scene::SceneObject* layout = co_await presentation::AssetManagementHelper::InstantiateAsync(
            *manager.Domain(), manager.windowIdPaths[static_cast<size_t>(windowId)], nullptr);
        // The layout is not recorded in the window yet, so the window's destroy step could not
        // release it; it has to be released here.
        if (!window || !self) {
            presentation::ResourcesComponentSystem::ReleaseInstance(*layout);
            co_return false;
        }
        window->UISceneObject = layout;
        // Nothing of a window is on screen or takes a touch before it is shown.
        SetLayoutActive(*window, false);
        // Runs before WindowType is read for the root, so a handler can still choose the layer in
        // this step.
        handler->OnInitWindowData(*window);
        // Without a root for the layer the layout keeps the parent it was instantiated with, and
        // loading goes on.
        if (scene::SceneObject* root = UIComponentSystem::GetTargetRoot(manager, window->WindowType)) {
            layout->SetParent(root, false);
            layout->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        layout->SetAsLastSibling();
        co_await handler->OnInitComponentAsync(*window);
        // The throw lands in the handler below, so controls are never registered on a window that
        // is gone.
        if (!window || !self) throw std::runtime_error("the window went while its entities were created");
        handler->OnRegisterUIEvent(*window);
        window->IsLoading = false;
        co_return true;
    } catch (const async::TaskCancelled&) {
        // What a step waited for went away (the game quits, say): no failure.
    } catch (const std::exception& failure) {
        framework::LogPrinter::Error(std::string(WindowName(windowId)) + " could not be loaded: " + failure.what());
    }
    // Success has returned above, so only failed or cancelled loads get here. With the id out of
    // allWindows, the next ShowWindow creates a fresh window.
    if (UIWindow* failed = window.Get(); failed && self) Forget(*self.Get(), *failed);
    co_return false;
}

// A failing hide step is logged; the window is hidden all the same.
void RunHideStep(IAUIEventHandler& handler, UIWindow& window) {
    try {
        handler.OnHideWindow(window);
    } catch (const std::exception& failure) {
        framework::LogPrinter::Error(std::string(WindowName(window.WindowId)) +
                                     " could not be hidden: " + failure.what());
    }
}

void FinishShowWaiters(UIWindow& window) {
    // The list is emptied before any waiter is completed: a waiter that resumes may show the
    // window again and append to showWaiters, which would upset a loop over that same vector.
    std::vector<async::CompletionSource<>> waiters = std::move(window.showWaiters);
    window.showWaiters.clear();
    for (async::CompletionSource<>& waiter : waiters)
        waiter.SetResult();
}

// The show step: started without being awaited, so the caller of ShowWindow resumes at its first wait.
async::Task<> RunShowStep(EntityRef<UIComponent> self, EntityRef<UIWindow> window,
                          std::shared_ptr<IAUIEventHandler> handler, framework::Entity* contextData) {
    const UIWindowId windowId = window->WindowId;
    window->IsShowing = true;
    SetLayoutActive(*window, true);
    bool shown = false;
    try {
        co_await handler->OnShowWindowAsync(*window, contextData);
        shown = true;
    } catch (const async::TaskCancelled&) {
        // What the step waited for went away (the game quits, say): not shown, and no failure.
    } catch (const std::exception& failure) {
        framework::LogPrinter::Error(std::string(WindowName(windowId)) + " could not be shown: " + failure.what());
    }
    UIComponent* manager = self.Get();
    UIWindow* showing = window.Get();
    if (!manager || !showing) co_return;
    showing->IsShowing = false;
    const bool hide = std::exchange(showing->HidePending, false);
    if (shown) {
        manager->visibleWindowsDic.Insert(windowId, window);
        if (hide) UIComponentSystem::HideWindow(*manager, windowId);
    } else {
        // Hidden again, so it neither covers the screen nor stays open to the model, and its own hide step
        // takes back what the failed step had made of it.
        SetLayoutActive(*showing, false);
        RunHideStep(*handler, *showing);
        Publish<economy::HideWindowEvent>(*manager, *showing);
    }
    if (UIWindow* live = window.Get()) FinishShowWaiters(*live);
}

async::Task<> AwaitRunningShow(UIWindow& window) {
    // The source stays with the window, which completes it; this frame holds only its task.
    async::Task<> shown = window.showWaiters.emplace_back().GetTask();
    co_await std::move(shown);
}

} // namespace

namespace UIComponentSystem {

async::Task<EntityRef<UIWindow>> ShowWindow(UIComponent& manager, UIWindowId windowId, framework::Entity* contextData) {
    const EntityRef<UIComponent> self(manager);
    if (const EntityRef<UIWindow>* visible = manager.visibleWindowsDic.Find(windowId)) co_return *visible;
    EntityRef<UIWindow> window;
    if (const EntityRef<UIWindow>* created = manager.allWindows.Find(windowId)) window = *created;
    if (!window && !manager.windowIdPaths[static_cast<size_t>(windowId)].empty()) {
        UIWindow& created = manager.AddChild<UIWindow>();
        created.WindowId = windowId;
        manager.allWindows.Insert(windowId, EntityRef<UIWindow>(created));
        window = created;
        if (!co_await LoadWindowObject(manager, created) || !self) co_return {};
    }
    if (!window) {
        framework::LogPrinter::Info("no window " + std::string(WindowName(windowId)) + " in this build: not shown");
        co_return {};
    }
    if (window->IsLoading || window->IsShowing) {
        // The latest request wins: a hide asked for since the load or the step began is dropped.
        window->HidePending = false;
        if (window->IsShowing) co_await AwaitRunningShow(*window);
        co_return window;
    }
    Publish<economy::ShowWindowEvent>(manager, *window);
    RunShowStep(self, window, HandlerOf(manager, windowId), contextData).Forget();
    co_return window;
}

void HideWindow(UIComponent& self, UIWindowId windowId) {
    if (const EntityRef<UIWindow>* created = self.allWindows.Find(windowId)) {
        if (UIWindow* showing = created->Get(); showing && (showing->IsLoading || showing->IsShowing)) {
            showing->HidePending = true;
            return;
        }
    }
    const EntityRef<UIWindow>* visible = self.visibleWindowsDic.Find(windowId);
    UIWindow* window = visible ? visible->Get() : nullptr;
    if (!window) return;
    SetLayoutActive(*window, false);
    HandlerOf(self, windowId)->OnHideWindow(*window);
    self.visibleWindowsDic.Erase(windowId);
    Publish<economy::HideWindowEvent>(self, *window);
}

void RefreshWindow(UIComponent& self, UIWindowId windowId) {
    const EntityRef<UIWindow>* visible = self.visibleWindowsDic.Find(windowId);
    if (UIWindow* window = visible ? visible->Get() : nullptr) HandlerOf(self, windowId)->OnRefreshWindow(*window);
}

UIWindow* GetWindow(const UIComponent& self, UIWindowId windowId) {
    const EntityRef<UIWindow>* created = self.allWindows.Find(windowId);
    return created ? created->Get() : nullptr;
}

bool IsWindowInVisible(const UIComponent& self, UIWindowId windowId) {
    return self.visibleWindowsDic.Contains(windowId);
}

IAUIEventHandler* GetUIEventHandler(const UIComponent& self, UIWindowId windowId) {
    return HandlerOf(self, windowId).get();
}

scene::SceneObject* GetTargetRoot(const UIComponent& self, UIWindowType windowType) {
    switch (windowType) {
    case UIWindowType::Under:
        return self.UnderRoot.Get();
    case UIWindowType::Normal:
        return self.NormalRoot.Get();
    case UIWindowType::Fixed:
        return self.FixedRoot.Get();
    case UIWindowType::PopUp:
        return self.PopUpRoot.Get();
    case UIWindowType::Other:
        return self.OtherRoot.Get();
    }
    // Reached only by a number cast to UIWindowType that matches none of the cases.
    throw std::out_of_range("windowType: " + std::to_string(static_cast<int32_t>(windowType)));
}

} // namespace UIComponentSystem

void UIComponentAwakeSystem::Awake(UIComponent& self) {
    std::string absent;
    framework::EntityEventSystem::Instance()->Slots<WindowHandlers>().ForEach(
        [&](UIWindowId windowId, const WindowRegistration* registration) {
            const auto index = static_cast<size_t>(windowId);
            if (!registration) {
                if (!absent.empty()) absent += ", ";
                absent += WindowName(windowId);
                return;
            }
            // Handler and key are filled together. ShowWindow relies on it: it creates a window
            // only for a non-empty key and then uses the handler unchecked.
            self.uiEventHandlers[index] = registration->create();
            self.windowIdPaths[index] = LayoutKey(windowId);
        });
    if (!absent.empty()) framework::LogPrinter::Info("windows not in this build: " + absent);

    // Without the global object the roots stay null.
    if (const presentation::SceneGlobal* global = presentation::SceneGlobal::Instance()) {
        self.UnderRoot = global->uiUnderRoot;
        self.NormalRoot = global->uiNormalRoot;
        self.FixedRoot = global->uiFixedRoot;
        self.PopUpRoot = global->uiPopupRoot;
        self.OtherRoot = global->uiOtherRoot;
    }
    auto port = std::make_unique<UIWindows>(self);
    // The raw pointer is taken before ownership moves away; the destroy step compares it with the
    // installed port to see whether that is still the manager's.
    self.port = port.get();
    self.replacedPort = economy::Windows::Install(std::move(port));
}

void UIComponentDestroySystem::Destroy(UIComponent& self) {
    // A port installed over the manager's since (a test's) stays; it hands the manager's back when it goes,
    // which then answers as if no window were open.
    if (&economy::Windows::Get() == self.port) economy::Windows::Install(std::move(self.replacedPort));
    // Once the old port is back, the manager's own is destroyed with the discarded result of
    // Install, so this pointer would dangle.
    self.port = nullptr;
}

void UIWindowDestroySystem::Destroy(UIWindow& self) {
    auto* manager = self.GetParent<UIComponent>();
    if (!manager) return;
    // Runs while the layout still exists, so the handler can reach its nodes. It also runs after a
    // failed load, so BeforeUnload must cope with a window whose entities were only partly created
    // or not at all.
    HandlerOf(*manager, self.WindowId)->BeforeUnload(self);
    if (framework::EntityScene* scene = self.Domain())
        presentation::AssetManagementHelper::ReleaseInstance(*scene, self.UITransform());
    self.UISceneObject = nullptr;
}

} // namespace ui
