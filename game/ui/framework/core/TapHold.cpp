/*
 * Turns a window's canvas group non-interactable, waits, then restores it; the per-window record
 * in TapHolds lets overlapping holds act as one, ended by the latest.
 */
#include "game/ui/framework/core/TapHold.h"

#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/framework/EntityRef.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {

async::Task<> HoldTaps(UIComponent& windows, UIWindowId windowId) {
    const UIWindow* window = UIComponentSystem::GetWindow(windows, windowId);
    scene::SceneObject* root = window ? window->UITransform() : nullptr;
    if (!root) co_return;
    auto* group = root->GetComponent<uikit::CanvasGroup>();
    if (!group) group = &root->AddComponent<uikit::CanvasGroup>();
    TapHolds::Hold& hold = windows.AddOrGetComponent<TapHolds>().holds[static_cast<size_t>(windowId)];
    // Only the first of overlapping holds saves the setting: a second would save the false set
    // below and leave the group blocked.
    if (!hold.held) hold.interactableBefore = group->Interactable();
    hold.held = true;
    group->SetInteractable(false);
    const int32_t mine = ++hold.latest;
    // The manager or the group may go during the wait, so both are reached through these handles
    // afterwards and the record is looked up anew.
    const framework::EntityRef<UIComponent> manager(windows);
    const scene::Ref<uikit::CanvasGroup> held(group);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), kQueuedHoldMs);
    UIComponent* live = manager.Get();
    TapHolds* holds = live ? live->GetComponent<TapHolds>() : nullptr;
    if (!holds) co_return;
    TapHolds::Hold& now = holds->holds[static_cast<size_t>(windowId)];
    // With holds at 0 and 200 ms, the first wakes at 500 with 1 against 2 and leaves; the second
    // releases at 700.
    if (now.latest != mine) co_return;
    now.held = false;
    if (uikit::CanvasGroup* releasing = held.Get()) releasing->SetInteractable(now.interactableBefore);
}

} // namespace ui
