/*
 * Makes the timed offers known to the framework through the one class list it is given. Views,
 * per-frame systems and events are added by type; windows and main-screen widgets are entered as
 * functions under a window id or a slot. No offer is bound here: that happens later, when a
 * ShowWindow function handed over below receives its context.
 */
#include "game/ui/offers/timed/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/offers/timed/ESFlyingObjectCountDown.h"
#include "game/ui/offers/timed/ESSideBarAd.h"
#include "game/ui/offers/timed/ESSpecialAD.h"
#include "game/ui/offers/timed/UIFlyingObjectGift.h"
#include "game/ui/offers/timed/UIFlyingObjectGiftExtend.h"
#include "game/ui/offers/timed/UISpecialAd.h"
#include "game/ui/offers/timed/UISpecialAdExtend.h"

namespace ui {

void RegisterTimedOfferClasses(framework::ClassList& classes) {
    AddView<UIFlyingObjectGiftViewComponent>(classes);
    AddView<UIFlyingObjectGiftExtendViewComponent>(classes);
    AddView<ESFlyingObjectCountDownViewComponent>(classes);
    AddView<ESSideBarAdViewComponent>(classes);
    AddView<ESSpecialADViewComponent>(classes);
    AddView<UISpecialAdViewComponent>(classes);
    AddView<UISpecialAdExtendViewComponent>(classes);
    // The Refresh functions leave the countdown texts and the bar's fill alone; these systems are
    // what moves them every frame.
    classes.AddSystem<ESFlyingObjectCountDownUpdateSystem>();
    classes.AddSystem<ESSideBarAdUpdateSystem>();
    classes.AddSystem<ESSpecialADUpdateSystem>();
    classes.AddEvent<FlyingObjectActionStopEventUICheckShow>();
    classes.AddEvent<PopupSpecialAdEventUISpecialShow>();
    classes.AddEvent<SpecialAdActionStopEventUICheckShow>();
    // Each window id gets a factory for its event handler and the node list of its view. The two
    // are paired by hand, so an entry must name the view that belongs to its handler, which is
    // also added above.
    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UIFlyingObjectGift,
                 {&NewHandler<UIFlyingObjectGiftEventHandler>, &NodesOf<UIFlyingObjectGiftViewComponent>});
    windows.Fill(UIWindowId::UIFlyingObjectGiftExtend,
                 {&NewHandler<UIFlyingObjectGiftExtendEventHandler>, &NodesOf<UIFlyingObjectGiftExtendViewComponent>});
    windows.Fill(UIWindowId::UISpecialAd, {&NewHandler<UISpecialAdEventHandler>, &NodesOf<UISpecialAdViewComponent>});
    windows.Fill(UIWindowId::UISpecialAdExtend,
                 {&NewHandler<UISpecialAdExtendEventHandler>, &NodesOf<UISpecialAdExtendViewComponent>});

    auto& hosted = classes.Slots<MainHostedWidgets>();
    // No registerUIEvent is given, because this widget has no button to listen on; the member left
    // out takes its default.
    const HostedWidget countDown = HostWidget<ESFlyingObjectCountDown>(
        {.showWindow = &ESFlyingObjectCountDownSystem::ShowWindow, .refresh = &ESFlyingObjectCountDownSystem::Refresh});
    // One description serves all three slots, since it names functions and no bonus; the context
    // passed to ShowWindow decides which bonus a widget shows.
    for (const MainSlot slot : {MainSlot::FlyingObjectSpeedUpCountDown, MainSlot::FlyingObjectAutoCollectCountDown,
                                MainSlot::FlyingObjectAutoBigNotesCountDown})
        hosted.Fill(slot, countDown);
    // This widget has a button, so its listener is handed over too. C++ wants designated
    // initialisers in declaration order, which is why registerUIEvent stands first.
    const HostedWidget sideBarAd = HostWidget<ESSideBarAd>({.registerUIEvent = &ESSideBarAdSystem::RegisterUIEvent,
                                                            .showWindow = &ESSideBarAdSystem::ShowWindow,
                                                            .refresh = &ESSideBarAdSystem::Refresh});
    for (const MainSlot slot : {MainSlot::SideBarAdDoubleSpeed, MainSlot::SideBarAdDoubleIncome})
        hosted.Fill(slot, sideBarAd);
    const HostedWidget specialAd = HostWidget<ESSpecialAD>({.registerUIEvent = &ESSpecialADSystem::RegisterUIEvent,
                                                            .showWindow = &ESSpecialADSystem::ShowWindow,
                                                            .refresh = &ESSpecialADSystem::Refresh});
    // The four slots share the same code and differ only in the ad bound to them; a further slot
    // for this widget has to be added to this list to be filled.
    for (const MainSlot slot : {MainSlot::SpecialAdSuperAdvertise, MainSlot::SpecialAdEasyLike,
                                MainSlot::SpecialAdHotLive, MainSlot::SpecialAdConductor})
        hosted.Fill(slot, specialAd);
}

} // namespace ui
