/*
 * Builds, shows, hides and takes down the scene side of the worlds. Loading the world list gives
 * each world a view, builds the first world and shows the current one; another world is built when
 * it is first shown. A build instantiates the world's template, then loads its parts together, and
 * the view's isLoad and isBuilding flags let callers that overlap share one build. A view can be
 * disposed while a coroutine is suspended, so the code that goes on using it holds an EntityRef
 * and tests it after the wait.
 */
#include "game/scene/views/WorldView.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/async/WhenAll.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ListComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/views/AudienceView.h"
#include "game/scene/views/ConductorView.h"
#include "game/scene/views/ItemView.h"
#include "game/scene/views/LiveViews.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/RowTemplates.h"
#include "game/scene/views/SitView.h"
#include "game/scene/views/WorldSpacePanels.h"

namespace presentation {
namespace {

using framework::EntityRef;

// The instance, its lines, environment, canvas and panels; the caller marks the view built.
async::Task<> Build(EntityRef<WorldView> self) {
    production::World& world = WorldViewSystem::GetWorld(*self);
    framework::EntityScene& scene = *self->Domain();
    scene::SceneObject* instance =
        co_await AssetManagementHelper::InstantiateAsync(scene, world.DocData().PrefabPath.Str(), nullptr);
    // If the view was disposed while the template loaded, the instance was never stored in it and
    // its destroy system cannot release it, so that happens here. If the view lives, so does the
    // world it is a component of, and `world` stays valid below.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    WorldView& view = *self;
    // Stored before any part is loaded: from here on TakeDown or the destroy system can find the
    // instance and release it.
    view.templateObjTransform = instance;

    auto tasks = framework::ListComponent<async::Task<>>::Create();
    // Lines, conductor, seats and live are optional: a world without the model component gets no
    // view for it.
    if (auto* lines = world.GetComponent<production::ProductionLineComponent>())
        tasks->List.push_back(
            ProductionLineComponentViewSystem::Load(lines->AddComponent<ProductionLineComponentView>(), instance));
    if (auto* conductor = world.GetComponent<production::ProductionLineConductor>())
        tasks->List.push_back(
            ProductionLineConductorViewSystem::Load(conductor->AddComponent<ProductionLineConductorView>(), instance));
    if (auto* seats = world.GetComponent<production::SitComponent>())
        tasks->List.push_back(SitComponentViewSystem::Load(seats->AddComponent<SitComponentView>(), instance));
    // The environment and canvas nodes are required. RequireNode throws when one is missing, which
    // fails the whole build.
    tasks->List.push_back(WorldEnvironmentViewSystem::Load(view.AddComponent<WorldEnvironmentView>(),
                                                           &RequireNode(*instance, kWorldEnvironment)));
    if (auto* live = production::LiveComponentSystem::Of(world))
        tasks->List.push_back(LiveComponentViewSystem::Load(live->AddComponent<LiveComponentView>()));
    // The canvas wrapper must be set before the two panel loads, because BindPanel searches for
    // their nodes below it.
    view.wrapCanvas = view.AddChild<WrapCanvas>(RequireNode(*instance, kWorldCanvas).GetComponent<uikit::Canvas>());
    tasks->List.push_back(WorldViewSystem::LoadResetInfo(view));
    tasks->List.push_back(WorldViewSystem::LoadUnlockFirstChildInfo(view));
    co_await async::WhenAll(std::move(tasks->List));
}

// What a failed build made goes again, so that the next show builds afresh.
void TakeDown(WorldView& view) {
    // Removes the parts but keeps the WorldView on its world, with isLoad still false, so Load can
    // run again. The audio player stays too, since the awake system adds it and a build does not.
    // The build may have stopped at any step, so everything it can add is covered here.
    if (auto* lines = WorldViewSystem::GetWorld(view).GetComponent<production::ProductionLineComponent>())
        lines->RemoveComponent<ProductionLineComponentView>();
    if (auto* conductor = WorldViewSystem::GetWorld(view).GetComponent<production::ProductionLineConductor>())
        conductor->RemoveComponent<ProductionLineConductorView>();
    if (auto* seats = WorldViewSystem::GetWorld(view).GetComponent<production::SitComponent>()) {
        // The seat views are components of the seats, not of the auditorium's view, so they are
        // removed seat by seat.
        production::SitComponentSystem::ForEachSit(*seats,
                                                   [](production::Sit& sit) { sit.RemoveComponent<SitView>(); });
        seats->RemoveComponent<SitComponentView>();
    }
    view.RemoveComponent<WorldEnvironmentView>();
    if (auto* live = production::LiveComponentSystem::Of(WorldViewSystem::GetWorld(view))) {
        live->RemoveComponent<LiveComponentView>();
        // The like and gift views hang on their own model components, so removing the live view
        // alone would not reach them.
        production::LiveComponentSystem::GetLiveLikeComponent(*live).RemoveComponent<LiveLikeComponentView>();
        production::LiveComponentSystem::GetLiveGiftComponent(*live).RemoveComponent<LiveGiftComponentView>();
    }
    // These are children, not components, and are disposed one by one. The panels belong to the
    // view rather than to the canvas wrapper, so disposing the wrapper first does not take them
    // along.
    for (auto* child : {static_cast<framework::Entity*>(view.wrapCanvas.Get()), view.esWorldResetInfo.Get(),
                        view.esUnlockFirstChild.Get()}) {
        if (child) child->Dispose();
    }
    if (framework::EntityScene* scene = view.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, view.templateObjTransform.Get());
    // Cleared so that the destroy system does not release the same instance a second time.
    view.templateObjTransform = nullptr;
}

// A show that comes while the view is being built waits for that build, and fails as it does.
async::Task<> WaitForBuild(WorldView& view) {
    // Every waiter gets its own completion source, which Load completes once, with the result or
    // with the build's exception.
    view.buildWaiters.emplace_back();
    co_await view.buildWaiters.back().GetTask();
}

// The view becomes the panel's owner and the world its context. A missing canvas or node is passed
// on as a null node, and a null return means that there is no panel.
framework::Entity* BindPanel(WorldView& view, WorldSpacePanelKind kind, std::string_view node) {
    scene::SceneObject* canvas = view.wrapCanvas ? view.wrapCanvas->trans.Get() : nullptr;
    production::World& world = WorldViewSystem::GetWorld(view);
    return WorldSpacePanels::Get().Bind(kind, view, canvas ? canvas->Find(node) : nullptr, &world);
}

WorldView* ViewOf(production::World* world) {
    return world ? world->GetComponent<WorldView>() : nullptr;
}

} // namespace

// -- WorldComponentViewSystem --------------------------------------------------------------------------------

async::Task<> WorldComponentViewSystem::Load(WorldComponentView& self) {
    auto* worlds = self.GetParent<production::WorldComponent>();
    if (!worlds) co_return;
    // The list itself may go while the first world is being built, so it is tested before the
    // current world is looked up.
    const EntityRef<production::WorldComponent> list(*worlds);
    production::WorldComponentSystem::ForEachWorld(*worlds,
                                                   [](production::World& world) { world.AddComponent<WorldView>(); });
    // Builds the first world even when another one is current, without showing it. When it is also
    // the current one, Show finds isLoad set and does not build again.
    if (WorldView* first = ViewOf(production::WorldComponentSystem::GetFirstChild(*worlds)))
        co_await WorldViewSystem::Load(*first);
    if (!list) co_return;
    if (WorldView* current = ViewOf(production::WorldComponentSystem::GetCurrent(*list)))
        co_await WorldViewSystem::Show(*current);
}

// -- WorldViewSystem ------------------------------------------------------------------------------------------

production::World& WorldViewSystem::GetWorld(const WorldView& self) {
    return *self.GetParent<production::World>();
}

async::Task<> WorldViewSystem::Load(WorldView& view) {
    if (view.isLoad) co_return;
    if (view.isBuilding) {
        co_await WaitForBuild(view);
        co_return;
    }
    const EntityRef<WorldView> self(view);
    // Set before the first suspension, so a second Load that arrives meanwhile joins this build
    // instead of making another instance.
    view.isBuilding = true;
    // The exception is held until the flags are reset and the waiters answered; leaving at once
    // would keep isBuilding set and the waiters suspended.
    std::exception_ptr failure;
    try {
        co_await Build(self);
    } catch (...) {
        failure = std::current_exception();
    }
    // A view disposed during its build took its waiters with it: they were cancelled.
    if (WorldView* live = self.Get()) {
        live->isBuilding = false;
        if (failure) {
            // Runs before the waiters are told, so one that retries at once finds a cleared view.
            TakeDown(*live);
        } else {
            live->isLoad = true;
        }
        // The waiters resume inside these calls: nothing of the view is touched after them.
        std::vector<async::CompletionSource<>> waiters = std::exchange(live->buildWaiters, {});
        // The list was moved out of the view first, so a waiter that resumes and waits again joins
        // a new list, not the one being walked.
        for (async::CompletionSource<>& waiter : waiters) {
            if (failure) {
                waiter.SetException(failure);
            } else {
                waiter.SetResult();
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}

async::Task<> WorldViewSystem::Show(WorldView& view) {
    // A locked world is neither built nor shown; the call just completes.
    if (!production::WorldSystem::IsUnlock(GetWorld(view))) co_return;
    const EntityRef<WorldView> self(view);
    if (!view.isLoad) co_await Load(view);
    // Load also returns normally when the view was disposed during an otherwise successful build,
    // so its return does not prove that the view exists.
    if (!self) co_return;
    framework::ScriptBehaviourExtension::SetActiveEx(self->templateObjTransform, true);
    production::WorldSystem::Show(GetWorld(*self));
    // Nothing was awaited, but the model's Show runs code outside this view, so the reference is
    // tested again.
    if (!self) co_return;
    RefreshProducer(*self);
    // The camera data are refreshed before the jump, so the jump reads the target as it stands
    // after the refresh.
    RefreshCameraMoveRange(*self);
    MoveCameraToStartPosition(*self);
}

async::Task<> WorldViewSystem::Hide(WorldView& self) {
    // The instance is deactivated, not released, and isLoad stays set, so the next Show reuses it
    // without a build.
    framework::ScriptBehaviourExtension::SetActiveEx(self.templateObjTransform, false);
    production::WorldSystem::Hide(GetWorld(self));
    NoteEffects::Get().WorldHidden();
    AudienceEffects::Get().WorldHidden();
    co_return;
}

// Binding is synchronous; both panel loads return a task so that they fit into the build's list.
// With no panel, the reference stays empty.
async::Task<> WorldViewSystem::LoadResetInfo(WorldView& self) {
    if (framework::Entity* panel = BindPanel(self, WorldSpacePanelKind::WorldResetInfo, kWorldResetInfoNode))
        self.esWorldResetInfo = *panel;
    co_return;
}

async::Task<> WorldViewSystem::LoadUnlockFirstChildInfo(WorldView& self) {
    if (framework::Entity* panel = BindPanel(self, WorldSpacePanelKind::UnlockFirstChild, kUnlockFirstChildNode))
        self.esUnlockFirstChild = *panel;
    co_return;
}

// Reaches the producers through the lines and passes over those without a view, so it also works
// while some producers have none.
void WorldViewSystem::RefreshProducer(WorldView& self) {
    const auto* lines = GetWorld(self).GetComponent<production::ProductionLineComponent>();
    if (!lines) return;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [](production::ProductionLine& line) {
        production::ProducerComponentSystem::ForEachProducer(
            production::ProductionLineSystem::GetProducerComponent(line), [](production::Producer& producer) {
                if (auto* view = producer.GetComponent<ProducerView>()) ProducerViewSystem::Refresh(*view);
            });
    });
}

void WorldViewSystem::RefreshProductionLine(WorldView& self) {
    const auto* lines = GetWorld(self).GetComponent<production::ProductionLineComponent>();
    if (!lines) return;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [](production::ProductionLine& line) {
        if (auto* view = line.GetComponent<ProductionLineView>()) ProductionLineViewSystem::Refresh(*view);
    });
}

void WorldViewSystem::RefreshCameraMoveRange(WorldView& self) {
    if (auto* camera = self.Domain()->GetComponent<CameraViewComponent>())
        CameraViewComponentSystem::RefreshCameraData(*camera);
}

void WorldViewSystem::MoveCameraToStartPosition(WorldView& self) {
    const auto* camera = self.Domain()->GetComponent<CameraViewComponent>();
    // Jumps straight to the target. Without a camera component or camera root, nothing moves.
    if (CameraMove* root = camera ? camera->mainCameraRootCameraMove.Get() : nullptr)
        root->SetPositionImmediate(root->TargetPos());
}

// The result tells whether a player was found, not whether a sound was heard; a null world or one
// without a view gives false.
bool WorldViewSystem::PlayMoneySound(const production::World* world) {
    const auto* view = world ? world->GetComponent<WorldView>() : nullptr;
    AudioPlayerViewComponent* player = view ? view->audioPlayerViewComponent.Get() : nullptr;
    if (player) AudioPlayerViewComponentSystem::PlayMoneySound(*player);
    return player != nullptr;
}

// -- WorldEnvironmentViewSystem ------------------------------------------------------------------------------

async::Task<> WorldEnvironmentViewSystem::Load(WorldEnvironmentView& self, scene::SceneObject* templateObjTransform) {
    // The node is part of the world's instance, so this view just refers to it and has nothing of
    // its own to release.
    self.templateObjTransform = templateObjTransform;
    co_return;
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void WorldViewAwakeSystem::Awake(WorldView& self) {
    // Made with the view rather than by the build, so a world that has not been built yet already
    // has its player.
    self.audioPlayerViewComponent = self.AddComponent<AudioPlayerViewComponent>();
}

void WorldViewDestroySystem::Destroy(WorldView& self) {
    // Also runs for a view that was never built or whose build was taken down; its instance
    // reference is then empty.
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

} // namespace presentation
