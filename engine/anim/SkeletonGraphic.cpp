/*
 * Shows a skeleton track as a UI graphic: the track names the sprite, the slot loads it for the
 * owner, and the mesh is one rectangle over the given area.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Authoring.h"

namespace anim {

SkeletonGraphic::SkeletonGraphic(const AnimationClock& clock, std::shared_ptr<const SkeletonData> data,
                                 const assets::AuthoredValues& values)
    : clock_(&clock), track_(AuthoredTrack(std::move(data), values, values.Bool("loop", true))) {
    uikit::RejectUnknownValues(values,
                               {"skeleton", "skin", "animation", "loop", "timeScale", "color", "raycastTarget"});
    // Set before the authored values are read, so that an authored "raycastTarget" can still turn
    // it on.
    SetRaycastTarget(false);
    ReadGraphicValues(values);
}

// The copy plays on from the same track time and shares the skeleton data; its sprite slot starts
// afresh.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : ComponentOf(other), clock_(other.clock_), track_(other.track_) {}

const assets::Sprite* SkeletonGraphic::ShownSprite() {
    sprite_.SetKey(track_.CurrentSprite());
    return sprite_.Load(Owner());
}

void SkeletonGraphic::BuildMesh(const uikit::Rect& area, std::vector<uikit::Vertex>& out) const {
    uikit::PushRect(area, out, track_.ScaleX() < 0.0f);
}

} // namespace anim
