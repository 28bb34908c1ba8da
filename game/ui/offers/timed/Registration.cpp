#include "game/ui/offers/timed/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/offers/timed/ESFlyingObjectCountDown.h"
#include "game/ui/offers/timed/ESSideBarAd.h"
#include "game/ui/offers/timed/UIFlyingObjectGift.h"
#include "game/ui/offers/timed/UIFlyingObjectGiftExtend.h"

namespace ui {

void RegisterTimedOfferClasses(framework::ClassList& classes) {
    AddView<UIFlyingObjectGiftViewComponent>(classes);
    AddView<UIFlyingObjectGiftExtendViewComponent>(classes);
    AddView<ESFlyingObjectCountDownViewComponent>(classes);
    AddView<ESSideBarAdViewComponent>(classes);
    classes.AddSystem<ESFlyingObjectCountDownUpdateSystem>();
    classes.AddSystem<ESSideBarAdUpdateSystem>();
    classes.AddEvent<FlyingObjectActionStopEventUICheckShow>();
    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UIFlyingObjectGift,
                 {&NewHandler<UIFlyingObjectGiftEventHandler>, &NodesOf<UIFlyingObjectGiftViewComponent>});
    windows.Fill(UIWindowId::UIFlyingObjectGiftExtend,
                 {&NewHandler<UIFlyingObjectGiftExtendEventHandler>, &NodesOf<UIFlyingObjectGiftExtendViewComponent>});

    auto& hosted = classes.Slots<MainHostedWidgets>();
    const HostedWidget countDown = HostWidget<ESFlyingObjectCountDown>(
        {.showWindow = &ESFlyingObjectCountDownSystem::ShowWindow, .refresh = &ESFlyingObjectCountDownSystem::Refresh});
    for (const MainSlot slot : {MainSlot::FlyingObjectSpeedUpCountDown, MainSlot::FlyingObjectAutoCollectCountDown,
                                MainSlot::FlyingObjectAutoBigNotesCountDown})
        hosted.Fill(slot, countDown);
    const HostedWidget sideBarAd = HostWidget<ESSideBarAd>({.registerUIEvent = &ESSideBarAdSystem::RegisterUIEvent,
                                                            .showWindow = &ESSideBarAdSystem::ShowWindow,
                                                            .refresh = &ESSideBarAdSystem::Refresh});
    for (const MainSlot slot : {MainSlot::SideBarAdDoubleSpeed, MainSlot::SideBarAdDoubleIncome})
        hosted.Fill(slot, sideBarAd);
}

} // namespace ui
