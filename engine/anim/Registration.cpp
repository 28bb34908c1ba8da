/*
 * Adds three component factories to the registry, which run later, when a component is built from
 * authored values. The content function is called inside the factories and not during
 * registration, so this may run before a content root is open.
 */
#include "engine/anim/Registration.h"

#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/ContentError.h"

namespace anim {

void RegisterComponents(assets::ComponentRegistry& registry, const AnimationClock& clock,
                        std::function<assets::ContentLibrary&()> content) {
    registry.Add("SkeletonAnimation", [&clock, content](const assets::AuthoredValues& values) {
        std::shared_ptr<const SkeletonData> data;
        // Without a key the data stays null, which SkeletonAnimation accepts as having no track;
        // the graphic builds its track at once and so refuses a missing key.
        if (values.Has("skeleton")) data = LoadSkeletonData(content(), values.String("skeleton", ""));
        return std::make_unique<SkeletonAnimation>(clock, std::move(data), values);
    });
    registry.Add("SkeletonGraphic", [&clock, content](const assets::AuthoredValues& values) {
        if (!values.Has("skeleton")) throw assets::ContentError("a skeleton graphic needs a \"skeleton\"");
        return std::make_unique<SkeletonGraphic>(clock, LoadSkeletonData(content(), values.String("skeleton", "")),
                                                 values);
    });
    uikit::AddGraphicType(scene::TypeOf<SkeletonGraphic>());
    registry.Add("Animator",
                 [&clock](const assets::AuthoredValues& values) { return std::make_unique<Animator>(clock, values); });
}

} // namespace anim
