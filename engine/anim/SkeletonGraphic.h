#pragma once

// A skeleton drawn in a canvas like an image (a portrait, a figure in a window): a UI graphic that
// shows its skeleton's current sprite stretched over its rectangle, in a skin, in its setup pose or
// playing an animation (SkeletonTrack), mirrored when its horizontal scale is negative. Being a graphic it
// draws in sibling order, inside the masks and with the alpha of the canvas groups above it, in its colour.
//
// Authored values: "skeleton" (the asset key of the skeleton data), "skin" (default: the first),
// "animation" (played from the start when given), "loop" (default true), "timeScale" (default 1),
// "color", "raycastTarget" (default false: a figure does not take the pointer).

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonTrack.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/ui/Graphic.h"

namespace anim {

class SkeletonGraphic : public scene::ComponentOf<SkeletonGraphic, uikit::Graphic> {
public:
    /// Throws assets::ContentError for a skin or animation the skeleton does not have.
    SkeletonGraphic(const AnimationClock& clock, std::shared_ptr<const SkeletonData> data,
                    const assets::AuthoredValues& values);
    SkeletonGraphic(const SkeletonGraphic& other);

    [[nodiscard]] SkeletonTrack& Track() { return track_; }
    [[nodiscard]] const SkeletonTrack& Track() const { return track_; }

    [[nodiscard]] const std::string& ShownSpriteKey() const override { return track_.CurrentSprite(); }
    const assets::Sprite* ShownSprite() override;
    void BuildMesh(const uikit::Rect& area, std::vector<uikit::Vertex>& out) const override;

private:
    void OnUpdate() override { track_.Advance(clock_->deltaTime); }

    const AnimationClock* clock_;
    SkeletonTrack track_;
    uikit::SpriteSlot sprite_;
};

} // namespace anim
