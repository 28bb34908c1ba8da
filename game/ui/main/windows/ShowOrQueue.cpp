/*
 * Decides between showing a pop-up now and parking the request, using state kept in a PopupQueue
 * on the window manager. ShowOrQueue records the entity it shows per window id; requests for a
 * busy window go to one vector shared by all windows. The hide event takes out the oldest live
 * request for the hidden window and sends it through ShowOrQueue again, so each hide releases at
 * most one.
 */
#include "game/ui/main/windows/ShowOrQueue.h"

#include <algorithm>
#include <optional>

#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/TapHold.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

// A window still loading counts as up, so a second request in that time waits instead of replacing
// the first one's entity.
bool IsUp(const UIComponent& windows, UIWindowId windowId) {
    if (UIComponentSystem::IsWindowInVisible(windows, windowId)) return true;
    const UIWindow* window = UIComponentSystem::GetWindow(windows, windowId);
    return window && (window->IsShowing || window->IsLoading);
}

// The hide event carries a name, while the queue works with ids; a window's position in kWindows
// is its id.
std::optional<UIWindowId> IdOf(std::string_view name) {
    for (size_t i = 0; i < kWindows.size(); ++i) {
        if (kWindows[i].name == name) return static_cast<UIWindowId>(i);
    }
    return std::nullopt;
}

} // namespace

void ShowOrQueue(UIComponent& windows, UIWindowId windowId, framework::Entity* context) {
    auto& queue = windows.AddOrGetComponent<PopupQueue>();
    framework::EntityRef<framework::Entity>& shownWith = queue.shownWith[static_cast<size_t>(windowId)];
    if (IsUp(windows, windowId)) {
        if (shownWith.Get() == context) return;
        const bool waits = std::ranges::any_of(queue.waiting, [&](const PopupQueue::Request& request) {
            return request.windowId == windowId && request.context.Get() == context;
        });
        if (!waits) queue.waiting.push_back({windowId, context});
        return;
    }
    // Recorded before the show starts, so a request arriving during loading is compared with the
    // right entity.
    shownWith = context;
    UIComponentSystem::ShowWindow(windows, windowId, context).Forget();
}

async::Task<> HideWindowEventShowQueuedPopup::Run(framework::EntityScene& scene, economy::HideWindowEvent a) {
    UIComponent* windows = scene.GetComponent<UIComponent>();
    PopupQueue* queue = windows ? windows->GetComponent<PopupQueue>() : nullptr;
    const std::optional<UIWindowId> windowId = IdOf(a.windowName);
    if (!queue || !windowId) co_return;
    queue->shownWith[static_cast<size_t>(*windowId)] = {};
    // A request whose entity went meanwhile (a world reset, say) has nothing left to present.
    std::erase_if(queue->waiting, [&](const PopupQueue::Request& request) {
        return request.windowId == *windowId && !request.context.Get();
    });
    const auto next = std::ranges::find(queue->waiting, *windowId, &PopupQueue::Request::windowId);
    if (next == queue->waiting.end()) co_return;
    framework::Entity* context = next->context.Get();
    // The context is read first because erasing invalidates `next`, and ShowOrQueue may itself
    // append to this vector.
    queue->waiting.erase(next);
    ShowOrQueue(*windows, *windowId, context);
    HoldTaps(*windows, *windowId).Forget();
}

} // namespace ui
