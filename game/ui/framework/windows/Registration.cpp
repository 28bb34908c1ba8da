/*
 * Registers the loading, currency bar and currency-not-enough windows. Views, the loading update
 * system and the bar's event classes go into the class list, then each window id gets its handler
 * factory and node list.
 */
#include "game/ui/framework/windows/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/windows/UICurrencyBar.h"
#include "game/ui/framework/windows/UICurrencyNotEnough.h"
#include "game/ui/framework/windows/UILoading.h"

namespace ui {

void RegisterWindowClasses(framework::ClassList& classes) {
    AddView<UILoadingViewComponent>(classes);
    classes.AddSystem<UILoadingUpdateSystem>();
    AddView<UICurrencyBarViewComponent>(classes);
    AddView<UICurrencyNotEnoughViewComponent>(classes);

    // The first two move the bar between layers; the last two refresh only its income per second.
    classes.AddEvent<ShowCurrencyEventUICurrencyBarRefresh>();
    classes.AddEvent<HideCurrencyEventUICurrencyBarRefresh>();
    classes.AddEvent<ConductorLevelUpEventUICurrencyBarRefresh>();
    classes.AddEvent<ProducerManualAvailableEventUICurrencyBarRefresh>();

    auto& windows = classes.Slots<WindowHandlers>();
    // Each entry names the same view type as an AddView call above, so a new window needs both.
    windows.Fill(UIWindowId::UILoading, {&NewHandler<UILoadingEventHandler>, &NodesOf<UILoadingViewComponent>});
    windows.Fill(UIWindowId::UICurrencyBar,
                 {&NewHandler<UICurrencyBarEventHandler>, &NodesOf<UICurrencyBarViewComponent>});
    windows.Fill(UIWindowId::UICurrencyNotEnough,
                 {&NewHandler<UICurrencyNotEnoughEventHandler>, &NodesOf<UICurrencyNotEnoughViewComponent>});
}

} // namespace ui
