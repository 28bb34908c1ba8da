/*
 * Startup wiring that ties the collection's types to the slots the rest of the UI looks them up
 * by. Views and event handlers go straight into the class list, windows are filled by window id,
 * and the main window's button and tip by their own slot enums. Card and star views get no window
 * slot, since they are fetched as pooled widgets inside the collection window.
 */
#include "game/ui/live/collection/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/live/collection/ESIllustratedBtn.h"
#include "game/ui/live/collection/UIIllustrated.h"
#include "game/ui/live/collection/UINewGift.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/MainTipWidgets.h"

namespace ui {

void RegisterCollectionClasses(framework::ClassList& classes) {
    AddView<ESIllustratedBtnViewComponent>(classes);
    AddView<UIIllustratedViewComponent>(classes);
    AddView<ESIllustratedItemViewComponent>(classes);
    AddView<ESStarIllustratedViewComponent>(classes);
    AddView<UINewGiftViewComponent>(classes);
    AddView<ESExtraGiftItemViewComponent>(classes);
    AddView<ESNewGiftTipBtnViewComponent>(classes);
    // The first three handlers redraw an open collection; the fourth belongs to the new gift
    // window.
    classes.AddEvent<LiveGiftUnlockEventUIIllustratedRefresh>();
    classes.AddEvent<NumberOneSendLiveGiftEventUIIllustratedRefresh>();
    classes.AddEvent<SendLiveGiftEventUIIllustratedRefresh>();
    classes.AddEvent<LiveGiftManualAvailableEventShowUINewGift>();

    auto& windows = classes.Slots<WindowHandlers>();
    // A window's entry pairs the factory of its event handler with the node list of its view
    // component.
    windows.Fill(UIWindowId::UIIllustrated,
                 {&NewHandler<UIIllustratedEventHandler>, &NodesOf<UIIllustratedViewComponent>});
    windows.Fill(UIWindowId::UINewGift, {&NewHandler<UINewGiftEventHandler>, &NodesOf<UINewGiftViewComponent>});

    classes.Slots<MainHostedWidgets>().Fill(
        MainSlot::IllustratedBtn,
        HostWidget<ESIllustratedBtn>({.registerUIEvent = &ESIllustratedBtnSystem::RegisterUIEvent,
                                      .showWindow = &ESIllustratedBtnSystem::ShowWindow,
                                      .refresh = &ESIllustratedBtnSystem::Refresh}));
    classes.Slots<MainTipWidgets>().Fill(MainTip::NewGiftTip,
                                         {.create = [](framework::Entity& main, framework::Entity* data,
                                                       scene::SceneObject* leftGroup) -> framework::Entity* {
                                             auto& tip = main.AddChild<ESNewGiftTipBtn>();
                                             // Load is not awaited, so the returned tip may still
                                             // be loading; it is already a child of the main
                                             // window's entity by then.
                                             ESNewGiftTipBtnSystem::Load(tip, data, leftGroup).Forget();
                                             return &tip;
                                         }});
}

} // namespace ui
