/*
 * Builds the production lines of a world as a chain from the configuration table and takes each
 * through unlock, wait and acknowledgement. A line owns a producer list, and the line list keeps
 * its lines in a dictionary that carries an index of the unlocked ones. Unlocking normally goes
 * through the list, which checks the chain before the line pays; the line then updates the world's
 * income, starts its wait and publishes events. The list also answers questions across lines, such
 * as whether everything is unlocked or where the camera belongs.
 */
#include "game/production/producer/ProductionLine.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/Publish.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

namespace Dict = economy::ConfigIdChildDictComponentSystem;
namespace UnlockDict = economy::ConfigIdUnlockChildDictComponentSystem;

// Dictionary entries are plain entities, so a null or an entity of another type becomes null here
// instead of a wrong cast.
ProductionLine* AsLine(framework::Entity* entity) {
    return entity && framework::IsA<ProductionLine>(*entity) ? static_cast<ProductionLine*>(entity) : nullptr;
}

economy::AvailableComponent* AvailableOf(const ProductionLine& line) {
    return line.GetComponent<economy::AvailableComponent>();
}

// A list with no producers counts as fully acknowledged. The visit cannot stop early, but after
// the first failure the remaining producers are no longer tested.
bool AllProducersAcknowledged(const ProductionLine& line) {
    bool all = true;
    ProducerComponentSystem::ForEachProducer(
        ProductionLineSystem::GetProducerComponent(line),
        [&](const Producer& producer) { all = all && economy::FeatureGroup::IsManualAvailable(producer); });
    return all;
}

} // namespace

// The row is looked up from the id component on every call, with 0 as the key when that component
// is missing.
const config::DocProductionLine& ProductionLine::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbProductionLine>().Get(id ? id->configId : 0);
}

void ProductionLineAwakeSystem::Awake(ProductionLine& self, const int32_t& configId) {
    // The id component must be added first, because DocData finds the row through it.
    auto& id = self.AddComponent<economy::ConfigIdComponent>(configId);
    const config::DocProductionLine& row = self.DocData();
    economy::ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
    self.AddComponent<economy::WrapUnlockComponent>();
    self.AddComponent<economy::AvailableComponent>(row.AvailableId);
    self.AddComponent<economy::ManualAvailableComponent>();
    // The producer list is created with the row's first child id, so a new line has its producer
    // list before it is ever unlocked.
    self.AddComponent<ProducerComponent>(row.FirstChildId);
}

// A wait that was running when the game was saved has to be resumed explicitly after the load.
void ProductionLineDeserializeSystem::Deserialize(ProductionLine& self) {
    ProductionLineSystem::ContinueAvailable(self);
}

// AddChain is given no starting id, so the first id is put on the dictionary before it runs. The
// unlock index is also attached beforehand, as a component of the dictionary.
void ProductionLineComponentAwakeSystem::Awake(ProductionLineComponent& self, const int32_t& firstConfigId) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddChain<ProductionLine>(
        dict, self, economy::LoadedTables().Get<config::TbProductionLine>());
}

// An index that came back with the save is kept; one that is absent is added, because
// GetUnlockChildDict throws without it.
void ProductionLineComponentDeserializeSystem::Deserialize(ProductionLineComponent& self) {
    if (auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>())
        dict->AddOrGetComponent<economy::ConfigIdUnlockChildDictComponent>();
}

// -- ProductionLineSystem ---------------------------------------------------------------------------------

namespace ProductionLineSystem {

// The world comes from the row's WorldId and the scene's world list; outside a scene the result is
// null, which GetUnlockCost and Unlock allow for.
World* GetWorld(const ProductionLine& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const WorldComponent* worlds = scene ? WorldSystem::GetWorldComponent(*scene) : nullptr;
    return worlds ? WorldComponentSystem::GetChild(*worlds, self.DocData().WorldId) : nullptr;
}

// Every line gets its producer list in Awake, so a missing one is a broken entity and throws
// rather than giving callers a null to handle.
ProducerComponent& GetProducerComponent(const ProductionLine& self) {
    auto* producers = self.GetComponent<ProducerComponent>();
    if (!producers) throw std::logic_error("a production line without its producers");
    return *producers;
}

config::CurrencyInfo GetUnlockCost(const ProductionLine& self) {
    const config::DocProductionLine& row = self.DocData();
    const World* world = GetWorld(self);
    const double mul = world ? WorldSystem::GetMulValue(*world) : 1.0;
    // The price is the row's number times a power of ten times the world's multiplier: 1.5 with
    // unit 3 and multiplier 2 gives 3000. Ties round to the even neighbour, so 2.5 becomes 2.
    // Without a world the multiplier is 1.
    const double cost = economy::Numeric::RoundHalfEven(row.UnlockCost * std::pow(10.0, row.UnlockCostUnit) * mul);
    return {config::CurrencyType::Money, cost, 0};
}

bool IsUnlock(const ProductionLine& self) {
    return economy::WrapUnlockComponentSystem::IsUnlock(self);
}

bool IsAvailable(const ProductionLine& self) {
    const economy::AvailableComponent* available = AvailableOf(self);
    return available && available->isAvailable;
}

bool IsManualAvailable(const ProductionLine& self) {
    const auto* manual = self.GetComponent<economy::ManualAvailableComponent>();
    return manual && manual->isManualAvailable;
}

// This is about the line's producers; the line's own lock is not looked at, which is why
// IsPreUnlock tests both.
bool IsAllChildUnlock(const ProductionLine& self) {
    return UnlockDict::IsAllUnlock(ProducerComponentSystem::GetUnlockChildDict(GetProducerComponent(self)));
}

bool IsPreUnlock(const ProductionLine& self) {
    const config::DocProductionLine& row = self.DocData();
    // A PreId of 0 or less marks the start of the chain, which has nothing to wait for.
    if (row.PreId <= 0) return true;
    const auto* lines = self.GetParent<ProductionLineComponent>();
    const ProductionLine* pre = lines ? ProductionLineComponentSystem::GetChild(*lines, row.PreId) : nullptr;
    // A predecessor named by the row but absent from the list throws, since a plain false would
    // keep the line locked for ever without a trace.
    if (!pre)
        throw std::out_of_range("line " + std::to_string(row.Id) + " follows line " + std::to_string(row.PreId) +
                                ", which is not in its world");
    return IsUnlock(*pre) && IsAllChildUnlock(*pre);
}

// A line whose countdown is still running cannot be unlocked this way even when it is affordable
// and its predecessor is complete.
bool CanUnlock(const ProductionLine& self) {
    const auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    const economy::AvailableComponent* available = AvailableOf(self);
    return unlock && economy::WrapUnlockComponentSystem::CanUnlock(*unlock, GetUnlockCost(self)) && IsPreUnlock(self) &&
           !(available && economy::AvailableComponentSystem::HasTimer(*available));
}

// Only the lock and the price are tested here. The predecessor and the countdown are the business
// of CanUnlock, and UnlockNextAfter relies on this to pass over the countdown.
bool Unlock(ProductionLine& self, ProductionLineComponent& productionLineComponent) {
    auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    if (!unlock || !economy::WrapUnlockComponentSystem::Unlock(*unlock, productionLineComponent, GetUnlockCost(self)))
        return false;
    // The world is told that its income inputs changed before any event of this unlock goes out,
    // so listeners do not run ahead of that notice.
    if (World* world = GetWorld(self)) WorldIncome::InputsChanged(*world);
    StartAvailable(self);
    // A line is acknowledged as part of its unlock, even if its wait has just begun, whereas a
    // producer waits for a separate acknowledgement. The acknowledgement event therefore precedes
    // the unlock event.
    ManualAvailable(self);
    PublishAbout<ProductionLineUnlockEvent>(self);
    return true;
}

// A line that is already available starts no second wait. Unlike the producer's counterpart, this
// publishes nothing itself.
void StartAvailable(ProductionLine& self) {
    economy::AvailableComponent* available = AvailableOf(self);
    if (available && !available->isAvailable)
        economy::AvailableComponentSystem::StartAction(*available, framework::TimerInvokeType::ProductionLineAvailable);
}

void ContinueAvailable(ProductionLine& self) {
    if (economy::AvailableComponent* available = AvailableOf(self))
        economy::AvailableComponentSystem::ContinueAction(*available,
                                                          framework::TimerInvokeType::ProductionLineAvailable);
}

void FinishAvailable(ProductionLine& self) {
    PublishAbout<ProductionLineAvailableFinishEvent>(self);
}

// The wait is ended before the event is published, and the event goes out even for a line without
// an availability component.
void OnAdAvailable(ProductionLine& self) {
    if (economy::AvailableComponent* available = AvailableOf(self))
        economy::AvailableComponentSystem::Available(*available);
    PublishAbout<ProductionLineAvailableFinishEvent>(self);
}

// A refused payment ends no wait, so it tells nobody that one ended.
void OnGemAvailable(ProductionLine& self) {
    economy::AvailableComponent* available = AvailableOf(self);
    if (available && economy::AvailableHelper::AvailableByCurrency(*available))
        PublishAbout<ProductionLineAvailableFinishEvent>(self);
}

// Only the first call has an effect and publishes; UnlockFirstChild can therefore call this again
// after Unlock has done so.
bool ManualAvailable(ProductionLine& self) {
    auto* manual = self.GetComponent<economy::ManualAvailableComponent>();
    if (!manual || !economy::ManualAvailableComponentSystem::ManualAvailable(*manual)) return false;
    PublishAbout<ProductionLineManuelAvailableEvent>(self);
    return true;
}

} // namespace ProductionLineSystem

// -- ProductionLineComponentSystem --------------------------------------------------------------------------

namespace ProductionLineComponentSystem {

economy::ConfigIdChildDictComponent& GetChildDict(const ProductionLineComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a line list without its dictionary");
    return *dict;
}

// The index hangs on the dictionary, so a missing dictionary throws first, with its own message.
economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const ProductionLineComponent& self) {
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("a line list without its unlock index");
    return *index;
}

ProductionLine* GetChild(const ProductionLineComponent& self, int32_t configId) {
    return AsLine(Dict::Get(GetChildDict(self), configId));
}

ProductionLine* GetFirstChild(const ProductionLineComponent& self) {
    return AsLine(Dict::GetFirst(GetChildDict(self)));
}

ProductionLine* GetLastUnlockChild(const ProductionLineComponent& self) {
    return AsLine(UnlockDict::GetLastUnlockChild(GetUnlockChildDict(self)));
}

ProductionLine* GetNextUnlockChild(const ProductionLineComponent& self) {
    return AsLine(UnlockDict::GetNextUnlockChild(GetUnlockChildDict(self)));
}

bool CanNextChildShowUnlockInfo(const ProductionLineComponent& self, int32_t configId) {
    const ProductionLine* pre = AsLine(Dict::GetPre(GetChildDict(self), configId));
    return !pre || (ProductionLineSystem::IsAllChildUnlock(*pre) && economy::FeatureGroup::IsAvailable(*pre));
}

// The chain test comes before the line's own test, so a line whose predecessor is incomplete or
// still waiting is refused before its price is worked out.
bool CanUnlockChild(const ProductionLineComponent& self, int32_t configId) {
    const ProductionLine* line = GetChild(self, configId);
    return line && CanNextChildShowUnlockInfo(self, configId) && ProductionLineSystem::CanUnlock(*line);
}

// An unknown id throws, while a refused unlock returns false; callers can tell a wrong id from a
// line that is not ready.
bool UnlockChild(ProductionLineComponent& self, int32_t configId) {
    ProductionLine* line = GetChild(self, configId);
    if (!line) throw std::out_of_range("no production line " + std::to_string(configId) + " in this world");
    return CanUnlockChild(self, configId) && ProductionLineSystem::Unlock(*line, self);
}

void UnlockFirstChild(ProductionLineComponent& self) {
    ProductionLine* first = GetFirstChild(self);
    if (!first) return;
    // Unlocking publishes events, and a listener may destroy the line. The reference notices that
    // where the plain pointer would dangle, so it is tested before each further use.
    const framework::EntityRef<ProductionLine> line(first);
    // The result is ignored on purpose of flow: if the line was unlocked before, the
    // acknowledgement and its first producer are still attempted.
    UnlockChild(self, first->DocData().Id);
    if (!line) return;
    ProductionLineSystem::ManualAvailable(*first);
    // ManualAvailable may have published as well, so the reference is tested a second time.
    if (line) ProducerComponentSystem::UnlockFirstChild(ProductionLineSystem::GetProducerComponent(*first));
}

// Only the first line is looked at, and its producer list decides whether the first producer's
// event is repeated.
void CheckFirstChildManual(ProductionLineComponent& self) {
    if (ProductionLine* first = GetFirstChild(self))
        ProducerComponentSystem::CheckFirstChildManual(ProductionLineSystem::GetProducerComponent(*first));
}

// Unlocked producers are not enough: each must also be acknowledged. With two unlocked lines and
// one producer not yet acknowledged the answer is false; with no lines it is true.
bool AllUnlock(const ProductionLineComponent& self) {
    bool all = true;
    ForEachLine(self, [&](const ProductionLine& line) {
        all = all && ProductionLineSystem::IsUnlock(line) && AllProducersAcknowledged(line);
    });
    return all;
}

bool HasRedDot(const ProductionLineComponent& self) {
    bool dot = false;
    ForEachLine(self, [&](const ProductionLine& line) {
        // Once a dot is found the remaining lines are passed over, and a line that is not
        // acknowledged contributes nothing.
        if (dot || !economy::FeatureGroup::IsManualAvailable(line)) return;
        ProducerComponentSystem::ForEachProducer(
            ProductionLineSystem::GetProducerComponent(line), [&](const Producer& producer) {
                // The acknowledgement is tested before the level-up and unlock prices, so those
                // are worked out only for producers already in use.
                dot = dot || (economy::FeatureGroup::IsManualAvailable(producer) &&
                              (ProducerSystem::CanLevelUp(producer) || ProducerSystem::CanUnlock(producer)));
            });
    });
    return dot;
}

ProductionLine* GetCameraDataProductionLine(const ProductionLineComponent& self) {
    ProductionLine* framed = nullptr;
    for (const framework::EntityRef<framework::Entity>& entry : GetUnlockChildDict(self).list) {
        ProductionLine* line = AsLine(entry.Get());
        if (line && economy::FeatureGroup::IsManualAvailable(*line) && AllProducersAcknowledged(*line)) framed = line;
    }
    return framed ? framed : GetFirstChild(self);
}

// Called with a producer, this unlocks the list's next locked line once all producers of that
// producer's own line are unlocked. It calls Unlock directly instead of UnlockChild, which would
// apply the stricter tests.
bool UnlockNextAfter(const Producer& producer) {
    const ProductionLine* own = ProducerSystem::GetProductionLine(producer);
    auto* lines = own ? own->GetParent<ProductionLineComponent>() : nullptr;
    if (!lines) return false;
    ProductionLine* next = GetNextUnlockChild(*lines);
    // Neither the predecessor's wait nor the next line's countdown holds this unlock back; its price does.
    return next && ProductionLineSystem::IsAllChildUnlock(*own) && ProductionLineSystem::Unlock(*next, *lines);
}

} // namespace ProductionLineComponentSystem

} // namespace production
