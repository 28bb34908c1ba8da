#pragma once

// The root scene's pool of scene objects: instances of object templates, keyed by the template's asset
// key, that leave the screen often (floating texts, flying icons, effects, cells, one-shot sounds) are
// parked here instead of destroyed, and handed out again. Parked objects hang under one root,
// "SceneObjectPoolRoot", far above the playing field; each key has one stack, the last parked first out,
// that grows with every recycle and is never trimmed. Every object it hands out carries a ScriptPoolObject.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/scene/assets/ScriptPoolObject.h"

namespace presentation {

class SceneObjectPoolContainer final : public framework::Entity, public framework::IDestroy {
public:
    static constexpr std::string_view kPoolRootName = "SceneObjectPoolRoot";

    /// The parking object.
    scene::ObjectRef poolRoot;
    /// The parked objects of each key, the most recently parked last; a key gets its stack on its first fetch.
    std::map<std::string, std::vector<scene::Ref<ScriptPoolObject>>, std::less<>> pools;
};

namespace SceneObjectPoolContainerSystem {

/// A parked object of `assetPath`, or else a new instance of its template (which fails as the asset facade
/// fails, leaving the key's stack registered and empty): out of the pool under `parentTrans` (null: the
/// parking root), active, at local (0, 0, 0).
async::Task<scene::SceneObject*> FetchAsync(SceneObjectPoolContainer& self, std::string assetPath,
                                            scene::SceneObject* parentTrans);

/// Parks `obj` on the stack of its key. Null is ignored; an object without the marker, or one that is
/// parked already (it would be handed to two users), is logged and left alone; an object of a key this
/// container has no stack for (a list's own pool) is left as it is.
void Recycle(SceneObjectPoolContainer& self, scene::SceneObject* obj);

} // namespace SceneObjectPoolContainerSystem

/// Creates the parking object at (0, 1000, 0) in the resources road's scene.
class SceneObjectPoolContainerAwakeSystem final : public framework::AwakeSystem<SceneObjectPoolContainer> {
protected:
    void Awake(SceneObjectPoolContainer& self) override;
};

/// Destroys the parking object with every parked object, and forgets the stacks.
class SceneObjectPoolContainerDestroySystem final : public framework::DestroySystem<SceneObjectPoolContainer> {
protected:
    void Destroy(SceneObjectPoolContainer& self) override;
};

} // namespace presentation
