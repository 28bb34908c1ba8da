/*
 * Creates the object that roots the sounds when the component awakes and destroys it with the
 * component; without a global object none is created.
 */
#include "game/scene/device/AudioViewComponent.h"

#include "game/scene/assets/SceneGlobal.h"

namespace presentation {

void AudioViewComponentAwakeSystem::Awake(AudioViewComponent& self) {
    if (const SceneGlobal* global = SceneGlobal::Instance())
        self.rootTransform = &global->Engine().GetScene().CreateObject("AudioRoot");
}

void AudioViewComponentDestroySystem::Destroy(AudioViewComponent& self) {
    if (scene::SceneObject* root = self.rootTransform.Get()) root->GetScene().Destroy(*root);
}

} // namespace presentation
