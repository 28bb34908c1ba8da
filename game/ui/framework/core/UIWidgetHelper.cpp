/*
 * Replaces a button's click listeners with one that owns the action and starts its task unawaited.
 */
#include "game/ui/framework/core/UIWidgetHelper.h"

namespace ui::UIWidgetHelper {

void AddListenerAsync(uikit::Button* button, std::function<async::Task<>()> action) {
    if (!button) return;
    button->OnClick().RemoveAll();
    button->OnClick().Add([action = std::move(action)] { action().Forget(); });
}

} // namespace ui::UIWidgetHelper
