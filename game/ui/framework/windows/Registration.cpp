#include "game/ui/framework/windows/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/windows/UILoading.h"

namespace ui {

void RegisterWindowClasses(framework::ClassList& classes) {
    AddView<UILoadingViewComponent>(classes);
    classes.AddSystem<UILoadingUpdateSystem>();

    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UILoading, {&NewHandler<UILoadingEventHandler>, &NodesOf<UILoadingViewComponent>});
}

} // namespace ui
