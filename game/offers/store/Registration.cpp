/*
 * Makes the store known to the framework and to the modules that ask it questions. One function
 * enters the lifecycle systems, the event and timer handlers, the saved classes with the
 * components and children each may hold, and the functions that fill other modules' slots. It
 * creates no store entity itself. A new kind of offer usually needs an entry in several of these
 * groups, and they have to agree with what its own code uses.
 */
#include "game/offers/store/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/TimeWrapComponent.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/store/CoinTrades.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/offers/store/ProfitBoostComponent.h"
#include "game/offers/store/StoreHandlers.h"
#include "game/production/live/LiveLookups.h"
#include "game/production/world/WorldLookups.h"

namespace offers {

// Both registries are passed in and filled here: classes takes every entry, while tags is needed
// only where saved classes are entered. Saved classes carry their own kSaveTag, such as 2015 for
// ProfitBoostComponent and 2016 for its items, so a new one needs a number that is not yet in use.
void RegisterStoreClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    // Awake systems set up new entities, Deserialize systems repair loaded ones. A class needs the
    // second kind only if something has to be restored beyond its saved members:
    // FirstChargePackageComponent has one to bind its countdown again, while
    // SpecialProductionLineComponent has none, since its children and their flags are all it
    // keeps.
    classes.AddSystem<InGameStoreComponentAwakeSystem>();
    classes.AddSystem<InGameStoreComponentDeserializeSystem>();
    classes.AddSystem<GemTradeComponentAwakeSystem>();
    classes.AddSystem<GemTradeAdItemAwakeSystem>();
    classes.AddSystem<GemTradeAdItemDeserializeSystem>();
    classes.AddSystem<SpecialProductionLineComponentAwakeSystem>();
    classes.AddSystem<GiftPackageComponentAwakeSystem>();
    classes.AddSystem<GiftPackageItemAwakeSystem>();
    classes.AddSystem<GiftPackageItemDeserializeSystem>();
    classes.AddSystem<AdTicketPackageComponentAwakeSystem>();
    classes.AddSystem<AdTicketPackageItemAwakeSystem>();
    classes.AddSystem<AdTicketPackageItemDeserializeSystem>();
    classes.AddSystem<FirstChargePackageComponentAwakeSystem>();
    classes.AddSystem<FirstChargePackageComponentDeserializeSystem>();
    classes.AddSystem<MusicalCoinTradeComponentAwakeSystem>();
    classes.AddSystem<MusicalCoinTradeAdItemAwakeSystem>();
    classes.AddSystem<AlarmClockTradeComponentAwakeSystem>();
    classes.AddSystem<AlarmClockTradePurchaseItemAwakeSystem>();
    classes.AddSystem<PropTradeComponentAwakeSystem>();
    classes.AddSystem<PropTradePurchaseItemAwakeSystem>();
    classes.AddSystem<RandomGiftComponentAwakeSystem>();
    classes.AddSystem<ProfitBoostComponentAwakeSystem>();
    classes.AddSystem<ProfitBoostComponentDeserializeSystem>();
    // Stores the row id the item is created with in its configId member, which DocData reads.
    // SpecialProductionLineItem has no such system because it gets its row id through
    // StoreItemHelper::ConfigIdOf.
    classes.AddSystem<ProfitBoostPurchaseItemAwakeSystem>();

    classes.AddEvent<PackageGrantedEventGrantRoad>();
    classes.AddEvent<InGameStoreFeatureActiveEventStartAction>();
    // The one-time packages and the special production lines have no entry among the midnight
    // handlers: their flags must stay set from one day to the next.
    classes.AddEvent<DailyMidnightCycleEventGemTradeAdItemReset>();
    classes.AddEvent<DailyMidnightCycleEventMusicalCoinAdItemReset>();
    classes.AddEvent<DailyMidnightCycleEventAlarmClockTradeItemReset>();
    classes.AddEvent<DailyMidnightCycleEventPropTradePurchaseItemReset>();
    classes.AddEvent<DailyMidnightCycleEventRandomGiftRest>();
    classes.AddEvent<DailyMidnightCycleEventAdTicketPackageResetTimes>();
    classes.AddEvent<DailyMidnightCycleEventGiftPackageReset>();
    // The receiving end of SpecialProductionLineItemSystem::Purchase. Without this entry a grant
    // would still mark the line as owned, but its conductor would not be told to refresh.
    classes.AddEvent<StoreSpecialProductionLineEventRefresh>();

    classes.AddInvoke<GemTradeAdItemStartTimer>(framework::TimerInvokeType::GemTradeAdItemTimer);
    // The type given here must be the one the timer is started and continued with;
    // ProfitBoostComponentSystem passes StoreProfitBoostAction both in Purchase and in
    // ContinueAction. With another type the ticks would not reach this handler, and a boost would
    // not be counted down.
    classes.AddInvoke<ProfitBoostComponentActionTimer>(framework::TimerInvokeType::StoreProfitBoostAction);
    // The same pairing holds for StartAction and ContinueAction of the first-charge package:
    // without matching ticks its countdown would never set isTimeOut in play.
    classes.AddInvoke<FirstChargePackageForDaysActionTimer>(
        framework::TimerInvokeType::FirstChargePackageForDaysAction);

    // The families are components of the store, so there is one of each type, and a new family has
    // to be added to this list as well as getting an entry of its own below. RemoveAdComponent and
    // the economy classes are only named here as parts the store may hold.
    framework::AddSavedClass<InGameStoreComponent>(
        classes, tags,
        framework::SavedComponents<AdTicketPackageComponent, AlarmClockTradeComponent, FirstChargePackageComponent,
                                   GemTradeComponent, GiftPackageComponent, MusicalCoinTradeComponent,
                                   NewbiePackageComponent, ProfitBoostComponent, PropTradeComponent,
                                   RandomGiftComponent, RemoveAdComponent, SpecialProductionLineComponent,
                                   economy::TimeWrapComponent, economy::WrapFeatureComponent>{},
        framework::SavedChildren<economy::WrapFeatureComponent>{});
    framework::AddSavedClass<GemTradeAdItem>(classes, tags, framework::SavedComponents<economy::ConfigIdComponent>{},
                                             framework::SavedChildren<economy::WrapRepeatedRestTimer>{});
    // The ad item is listed as a component, so the family holds a single one, while the purchase
    // items are children and can be many. MusicalCoinTradeComponent below is built the same way.
    framework::AddSavedClass<GemTradeComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent, GemTradeAdItem>{},
        framework::SavedChildren<GemTradePurchaseItem>{});
    framework::AddSavedClass<GemTradePurchaseItem>(classes, tags,
                                                   framework::SavedComponents<economy::ConfigIdComponent>{});
    // Items and timer are both children and share one list in the save, so both types have to be
    // named here; the Deserialize system then finds the timer by its type.
    framework::AddSavedClass<ProfitBoostComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
        framework::SavedChildren<ProfitBoostPurchaseItem, economy::WrapRepeatedRestTimer>{});
    framework::AddSavedClass<ProfitBoostPurchaseItem>(classes, tags,
                                                      framework::SavedComponents<economy::ConfigIdComponent>{});
    // Each line is a child with its own hasPurchased flag, and ownership after a load comes from
    // these children alone.
    framework::AddSavedClass<SpecialProductionLineComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
        framework::SavedChildren<SpecialProductionLineItem>{});
    framework::AddSavedClass<SpecialProductionLineItem>(classes, tags,
                                                        framework::SavedComponents<economy::ConfigIdComponent>{});
    framework::AddSavedClass<GiftPackageComponent>(classes, tags,
                                                   framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                   framework::SavedChildren<GiftPackageItem>{});
    framework::AddSavedClass<GiftPackageItem>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapDailyTimes>{});
    framework::AddSavedClass<AdTicketPackageComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
        framework::SavedChildren<AdTicketPackageItem>{});
    framework::AddSavedClass<AdTicketPackageItem>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapDailyTimes>{});
    // No components and no children: the hasPurchased flag is all the state this package has.
    framework::AddSavedClass<NewbiePackageComponent>(classes, tags);
    // The component list is empty and written out only because the list of children follows it.
    // The countdown must be named there, or Deserialize would have no timer to bind.
    framework::AddSavedClass<FirstChargePackageComponent>(classes, tags, framework::SavedComponents<>{},
                                                          framework::SavedChildren<economy::WrapRepeatedRestTimer>{});
    framework::AddSavedClass<MusicalCoinTradeComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent, MusicalCoinTradeAdItem>{},
        framework::SavedChildren<MusicalCoinTradePurchaseItem>{});
    framework::AddSavedClass<MusicalCoinTradeAdItem>(classes, tags,
                                                     framework::SavedComponents<economy::ConfigIdComponent>{});
    framework::AddSavedClass<MusicalCoinTradePurchaseItem>(classes, tags,
                                                           framework::SavedComponents<economy::ConfigIdComponent>{});
    framework::AddSavedClass<AlarmClockTradeComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
        framework::SavedChildren<AlarmClockTradePurchaseItem>{});
    framework::AddSavedClass<AlarmClockTradePurchaseItem>(classes, tags,
                                                          framework::SavedComponents<economy::ConfigIdComponent>{});
    framework::AddSavedClass<PropTradeComponent>(classes, tags,
                                                 framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                 framework::SavedChildren<PropTradePurchaseItem>{});
    framework::AddSavedClass<PropTradePurchaseItem>(classes, tags,
                                                    framework::SavedComponents<economy::ConfigIdComponent>{});
    framework::AddSavedClass<RandomGiftComponent>(classes, tags);

    // The store is entered twice: above as a saved class with its parts, here as the component
    // that belongs to its own top-level slot.
    framework::AddTopLevelComponent<InGameStoreComponent>(classes, tags, framework::TopLevelSlot::InGameStoreComponent);
    // From here on, slots of other modules are filled. The dependency runs from the store to them:
    // this code includes their lookup headers, and they reach the store through the functions
    // entered here.
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::InGameStoreFeatureActivate,
                                                        &FeatureContext::InGameStoreFeatureActivate);
    FillStorePackageGrants(classes.Slots<PackageGrantHandlers>());
    // The conductor passes its own row id, which works because a line's Id, its WorldId and the
    // conductor row's Id are equal: asking with 2 gives the line sold for world 2. IsPurchased
    // therefore has to keep its parameters, the root scene and an id.
    classes.Slots<production::StoreGrants>().Fill(production::StoreGrantSlot::SpecialProductionLine,
                                                  &SpecialProductionLineComponentSystem::IsPurchased);
    // Needs the scene only, as there is just one newbie package. The live model asks through it
    // after a world reset, and the answer comes from the saved hasPurchased flag.
    classes.Slots<production::LivePackages>().Fill(production::LivePackageSlot::NewbiePackage,
                                                   &NewbiePackageComponentSystem::IsPurchased);
}

} // namespace offers
