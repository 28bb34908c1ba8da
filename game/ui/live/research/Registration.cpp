/*
 * Enters the research and achievement UI into the class list, so that the framework can find
 * views, event handlers, the timer, windows and main window buttons by type or id. Nothing is
 * created or shown here; the entries hold types, function pointers and factories for later use.
 */
#include "game/ui/live/research/Registration.h"

#include "game/framework/TimerInvokeType.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/windows/UIGuide.h"
#include "game/ui/live/research/ResearchButtons.h"
#include "game/ui/live/research/UIAchievement.h"
#include "game/ui/live/research/UIResearch.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace ui {

void RegisterResearchClasses(framework::ClassList& classes) {
    AddView<ESResearchBtnViewComponent>(classes);
    AddView<ESResearchTipBtnViewComponent>(classes);
    AddView<Scroll_ItemResearchInfo>(classes);
    AddView<ESResearchItemAdditionOptionViewComponent>(classes);
    AddView<UIResearchViewComponent>(classes);
    AddView<ESAchievementBtnViewComponent>(classes);
    AddView<Scroll_ItemAchievementInfo>(classes);
    AddView<UIAchievementViewComponent>(classes);
    classes.AddEvent<GemRefreshEventUIResearchRefresh>();
    classes.AddEvent<MoneyRefreshEventUIResearchRefresh>();
    classes.AddEvent<ResearchUpgradeEventUIResearchRefresh>();
    // The same invoke type is passed to the timer in ESResearchTipBtnSystem::Start; if the two
    // differed, the tip's timer would not reach its handler.
    classes.AddInvoke<ESResearchTipBtnTimer>(framework::TimerInvokeType::ESResearchTipTimer);
    // RestartResearchTip has two overloads, one taking the main window and one taking any entity.
    // The cast picks the one that fits the slot's function type.
    classes.Slots<GuideTipRestarts>().Fill(GuideTip::ResearchTip, static_cast<GuideTipRestart>(&RestartResearchTip));

    auto& windows = classes.Slots<WindowHandlers>();
    // A window id needs both parts: the factory for its event handler and the node list of its
    // view.
    windows.Fill(UIWindowId::UIResearch, {&NewHandler<UIResearchEventHandler>, &NodesOf<UIResearchViewComponent>});
    windows.Fill(UIWindowId::UIAchievement,
                 {&NewHandler<UIAchievementEventHandler>, &NodesOf<UIAchievementViewComponent>});

    auto& hosted = classes.Slots<MainHostedWidgets>();
    // The main window drives its hosted buttons through these three callbacks, so it needs no
    // knowledge of their types.
    hosted.Fill(MainSlot::ResearchBtn,
                HostWidget<ESResearchBtn>({.registerUIEvent = &ESResearchBtnSystem::RegisterUIEvent,
                                           .showWindow = &ESResearchBtnSystem::ShowWindow,
                                           .refresh = &ESResearchBtnSystem::Refresh}));
    hosted.Fill(MainSlot::ResearchTipBtn,
                HostWidget<ESResearchTipBtn>({.registerUIEvent = &ESResearchTipBtnSystem::RegisterUIEvent,
                                              .showWindow = &ESResearchTipBtnSystem::ShowWindow,
                                              .refresh = &ESResearchTipBtnSystem::Refresh}));
    hosted.Fill(MainSlot::AchievementBtn,
                HostWidget<ESAchievementBtn>({.registerUIEvent = &ESAchievementBtnSystem::RegisterUIEvent,
                                              .showWindow = &ESAchievementBtnSystem::ShowWindow,
                                              .refresh = &ESAchievementBtnSystem::Refresh}));
}

} // namespace ui
