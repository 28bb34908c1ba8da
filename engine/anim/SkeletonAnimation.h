#pragma once

// The skeleton stand-in in the world: a figure that shows one animation of its skeleton data on track 0,
// frame by frame, in one of its skins, mirrored or not (SkeletonTrack). What it shows reads back as plain
// data: the skin, the animation and its time, and the sprite of the current frame in the skin (the skin's
// setup pose right after a skin change, until the animation is applied again on the next update).
//
// Authored values: "skeleton" (the asset key of the skeleton data), "skin" (default: the first),
// "animation" (played from the start when given), "loop" (default true), "timeScale" (default 1).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonTrack.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"

namespace anim {

class SkeletonAnimation : public scene::ComponentOf<SkeletonAnimation, scene::Behaviour> {
public:
    /// A null `data` makes a component without a skeleton: every operation on it throws. Throws
    /// assets::ContentError for an authored skin or animation the skeleton does not have.
    SkeletonAnimation(const AnimationClock& clock, std::shared_ptr<const SkeletonData> data,
                      const assets::AuthoredValues& values);

    [[nodiscard]] bool HasData() const { return track_.has_value(); }

    // Operations; each throws std::logic_error when there is no skeleton data, and std::invalid_argument
    // for a name the skeleton does not have.
    /// Shows the skin and puts the figure back in its setup pose.
    void SetSkin(std::string_view skin);
    /// Replaces what track 0 plays, from its start; nothing is queued or mixed.
    void SetAnimation(std::string_view animation, bool loop);
    void SetTimeScale(float timeScale);
    /// The component's own loop flag, used by the authored animation.
    void SetLoop(bool loop);
    /// The skeleton's horizontal scale: 1 as drawn, -1 mirrored.
    void SetScaleX(float scaleX);

    // Queries; each throws std::logic_error when there is no skeleton data.
    [[nodiscard]] const std::string& Skin() const { return Track().Skin(); }
    /// The animation on track 0; empty when none.
    [[nodiscard]] const std::string& AnimationName() const { return Track().AnimationName(); }
    [[nodiscard]] bool TrackLoop() const { return Track().TrackLoop(); }
    /// Seconds track 0 has played, scaled by the time scale.
    [[nodiscard]] float TrackTime() const { return Track().TrackTime(); }
    /// A track that does not loop and has reached its end.
    [[nodiscard]] bool IsComplete() const { return Track().IsComplete(); }
    [[nodiscard]] float TimeScale() const { return Track().TimeScale(); }
    [[nodiscard]] bool Loop() const { return loop_; }
    [[nodiscard]] float ScaleX() const { return Track().ScaleX(); }
    /// The frame of the animation on show, 0 for the setup pose.
    [[nodiscard]] size_t FrameIndex() const { return Track().FrameIndex(); }
    /// The sprite key of what is on show, in the skin.
    [[nodiscard]] const std::string& CurrentSprite() const { return Track().CurrentSprite(); }

    /// Moves track 0 on by `seconds` of frame time, scaled by the time scale.
    void Advance(float seconds);

private:
    void OnUpdate() override { Advance(clock_->deltaTime); }
    /// Throws std::logic_error when there is no skeleton data.
    [[nodiscard]] const SkeletonTrack& Track() const;
    [[nodiscard]] SkeletonTrack& Track();

    const AnimationClock* clock_;
    std::optional<SkeletonTrack> track_;
    bool loop_ = true;
};

/// A skeleton track as authored: "skin" (default: the first), "animation" (played from the start when
/// given, looping as `loop` says) and "timeScale" (default 1). Throws assets::ContentError for a skin or
/// animation the skeleton does not have.
[[nodiscard]] SkeletonTrack AuthoredTrack(std::shared_ptr<const SkeletonData> data,
                                          const assets::AuthoredValues& values, bool loop);

} // namespace anim
