/*
 * Enters the battle-pass UI into the class list the caller passes in: the view types, one
 * per-frame system, the event handlers, and slot entries for the windows and the main-screen
 * button. The slots are given functions rather than finished objects. A window therefore appears
 * twice, once by its view type and once under its window id.
 */
#include "game/ui/battlepass/Registration.h"

#include "game/ui/battlepass/BattlePassStoreItems.h"
#include "game/ui/battlepass/ESBattlePassBtn.h"
#include "game/ui/battlepass/ESBattlePassPurchase.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "game/ui/battlepass/UIBattlePassStore.h"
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
    // Drives UIBattlePassSystem::SyncBar; without this entry the progress bar would stay put while
    // the track scrolls under it.
    classes.AddSystem<UIBattlePassUpdateSystem>();
    // The seven handlers from here to the musical coin one derive from UIBattlePassRefresh. A
    // further event needs its explicit instantiation in UIBattlePass.cpp as well as an entry here.
    classes.AddEvent<BattlePassAddExpEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassLevelUpEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassPurchaseEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassTaskAddExpEventUIBattlePassRefresh>();
    classes.AddEvent<BattlePassTaskLevelUpEventUIBattlePassRefresh>();
    classes.AddEvent<GemRefreshEventUIBattlePassRefresh>();
    classes.AddEvent<MusicalCoinRefreshEventUIBattlePassRefresh>();
    AddView<ESBattlePassPurchaseViewComponent>(classes);
    AddView<ESBattlePassPointPurchaseViewComponent>(classes);
    AddView<ESBpShopBtnViewComponent>(classes);
    AddView<UIPurchaseBpViewComponent>(classes);
    AddView<UIBattlePassStoreViewComponent>(classes);
    AddView<ESBattlePassCurrencyPackViewComponent>(classes);
    AddView<ESBattlePassMusicalCoinAdItemViewComponent>(classes);
    AddView<ESBattlePassPointAdItemViewComponent>(classes);
    classes.AddEvent<BattlePassPurchaseEventHandleUIRewardInfo>();
    classes.AddEvent<BattlePassCurrencyPackPurchaseItemPurchaseSuccessEventHandleUIRewardInfo>();
    classes.AddEvent<AdTicketPackageDailyTimesResetEventUIBattlePassStoreRefresh>();
    classes.AddEvent<BattlePassPointAdItemClaimRewardEventUIBattleStoreRefresh>();
    classes.AddEvent<BPMusicalCoinTradeAdItemClaimRewardEventUIBattlePassStoreRefresh>();
    classes.AddEvent<PocketUseEventUIBattlePassStoreRefresh>();
    classes.AddEvent<RemoveAdEventUIBattleStoreRefresh>();
    classes.AddEvent<BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEventUIBattlePassStoreRefresh>();
    classes.AddEvent<BPMusicalCoinTradeAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh>();
    classes.AddEvent<BattlePassPointAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh>();
    // Each id is paired with the function for its handler and the function for its view's nodes.
    // The id is a plain value, so the compiler does not notice an entry filled with another
    // window's types.
    auto& windows = classes.Slots<WindowHandlers>();
    windows.Fill(UIWindowId::UIBattlePass,
                 {&NewHandler<UIBattlePassEventHandler>, &NodesOf<UIBattlePassViewComponent>});
    windows.Fill(UIWindowId::UIPurchaseBp,
                 {&NewHandler<UIPurchaseBpEventHandler>, &NodesOf<UIPurchaseBpViewComponent>});
    windows.Fill(UIWindowId::UIBattlePassStore,
                 {&NewHandler<UIBattlePassStoreEventHandler>, &NodesOf<UIBattlePassStoreViewComponent>});
    // The button is hosted by the main screen and has no window id, so it takes a main slot and
    // brings its three callbacks itself.
    classes.Slots<MainHostedWidgets>().Fill(
        MainSlot::BattlePassBtn,
        HostWidget<ESBattlePassBtn>({.registerUIEvent = &ESBattlePassBtnSystem::RegisterUIEvent,
                                     .showWindow = &ESBattlePassBtnSystem::ShowWindow,
                                     .refresh = &ESBattlePassBtnSystem::Refresh}));
}

} // namespace ui
