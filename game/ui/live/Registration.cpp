#include "game/ui/live/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/live/AutoLikeMachine.h"
#include "game/ui/live/UIAutoMachine.h"
#include "game/ui/live/backpack/Registration.h"
#include "game/ui/live/research/Registration.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace ui {

void RegisterAutoLikeMachineClasses(framework::ClassList& classes) {
    AddView<ESAutoLikeMachineViewComponent>(classes);
    AddView<ESAutoLikeMachineBtnViewComponent>(classes);
    AddView<UIAutoMachineViewComponent>(classes);
    classes.AddEvent<GemRefreshEventUIAutoMachineRefresh>();
    classes.Slots<WindowHandlers>().Fill(
        UIWindowId::UIAutoMachine, {&NewHandler<UIAutoMachineEventHandler>, &NodesOf<UIAutoMachineViewComponent>});
    auto& hosted = classes.Slots<MainHostedWidgets>();
    hosted.Fill(MainSlot::AutoLikeMachineBtn,
                HostWidget<ESAutoLikeMachineBtn>({.registerUIEvent = &ESAutoLikeMachineBtnSystem::RegisterUIEvent,
                                                  .showWindow = &ESAutoLikeMachineBtnSystem::ShowWindow,
                                                  .refresh = &ESAutoLikeMachineBtnSystem::Refresh}));
    hosted.Fill(MainSlot::AutoLikeMachine,
                HostWidget<ESAutoLikeMachine>({.refresh = &ESAutoLikeMachineSystem::Refresh}));
}

void RegisterLiveClasses(framework::ClassList& classes) {
    RegisterAutoLikeMachineClasses(classes);
    RegisterBackpackClasses(classes);
    RegisterResearchClasses(classes);
}

} // namespace ui
