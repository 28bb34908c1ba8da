#include "game/ui/framework/windows/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/windows/UILoading.h"

namespace ui {

void RegisterWindowClasses(framework::ClassList& classes) {
    classes.AddSystem<UILoadingViewComponentAwakeSystem>();
    classes.AddSystem<UILoadingUpdateSystem>();

    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UILoading, {&NewHandler<UILoadingEventHandler>, kUILoadingNodes});
}

} // namespace ui
