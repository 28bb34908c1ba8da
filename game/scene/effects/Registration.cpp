#include "game/scene/effects/Registration.h"

#include "game/scene/assets/NodePath.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/effects/BeginnerGuideFingerView.h"
#include "game/scene/effects/CanvasViewComponent.h"
#include "game/scene/effects/WrapCanvas.h"

namespace presentation {

void RegisterEffectsClasses(framework::ClassList& classes) {
    classes.AddSystem<CanvasViewComponentDestroySystem>();
    classes.AddSystem<WrapCanvasAwakeSystem>();
    classes.AddSystem<BeginnerGuideFingerViewDestroySystem>();

    auto& templates = classes.Slots<FixedTemplates>();
    templates.Fill(FixedTemplate::ThreeDCanvas, {ResourcesPathWrap::ThreeDCanvas(), kThreeDCanvasNodes});
    templates.Fill(FixedTemplate::GuideUI, {ResourcesPathWrap::GuideUI(), kGuideUINodes});
    templates.Fill(FixedTemplate::GuideThreeDUI, {ResourcesPathWrap::GuideUIThreeD(), kGuideThreeDUINodes});
}

} // namespace presentation
