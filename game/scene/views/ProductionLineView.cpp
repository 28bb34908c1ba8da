/*
 * Builds, refreshes and takes down the scene objects of a world's production lines, following the
 * model's tree from the list of lines to a line to its producers. Loading goes down that tree:
 * each level adds the child views, starts their loads together and waits for them before its own
 * closing refresh. Start and Stop take the same path but end at the unlocked producers. Views copy
 * no line state; they reach the model through GetParent and read it at each refresh. Because loads
 * suspend, each keeps an EntityRef to its view and tests it after an await.
 */
#include "game/scene/views/ProductionLineView.h"

#include <utility>
#include <vector>

#include "engine/async/WhenAll.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ListComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/RowTemplates.h"

namespace presentation {
namespace {

using framework::EntityRef;

// Lines that have no view yet are passed over, so a Start or Stop reaches just the lines whose
// views have been added.
template <class Visit> void ForEachLineView(const ProductionLineComponentView& self, Visit&& visit) {
    const auto* lines = self.GetParent<production::ProductionLineComponent>();
    if (!lines) return;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [&](production::ProductionLine& line) {
        if (auto* view = line.GetComponent<ProductionLineView>()) visit(*view);
    });
}

// The views of the line's unlocked producers, in the order they were unlocked.
template <class Visit> void ForEachUnlockedProducerView(const ProductionLineView& self, Visit&& visit) {
    const production::ProducerComponent& producers =
        production::ProductionLineSystem::GetProducerComponent(ProductionLineViewSystem::GetLine(self));
    // A copy, not a reference: a visit that changes the unlocked list cannot upset this loop. The
    // entries are references tested one by one, and a producer unlocked during the walk is not
    // visited.
    const std::vector<EntityRef<framework::Entity>> unlocked =
        production::ProducerComponentSystem::GetUnlockChildDict(producers).list;
    for (const EntityRef<framework::Entity>& producer : unlocked) {
        framework::Entity* live = producer.Get();
        if (auto* view = live ? live->GetComponent<ProducerView>() : nullptr) visit(*view);
    }
}

} // namespace

// -- ProductionLineComponentViewSystem ----------------------------------------------------------------------

async::Task<> ProductionLineComponentViewSystem::Load(ProductionLineComponentView& view,
                                                      scene::SceneObject* parentTransform) {
    // Taken before the await, since `view` may be destroyed while the lines load and must not be
    // touched afterwards.
    const EntityRef<ProductionLineComponentView> self(view);
    scene::SceneObject& lineParent = RequireNode(*parentTransform, kLineParent);
    view.templateObjTransform = &lineParent;
    auto tasks = framework::ListComponent<async::Task<>>::Create();
    if (const auto* lines = view.GetParent<production::ProductionLineComponent>()) {
        production::ProductionLineComponentSystem::ForEachLine(*lines, [&](production::ProductionLine& line) {
            // AddComponent runs inside the loop, so every line has its view before the wait
            // begins, though its instance and nodes are not bound until its own Load gets that
            // far.
            tasks->List.push_back(ProductionLineViewSystem::Load(line.AddComponent<ProductionLineView>(), &lineParent));
        });
    }
    co_await async::WhenAll(std::move(tasks->List));
    // A line whose view survives its load has already refreshed itself; this repeats it for the
    // next line once all its siblings are built.
    if (self) RefreshNextUnlockChild(*self);
}

void ProductionLineComponentViewSystem::Start(ProductionLineComponentView& self) {
    ForEachLineView(self, [](ProductionLineView& line) { ProductionLineViewSystem::Start(line); });
}

void ProductionLineComponentViewSystem::Stop(ProductionLineComponentView& self) {
    ForEachLineView(self, [](ProductionLineView& line) { ProductionLineViewSystem::Stop(line); });
}

void ProductionLineComponentViewSystem::RefreshNextUnlockChild(ProductionLineComponentView& self) {
    const auto* lines = self.GetParent<production::ProductionLineComponent>();
    // Asked of the model at each call, not cached, because an unlock moves the answer on to
    // another line.
    production::ProductionLine* next =
        lines ? production::ProductionLineComponentSystem::GetNextUnlockChild(*lines) : nullptr;
    if (auto* view = next ? next->GetComponent<ProductionLineView>() : nullptr)
        ProductionLineViewSystem::Refresh(*view);
}

// -- ProductionLineViewSystem --------------------------------------------------------------------------------

production::ProductionLine& ProductionLineViewSystem::GetLine(const ProductionLineView& self) {
    // Dereferenced unchecked: the view must still be attached to its line. The destroy system
    // therefore uses GetParent itself and tests the result.
    return *self.GetParent<production::ProductionLine>();
}

async::Task<> ProductionLineViewSystem::Load(ProductionLineView& view, scene::SceneObject* parentTransform) {
    const EntityRef<ProductionLineView> self(view);
    // Kept from before the await, because releasing the instance needs the scene even when the
    // view that led to it is gone.
    framework::EntityScene& scene = *view.Domain();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(
        scene, GetLine(view).DocData().PrefabPath.Str(), parentTransform);
    // The view went while the template was being instantiated. Its destroy system had no instance
    // to release then, so this one would stay in the scene if it were not released here.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    // Stored before the nodes are bound: from here on the destroy system is responsible for
    // releasing the instance.
    self->templateObjTransform = instance;
    self->lockedTransform = &RequireNode(*instance, kLineLocked);
    self->availableWaitTransform = &RequireNode(*instance, kLineAvailableWait);
    self->unlockedTransform = &RequireNode(*instance, kLineUnlocked);
    // Looked up but not stored; LoadChildren finds the same node again when it needs the parent
    // for the stations.
    static_cast<void>(RequireNode(*instance, kLineProducers));
    co_await LoadChildren(*self);
    // The look is set last, so the three nodes keep the template's own active states until the
    // producers are built.
    if (self) Refresh(*self);
}

async::Task<> ProductionLineViewSystem::LoadChildren(ProductionLineView& view) {
    const EntityRef<ProductionLineView> self(view);
    // Needs the instance that Load stores, so this must not be called before the template is
    // instantiated.
    scene::SceneObject* producers = &RequireNode(*view.templateObjTransform.Get(), kLineProducers);
    auto tasks = framework::ListComponent<async::Task<>>::Create();
    production::ProducerComponentSystem::ForEachProducer(
        production::ProductionLineSystem::GetProducerComponent(GetLine(view)), [&](production::Producer& producer) {
            tasks->List.push_back(ProducerViewSystem::Load(producer.AddComponent<ProducerView>(), producers));
        });
    co_await async::WhenAll(std::move(tasks->List));
    // By now the stations have finished loading, so the next producer's view can be refreshed as a
    // built one.
    if (self) RefreshNextUnlockChild(*self);
}

void ProductionLineViewSystem::Refresh(ProductionLineView& self) {
    const production::ProductionLine& line = GetLine(self);
    // The locked and unlocked nodes are exact opposites, while the countdown node is decided
    // separately. A line not yet usable whose timer runs shows the locked and waiting nodes
    // together; a usable line without a timer shows the unlocked node alone. A missing
    // AvailableComponent counts as no timer.
    const bool usable = economy::FeatureGroup::IsManualAvailable(line);
    const auto* available = line.GetComponent<economy::AvailableComponent>();
    const bool counting = available && economy::AvailableComponentSystem::HasTimer(*available);
    framework::ScriptBehaviourExtension::SetActiveEx(self.lockedTransform, !usable);
    framework::ScriptBehaviourExtension::SetActiveEx(self.unlockedTransform, usable);
    framework::ScriptBehaviourExtension::SetActiveEx(self.availableWaitTransform, counting);
}

void ProductionLineViewSystem::RefreshNextUnlockChild(ProductionLineView& self) {
    const production::ProducerComponent& producers =
        production::ProductionLineSystem::GetProducerComponent(GetLine(self));
    const production::Producer* next = production::ProducerComponentSystem::GetNextUnlockChild(producers);
    if (auto* view = next ? next->GetComponent<ProducerView>() : nullptr) ProducerViewSystem::Refresh(*view);
}

void ProductionLineViewSystem::Start(ProductionLineView& self) {
    // Covers the producers unlocked at this moment; one that becomes manually available later is
    // started by the handler of that event.
    ForEachUnlockedProducerView(self, [](ProducerView& view) { ProducerViewSystem::Start(view); });
}

void ProductionLineViewSystem::Stop(ProductionLineView& self) {
    // Reads the unlocked list anew, so producers unlocked since Start are stopped too.
    ForEachUnlockedProducerView(self, [](ProducerView& view) { ProducerViewSystem::Stop(view); });
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void ProductionLineComponentViewDestroySystem::Destroy(ProductionLineComponentView& self) {
    // Only the line views are removed. The node in templateObjTransform belongs to the world's
    // instance, so it is not released here.
    if (auto* lines = self.GetParent<production::ProductionLineComponent>()) {
        production::ProductionLineComponentSystem::ForEachLine(
            *lines, [](production::ProductionLine& line) { line.RemoveComponent<ProductionLineView>(); });
    }
}

void ProductionLineViewDestroySystem::Destroy(ProductionLineView& self) {
    // The stations stand in the line's instance, so their views go first.
    if (production::ProductionLine* line = self.GetParent<production::ProductionLine>()) {
        production::ProducerComponentSystem::ForEachProducer(
            production::ProductionLineSystem::GetProducerComponent(*line),
            [](production::Producer& producer) { producer.RemoveComponent<ProducerView>(); });
    }
    // Done whether or not the line was still attached, since the instance is owned by the view;
    // the release goes through the scene and so needs one.
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

} // namespace presentation
