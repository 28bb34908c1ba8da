/*
 * Connects the timed offers to the rest of the program through one registration call. Lifecycle
 * systems, event handlers and timer handlers go into the class list first, then the saved classes
 * with their tags, then the places where components are created, and last the slots through which
 * income and feature activation reach the offers. What is listed as saved here decides what the
 * deserialize systems can find again and what they must build anew.
 */
#include "game/offers/sidebar/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/OfferIncome.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldLookups.h"

namespace offers {
namespace {

// Handed over as a function pointer below; the world's own row supplies the id that the component
// is created with.
void AddSelectiveFeatures(production::World& world) {
    world.AddComponent<SideBarSelectiveFeatureComponent>(world.DocData().FirstSelectId);
}

void AddSpecialAds(production::World& world) {
    world.AddComponent<SpecialAdComponent>(world.DocData().FirstSpecialAdId);
}

} // namespace

void RegisterSideBarClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    // Awake systems build a new entity, deserialize systems repair a loaded one. A loaded
    // SideBarAd, for example, gets its timer references and its reward placement back only in the
    // deserialize step, so dropping one of a pair breaks either new games or loaded ones.
    classes.AddSystem<SideBarAdComponentAwakeSystem>();
    classes.AddSystem<SideBarAdComponentDeserializeSystem>();
    classes.AddSystem<SideBarAdAwakeSystem>();
    classes.AddSystem<SideBarAdDeserializeSystem>();
    classes.AddSystem<SpecialAdComponentAwakeSystem>();
    classes.AddSystem<SpecialAdComponentDeserializeSystem>();
    classes.AddSystem<SpecialAdAwakeSystem>();
    classes.AddSystem<SpecialAdDeserializeSystem>();
    classes.AddSystem<SideBarSelectiveFeatureComponentAwakeSystem>();
    classes.AddSystem<SideBarSelectiveFeatureComponentDeserializeSystem>();
    classes.AddSystem<SideBarSelectiveFeatureAwakeSystem>();
    classes.AddSystem<SideBarSelectiveFeatureDeserializeSystem>();
    classes.AddSystem<SideBarInformationComponentAwakeSystem>();
    classes.AddSystem<SideBarInformationComponentDeserializeSystem>();
    classes.AddSystem<SideBarInformationAwakeSystem>();

    // The midnight event has a separate handler for each kind of offer, so one kind can be reset
    // without knowledge of the others.
    classes.AddEvent<DailyMidnightCycleEventSideBarAdReset>();
    classes.AddEvent<ProducerLevelUpEventAddCount>();
    classes.AddEvent<LiveGiftComponentUnlockEventUnlockSpecialAd>();
    classes.AddEvent<DailyMidnightCycleEventSpecialAdReset>();
    classes.AddEvent<DailyMidnightCycleEventSideBarSelectiveFeatureReset>();

    // A timer is started with one of these numbers and a target entity, so the number must lead to
    // the handler for that target's class. StartAction of a side-bar ad passes SideBarAdStart, and
    // SideBarAdStartTimer then receives that same ad.
    classes.AddInvoke<SideBarAdStartTimer>(framework::TimerInvokeType::SideBarAdStart);
    classes.AddInvoke<SideBarAdReappearTimer>(framework::TimerInvokeType::SideBarAdReappear);
    classes.AddInvoke<SpecialAdStartTimer>(framework::TimerInvokeType::SpecialAdStart);
    classes.AddInvoke<SpecialAdReappearTimer>(framework::TimerInvokeType::SpecialAdReappear);
    classes.AddInvoke<SpecialAdComponentSpawnTimer>(framework::TimerInvokeType::SpecialAdSpawn);
    classes.AddInvoke<SideBarSelectiveFeatureStartTimer>(framework::TimerInvokeType::SideBarSelectiveFeatureStart);
    classes.AddInvoke<SideBarSelectiveFeatureReappearTimer>(
        framework::TimerInvokeType::SideBarSelectiveFeatureReappear);
    classes.AddInvoke<SideBarInformationComponentSpawnTimer>(framework::TimerInvokeType::SideBarInformationSpawn);
    classes.AddInvoke<SideBarInformationComponentCommonSpawnTimer>(
        framework::TimerInvokeType::CommonSideBarInformationSpawn);

    // The dictionary is saved as a component and the ads as children. Both are needed after a
    // load, because lookups by type go through the dictionary.
    framework::AddSavedClass<SideBarAdComponent>(classes, tags,
                                                 framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                 framework::SavedChildren<SideBarAd>{});
    // WrapRepeatedTimer is absent from the children on purpose of the load path: FindOfferTimers
    // creates a new cool-down timer, while it looks for the action timer and the daily claims
    // among the loaded children.
    framework::AddSavedClass<SideBarAd>(classes, tags, framework::SavedComponents<economy::ConfigIdComponent>{},
                                        framework::SavedChildren<economy::WrapDailyTimes, economy::WrapFeatureComponent,
                                                                 economy::WrapRepeatedRestTimer>{});
    framework::AddSavedClass<SpecialAdComponent>(classes, tags,
                                                 framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                 framework::SavedChildren<SpecialAd>{});
    // No WrapFeatureComponent here, unlike the side-bar ads and the selective features.
    framework::AddSavedClass<SpecialAd>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent>{},
        framework::SavedChildren<economy::WrapDailyTimes, economy::WrapRepeatedRestTimer>{});
    framework::AddSavedClass<SideBarSelectiveFeatureComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
        framework::SavedChildren<SideBarSelectiveFeature>{});
    framework::AddSavedClass<SideBarSelectiveFeature>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent>{},
        framework::SavedChildren<economy::WrapDailyTimes, economy::WrapFeatureComponent,
                                 economy::WrapRepeatedRestTimer>{});
    framework::AddSavedClass<EntityInfo>(classes, tags);
    // The feature switch is a component of this class, not a child as it is for the ads.
    framework::AddSavedClass<SideBarInformationComponent>(classes, tags,
                                                          framework::SavedComponents<economy::WrapFeatureComponent>{});

    // These two exist once, outside any world; FillScene accordingly reads the ads from the root
    // scene.
    framework::AddTopLevelComponent<SideBarAdComponent>(classes, tags, framework::TopLevelSlot::SideBarAdComponent);
    framework::AddTopLevelComponent<SideBarInformationComponent>(classes, tags,
                                                                 framework::TopLevelSlot::SideBarInformationComponent);

    using production::PerWorldSlot;
    // These exist once per world, and the function given last creates the component from that
    // world's row.
    production::AddPerWorldComponent<SideBarSelectiveFeatureComponent>(
        classes, tags, PerWorldSlot::SideBarSelectiveFeatureComponent, &AddSelectiveFeatures);
    production::AddPerWorldComponent<SpecialAdComponent>(classes, tags, PerWorldSlot::SpecialAdComponent,
                                                         &AddSpecialAds);

    using production::IncomeBoostSlot;
    auto& boosts = classes.Slots<production::IncomeBoosts>();
    // The four positions stand for scene, world, producer and live stream, in that order. Null
    // marks a level to which the offer contributes nothing; the special ads fill two of them.
    boosts.Fill(IncomeBoostSlot::SideBarAd, {&OfferIncome::FillScene, nullptr, nullptr, nullptr});
    boosts.Fill(IncomeBoostSlot::SpecialAd, {nullptr, &OfferIncome::FillWorld, nullptr, &OfferIncome::FillLive});
    boosts.Fill(IncomeBoostSlot::SelectiveFeature, {nullptr, nullptr, &OfferIncome::FillProducer, nullptr});

    using economy::FeatureActivateStep;
    auto& steps = classes.Slots<economy::FeatureActivateSteps>();
    // Each step receives the producer progress and passes it to its own offers, as
    // SideBarFeatureActivate does with the id and level for every ad.
    steps.Fill(FeatureActivateStep::SideBarFeatureActivate, &FeatureContext::SideBarFeatureActivate);
    steps.Fill(FeatureActivateStep::SideBarInformationFeatureActivate,
               &FeatureContext::SideBarInformationFeatureActivate);
    steps.Fill(FeatureActivateStep::SideBarSelectiveFeatureActivate, &FeatureContext::SideBarSelectiveFeatureActivate);
}

} // namespace offers
