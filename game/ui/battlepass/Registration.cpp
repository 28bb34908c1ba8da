#include "game/ui/battlepass/Registration.h"

#include "game/ui/battlepass/ESBattlePassBtn.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace ui {

void RegisterBattlePassClasses(framework::ClassList& classes) {
    AddView<UIBattlePassViewComponent>(classes);
    AddView<ESBattlePassRewardItemViewComponent>(classes);
    AddView<ESFreeRewardViewComponent>(classes);
    AddView<ESPassRewardViewComponent>(classes);
    AddView<ESBattlePassTaskItemViewComponent>(classes);
    AddView<ESBattlePassTaskRewardItemViewComponent>(classes);
    AddView<ESBattlePassBtnViewComponent>(classes);
    classes.AddSystem<UIBattlePassUpdateSystem>();
    classes.AddEvent<BattlePassAddExpEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassLevelUpEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassPurchaseEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassTaskAddExpEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassTaskLevelUpEventUIBattlePassRefresh>();
    classes.AddEvent<GemRefreshEventUIBattlePassRefresh>();
    classes.AddEvent<MusicalCoinRefreshEventUIBattlePassRefresh>();
    classes.Slots<WindowHandlers>().Fill(UIWindowId::UIBattlePass,
                                         {&NewHandler<UIBattlePassEventHandler>, &NodesOf<UIBattlePassViewComponent>});
    classes.Slots<MainHostedWidgets>().Fill(
        MainSlot::BattlePassBtn,
        HostWidget<ESBattlePassBtn>({.registerUIEvent = &ESBattlePassBtnSystem::RegisterUIEvent,
                                     .showWindow = &ESBattlePassBtnSystem::ShowWindow,
                                     .refresh = &ESBattlePassBtnSystem::Refresh}));
}

} // namespace ui
