/*
 * Hooks the pay-out classes into the framework's class list. View components, one destroy system
 * and one event are added to the list itself; the widgets and windows go into slot tables keyed by
 * window id, main-window slot, tip kind or world-space panel kind. An entry in a table carries the
 * functions to call for its key, so the code behind those tables needs no knowledge of the
 * concrete classes.
 */
#include "game/ui/offers/payout/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/MainTipWidgets.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/panels/WorldPanelWidgets.h"
#include "game/ui/offers/payout/Banks.h"
#include "game/ui/offers/payout/SceneRewards.h"
#include "game/ui/offers/payout/SideBarInformation.h"

namespace ui {

void RegisterPayoutClasses(framework::ClassList& classes) {
    AddView<ESPiggyBankBtnViewComponent>(classes);
    AddView<UIPiggyBankViewComponent>(classes);
    AddView<ESDiamondPigBtnViewComponent>(classes);
    AddView<UIDiamondPigViewComponent>(classes);
    AddView<ESRewardInEnvironmentBtnViewComponent>(classes);
    AddView<UIRewardInEnvironmentViewComponent>(classes);
    AddView<ESSideBarInformationViewComponent>(classes);
    AddView<UISideBarInformationViewComponent>(classes);
    // The side-bar entry loads its own prefab instance, so it needs a destroy system to give that
    // instance back when the entry goes.
    classes.AddSystem<ESSideBarInformationDestroySystem>();
    classes.AddEvent<PiggyBankStartSpawnUIMainRefresh>();

    // Handler and view component must belong to the same window: the window's code fetches its
    // view component by type and dereferences it without a check.
    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UIPiggyBank, {&NewHandler<UIPiggyBankEventHandler>, &NodesOf<UIPiggyBankViewComponent>});
    windows.Fill(UIWindowId::UIDiamondPig,
                 {&NewHandler<UIDiamondPigEventHandler>, &NodesOf<UIDiamondPigViewComponent>});
    windows.Fill(UIWindowId::UISideBarInformation,
                 {&NewHandler<UISideBarInformationEventHandler>, &NodesOf<UISideBarInformationViewComponent>});
    windows.Fill(UIWindowId::UIRewardInEnvironment,
                 {&NewHandler<UIRewardInEnvironmentEventHandler>, &NodesOf<UIRewardInEnvironmentViewComponent>});

    auto& hosted = classes.Slots<MainHostedWidgets>();
    hosted.Fill(MainSlot::PiggyBankBtn,
                HostWidget<ESPiggyBankBtn>({.registerUIEvent = &ESPiggyBankBtnSystem::RegisterUIEvent,
                                            .showWindow = &ESPiggyBankBtnSystem::ShowWindow,
                                            .refresh = &ESPiggyBankBtnSystem::Refresh}));
    hosted.Fill(MainSlot::DiamondPigBtn,
                HostWidget<ESDiamondPigBtn>({.registerUIEvent = &ESDiamondPigBtnSystem::RegisterUIEvent,
                                             .showWindow = &ESDiamondPigBtnSystem::ShowWindow,
                                             .refresh = &ESDiamondPigBtnSystem::Refresh}));

    classes.Slots<MainTipWidgets>().Fill(MainTip::SideBarInformation,
                                         {.create = [](framework::Entity& main, framework::Entity* data,
                                                       scene::SceneObject* leftGroup) -> framework::Entity* {
                                             // Null for a context of another type, in which case
                                             // no entry is added to the main window.
                                             auto* information = ContextAs<offers::SideBarInformation>(data);
                                             if (!information) return nullptr;
                                             auto& entry = main.AddChild<ESSideBarInformation>();
                                             // The load is started but not awaited, so the entry
                                             // can be returned before its prefab and view exist;
                                             // until then it has no button to press.
                                             ESSideBarInformationSystem::Load(entry, *information, leftGroup).Forget();
                                             return &entry;
                                         }});

    // The refresh here is RefreshGuide: a placed reward does not change while its button stands,
    // so only the guide finger is brought up to date.
    classes.Slots<WorldPanelWidgets>().Fill(
        presentation::WorldSpacePanelKind::RewardInEnvironmentBtn,
        HostWidget<ESRewardInEnvironmentBtn>({.registerUIEvent = &ESRewardInEnvironmentBtnSystem::RegisterUIEvent,
                                              .showWindow = &ESRewardInEnvironmentBtnSystem::ShowWindow,
                                              .refresh = &ESRewardInEnvironmentBtnSystem::RefreshGuide}));
}

} // namespace ui
