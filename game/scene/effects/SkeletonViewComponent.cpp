/*
 * Forwards skin, speed, loop, animation and direction requests to the skeleton animation that Load
 * stored on the component. Each setter goes through one lookup, which throws when Load has not
 * run, found nothing, or the animation has since gone.
 */
#include "game/scene/effects/SkeletonViewComponent.h"

#include <stdexcept>

namespace presentation {
namespace {

anim::SkeletonAnimation& Skeleton(const SkeletonViewComponent& self) {
    anim::SkeletonAnimation* skeleton = self.skeletonAnimation.Get();
    if (!skeleton) throw std::logic_error("the view has no skeleton animation");
    return *skeleton;
}

} // namespace

async::Task<> SkeletonViewComponentSystem::Load(SkeletonViewComponent& self,
                                                const scene::SceneObject& templateObjTransform) {
    // Finding none is no error at this point; the reference stays empty and the first setter call
    // throws instead.
    self.skeletonAnimation = templateObjTransform.GetComponentInChildren<anim::SkeletonAnimation>();
    co_return;
}

void SkeletonViewComponentSystem::SetSkin(SkeletonViewComponent& self, std::string_view skinName) {
    Skeleton(self).SetSkin(skinName);
}

void SkeletonViewComponentSystem::SetAnimSpeed(SkeletonViewComponent& self, float speed) {
    Skeleton(self).SetTimeScale(speed);
}

void SkeletonViewComponentSystem::SetAnimLoop(SkeletonViewComponent& self, bool loop) {
    Skeleton(self).SetLoop(loop);
}

void SkeletonViewComponentSystem::PlayAnim(SkeletonViewComponent& self, std::string_view animName, bool loop) {
    Skeleton(self).SetAnimation(animName, loop);
}

// The sign alone carries the direction, so repeated calls with the same value do not flip the
// figure back.
void SkeletonViewComponentSystem::FlipX(SkeletonViewComponent& self, bool b) {
    Skeleton(self).SetScaleX(b ? 1.0f : -1.0f);
}

} // namespace presentation
