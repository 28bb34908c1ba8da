/*
 * Resolves the global script for the root scene: the woken instance leads to its scene, and the
 * script is then taken from the object named "Global" there.
 */
#include "game/entry/GlobalComponent.h"

#include <stdexcept>

namespace entry {

void GlobalComponentAwakeSystem::Awake(GlobalComponent& self) {
    GlobalComponent::Instance = framework::EntityRef<GlobalComponent>(self);
    const Global* awake = Global::Instance();
    scene::SceneObject* object = awake ? awake->Owner().GetScene().Find("Global") : nullptr;
    Global* global = object ? object->GetComponent<Global>() : nullptr;
    if (!global) throw std::runtime_error("the running scene has no object \"Global\" with the Global script");
    self.Global = global;
}

} // namespace entry
