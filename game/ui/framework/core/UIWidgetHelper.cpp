#include "game/ui/framework/core/UIWidgetHelper.h"

#include "engine/async/Call.h"

namespace ui::UIWidgetHelper {

void AddListenerAsync(uikit::Button* button, std::function<async::Task<>()> action) {
    if (!button) return;
    button->OnClick().RemoveAll();
    // Each run keeps a copy of the action: a click may replace this listener while an earlier run waits.
    button->OnClick().Add([action = std::move(action)] { async::Call(action).Forget(); });
}

} // namespace ui::UIWidgetHelper
