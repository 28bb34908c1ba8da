/*
 * Adds the canvas's destroy system to the class list and fills the fixed-template slot of the 3D
 * canvas with the nodes Load binds.
 */
#include "game/scene/effects/Registration.h"

#include "game/scene/assets/NodePath.h"
#include "game/scene/effects/CanvasViewComponent.h"

namespace presentation {

void RegisterEffectsClasses(framework::ClassList& classes) {
    classes.AddSystem<CanvasViewComponentDestroySystem>();

    classes.Slots<FixedTemplates>().Fill(FixedTemplate::ThreeDCanvas,
                                         {CanvasViewComponent::kThreeDCanvas, kThreeDCanvasNodes});
}

} // namespace presentation
