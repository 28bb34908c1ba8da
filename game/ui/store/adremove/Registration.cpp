/*
 * Enters the ad-removal window, its offers, the two purchase handlers and the main screen's no-ads
 * button into the class list the caller passes in.
 */
#include "game/ui/store/adremove/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/store/adremove/UIAdRemove.h"

namespace ui {

void RegisterAdRemoveClasses(framework::ClassList& classes) {
    AddView<ESPermanentlyAdRemoveViewComponent>(classes);
    AddView<ESRemoveInterstitialAdViewComponent>(classes);
    AddView<ESRemoveRewardAdViewComponent>(classes);
    AddView<UIAdRemoveViewComponent>(classes);
    AddView<ESNoAdBtnViewComponent>(classes);
    classes.AddEvent<RemoveAllAdsPermanentlyPurchaseEventHideUIAdRemove>();
    classes.AddEvent<RemoveInterstitialAdPurchaseEventHideUIAdRemove>();
    // The factory and the view's node list go under the same window id that HideAdRemove later
    // passes to hide the window.
    classes.Slots<WindowHandlers>().Fill(UIWindowId::UIAdRemove,
                                         {&NewHandler<UIAdRemoveEventHandler>, &NodesOf<UIAdRemoveViewComponent>});
    // OnNoAd is not handed over here, because RegisterUIEvent attaches it to the button's click
    // itself.
    classes.Slots<MainHostedWidgets>().Fill(MainSlot::NoAdBtn,
                                            HostWidget<ESNoAdBtn>({.registerUIEvent = &ESNoAdBtnSystem::RegisterUIEvent,
                                                                   .showWindow = &ESNoAdBtnSystem::ShowWindow,
                                                                   .refresh = &ESNoAdBtnSystem::Refresh}));
}

} // namespace ui
