/*
 * Shows the ad-not-ready tip by starting its timed hide and returning at once, so whoever opens
 * the window does not wait out the tip's duration.
 */
#include "game/ui/offers/ads/UIAdNotReady.h"

#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/offers/ads/SelfHide.h"

namespace ui {

async::Task<> UIAdNotReadySystem::ShowWindowAsync(UIAdNotReady& self, framework::Entity*) {
    Show(self).Forget();
    co_return;
}

// Passes on the task of HideAfterShowing, which also advances the showing counter.
async::Task<> UIAdNotReadySystem::Show(UIAdNotReady& self) {
    return HideAfterShowing(self, UIAdNotReady::kShowMs);
}

async::Task<> UIAdNotReadyEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIAdNotReady* window = uiWindow.GetComponent<UIAdNotReady>())
        co_await UIAdNotReadySystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
