/*
 * Registers the windows of the ad flow in two groups, each adding its views first and then filling
 * the window slots with a handler factory and a node list. The second group also adds an update
 * system and the events that hold and resume the countdown.
 */
#include "game/ui/offers/ads/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/offers/ads/UIAdInterstitialTip.h"
#include "game/ui/offers/ads/UIAdNotReady.h"
#include "game/ui/offers/ads/UIRest.h"

namespace ui {

void RegisterAdNotReadyClasses(framework::ClassList& classes) {
    AddView<UIAdNotReadyViewComponent>(classes);
    classes.Slots<WindowHandlers>().Fill(UIWindowId::UIAdNotReady,
                                         {&NewHandler<UIAdNotReadyEventHandler>, &NodesOf<UIAdNotReadyViewComponent>});
}

void RegisterInterstitialClasses(framework::ClassList& classes) {
    AddView<UIAdInterstitialTipViewComponent>(classes);
    AddView<UIRestViewComponent>(classes);
    classes.AddSystem<UIRestUpdateSystem>();
    // These two belong together: with the pause handler alone, a countdown held at time scale 0
    // would not resume when the game does.
    classes.AddEvent<TimeScalePauseEventUIAdInterstitialTipRefresh>();
    classes.AddEvent<TimeScaleRestartEventUIAdInterstitialTipRefresh>();
    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UIAdInterstitialTip,
                 {&NewHandler<UIAdInterstitialTipEventHandler>, &NodesOf<UIAdInterstitialTipViewComponent>});
    windows.Fill(UIWindowId::UIRest, {&NewHandler<UIRestEventHandler>, &NodesOf<UIRestViewComponent>});
}

} // namespace ui
