/*
 * Builds the views of a world's seats and keeps them in step with the model. The component's load
 * starts one load per seat and waits for them all; each seat instantiates its template, binds its
 * nodes, panel and walking paths, and ends with a Refresh. Later changes come in through
 * RefreshSitViews or RefreshEverySitView and end in that same Refresh, which reads the seat's
 * state afresh each time.
 */
#include "game/scene/views/SitView.h"

#include <string>
#include <utility>

#include "engine/async/WhenAll.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ListComponent.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/effects/WrapCanvas.h"
#include "game/scene/views/RowTemplates.h"
#include "game/scene/views/WorldSpacePanels.h"

namespace presentation {
namespace {

using framework::EntityRef;
using framework::ScriptBehaviourExtension::SetActiveEx;

// The seat's template's first sprite renderer: the root's, else the first active descendant's.
render::SpriteRenderer* FirstSpriteRenderer(const scene::SceneObject& root) {
    return root.GetComponentInChildren<render::SpriteRenderer>();
}

void RefreshSitsOf(const production::World& world) {
    if (const auto* seats = world.GetComponent<production::SitComponent>()) RefreshSitViews(*seats);
}

} // namespace

async::Task<> SitComponentViewSystem::Load(SitComponentView& self, scene::SceneObject* parentTransform) {
    // Throws when the world's template has no auditorium, before any seat view has been added.
    scene::SceneObject& auditorium = RequireNode(*parentTransform, kAuditorium);
    self.templateObjTransform = &auditorium;
    auto tasks = framework::ListComponent<async::Task<>>::Create();
    production::SitComponentSystem::ForEachSit(*self.GetParent<production::SitComponent>(), [&](production::Sit& sit) {
        // The tasks are gathered first and awaited together, so one seat's load is not held up
        // until the previous one is complete.
        tasks->List.push_back(SitViewSystem::Load(sit.AddComponent<SitView>(), &auditorium));
    });
    co_await async::WhenAll(std::move(tasks->List));
}

production::Sit& SitViewSystem::GetSit(const SitView& self) {
    return *self.GetParent<production::Sit>();
}

async::Task<> SitViewSystem::Load(SitView& view, scene::SceneObject* parentTransform) {
    // The plain reference may dangle after a wait, so the code below goes through this one, which
    // turns empty when the view is disposed.
    const EntityRef<SitView> self(view);
    framework::EntityScene& scene = *view.Domain();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(
        scene, GetSit(view).DocData().SitPrefabPath.Str(), parentTransform);
    if (!self) co_return;
    self->templateObjTransform = instance;
    self->unlockedTransform = &RequireNode(*instance, kSitUnlocked);
    self->lockedTransform = &RequireNode(*instance, kSitLocked);
    self->wrapCanvas = self->AddChild<WrapCanvas>(RequireNode(*instance, kSitCanvas).GetComponent<uikit::Canvas>());
    self->spriteRenderer = FirstSpriteRenderer(*instance);
    auto tasks = framework::ListComponent<async::Task<>>::Create();
    tasks->List.push_back(LoadUnlockInfo(*self));
    tasks->List.push_back(LoadPath(*self, RequireNode(*instance, kSitPaths)));
    co_await async::WhenAll(std::move(tasks->List));
    // The view is checked again because it may have gone during the second wait. Refresh comes
    // last since it uses the nodes and the panel bound above.
    if (self) Refresh(*self);
}

async::Task<> SitViewSystem::LoadUnlockInfo(SitView& self) {
    scene::SceneObject* canvas = self.wrapCanvas ? self.wrapCanvas->trans.Get() : nullptr;
    scene::SceneObject* node = canvas ? canvas->Find(ResourcesPathWrap::ESSitUnlockInfo()) : nullptr;
    // A missing canvas or node reaches Bind as null. When no panel comes back, the reference stays
    // empty and the seat still loads.
    if (framework::Entity* panel =
            WorldSpacePanels::Get().Bind(WorldSpacePanelKind::SitUnlockInfo, self, node, &GetSit(self)))
        self.esSitUnlockInfo = *panel;
    co_return;
}

async::Task<> SitViewSystem::LoadPath(SitView& self, scene::SceneObject& pathTransform) {
    for (size_t i = 0; i < pathTransform.ChildCount(); ++i) {
        const scene::SceneObject& path = pathTransform.Child(i);
        // The first child fills path1 and later children fill path2, keeping the order of the
        // points. Points are appended, so a second call on the same view would double them.
        std::vector<scene::ObjectRef>& points = i == 0 ? self.path1 : self.path2;
        for (size_t j = 0; j < path.ChildCount(); ++j)
            points.emplace_back(&path.Child(j));
    }
    const config::DocSit& row = GetSit(self).DocData();
    const std::string problem = SitPathsProblem(pathTransform, row.IsNormal);
    // A problem with the paths costs the seat its audience, not its view: the error is logged and
    // loading goes on.
    self.hasPaths = problem.empty();
    if (!self.hasPaths)
        framework::LogPrinter::Error("seat " + std::to_string(row.Id) + ": its template " + problem +
                                     "; it gets no audience");
    co_return;
}

void SitViewSystem::Refresh(SitView& self) {
    const production::Sit& sit = GetSit(self);
    const bool unlocked = production::SitSystem::IsUnlock(sit);
    const auto* seats = sit.GetParent<production::SitComponent>();
    const bool active = seats && production::SitComponentSystem::IsActivate(*seats);
    // At most one of the two nodes is shown. While the seats are not activated both are hidden,
    // whether or not this seat is unlocked.
    SetActiveEx(self.unlockedTransform, active && unlocked);
    SetActiveEx(self.lockedTransform, active && !unlocked);
    RefreshPanel(WorldSpacePanelKind::SitUnlockInfo, self.esSitUnlockInfo.Get());
}

// Every seat needs the minimum number of paths, but only a normal one needs enough points on each.
// A normal seat with paths of 5 and 4 points is reported by the name of the second; a seat that is
// not normal passes with the same paths. The messages spell out the limits 2 and 5, so they must
// change along with the constants.
std::string SitPathsProblem(const scene::SceneObject& pathTransform, bool isNormal) {
    const size_t paths = pathTransform.ChildCount();
    if (paths < kSitMinPaths) return "has " + std::to_string(paths) + " walking paths, fewer than 2";
    if (!isNormal) return {};
    for (size_t i = 0; i < paths; ++i) {
        if (pathTransform.Child(i).ChildCount() < kNormalSitPathPoints)
            return "has a walking path '" + pathTransform.Child(i).Name() + "' of fewer than 5 points";
    }
    return {};
}

void RefreshSitViews(const production::SitComponent& seats) {
    production::SitComponentSystem::ForEachSit(seats, [](production::Sit& sit) {
        // A seat without a view is skipped, so this may be called before the views exist.
        if (auto* view = sit.GetComponent<SitView>()) SitViewSystem::Refresh(*view);
    });
}

void RefreshEverySitView(framework::EntityScene& rootScene, bool unlockedOnly) {
    const auto* worlds = production::WorldSystem::GetWorldComponent(rootScene);
    if (!worlds) return;
    production::WorldComponentSystem::ForEachWorld(*worlds, [&](production::World& world) {
        // With unlockedOnly set, locked worlds keep their seat views as they are; otherwise every
        // world is refreshed.
        if (!unlockedOnly || production::WorldSystem::IsUnlock(world)) RefreshSitsOf(world);
    });
}

} // namespace presentation
