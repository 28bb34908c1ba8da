// A producer's place and stages (unlock, availability, acknowledgement), a line's producer list and the
// rare-note and cat-ad activation step.

#include <stdexcept>
#include <string>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/Publish.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

namespace Dict = economy::ConfigIdChildDictComponentSystem;
namespace UnlockDict = economy::ConfigIdUnlockChildDictComponentSystem;

// Checks the type before the cast. Null or an entity of another type gives null, so the lookups
// below can pass on a dictionary's result as it is.
Producer* AsProducer(framework::Entity* entity) {
    return entity && framework::IsA<Producer>(*entity) ? static_cast<Producer*>(entity) : nullptr;
}

economy::AvailableComponent* AvailableOf(const Producer& producer) {
    return producer.GetComponent<economy::AvailableComponent>();
}

// Asked in two places: CanUnlock uses it to answer no, and Unlock uses it to refuse with a logged
// error.
bool HasItemsToMake(const Producer& producer) {
    return !producer.DocData().ItemIdList.empty();
}

// The row id of the first producer of the current world's first line: the one producer that is free.
int32_t FreeProducerId(const framework::EntityScene& rootScene) {
    // The current world is looked up on each call, so the free producer changes when another world
    // becomes current, and the first producer of a world that is not current has its normal price.
    const World* current = WorldSystem::GetCurrentWorld(rootScene);
    const auto* lines = current ? current->GetComponent<ProductionLineComponent>() : nullptr;
    const ProductionLine* first = lines ? ProductionLineComponentSystem::GetFirstChild(*lines) : nullptr;
    // Without a current world, or without a line in it, 0 is returned in place of a row id.
    if (!first) return 0;
    return ProductionLineSystem::GetProducerComponent(*first)
        .GetComponent<economy::ConfigIdChildDictComponent>()
        ->firstConfigId;
}

// Shared by the rare-note and cat-ad switches. A feature that was never set or no longer lives
// counts as not activated and gives false.
bool Activate(const framework::EntityRef<economy::WrapFeatureComponent>& feature, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* live = feature.Get();
    return live && economy::WrapFeatureComponentSystem::Activate(*live, id, value);
}

} // namespace

// -- ProducerSystem: place and state ------------------------------------------------------------------------

namespace ProducerSystem {

// Finds the world through the WorldId of the producer's row, not by climbing the parents. Null
// when the producer is in no scene, the scene has no world list or the list lacks that id, so
// callers must test the result.
World* GetWorld(const Producer& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const WorldComponent* worlds = scene ? WorldSystem::GetWorldComponent(*scene) : nullptr;
    return worlds ? WorldComponentSystem::GetChild(*worlds, self.DocData().WorldId) : nullptr;
}

ProducerComponent* GetProducerComponent(const Producer& self) {
    return self.GetParent<ProducerComponent>();
}

// Climbs two parents: from the producer to its ProducerComponent, and from there to the line. Null
// when the producer hangs under no list.
ProductionLine* GetProductionLine(const Producer& self) {
    const ProducerComponent* list = GetProducerComponent(self);
    return list ? list->GetParent<ProductionLine>() : nullptr;
}

// This and the next two getters answer 0 for a missing component instead of throwing, so they can
// be asked of a producer that is not fully built.
int32_t GetConfigId(const Producer& self) {
    const auto* id = self.GetComponent<economy::ConfigIdComponent>();
    return id ? id->configId : 0;
}

int32_t GetLevel(const Producer& self) {
    const auto* level = self.GetComponent<economy::WrapLevelComponent>();
    return level ? level->level : 0;
}

int32_t GetStar(const Producer& self) {
    const auto* stars = self.GetComponent<economy::WrapStarComponent>();
    return stars ? stars->star : 0;
}

bool IsUnlock(const Producer& self) {
    return economy::WrapUnlockComponentSystem::IsUnlock(self);
}

// Availability is the second of three stages: a producer is unlocked, becomes available once its
// wait ends, and is then acknowledged. A missing component counts as not available.
bool IsAvailable(const Producer& self) {
    const economy::AvailableComponent* available = AvailableOf(self);
    return available && available->isAvailable;
}

bool IsManualAvailable(const Producer& self) {
    const auto* manual = self.GetComponent<economy::ManualAvailableComponent>();
    return manual && manual->isManualAvailable;
}

// -- Unlock and availability -----------------------------------------------------------------------------

config::CurrencyInfo GetUnlockCost(const Producer& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    // The formula's price knows nothing of the free producer, so this test has to come first. Code
    // that asks ProducerIncome directly gets the full price even for that one.
    if (scene && GetConfigId(self) == FreeProducerId(*scene)) return {config::CurrencyType::Money, 0, 0};
    return {config::CurrencyType::Money, ProducerIncome::GetUnlockCost(self), 0};
}

// Judges this producer alone; whether its predecessor in the chain is unlocked is added by
// CanUnlockChild. The check without a price comes first, and the one with the price decides
// whether the player can afford it.
bool CanUnlock(const Producer& self) {
    const auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    // The price is worked out last: the red dots ask this of every producer, and most are unlocked already.
    return unlock && economy::WrapUnlockComponentSystem::CanUnlock(*unlock) && HasItemsToMake(self) &&
           economy::WrapUnlockComponentSystem::CanUnlock(*unlock, GetUnlockCost(self));
}

// Does not look at the chain order itself; UnlockChild asks that before calling here. A missing
// unlock component gives false without a log entry.
bool Unlock(Producer& self, ProducerComponent& producerComponent) {
    auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    if (!unlock) return false;
    // Refused before anything is paid: a producer with nothing to make would take the money and never work.
    if (!HasItemsToMake(self)) {
        framework::LogPrinter::Error("producer " + std::to_string(GetConfigId(self)) +
                                     " has no items to make (its ItemIdList is empty); it stays locked");
        return false;
    }
    // The payment and the entry in the line's unlock index happen in this one call, which is why
    // the list is passed along. Everything after it may assume a paid, unlocked producer.
    if (!economy::WrapUnlockComponentSystem::Unlock(*unlock, producerComponent, GetUnlockCost(self))) return false;
    // The production list is added before the first event, so handlers find a producer that
    // already has something to make. StartAvailable publishes too, so ProducerAvailableEvent
    // arrives before ProducerUnlockEvent.
    AddProductionList(self, -1);
    StartAvailable(self);
    PublishAbout<ProducerUnlockEvent>(self);
    return true;
}

void StartAvailable(Producer& self) {
    if (economy::AvailableComponent* available = AvailableOf(self))
        economy::AvailableComponentSystem::StartAction(*available, framework::TimerInvokeType::ProducerAvailable);
    // Published even when a wait has only just begun. A handler must therefore ask IsAvailable and
    // not take the event as a sign that the wait is over.
    PublishAbout<ProducerAvailableEvent>(self);
}

// Publishes nothing, unlike StartAvailable: the wait is the same one, only resumed.
void ContinueAvailable(Producer& self) {
    if (economy::AvailableComponent* available = AvailableOf(self))
        economy::AvailableComponentSystem::ContinueAction(*available, framework::TimerInvokeType::ProducerAvailable);
}

// Only tells the listeners; the availability component is not touched here, unlike in
// OnAdAvailable.
void FinishAvailable(Producer& self) {
    PublishAbout<ProducerAvailableEvent>(self);
}

void OnAdAvailable(Producer& self) {
    // The component is made available before the event, so handlers that ask IsAvailable see the
    // new state.
    if (economy::AvailableComponent* available = AvailableOf(self))
        economy::AvailableComponentSystem::Available(*available);
    PublishAbout<ProducerAvailableEvent>(self);
}

void OnGemAvailable(Producer& self) {
    economy::AvailableComponent* available = AvailableOf(self);
    // AvailableByCurrency both pays and ends the wait. When it refuses, or the component is
    // missing, nothing is published and the wait goes on.
    if (available && economy::AvailableHelper::AvailableByCurrency(*available))
        PublishAbout<ProducerAvailableEvent>(self);
}

bool ManualAvailable(Producer& self) {
    auto* manual = self.GetComponent<economy::ManualAvailableComponent>();
    // The component itself remembers the acknowledgement and returns false from the second call
    // on, which keeps ProducerManualAvailableEvent to one per producer.
    if (!manual || !economy::ManualAvailableComponentSystem::ManualAvailable(*manual)) return false;
    PublishAbout<ProducerManualAvailableEvent>(self);
    return true;
}

} // namespace ProducerSystem

// -- ProducerComponentSystem --------------------------------------------------------------------------------

namespace ProducerComponentSystem {

// Each producer list must carry its dictionary, so a missing one is an error in how the list was
// built and throws instead of looking like an empty list.
economy::ConfigIdChildDictComponent& GetChildDict(const ProducerComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a producer list without its dictionary");
    return *dict;
}

economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const ProducerComponent& self) {
    // The unlock index is a component of the dictionary, not of the producer list, so it is
    // reached in two steps.
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("a producer list without its unlock index");
    return *index;
}

// An id that is not on this line gives null; CanUnlockChild turns that into false and UnlockChild
// into an exception.
Producer* GetChild(const ProducerComponent& self, int32_t configId) {
    return AsProducer(Dict::Get(GetChildDict(self), configId));
}

Producer* GetFirstChild(const ProducerComponent& self) {
    return AsProducer(Dict::GetFirst(GetChildDict(self)));
}

Producer* GetNextUnlockChild(const ProducerComponent& self) {
    return AsProducer(UnlockDict::GetNextUnlockChild(GetUnlockChildDict(self)));
}

Producer* GetLastUnlockChild(const ProducerComponent& self) {
    return AsProducer(UnlockDict::GetLastUnlockChild(GetUnlockChildDict(self)));
}

bool CanUnlockChild(const ProducerComponent& self, int32_t configId) {
    const Producer* producer = GetChild(self, configId);
    // The chain is checked before the producer itself, which leaves the price to the end. If
    // producer 2 is still locked and precedes 3 in the chain, 3 is refused however much money
    // there is.
    return producer && UnlockDict::IsPreUnlock(GetUnlockChildDict(self), configId) &&
           ProducerSystem::CanUnlock(*producer);
}

bool UnlockChild(ProducerComponent& self, int32_t configId) {
    Producer* producer = GetChild(self, configId);
    // An unknown id is a caller's mistake and throws, while a producer that is merely locked out
    // or too expensive gives false. Without this test CanUnlockChild would answer false for both
    // and hide the difference.
    if (!producer) throw std::out_of_range("no producer " + std::to_string(configId) + " on this line");
    return CanUnlockChild(self, configId) && ProducerSystem::Unlock(*producer, self);
}

void UnlockFirstChild(ProducerComponent& self) {
    Producer* first = GetFirstChild(self);
    // Goes through the normal unlock, so the price applies unless this is the free producer. A
    // second call finds the producer unlocked, gets false and publishes nothing.
    if (first && UnlockChild(self, ProducerSystem::GetConfigId(*first))) PublishAbout<UnlockFirstProducer>(*first);
}

void CheckFirstChildManual(ProducerComponent& self) {
    Producer* first = GetFirstChild(self);
    // All three stages matter: a locked or still waiting first producer is left alone, and so is
    // an acknowledged one. Calling this again before the acknowledgement publishes the event
    // again.
    if (first && ProducerSystem::IsUnlock(*first) && ProducerSystem::IsAvailable(*first) &&
        !ProducerSystem::IsManualAvailable(*first))
        PublishAbout<UnlockFirstProducer>(*first);
}

// Passes on the result of the switch's own activation; id and value are handed over unchanged, and
// the feature decides whether they meet its condition.
bool ActivateProducerRareItemFeature(ProducerComponent& self, int32_t id, int32_t value) {
    return Activate(self.producerRareItemFeatureComponent, id, value);
}

bool ActivateProducerCatAdFeature(ProducerComponent& self, int32_t id, int32_t value) {
    return Activate(self.producerCatAdFeatureComponent, id, value);
}

bool IsProducerRareItemFeatureActivate(const ProducerComponent& self) {
    const economy::WrapFeatureComponent* feature = self.producerRareItemFeatureComponent.Get();
    // A line without this feature component counts as switched off.
    return feature && feature->active;
}

bool IsProducerCatAdFeatureActivate(const ProducerComponent& self) {
    const economy::WrapFeatureComponent* feature = self.producerCatAdFeatureComponent.Get();
    return feature && feature->active;
}

} // namespace ProducerComponentSystem

namespace FeatureActivate {

void ProducerRareItemFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress) {
    World* current = WorldSystem::GetCurrentWorld(rootScene);
    const auto* lines = current ? current->GetComponent<ProductionLineComponent>() : nullptr;
    // Only the current world's lines are reached; without a current world or a line component the
    // step does nothing.
    if (!lines) return;
    ProductionLineComponentSystem::ForEachLine(*lines, [&](ProductionLine& line) {
        ProducerComponent& producers = ProductionLineSystem::GetProducerComponent(line);
        // Both switches get the same producer id and level, and the results are ignored, so the
        // cat-ad switch is tried whether or not the rare-note switch came on.
        ProducerComponentSystem::ActivateProducerRareItemFeature(producers, progress.id, progress.level);
        ProducerComponentSystem::ActivateProducerCatAdFeature(producers, progress.id, progress.level);
    });
}

} // namespace FeatureActivate

} // namespace production
