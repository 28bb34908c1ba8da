/*
 * Hands the store's parts to the rest of the game: views, widget callbacks, event handlers and one
 * update system go into the ClassList that the caller passes in, and two small adapters are
 * installed for the currency bar and the collection book. RegisterStoreClasses is the way in; it
 * registers the window and the simple widgets itself, then calls the helpers, which all write to
 * the same list. Widgets go into slot tables keyed by an enum, as sets of function pointers that
 * are only stored here and not called. The helpers' order matters, because handlers that show a
 * granted reward have to be added before those that refresh the store window.
 */
#include "game/ui/store/Registration.h"

#include <memory>

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/widgets/ESCurrencyBar.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/CollectionStoreJump.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/store/ESFirstPurchasePack.h"
#include "game/ui/store/ESStoreBtn.h"
#include "game/ui/store/StoreAdItems.h"
#include "game/ui/store/StoreCoinItems.h"
#include "game/ui/store/StorePackHandlers.h"
#include "game/ui/store/StorePacks.h"
#include "game/ui/store/StoreRefreshHandlers.h"
#include "game/ui/store/StoreWidgets.h"
#include "game/ui/store/UIInGameStore.h"
#include "game/ui/store/UIInGameStoreSystemHelper.h"
#include "game/ui/store/adremove/AdRemoveOffers.h"
#include "game/ui/store/adremove/Registration.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {
namespace {

// Lets the currency bar open the store at the right place while depending only on
// CurrencyBarStorePort and not on the store's own headers. It holds no state, so one instance can
// serve any entity; each call passes its entity straight on to UIInGameStoreSystemHelper.
class StoreShortcuts final : public CurrencyBarStorePort {
public:
    void ToGem(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToGem(entity); }
    void ToMusicalCoin(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToMusicalCoin(entity); }
};

// The same arrangement for the collection book: the port is declared on the main screen's side and
// implemented here, so the dependency runs from the store to the main screen's header and not
// back.
class StoreJumps final : public CollectionStoreJumpPort {
public:
    void ToHuaHuan(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToHuaHuan(entity); }
    void ToTeShuXiaoHao(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToTeShuXiaoHao(entity); }
};

// The packs sold for real money, in their slots.
void FillPacks(framework::ClassList& classes) {
    // Each widget needs two entries, its view type here and its callbacks in a slot below. These
    // six views belong to six of the nine widgets placed in this function; the three ad-removal
    // widgets get their slots here but not their views, so a change to one of those touches more
    // than this function.
    AddView<ESGemTradePurchaseItemViewComponent>(classes);
    AddView<ESMusicalCoinTradePurchaseItemViewComponent>(classes);
    AddView<ESAdTicketPurchaseItemViewComponent>(classes);
    AddView<ESGiftPackageItemViewComponent>(classes);
    AddView<ESNewbiePackViewComponent>(classes);
    AddView<ESProductionLinePurchaseItemViewComponent>(classes);
    // Taken by reference, since Fill has to change the table inside the ClassList; a copy would
    // lose the entries when the function returns.
    auto& lists = classes.Slots<StoreListWidgets>();
    // One entry serves a whole family of cards, not a single card: StoreLayout gives GemTrade six
    // slots starting at child 1, so these three functions serve up to six widgets, and what
    // differs between the cards has to come from each widget's own state. The callbacks are named
    // with designated initializers, which C++ requires in the order the members are declared; a
    // callback that is left out takes its default.
    lists.Fill(StoreList::GemTrade, StoreListWidgetOf<ESGemTradePurchaseItem>(
                                        {.registerUIEvent = &ESGemTradePurchaseItemSystem::RegisterUIEvent,
                                         .showWindow = &ESGemTradePurchaseItemSystem::ShowWindow,
                                         .refresh = &ESGemTradePurchaseItemSystem::Refresh}));
    lists.Fill(StoreList::MusicalCoinTrade,
               StoreListWidgetOf<ESMusicalCoinTradePurchaseItem>(
                   {.registerUIEvent = &ESMusicalCoinTradePurchaseItemSystem::RegisterUIEvent,
                    .showWindow = &ESMusicalCoinTradePurchaseItemSystem::ShowWindow,
                    .refresh = &ESMusicalCoinTradePurchaseItemSystem::Refresh}));
    lists.Fill(StoreList::ProductionLine, StoreListWidgetOf<ESProductionLinePurchaseItem>(
                                              {.registerUIEvent = &ESProductionLinePurchaseItemSystem::RegisterUIEvent,
                                               .showWindow = &ESProductionLinePurchaseItemSystem::ShowWindow,
                                               .refresh = &ESProductionLinePurchaseItemSystem::Refresh}));
    // The only list family here that also passes hideWindow, so its cards have something to do
    // when they are hidden. Keep that entry when copying this block or changing it.
    lists.Fill(StoreList::GiftPackage,
               StoreListWidgetOf<ESGiftPackageItem>({.registerUIEvent = &ESGiftPackageItemSystem::RegisterUIEvent,
                                                     .showWindow = &ESGiftPackageItemSystem::ShowWindow,
                                                     .refresh = &ESGiftPackageItemSystem::Refresh,
                                                     .hideWindow = &ESGiftPackageItemSystem::HideWindow}));
    lists.Fill(StoreList::AdTicket, StoreListWidgetOf<ESAdTicketPurchaseItem>(
                                        {.registerUIEvent = &ESAdTicketPurchaseItemSystem::RegisterUIEvent,
                                         .showWindow = &ESAdTicketPurchaseItemSystem::ShowWindow,
                                         .refresh = &ESAdTicketPurchaseItemSystem::Refresh}));
    // Fixed slots hold one widget each, unlike the list slots above. FillAdAndCoinItems and
    // RegisterStoreClasses fill further entries of this same table, so a new StoreFixed value may
    // belong in any of the three, depending on the kind of widget.
    auto& fixed = classes.Slots<StoreFixedWidgets>();
    fixed.Fill(StoreFixed::NewbiePack,
               StoreWidgetOf<ESNewbiePack>({.registerUIEvent = &ESNewbiePackSystem::RegisterUIEvent,
                                            .showWindow = &ESNewbiePackSystem::ShowWindow,
                                            .refresh = &ESNewbiePackSystem::Refresh}));
    fixed.Fill(StoreFixed::PermanentlyAdRemove,
               StoreWidgetOf<ESPermanentlyAdRemove>({.registerUIEvent = &ESPermanentlyAdRemoveSystem::RegisterUIEvent,
                                                     .showWindow = &ESPermanentlyAdRemoveSystem::ShowWindow,
                                                     .refresh = &ESPermanentlyAdRemoveSystem::Refresh}));
    fixed.Fill(StoreFixed::RemoveInterstitialAd,
               StoreWidgetOf<ESRemoveInterstitialAd>({.registerUIEvent = &ESRemoveInterstitialAdSystem::RegisterUIEvent,
                                                      .showWindow = &ESRemoveInterstitialAdSystem::ShowWindow,
                                                      .refresh = &ESRemoveInterstitialAdSystem::Refresh}));
    // Refresh is wrapped in a lambda here instead of being passed by address. A call written out
    // with the widget alone lets overloads and default arguments be settled at that point, which a
    // plain function address cannot do. The lambda captures nothing, so it carries no state and no
    // lifetime to look after.
    fixed.Fill(StoreFixed::RemoveRewardAd,
               StoreWidgetOf<ESRemoveRewardAd>(
                   {.registerUIEvent = &ESRemoveRewardAdSystem::RegisterUIEvent,
                    .showWindow = &ESRemoveRewardAdSystem::ShowWindow,
                    .refresh = [](ESRemoveRewardAd& offer) { ESRemoveRewardAdSystem::Refresh(offer); }}));
    // These handlers deal with the reward display after a purchase. Several of the events, such as
    // NewbiePackagePurchaseEvent, get a second handler in AddRefreshHandlers, so a new pack
    // usually needs a look at both places.
    classes.AddEvent<GemTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo>();
    classes.AddEvent<MusicalCoinTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo>();
    classes.AddEvent<AdTicketPackagePurchaseEventHandleUIRewardInfo>();
    classes.AddEvent<GiftPackagePurchaseEventHandleUIRewardInfo>();
    classes.AddEvent<NewbiePackagePurchaseEventHandleUIRewardInfo>();
    classes.AddEvent<StoreSpecialProductionLineEventHandleUIRewardInfo>();
    classes.AddEvent<RemoveAllAdsPermanentlyPurchaseEventHandleUIRewardInfo>();
    classes.AddEvent<RemoveInterstitialAdPurchaseEventHandleUIRewardInfo>();
    classes.AddEvent<RemoveRewardAdPurchaseEventHandleUIRewardInfo>();
}

// The items paid by ads and by musical coins, the free first-charge package and the main screen's gem button.
void FillAdAndCoinItems(framework::ClassList& classes) {
    // Seven views for the seven widgets placed below: two list families, four fixed widgets and
    // one button hosted by the main screen.
    AddView<ESGemTradeAdItemViewComponent>(classes);
    AddView<ESMusicalCoinTradeAdItemViewComponent>(classes);
    AddView<ESStoreAdGemViewComponent>(classes);
    AddView<ESAlarmClockTradePurchaseItemViewComponent>(classes);
    AddView<ESPropTradePurchaseItemViewComponent>(classes);
    AddView<ESRandomGiftPurchaseItemViewComponent>(classes);
    AddView<ESFirstPurchasePackViewComponent>(classes);
    auto& lists = classes.Slots<StoreListWidgets>();
    // Alarm clocks and props are list families of three slots each in StoreLayout, both starting
    // at child 0, so no child of their groups is set aside for a fixed widget.
    lists.Fill(StoreList::AlarmClockTrade,
               StoreListWidgetOf<ESAlarmClockTradePurchaseItem>(
                   {.registerUIEvent = &ESAlarmClockTradePurchaseItemSystem::RegisterUIEvent,
                    .showWindow = &ESAlarmClockTradePurchaseItemSystem::ShowWindow,
                    .refresh = &ESAlarmClockTradePurchaseItemSystem::Refresh}));
    lists.Fill(StoreList::PropTrade, StoreListWidgetOf<ESPropTradePurchaseItem>(
                                         {.registerUIEvent = &ESPropTradePurchaseItemSystem::RegisterUIEvent,
                                          .showWindow = &ESPropTradePurchaseItemSystem::ShowWindow,
                                          .refresh = &ESPropTradePurchaseItemSystem::Refresh}));
    auto& fixed = classes.Slots<StoreFixedWidgets>();
    fixed.Fill(StoreFixed::GemTradeAdItem,
               StoreWidgetOf<ESGemTradeAdItem>({.registerUIEvent = &ESGemTradeAdItemSystem::RegisterUIEvent,
                                                .showWindow = &ESGemTradeAdItemSystem::ShowWindow,
                                                .refresh = &ESGemTradeAdItemSystem::Refresh}));
    fixed.Fill(
        StoreFixed::MusicalCoinTradeAdItem,
        StoreWidgetOf<ESMusicalCoinTradeAdItem>({.registerUIEvent = &ESMusicalCoinTradeAdItemSystem::RegisterUIEvent,
                                                 .showWindow = &ESMusicalCoinTradeAdItemSystem::ShowWindow,
                                                 .refresh = &ESMusicalCoinTradeAdItemSystem::Refresh}));
    // Passes hideWindow as well, the only fixed widget in this function that does.
    fixed.Fill(StoreFixed::FirstPurchasePack,
               StoreWidgetOf<ESFirstPurchasePack>({.registerUIEvent = &ESFirstPurchasePackSystem::RegisterUIEvent,
                                                   .showWindow = &ESFirstPurchasePackSystem::ShowWindow,
                                                   .refresh = &ESFirstPurchasePackSystem::Refresh,
                                                   .hideWindow = &ESFirstPurchasePackSystem::HideWindow}));
    // Drawn and sold by the same templates as the alarm clocks and props, yet placed as a fixed
    // widget. Its ShowWindow looks up the scene's random gift by itself, while the other two
    // expect their data to be bound already.
    fixed.Fill(
        StoreFixed::RandomGiftPurchaseItem,
        StoreWidgetOf<ESRandomGiftPurchaseItem>({.registerUIEvent = &ESRandomGiftPurchaseItemSystem::RegisterUIEvent,
                                                 .showWindow = &ESRandomGiftPurchaseItemSystem::ShowWindow,
                                                 .refresh = &ESRandomGiftPurchaseItemSystem::Refresh}));
    // This button lives on the main screen, so it goes into MainHostedWidgets and not into the
    // store's tables. It alone passes refreshPart: RefreshText rewrites the cool-down text, which
    // gives the host a smaller step than a full Refresh while the countdown runs.
    classes.Slots<MainHostedWidgets>().Fill(
        MainSlot::StoreAdGem, HostWidget<ESStoreAdGem>({.registerUIEvent = &ESStoreAdGemSystem::RegisterUIEvent,
                                                        .showWindow = &ESStoreAdGemSystem::ShowWindow,
                                                        .refresh = &ESStoreAdGemSystem::Refresh,
                                                        .refreshPart = &ESStoreAdGemSystem::RefreshText}));
    // The one system registered in this function; everything else here is a view, a slot entry or
    // an event handler.
    classes.AddSystem<ESFirstPurchasePackUpdateSystem>();
    // GetFreePackageRewardEvent also has a refresh handler in AddRefreshHandlers, so this
    // function, like FillPacks, has to run before that one.
    classes.AddEvent<GetFreePackageRewardEventHandleUIRewardInfo>();
}

// The store kept current while the model changes under it; they run after the packs' grant displays.
void AddRefreshHandlers(framework::ClassList& classes) {
    // The entries are in alphabetical order. Their endings vary: most finish in
    // UIInGameStoreRefresh, two in UIInGameStore and one is spelled UIinGameStoreRefresh, so
    // search by the event's name to find out whether it is already handled.
    classes.AddEvent<AdTicketPackageDailyTimesResetEventUIInGameStoreRefresh>();
    classes.AddEvent<AlarmClockTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh>();
    classes.AddEvent<ConductorUnlockEventUIInGameStoreRefresh>();
    classes.AddEvent<FirstChargePackageActiveEventUIInGameStoreRefresh>();
    classes.AddEvent<GemTradeAdItemDailyTimesRefreshEventUIInGameStore>();
    classes.AddEvent<GetFreePackageRewardEventUIInGameStoreRefresh>();
    classes.AddEvent<GiftPackageDailyTimesResetEventUIInGameStoreRefresh>();
    classes.AddEvent<GiftPackagePurchaseEventUIInGameStoreRefresh>();
    classes.AddEvent<MusicalCoinTradeAdItemDailyTimesRefreshEventUIInGameStoreRefresh>();
    classes.AddEvent<MusicalCoinTradePurchaseItemPurchaseSuccessEventUIInGameStoreRefresh>();
    classes.AddEvent<NewbiePackagePurchaseEventUIInGameStoreRefresh>();
    classes.AddEvent<PocketGainAdTicketEventUIInGameStoreRefresh>();
    classes.AddEvent<PocketUseEventUIInGameStoreRefresh>();
    classes.AddEvent<PropTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh>();
    classes.AddEvent<RandomGiftComponentDailyTimesRefreshEventUIinGameStoreRefresh>();
    classes.AddEvent<RemoveAdEventUIInGameStore>();
    classes.AddEvent<RemoveAllAdsPermanentlyPurchaseEventUIInGameStoreRefresh>();
    classes.AddEvent<RemoveInterstitialAdPurchaseEventUIInGameStoreRefresh>();
    classes.AddEvent<RemoveRewardAdPurchaseEventUIInGameStoreRefresh>();
    classes.AddEvent<StoreGemAdActionRepeatedEventUIInGameStoreRefresh>();
    classes.AddEvent<StoreGemAdActionStartEventUIInGameStoreRefresh>();
    classes.AddEvent<StoreGemAdActionStopEventUIInGameStoreRefresh>();
    classes.AddEvent<StoreSpecialProductionLineEventUIInGameStoreRefresh>();
}

} // namespace

void RegisterStoreClasses(framework::ClassList& classes) {
    AddView<UIInGameStoreViewComponent>(classes);
    AddView<ESStoreBtnViewComponent>(classes);
    AddView<ESRealCurrencyBtnViewComponent>(classes);
    AddView<ESDiscountDoubleTextViewComponent>(classes);
    // Both entries are addresses of template functions, so no handler is built during
    // registration. The view type given to NodesOf has to be the one the window really uses, the
    // same type that is added at the top of this function.
    classes.Slots<WindowHandlers>().Fill(
        UIWindowId::UIInGameStore, {&NewHandler<UIInGameStoreEventHandler>, &NodesOf<UIInGameStoreViewComponent>});
    // The close button passes no refresh callback, so that member keeps its default.
    classes.Slots<StoreFixedWidgets>().Fill(
        StoreFixed::CloseBtn, StoreWidgetOf<ESCloseBtn>({.registerUIEvent = &ESCloseBtnSystem::RegisterUIEvent,
                                                         .showWindow = &ESCloseBtnSystem::ShowWindow}));
    classes.Slots<MainHostedWidgets>().Fill(
        MainSlot::StoreBtn, HostWidget<ESStoreBtn>({.registerUIEvent = &ESStoreBtnSystem::RegisterUIEvent,
                                                    .showWindow = &ESStoreBtnSystem::ShowWindow,
                                                    .refresh = &ESStoreBtnSystem::Refresh}));
    // The three calls before AddRefreshHandlers add the grant displays and the ad-removal classes.
    // Moving AddRefreshHandlers ahead of them would put the window's refresh in front of the
    // reward display for events that have both.
    FillPacks(classes);
    RegisterAdRemoveClasses(classes);
    FillAdAndCoinItems(classes);
    AddRefreshHandlers(classes);
    // Unlike everything above, these two calls do not touch the ClassList. Install is called on
    // the port's class and takes ownership through the unique_ptr, so calling RegisterStoreClasses
    // again, even with another list, creates and installs new adapters.
    CurrencyBarStore::Install(std::make_unique<StoreShortcuts>());
    CollectionStoreJump::Install(std::make_unique<StoreJumps>());
}

} // namespace ui
