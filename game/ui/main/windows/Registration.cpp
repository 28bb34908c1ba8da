/*
 * Fills the class list with what the main pop-ups need in order to open. A view class goes in
 * through AddView, a listener through AddEvent, and a window id gets a slot in WindowHandlers. The
 * two halves belong together: the slot names the same view class that AddView has added.
 */
#include "game/ui/main/windows/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "game/ui/main/windows/UIGetStars.h"
#include "game/ui/main/windows/UINewProducerUnlock.h"
#include "game/ui/main/windows/UIOfflineRevenue.h"
#include "game/ui/main/windows/UIProducerReset.h"
#include "game/ui/main/windows/UIUnlockConductor.h"
#include "game/ui/main/windows/UIWorldUnlock.h"

namespace ui {

void RegisterMainPopupClasses(framework::ClassList& classes) {
    AddView<UIWorldUnlockViewComponent>(classes);
    AddView<UINewProducerUnlockViewComponent>(classes);
    AddView<UIUnlockConductorViewComponent>(classes);
    classes.AddEvent<UnlockFirstProducerShowUI>();
    // Requests that ShowOrQueue has put in line are taken out again by this listener; without it
    // they would stay in PopupQueue.
    classes.AddEvent<HideWindowEventShowQueuedPopup>();
    AddView<UIProducerResetViewComponent>(classes);
    AddView<UIGetStarsViewComponent>(classes);
    AddView<UIOfflineRevenueViewComponent>(classes);
    classes.AddEvent<DiamondRefreshEventUIProducerResetRefresh>();
    // A slot holds two function pointers, one that makes the window's event handler and one for
    // the nodes of its view. A further pop-up in this list follows the same pattern: AddView above
    // and a Fill here under its own id.
    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UIWorldUnlock,
                 {&NewHandler<UIWorldUnlockEventHandler>, &NodesOf<UIWorldUnlockViewComponent>});
    windows.Fill(UIWindowId::UINewProducerUnlock,
                 {&NewHandler<UINewProducerUnlockEventHandler>, &NodesOf<UINewProducerUnlockViewComponent>});
    windows.Fill(UIWindowId::UIUnlockConductor,
                 {&NewHandler<UIUnlockConductorEventHandler>, &NodesOf<UIUnlockConductorViewComponent>});
    windows.Fill(UIWindowId::UIProducerReset,
                 {&NewHandler<UIProducerResetEventHandler>, &NodesOf<UIProducerResetViewComponent>});
    windows.Fill(UIWindowId::UIGetStars, {&NewHandler<UIGetStarsEventHandler>, &NodesOf<UIGetStarsViewComponent>});
    windows.Fill(UIWindowId::UIOfflineRevenue,
                 {&NewHandler<UIOfflineRevenueEventHandler>, &NodesOf<UIOfflineRevenueViewComponent>});
}

} // namespace ui
