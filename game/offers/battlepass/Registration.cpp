/*
 * Enters the battle pass into the framework in one straight run of calls: lifecycle systems first,
 * then event handlers, saved classes, top-level components and finally the functions placed in
 * lookup tables. Nothing branches or returns early, so a single call registers the whole feature.
 * The saved and top-level calls take the tag table as well as the class list, because those
 * classes are entered in both.
 */
#include "game/offers/battlepass/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardGrants.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassHandlers.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/production/world/WorldLookups.h"

namespace offers {

void RegisterBattlePassClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    // The pass and its tasks come in parent and child pairs, and the child of each pair has an
    // awake system for creation and a deserialize system for loading. Work needed on both paths
    // has to be reached from both systems.
    classes.AddSystem<BattlePassComponentAwakeSystem>();
    classes.AddSystem<BattlePassAwakeSystem>();
    classes.AddSystem<BattlePassDeserializeSystem>();
    classes.AddSystem<BattlePassTaskComponentAwakeSystem>();
    classes.AddSystem<BattlePassTaskAwakeSystem>();
    classes.AddSystem<BattlePassTaskDeserializeSystem>();
    // From here on the store and its parts add awake systems alone, so this list gives them no
    // step of their own after a load.
    classes.AddSystem<BattlePassStoreComponentAwakeSystem>();
    classes.AddSystem<BattlePassPointPurchaseAwakeSystem>();
    classes.AddSystem<BattlePassPointAdItemAwakeSystem>();
    classes.AddSystem<BattlePassMusicalCoinTradeAdItemAwakeSystem>();
    classes.AddSystem<BattlePassCurrencyPackComponentAwakeSystem>();
    classes.AddSystem<BattlePassCurrencyPackPurchaseItemAwakeSystem>();

    classes.AddEvent<ProducerLevelUpEventCompleteTask>();
    classes.AddEvent<ProducerStarEventCompleteTask>();
    // Three handler classes answer the midnight cycle separately, so each needs its own entry;
    // dropping one leaves the other two registered.
    classes.AddEvent<DailyMidnightCycleEventBattlePassCurrencyPackResetTimes>();
    classes.AddEvent<DailyMidnightCycleEventBattlePassPointAdItem>();
    classes.AddEvent<DailyMidnightCycleEventBattlePassMusicalCoinTradeAdItem>();

    // The template lists name the component and child types belonging to this class's save entry.
    // Being listed does not replace a type's own entry: BattlePass is named here as a child and
    // entered by the next call. A new saved child type follows the same two steps.
    framework::AddSavedClass<BattlePassComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent, economy::WrapFeatureComponent>{},
        framework::SavedChildren<BattlePass>{});
    framework::AddSavedClass<BattlePass>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapLevelComponent>{});
    framework::AddSavedClass<BattlePassPurchase>(classes, tags);
    framework::AddSavedClass<BattlePassTaskComponent>(classes, tags,
                                                      framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                      framework::SavedChildren<BattlePassTask>{});
    framework::AddSavedClass<BattlePassTask>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapLevelComponent>{});
    // The store's parts are components rather than children, so they stand in the component list,
    // and each of the five has its own entry as well.
    framework::AddSavedClass<BattlePassStoreComponent>(
        classes, tags,
        framework::SavedComponents<BattlePassCurrencyPackComponent, BattlePassMusicalCoinTradeAdItem,
                                   BattlePassPointAdItem, BattlePassPointPurchase, BattlePassPurchase>{});
    framework::AddSavedClass<BattlePassPointPurchase>(classes, tags);
    framework::AddSavedClass<BattlePassPointAdItem>(classes, tags,
                                                    framework::SavedComponents<economy::ConfigIdComponent>{});
    framework::AddSavedClass<BattlePassMusicalCoinTradeAdItem>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent>{});
    // The dictionary is saved on the parent and the configuration id on the child, the same
    // pairing as for the pass and the tasks.
    framework::AddSavedClass<BattlePassCurrencyPackComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
        framework::SavedChildren<BattlePassCurrencyPackPurchaseItem>{});
    framework::AddSavedClass<BattlePassCurrencyPackPurchaseItem>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent>{});

    // These three were entered as saved classes above; this second entry ties each one to its
    // named top-level slot.
    framework::AddTopLevelComponent<BattlePassComponent>(classes, tags, framework::TopLevelSlot::BattlePassComponent);
    framework::AddTopLevelComponent<BattlePassTaskComponent>(classes, tags,
                                                             framework::TopLevelSlot::BattlePassTaskComponent);
    framework::AddTopLevelComponent<BattlePassStoreComponent>(classes, tags,
                                                              framework::TopLevelSlot::BattlePassStoreComponent);
    // From here on plain functions are stored under a key, so code that holds only the step,
    // reward type or task slot can reach the battle pass.
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::BattlePassFeatureActivate,
                                                        &FeatureContext::BattlePassFeatureActivate);
    classes.Slots<economy::RewardGrants>().Fill(config::ERewardType::PassPoints, &GrantPassPoints);
    classes.Slots<production::TaskProgressTable>().Fill(production::TaskProgressSlot::BattlePass,
                                                        &BattlePassTaskHelper::CompleteTask);
    // The whole table is handed over, and the callee chooses which slots to fill, unlike the calls
    // above that name one slot each.
    FillBattlePassPackageGrants(classes.Slots<PackageGrantHandlers>());
}

} // namespace offers
