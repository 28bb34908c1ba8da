#include "game/offers/store/Registration.h"

#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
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

void RegisterStoreClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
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
    classes.AddSystem<ProfitBoostPurchaseItemAwakeSystem>();

    classes.AddEvent<PackageGrantedEventGrantRoad>();
    classes.AddEvent<InGameStoreFeatureActiveEventStartAction>();
    classes.AddEvent<DailyMidnightCycleEventGemTradeAdItemReset>();
    classes.AddEvent<DailyMidnightCycleEventMusicalCoinAdItemReset>();
    classes.AddEvent<DailyMidnightCycleEventAlarmClockTradeItemReset>();
    classes.AddEvent<DailyMidnightCycleEventPropTradePurchaseItemReset>();
    classes.AddEvent<DailyMidnightCycleEventRandomGiftRest>();
    classes.AddEvent<DailyMidnightCycleEventAdTicketPackageResetTimes>();
    classes.AddEvent<DailyMidnightCycleEventGiftPackageReset>();
    classes.AddEvent<StoreSpecialProductionLineEventRefresh>();

    classes.AddInvoke<GemTradeAdItemStartTimer>(framework::TimerInvokeType::GemTradeAdItemTimer);
    classes.AddInvoke<ProfitBoostComponentActionTimer>(framework::TimerInvokeType::StoreProfitBoostAction);
    classes.AddInvoke<FirstChargePackageForDaysActionTimer>(
        framework::TimerInvokeType::FirstChargePackageForDaysAction);

    framework::AddSavedClass<InGameStoreComponent>(classes, tags);
    framework::AddSavedClass<GemTradeAdItem>(classes, tags);
    framework::AddSavedClass<GemTradeComponent>(classes, tags);
    framework::AddSavedClass<GemTradePurchaseItem>(classes, tags);
    framework::AddSavedClass<ProfitBoostComponent>(classes, tags);
    framework::AddSavedClass<ProfitBoostPurchaseItem>(classes, tags);
    framework::AddSavedClass<SpecialProductionLineComponent>(classes, tags);
    framework::AddSavedClass<SpecialProductionLineItem>(classes, tags);
    framework::AddSavedClass<GiftPackageComponent>(classes, tags);
    framework::AddSavedClass<GiftPackageItem>(classes, tags);
    framework::AddSavedClass<AdTicketPackageComponent>(classes, tags);
    framework::AddSavedClass<AdTicketPackageItem>(classes, tags);
    framework::AddSavedClass<NewbiePackageComponent>(classes, tags);
    framework::AddSavedClass<FirstChargePackageComponent>(classes, tags);
    framework::AddSavedClass<MusicalCoinTradeComponent>(classes, tags);
    framework::AddSavedClass<MusicalCoinTradeAdItem>(classes, tags);
    framework::AddSavedClass<MusicalCoinTradePurchaseItem>(classes, tags);
    framework::AddSavedClass<AlarmClockTradeComponent>(classes, tags);
    framework::AddSavedClass<AlarmClockTradePurchaseItem>(classes, tags);
    framework::AddSavedClass<PropTradeComponent>(classes, tags);
    framework::AddSavedClass<PropTradePurchaseItem>(classes, tags);
    framework::AddSavedClass<RandomGiftComponent>(classes, tags);

    framework::AddTopLevelComponent<InGameStoreComponent>(classes, framework::TopLevelSlot::InGameStoreComponent);
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::InGameStoreFeatureActivate,
                                                        &FeatureContext::InGameStoreFeatureActivate);
    FillStorePackageGrants(classes.Slots<PackageGrantHandlers>());
    classes.Slots<production::StoreGrants>().Fill(production::StoreGrantSlot::SpecialProductionLine,
                                                  &SpecialProductionLineComponentSystem::IsPurchased);
    classes.Slots<production::LivePackages>().Fill(production::LivePackageSlot::NewbiePackage,
                                                   &NewbiePackageComponentSystem::IsPurchased);
}

} // namespace offers
