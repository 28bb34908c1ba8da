#include "game/scene/assets/Registration.h"

#include "game/scene/assets/ResourcesComponent.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"

namespace presentation {

void RegisterAssetClasses(framework::ClassList& classes) {
    classes.AddSystem<ResourcesComponentAwakeSystem>();
    classes.AddSystem<SceneObjectPoolContainerAwakeSystem>();
    classes.AddSystem<SceneObjectPoolContainerDestroySystem>();
}

} // namespace presentation
