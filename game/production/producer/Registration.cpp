/*
 * Plugs producers and production lines into the framework and into the code that works on whole
 * worlds. RegisterProducerClasses lists their systems, handlers and saved classes, then puts
 * function pointers into slot tables, so callers reach the line list through a World without
 * naming its class. The timer handlers turn a tick into a finish call on a producer or line. The
 * event handlers pass a producer's progress on to feature activation or to its world's stars. No
 * state is kept here: what the functions need is looked up from the entity or scene they are
 * given.
 */
#include "game/production/producer/Registration.h"

#include <optional>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProducerHandlers.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLine.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// Null when the world has no line list. The callers below test for this, and each treats it as
// nothing to do or nothing unlocked.
ProductionLineComponent* LinesOf(const World& world) {
    return world.GetComponent<ProductionLineComponent>();
}

// The id handed over is that of the first line: ProductionLineComponentAwakeSystem receives it as
// firstConfigId.
void AddProductionLines(World& world) {
    world.AddComponent<ProductionLineComponent>(world.DocData().ProductionLineId);
}

// Enters through WorldSystem, not through the function of the same name below, which works on the
// line list directly.
void ShowProductionLines(World& world) {
    WorldSystem::CheckFirstChildManual(world);
}

// A world without a line list is left unchanged and no error is raised. With a list, the first
// line is paid for like any other.
void UnlockFirstChild(World& world) {
    if (ProductionLineComponent* lines = LinesOf(world)) ProductionLineComponentSystem::UnlockFirstChild(*lines);
}

void CheckFirstChildManual(World& world) {
    if (ProductionLineComponent* lines = LinesOf(world)) ProductionLineComponentSystem::CheckFirstChildManual(*lines);
}

// A missing list gives false, so a world without lines never counts as fully unlocked.
bool AllUnlock(const World& world) {
    const ProductionLineComponent* lines = LinesOf(world);
    return lines && ProductionLineComponentSystem::AllUnlock(*lines);
}

// The producer a feature switch's row names, when its world, its line and the producer are all unlocked.
std::optional<economy::ProducerStanding> UnlockedProducer(framework::EntityScene& rootScene,
                                                          const config::DocProducer& row) {
    // The search goes down from world to line to producer and stops at the first one that is
    // missing or locked. Both cases give nullopt, so the caller cannot tell them apart. A producer
    // that is itself unlocked is still not reported while its line is locked.
    const WorldComponent* worlds = WorldSystem::GetWorldComponent(rootScene);
    const World* world = worlds ? WorldComponentSystem::GetChild(*worlds, row.WorldId) : nullptr;
    if (!world || !WorldSystem::IsUnlock(*world)) return std::nullopt;
    const ProductionLineComponent* lines = LinesOf(*world);
    const ProductionLine* line =
        lines ? ProductionLineComponentSystem::GetChild(*lines, row.ProductionLineId) : nullptr;
    if (!line || !ProductionLineSystem::IsUnlock(*line)) return std::nullopt;
    // GetProducerComponent returns a reference, not a pointer, so there is no null test for it: a
    // line is expected to have its producer component.
    const Producer* producer =
        ProducerComponentSystem::GetChild(ProductionLineSystem::GetProducerComponent(*line), row.Id);
    if (!producer || !ProducerSystem::IsUnlock(*producer)) return std::nullopt;
    return economy::ProducerStanding{ProducerSystem::GetConfigId(*producer), ProducerSystem::GetLevel(*producer)};
}

// Level and config id are read when the event is handled, not when it was published, so features
// see the producer's present level. A null producer means no feature is offered anything.
void OfferToEveryFeature(framework::EntityScene& scene, Producer* producer) {
    if (producer)
        economy::FeatureContext::AllFeatureActivate(
            scene, {*producer, ProducerSystem::GetConfigId(*producer), ProducerSystem::GetLevel(*producer)});
}

} // namespace

// -- Handlers -------------------------------------------------------------------------------------------------

void ProducerAvailableTimer::Run(Producer* self) {
    // A tick for a null producer, or for one without an AvailableComponent, ends here without
    // effect.
    economy::AvailableComponent* available = self ? self->GetComponent<economy::AvailableComponent>() : nullptr;
    if (!available) return;
    // The currency cost is refreshed before Run on each tick, the last one included. Only a true
    // result from Run leads on to FinishAvailable; otherwise the wait stays open.
    economy::AvailableComponentSystem::RefreshCurrencyCostByTime(*available);
    if (economy::AvailableComponentSystem::Run(*available)) ProducerSystem::FinishAvailable(*self);
}

// Same steps in the same order as the producer timer, but the end goes to ProductionLineSystem. A
// change to one of the two handlers usually concerns the other as well.
void ProductionLineAvailableTimer::Run(ProductionLine* self) {
    economy::AvailableComponent* available = self ? self->GetComponent<economy::AvailableComponent>() : nullptr;
    if (!available) return;
    economy::AvailableComponentSystem::RefreshCurrencyCostByTime(*available);
    if (economy::AvailableComponentSystem::Run(*available)) ProductionLineSystem::FinishAvailable(*self);
}

// Unlike the availability timers, this one has no component to check and no progress to test: a
// single tick finishes the action.
void ProducerCatActionTimer::Run(Producer* self) {
    if (self) ProducerSystem::FinishCatAdAction(*self);
}

void ProducerFiveUpgradeReappearTimer::Run(Producer* self) {
    if (self) ProducerSystem::FinishFiveUpgradeReappear(*self);
}

// There is no co_await in the body, so once started it runs to its end without suspending, and the
// producer pointer is not held across a wait.
async::Task<> ProducerLevelUpEventFeatureActivate::Run(framework::EntityScene& scene, ProducerLevelUpEvent a) {
    OfferToEveryFeature(scene, a.data.Get());
    co_return;
}

// Acknowledging a producer offers it to the same features as a level-up does, with its level as it
// stands.
async::Task<> ProducerManualAvailableEventFeatureActive::Run(framework::EntityScene& scene,
                                                             ProducerManualAvailableEvent a) {
    OfferToEveryFeature(scene, a.data.Get());
    co_return;
}

// Stars are counted for the world, so the event climbs from producer to world. UpgradeAddStar is
// called once per event and is given no star count. A producer that resolves to null, or has no
// world, drops the event.
async::Task<> ProducerStarEventWorldProgress::Run(framework::EntityScene&, ProducerStarEvent a) {
    Producer* producer = a.data.Get();
    if (World* world = producer ? ProducerSystem::GetWorld(*producer) : nullptr) WorldSystem::UpgradeAddStar(*world);
    co_return;
}

void RegisterProducerClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<ProductionLineComponentAwakeSystem>();
    classes.AddSystem<ProductionLineComponentDeserializeSystem>();
    classes.AddSystem<ProductionLineAwakeSystem>();
    classes.AddSystem<ProductionLineDeserializeSystem>();
    classes.AddSystem<ProducerComponentAwakeSystem>();
    classes.AddSystem<ProducerComponentDeserializeSystem>();
    classes.AddSystem<ProducerAwakeSystem>();
    classes.AddSystem<ProducerDeserializeSystem>();
    // The classes from here on get no deserialize system. ProductionListComponent is nevertheless
    // saved, while the rare item and speed-up components are not among the saved components of
    // Producer below.
    classes.AddSystem<ProductionListComponentAwakeSystem>();
    classes.AddSystem<ProducerRareItemComponentAwakeSystem>();
    classes.AddSystem<ProducerProductionSpeedUpComponentAwakeSystem>();
    classes.AddSystem<ProducerProductionSpeedUpComponentUpdateSystem>();

    classes.AddEvent<ProducerLevelUpEventFeatureActivate>();
    classes.AddEvent<ProducerManualAvailableEventFeatureActive>();
    classes.AddEvent<ProducerStarEventWorldProgress>();

    // A timer finds its handler by the invoke type, so it must be started with the same value as
    // is used here. The last two types are named unlike their handlers: ESUpgradeBarFiveUpgrade
    // ends in FinishFiveUpgradeReappear, ESUpgradeBarCatAd in FinishCatAdAction.
    classes.AddInvoke<ProducerAvailableTimer>(framework::TimerInvokeType::ProducerAvailable);
    classes.AddInvoke<ProductionLineAvailableTimer>(framework::TimerInvokeType::ProductionLineAvailable);
    classes.AddInvoke<ProducerFiveUpgradeReappearTimer>(framework::TimerInvokeType::ESUpgradeBarFiveUpgrade);
    classes.AddInvoke<ProducerCatActionTimer>(framework::TimerInvokeType::ESUpgradeBarCatAd);

    // The list's unlock index, ConfigIdUnlockChildDictComponent, is not named among the saved
    // components, so a save does not supply it.
    framework::AddSavedClass<ProductionLineComponent>(classes, tags,
                                                      framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                      framework::SavedChildren<ProductionLine>{});
    // No saved children here: the producers of a line are children of its ProducerComponent, which
    // is registered next.
    framework::AddSavedClass<ProductionLine>(
        classes, tags,
        framework::SavedComponents<economy::AvailableComponent, economy::ConfigIdComponent,
                                   economy::ManualAvailableComponent, ProducerComponent,
                                   economy::WrapUnlockComponent>{});
    // Feature components are children beside the producers, so code that walks these children has
    // to check the type of each.
    framework::AddSavedClass<ProducerComponent>(classes, tags,
                                                framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                                framework::SavedChildren<Producer, economy::WrapFeatureComponent>{});
    framework::AddSavedClass<Producer>(
        classes, tags,
        framework::SavedComponents<economy::AvailableComponent, economy::ConfigIdComponent,
                                   economy::ManualAvailableComponent, ProducerPeopleComponent, ProductionListComponent,
                                   economy::WrapLevelComponent, economy::WrapResetComponent, economy::WrapStarComponent,
                                   economy::WrapUnlockComponent>{});
    framework::AddSavedClass<ProductionListComponent>(classes, tags);
    framework::AddSavedClass<ProducerPeopleComponent>(classes, tags);

    AddPerWorldComponent<ProductionLineComponent>(classes, tags, PerWorldSlot::ProductionLineComponent,
                                                  &AddProductionLines, &ShowProductionLines);
    // The functions are matched by position. The first two have the same signature, so swapping
    // them would still compile and would unlock a line where only an acknowledgement check was
    // wanted.
    classes.Slots<WorldLineTable>().Fill(
        WorldLinesSlot::ProductionLines,
        {&UnlockFirstChild, &CheckFirstChildManual, &AllUnlock, &ProducerIncome::GetTotalIncomeInSecondPerWorld});
    classes.Slots<economy::SelfCheckLookups>().Fill(economy::SelfCheckLookup::UnlockedProducer, &UnlockedProducer);
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::ProducerRareItemFeatureActive,
                                                        &FeatureActivate::ProducerRareItemFeatureActive);
}

} // namespace production
