#pragma once

// The pool of one recycling list's cells: clones of the list's one cell template, handed out under a parent
// and parked again, inactive, under the pool's root (the list's own node) while no row shows them, so that
// scrolling never makes or destroys a cell once the screenful exists. The first Init counts; before it,
// Fetch gives nothing. The pool marks its clones with the template's name (the pool key) and whether they
// are parked.
//
// The pool is its list's alone: it owns nothing (its clones belong to the scene like any other object) and
// tells its own clones apart by their mark, so it needs nothing of the root scene's pool container.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace presentation {

/// What a pool's clone carries: the pool key and whether it is parked.
class SceneObjectPoolMark final : public scene::ComponentOf<SceneObjectPoolMark> {
public:
    static constexpr const char* kTypeName = "SceneObjectPoolMark";

    SceneObjectPoolMark() = default;
    SceneObjectPoolMark(const SceneObjectPoolMark&) = default;

    std::string Key;
    bool IsPooled = false;
};

class SceneObjectPool {
public:
    /// Clones `templateObj` and parks them under `root`; a later call is ignored.
    void Init(scene::SceneObject* root, const scene::SceneObject* templateObj);
    /// A parked clone, the last one parked first, or else a new one: active, under `parentTrans` (null: a
    /// root of the scene) with its local placement. Null before Init, or once the template is gone.
    [[nodiscard]] SceneObjectPoolMark* Fetch(scene::SceneObject* parentTrans);
    /// Parks a clone of this pool: inactive, under the root. An object that is not a pool's clone is logged
    /// and left alone, as is a clone of another template; one parked already is logged and not parked twice
    /// (two later fetches would hand it to two users).
    void Recycle(scene::SceneObject* obj);

private:
    bool isInit_ = false;
    scene::Ref<const scene::SceneObject> poolPrefab_;
    scene::ObjectRef rootTransform_;
    std::vector<scene::Ref<SceneObjectPoolMark>> objectStack_;
};

} // namespace presentation
