/*
 * Resolves a handle to its object, then switches the active flag only if it differs; the component
 * overload delegates to the object one.
 */
#include "game/framework/engine/ScriptBehaviourExtension.h"

#include "engine/scene/SceneObject.h"

namespace framework::ScriptBehaviourExtension {

void SetActiveEx(scene::ObjectRef obj, bool active) {
    scene::SceneObject* object = obj.Get();
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void SetActive(scene::Ref<scene::Component> component, bool active) {
    const scene::Component* target = component.Get();
    // Owner() is read only after HasOwner() confirms one.
    if (target && target->HasOwner()) SetActiveEx(&target->Owner(), active);
}

} // namespace framework::ScriptBehaviourExtension
