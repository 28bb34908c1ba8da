#pragma once

// The skeleton of a view (an operator, a listener in the audience): the first skeleton animation of the
// view's object or its active descendants, depth first, found once by Load. Every operation throws
// std::logic_error while none was found; the calling view's guard logs it.

#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"

namespace presentation {

class SkeletonViewComponent final : public framework::Entity {
public:
    scene::Ref<anim::SkeletonAnimation> skeletonAnimation;
};

namespace SkeletonViewComponentSystem {

/// Finds the skeleton under `templateObjTransform`; completes at once.
async::Task<> Load(SkeletonViewComponent& self, const scene::SceneObject& templateObjTransform);
/// Shows the skin, back in the setup pose, so its attachments show at once.
void SetSkin(SkeletonViewComponent& self, std::string_view skinName);
/// 1 is normal speed.
void SetAnimSpeed(SkeletonViewComponent& self, float speed);
void SetAnimLoop(SkeletonViewComponent& self, bool loop);
/// Replaces what track 0 plays; nothing is queued.
void PlayAnim(SkeletonViewComponent& self, std::string_view animName, bool loop);
/// Drawn as it is when `b`, mirrored otherwise.
void FlipX(SkeletonViewComponent& self, bool b);

} // namespace SkeletonViewComponentSystem
} // namespace presentation
