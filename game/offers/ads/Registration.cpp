/*
 * Enters the ads family into the shared class list: lifecycle systems, event and timer handlers,
 * and saved classes, and then fills one step in each of two slot tables. It is a single run of
 * registrations that creates no component and starts no timer; the entries name the classes and
 * functions to be used later.
 */
#include "game/offers/ads/Registration.h"

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdHandlers.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"

namespace offers {

// Both arguments are added to and nothing is returned. The saved-class calls take the list and the
// tag table together, so a class enters both in one step.
void RegisterAdClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    // The two components with a deserialize system, AdComponent and AdInterstitialComponent, are
    // also saved classes below. The counter, loop and view components get an awake system but no
    // saved class here, so this function gives them no place in the save.
    classes.AddSystem<AdComponentAwakeSystem>();
    classes.AddSystem<AdComponentDeserializeSystem>();
    classes.AddSystem<AdInterstitialComponentAwakeSystem>();
    classes.AddSystem<AdInterstitialComponentDeserializeSystem>();
    classes.AddSystem<AdInterstitialCounterComponentAwakeSystem>();
    classes.AddSystem<AdInterstitialLoopComponentAwakeSystem>();
    classes.AddSystem<AdInterstitialLoopIdleSpeedUpComponentAwakeSystem>();
    classes.AddSystem<RemoveAdUIAfterInterstitialComponentAwakeSystem>();
    classes.AddSystem<AdViewComponentAwakeSystem>();
    classes.AddSystem<AdInterstitialViewComponentAwakeSystem>();
    classes.AddSystem<RemoveAdComponentAwakeSystem>();

    // One event can have handlers in several families, so each handler class carries the name of
    // what it does for ads as well as its event.
    classes.AddEvent<AdInterstitialShowEventRefresh>();
    classes.AddEvent<ShowWindowEventEventAdInterstitialShow>();
    classes.AddEvent<HideWindowEventAdInterstitialShow>();
    classes.AddEvent<TouchFingerDownEventAdInterstitialRefresh>();
    classes.AddEvent<RemoveAdEventAdInterStop>();
    classes.AddEvent<RemoveInterstitialAdEventAdInterStop>();

    // Ties each handler class to a timer type. A timer is known by that type, so exchanging the
    // two values would run the wrong handler.
    classes.AddInvoke<AdInterstitialSpawnTimer>(framework::TimerInvokeType::AdInterstitialLoopSpawn);
    classes.AddInvoke<AdInterstitialLoopIdleSpeedUpComponentTimer>(
        framework::TimerInvokeType::AdInterstitialLoopSpeedUp);

    // The list after a class names the saved components it can hold, which makes a chain here:
    // AdComponent holds AdInterstitialComponent, which holds WrapFeatureComponent.
    framework::AddSavedClass<AdComponent>(classes, tags, framework::SavedComponents<AdInterstitialComponent>{});
    framework::AddSavedClass<AdInterstitialComponent>(classes, tags,
                                                      framework::SavedComponents<economy::WrapFeatureComponent>{});
    framework::AddSavedClass<RemoveAdComponent>(
        classes, tags,
        framework::SavedComponents<RemoveAllAdsPermanentlyComponent, RemoveInterstitialAdComponent,
                                   RemoveRewardAdComponent>{});
    // The items need entries of their own besides their place in the container's list above. Their
    // save tags are 2018 to 2020, after the container's 2017; a further item would need both
    // entries and an unused tag.
    framework::AddSavedClass<RemoveAllAdsPermanentlyComponent>(classes, tags);
    framework::AddSavedClass<RemoveInterstitialAdComponent>(classes, tags);
    framework::AddSavedClass<RemoveRewardAdComponent>(classes, tags);

    framework::AddTopLevelComponent<AdComponent>(classes, tags, framework::TopLevelSlot::AdComponent);

    auto& enterGame = classes.Slots<framework::EnterGameSteps>();
    // Stores the function's address under its step; nothing runs at this point.
    enterGame.Fill(framework::EnterGameStep::StartInterstitialLoop, &AdInterstitialLoopComponentSystem::StartStep);
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::AdInterstitialFeatureActivate,
                                                        &FeatureContext::AdInterstitialFeatureActivate);
}

} // namespace offers
