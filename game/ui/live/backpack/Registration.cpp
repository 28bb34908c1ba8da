/*
 * Enters the backpack's view components, refresh handlers and windows in the class list the caller
 * passes in. The view types and the two event handlers go in first; then four window ids each get
 * a pair of function pointers, one for the window's event handler and one for the nodes of its
 * view. Last, the backpack button on the main window is entered as a table of its four operations.
 */
#include "game/ui/live/backpack/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/live/backpack/ESBackpackBtn.h"
#include "game/ui/live/backpack/UIBackPack.h"
#include "game/ui/live/backpack/UIBackpackItemWindows.h"
#include "game/ui/live/backpack/UIGiftInstruction.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace ui {

void RegisterBackpackClasses(framework::ClassList& classes) {
    AddView<ESBackpackBtnViewComponent>(classes);
    AddView<UIBackPackViewComponent>(classes);
    AddView<ESBackPackItemViewComponent>(classes);
    AddView<ESBackPackGiftItemViewComponent>(classes);
    AddView<UIBackpackGoodsInstructionViewComponent>(classes);
    AddView<UIBackpackUseGoodsViewComponent>(classes);
    AddView<UIGiftInstructionViewComponent>(classes);
    classes.AddEvent<LiveGiftClearMoneyEventUIBackpackRefresh>();
    classes.AddEvent<PocketUseEventUIBackpackRefresh>();

    auto& windows = classes.Slots<WindowHandlers>();
    // The id, the handler and the view of one entry must belong together: the window's code
    // fetches its view by type and uses the result at once.
    windows.Fill(UIWindowId::UIBackPack, {&NewHandler<UIBackPackEventHandler>, &NodesOf<UIBackPackViewComponent>});
    windows.Fill(UIWindowId::UIBackpackGoodsInstruction, {&NewHandler<UIBackpackGoodsInstructionEventHandler>,
                                                          &NodesOf<UIBackpackGoodsInstructionViewComponent>});
    windows.Fill(UIWindowId::UIBackpackUseGoods,
                 {&NewHandler<UIBackpackUseGoodsEventHandler>, &NodesOf<UIBackpackUseGoodsViewComponent>});
    windows.Fill(UIWindowId::UIGiftInstruction,
                 {&NewHandler<UIGiftInstructionEventHandler>, &NodesOf<UIGiftInstructionViewComponent>});

    // The button has no window id of its own, so it goes into a slot of the main window, which
    // reaches it through these four pointers.
    classes.Slots<MainHostedWidgets>().Fill(
        MainSlot::BackpackBtn, HostWidget<ESBackpackBtn>({.registerUIEvent = &ESBackpackBtnSystem::RegisterUIEvent,
                                                          .showWindow = &ESBackpackBtnSystem::ShowWindow,
                                                          .refresh = &ESBackpackBtnSystem::Refresh,
                                                          .setActive = &ESBackpackBtnSystem::SetActive}));
}

} // namespace ui
