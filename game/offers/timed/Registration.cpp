/*
 * Connects the timed offers to the framework, which reaches their code through the entries made
 * here instead of by direct calls. A timer started with a TimerInvokeType is paired here with its
 * handler class, and a saved class is paired with the component and child types kept with it.
 * Top-level and per-world entries then decide where a component hangs, and the slots at the end
 * lead feature activation and the income formulas into the offers. The function keeps no state of
 * its own and writes only to the two arguments.
 */
#include "game/offers/timed/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldLookups.h"

namespace offers {

void RegisterTimedOfferClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<FlyingObjectComponentAwakeSystem>();
    classes.AddSystem<FlyingObjectComponentDeserializeSystem>();
    classes.AddSystem<FlyingObjectAwakeSystem>();
    classes.AddSystem<FlyingObjectDeserializeSystem>();
    classes.AddSystem<RewardInEnvironmentComponentAwakeSystem>();
    classes.AddSystem<RewardInEnvironmentComponentDeserializeSystem>();
    // A placed reward has an awake system but no deserialize system and no saved class below,
    // because it lives only until the next load; its row id then returns to the rebuilt pool.
    classes.AddSystem<RewardInEnvironmentAwakeSystem>();
    classes.AddSystem<TurntableComponentAwakeSystem>();
    classes.AddSystem<TurntableComponentDeserializeSystem>();
    classes.AddSystem<LuckyTurntableAwakeSystem>();
    classes.AddSystem<RedoubleTurntableAwakeSystem>();
    classes.AddSystem<PiggyBankComponentAwakeSystem>();
    classes.AddSystem<PiggyBankComponentDeserializeSystem>();
    classes.AddSystem<DiamondBankComponentAwakeSystem>();
    classes.AddSystem<DiamondBankComponentDeserializeSystem>();

    classes.AddEvent<DailyMidnightCycleEventFlyingObjectReset>();
    classes.AddEvent<ShowWorldEventCheckChildView>();
    classes.AddEvent<DailyMidnightResetEventDailyCountReset>();
    classes.AddEvent<RemoveAllAdsPermanentlyPurchaseEventTurntableRefresh>();
    classes.AddEvent<RemoveAllAdsPermanentlyPurchaseEventUnlockGemPig>();
    classes.AddEvent<RemoveInterstitialAdPurchaseEventUnlockGemPig>();

    classes.AddInvoke<FlyingObjectAdStartTimer>(framework::TimerInvokeType::FlyingObjectStart);
    classes.AddInvoke<FlyingObjectComponentReappearTimer>(framework::TimerInvokeType::FlyingObjectReappear);
    classes.AddInvoke<PiggyBankComponentSpawnTimer>(framework::TimerInvokeType::PiggyBankComponentSpawn);
    // This key must be the one StartSpawn passes when it starts the spawner; with another key the
    // tick would not reach RewardInEnvironmentComponentSystem::Spawn.
    classes.AddInvoke<RewardInEnvironmentComponentSpawnTimer>(framework::TimerInvokeType::RewardInEnvironmentSpawn);
    classes.AddInvoke<DiamondBankComponentSpawnTimer>(framework::TimerInvokeType::DiamondBankComponentSpawn);

    framework::AddSavedClass<FlyingObjectComponent>(classes, tags,
                                                    framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                    framework::SavedChildren<FlyingObject>{});
    // The daily count, the switch and the rest timer are kept as children of each bonus, while its
    // row id is a component, so the two lists are not interchangeable.
    framework::AddSavedClass<FlyingObject>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent>{},
        framework::SavedChildren<economy::WrapDailyTimes, economy::WrapFeatureComponent,
                                 economy::WrapRepeatedRestTimer>{});
    // Only the switch is listed. The spawner and the index of placed rewards are left out on
    // purpose, since the deserialize system makes both again.
    framework::AddSavedClass<RewardInEnvironmentComponent>(classes, tags,
                                                           framework::SavedComponents<economy::WrapFeatureComponent>{});
    // Both turntables are saved as components of TurntableComponent, and each is also entered as a
    // saved class of its own just below.
    framework::AddSavedClass<TurntableComponent>(
        classes, tags, framework::SavedComponents<LuckyTurntable, RedoubleTurntable, economy::WrapFeatureComponent>{});
    framework::AddSavedClass<LuckyTurntable>(classes, tags);
    framework::AddSavedClass<RedoubleTurntable>(classes, tags);
    framework::AddSavedClass<PiggyBankComponent>(classes, tags,
                                                 framework::SavedComponents<economy::WrapFeatureComponent>{});
    framework::AddSavedClass<DiamondBankComponent>(classes, tags);

    using framework::TopLevelSlot;
    framework::AddTopLevelComponent<FlyingObjectComponent>(classes, tags, TopLevelSlot::FlyingObjectComponent);
    framework::AddTopLevelComponent<TurntableComponent>(classes, tags, TopLevelSlot::TurntableComponent);
    framework::AddTopLevelComponent<PiggyBankComponent>(classes, tags, TopLevelSlot::PiggyBankComponent);
    framework::AddTopLevelComponent<DiamondBankComponent>(classes, tags, TopLevelSlot::DiamondBankComponent);

    // This component belongs to a world and not to the top level, so it comes with a function that
    // creates it from the world's row.
    production::AddPerWorldComponent<RewardInEnvironmentComponent>(
        classes, tags, production::PerWorldSlot::RewardInEnvironmentComponent, &AddRewardInEnvironment);

    using economy::FeatureActivateStep;
    // Activation reaches the offers through these steps, each called with a producer's id and
    // level. Four steps are filled here, and DiamondBankComponent has none among them.
    auto& steps = classes.Slots<economy::FeatureActivateSteps>();
    steps.Fill(FeatureActivateStep::FlyingObjectFeatureActive, &FeatureActivate::FlyingObjectFeatureActive);
    steps.Fill(FeatureActivateStep::TurntableComponentFeatureActive, &FeatureActivate::TurntableComponentFeatureActive);
    steps.Fill(FeatureActivateStep::PiggyBankFeatureActivate, &FeatureActivate::PiggyBankFeatureActivate);
    steps.Fill(FeatureActivateStep::RewardInEnvironmentFeatureActivate,
               &FeatureActivate::RewardInEnvironmentFeatureActivate);

    // Only the first of the four entries is given; the flying objects supply their income terms
    // through DescribeFlyingObjects alone.
    classes.Slots<production::IncomeBoosts>().Fill(production::IncomeBoostSlot::FlyingObject,
                                                   {&DescribeFlyingObjects, nullptr, nullptr, nullptr});
}

} // namespace offers
