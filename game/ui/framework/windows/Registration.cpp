/*
 * Makes the generic windows known to the framework in three steps: views, systems and event
 * handlers go into the class list, each window id gets its slot, and the live stream's window port
 * is installed. A window needs both its view class and its slot, so adding one means touching both
 * blocks.
 */
#include "game/ui/framework/windows/Registration.h"

#include <memory>

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/windows/LiveWindows.h"
#include "game/ui/framework/windows/UICurrencyBar.h"
#include "game/ui/framework/windows/UICurrencyNotEnough.h"
#include "game/ui/framework/windows/UIGuide.h"
#include "game/ui/framework/windows/UILoading.h"
#include "game/ui/framework/windows/UIRate.h"
#include "game/ui/framework/windows/UIReward.h"
#include "game/ui/framework/windows/UISetting.h"

namespace ui {

void RegisterWindowClasses(framework::ClassList& classes) {
    AddView<UILoadingViewComponent>(classes);
    // The loading window alone has a per-frame system here, which grows its bar.
    classes.AddSystem<UILoadingUpdateSystem>();
    AddView<UICurrencyBarViewComponent>(classes);
    AddView<UICurrencyNotEnoughViewComponent>(classes);
    AddView<UIRewardViewComponent>(classes);
    AddView<UIRandomGiftRewardViewComponent>(classes);
    AddView<UISettingViewComponent>(classes);
    AddView<UIRateViewComponent>(classes);
    AddView<UIGuideResearchViewComponent>(classes);
    AddView<UIGuideSpinViewComponent>(classes);

    // The first four handlers serve the currency bar and ignore events raised before it is
    // created.
    classes.AddEvent<ShowCurrencyEventUICurrencyBarRefresh>();
    classes.AddEvent<HideCurrencyEventUICurrencyBarRefresh>();
    classes.AddEvent<ConductorLevelUpEventUICurrencyBarRefresh>();
    classes.AddEvent<ProducerManualAvailableEventUICurrencyBarRefresh>();
    classes.AddEvent<RateFeatureActivateEventUIRateShow>();
    classes.AddEvent<HideWindowEventUIRewardShowNext>();

    // Each slot pairs the function that makes a window's handler with the one that gives its
    // view's nodes. The reference matters: a copy would leave the class list's own table unfilled.
    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UILoading, {&NewHandler<UILoadingEventHandler>, &NodesOf<UILoadingViewComponent>});
    windows.Fill(UIWindowId::UICurrencyBar,
                 {&NewHandler<UICurrencyBarEventHandler>, &NodesOf<UICurrencyBarViewComponent>});
    windows.Fill(UIWindowId::UICurrencyNotEnough,
                 {&NewHandler<UICurrencyNotEnoughEventHandler>, &NodesOf<UICurrencyNotEnoughViewComponent>});
    windows.Fill(UIWindowId::UIReward, {&NewHandler<UIRewardEventHandler>, &NodesOf<UIRewardViewComponent>});
    windows.Fill(UIWindowId::UIRandomGiftReward,
                 {&NewHandler<UIRandomGiftRewardEventHandler>, &NodesOf<UIRandomGiftRewardViewComponent>});
    windows.Fill(UIWindowId::UISetting, {&NewHandler<UISettingEventHandler>, &NodesOf<UISettingViewComponent>});
    windows.Fill(UIWindowId::UIRate, {&NewHandler<UIRateEventHandler>, &NodesOf<UIRateViewComponent>});
    // The guides share their code through templates but need separate slots, as the guide type
    // selects the target: UIGuideResearch leads to UIResearch, UIGuideSpin to UILuckyTurntable.
    windows.Fill(UIWindowId::UIGuideResearch,
                 {&NewHandler<UIGuideResearchEventHandler>, &NodesOf<UIGuideResearchViewComponent>});
    windows.Fill(UIWindowId::UIGuideSpin, {&NewHandler<UIGuideSpinEventHandler>, &NodesOf<UIGuideSpinViewComponent>});

    // This goes to the production side's port, not the class list, and hands over ownership of the
    // adapter, so the model can ask for windows through the port's interface alone.
    production::LiveWindows::Install(std::make_unique<LiveWindowsOfWindowManager>());
}

} // namespace ui
