#pragma once

// A world's auditorium in the scene: the SitComponentView stands for the world's node "观众席", and every
// seat (a Sit) carries a SitView that owns the seat's template under it, shows it locked ("未解锁") or
// unlocked ("已解锁") while the seats feature is on (neither while it is off), carries the seat's unlock
// panel and gives its audience the walking paths under "已解锁/路线": the first path's points in `path1`,
// every later path's appended to `path2`.
//
// A seat whose template has fewer than two paths, or a normal seat with a path of fewer than five points
// (entry, approach, seat, exit approach, exit), is logged as it loads and gets no audience.
//
// Sections: the node table - the entities - the operations - the lifecycle systems.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/seat/Sit.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

/// What the views bind in a seat's template.
inline const std::array<NodePath, 5> kSitNodes{{
    {"已解锁", nullptr, "node"},
    {"未解锁", nullptr, "node"},
    {"3DCanvas", scene::TypeOf<uikit::Canvas>(), "Canvas"},
    {"3DCanvas/ES_SitUnlockInfo", nullptr, "node"},
    {"已解锁/路线", nullptr, "node"},
}};
inline const NodePath& kSitUnlocked = kSitNodes[0];
inline const NodePath& kSitLocked = kSitNodes[1];
inline const NodePath& kSitCanvas = kSitNodes[2];
inline const NodePath& kSitPaths = kSitNodes[4];
/// The auditorium's node in a world's template.
inline constexpr NodePath kAuditorium{"观众席", nullptr, "node"};
/// Paths a seat needs, and points a path of a normal seat needs.
inline constexpr size_t kSitMinPaths = 2;
inline constexpr size_t kNormalSitPathPoints = 5;

class WrapCanvas;

/// The auditorium's view, a component of the world's SitComponent.
class SitComponentView final : public framework::Entity {
public:
    scene::ObjectRef templateObjTransform;
};

/// One seat's view, a component of its Sit.
class SitView final : public framework::Entity {
public:
    scene::ObjectRef templateObjTransform;
    scene::ObjectRef unlockedTransform;
    scene::ObjectRef lockedTransform;
    framework::EntityRef<WrapCanvas> wrapCanvas;
    /// Child: the unlock panel, or none while this build has no such panel.
    framework::EntityRef<framework::Entity> esSitUnlockInfo;
    scene::Ref<render::SpriteRenderer> spriteRenderer;
    std::vector<scene::ObjectRef> path1;
    std::vector<scene::ObjectRef> path2;
    /// The template's paths are enough for an audience.
    bool hasPaths = false;
};

namespace SitComponentViewSystem {

/// Every seat's view under `parentTransform`'s "观众席", side by side.
async::Task<> Load(SitComponentView& self, scene::SceneObject* parentTransform);

} // namespace SitComponentViewSystem

namespace SitViewSystem {

[[nodiscard]] production::Sit& GetSit(const SitView& self);
async::Task<> Load(SitView& self, scene::SceneObject* parentTransform);
/// The unlock panel on the canvas's "ES_SitUnlockInfo"; completes at once.
async::Task<> LoadUnlockInfo(SitView& self);
/// Fills the paths from the children of `pathTransform` and checks them; completes at once.
async::Task<> LoadPath(SitView& self, scene::SceneObject& pathTransform);
void Refresh(SitView& self);

} // namespace SitViewSystem

/// What keeps a seat's audience from walking the paths under `pathTransform`, empty when nothing does: fewer
/// than two paths, or for a normal seat a path of fewer than five points.
[[nodiscard]] std::string SitPathsProblem(const scene::SceneObject& pathTransform, bool isNormal);

/// Every seat with a view, of every world (`unlockedOnly`: of the unlocked worlds), refreshed.
void RefreshEverySitView(framework::EntityScene& rootScene, bool unlockedOnly);
/// Every seat with a view of one auditorium, refreshed.
void RefreshSitViews(const production::SitComponent& seats);

} // namespace presentation
