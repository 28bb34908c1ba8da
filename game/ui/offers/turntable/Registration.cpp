/*
 * Adds the lucky turntable's classes to the framework's list: views, the reminder's timer, three
 * refresh events and the window's handler. It also hooks the button, the reminder and the spin
 * guide into the main window's slots, so those can call this feature through function pointers.
 */
#include "game/ui/offers/turntable/Registration.h"

#include "game/framework/TimerInvokeType.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/windows/UIGuide.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/offers/turntable/TurntableButtons.h"
#include "game/ui/offers/turntable/UILuckyTurntable.h"

namespace ui {

void RegisterLuckyTurntableClasses(framework::ClassList& classes) {
    AddView<UILuckyTurntableViewComponent>(classes);
    AddView<ESLuckyChooseItemViewComponent>(classes);
    AddView<ESSlewingBtnViewComponent>(classes);
    AddView<ESTurnTableTipBtnViewComponent>(classes);
    classes.AddInvoke<ESTurnTableTipBtnTimer>(framework::TimerInvokeType::ESTurntableTipTimer);
    classes.AddEvent<TurntableResetDailyTimesEventUILuckyTurntableRefresh>();
    classes.AddEvent<TurntableRefreshDailyFreeTimesEventUILuckyTurntableRefresh>();
    classes.AddEvent<RemoveAdEventUILuckyTurntableRefresh>();
    // The window id maps to a factory for its handler and to the node list of its view, so the
    // view named here must be the one the handler is declared with.
    classes.Slots<WindowHandlers>().Fill(UIWindowId::UILuckyTurntable, {&NewHandler<UILuckyTurntableEventHandler>,
                                                                        &NodesOf<UILuckyTurntableViewComponent>});
    auto& hosted = classes.Slots<MainHostedWidgets>();
    // The button has no showWindow hook, so what it shows comes from refresh and setActive alone.
    // The reminder below has one, because its ShowWindow also starts the wait.
    hosted.Fill(MainSlot::SlewingBtn, HostWidget<ESSlewingBtn>({.registerUIEvent = &ESSlewingBtnSystem::RegisterUIEvent,
                                                                .refresh = &ESSlewingBtnSystem::Refresh,
                                                                .setActive = &ESSlewingBtnSystem::SetActive}));
    hosted.Fill(MainSlot::TurnTableTipBtn,
                HostWidget<ESTurnTableTipBtn>({.registerUIEvent = &ESTurnTableTipBtnSystem::RegisterUIEvent,
                                               .showWindow = &ESTurnTableTipBtnSystem::ShowWindow,
                                               .refresh = &ESTurnTableTipBtnSystem::Refresh}));
    // A click on the reminder does not restart its wait, so this restart is what begins the next
    // one after the guide.
    classes.Slots<GuideTipRestarts>().Fill(GuideTip::TurnTableTip, &ESTurnTableTipBtnSystem::ReStartOnMainWindow);
}

} // namespace ui
