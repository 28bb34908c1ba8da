/*
 * Adds the awake system that fills a new ResourcesComponent to the class list.
 */
#include "game/scene/assets/Registration.h"

#include "game/scene/assets/ResourcesComponent.h"

namespace presentation {

void RegisterAssetClasses(framework::ClassList& classes) {
    classes.AddSystem<ResourcesComponentAwakeSystem>();
}

} // namespace presentation
