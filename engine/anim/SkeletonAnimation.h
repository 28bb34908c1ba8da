#pragma once

// The skeleton stand-in: a figure that shows one animation of its skeleton data on track 0, frame by
// frame, in one of its skins, mirrored or not. What it shows reads back as plain data: the skin, the
// animation and its time, and the sprite of the current frame (the setup pose's sprite right after a
// skin change, until the animation is applied again on the next update).
//
// Authored values: "skeleton" (the asset key of the skeleton data), "skin" (default: the first),
// "animation" (played from the start when given), "loop" (default true), "timeScale" (default 1).

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"

namespace anim {

class SkeletonAnimation : public scene::ComponentOf<SkeletonAnimation, scene::Behaviour> {
public:
    /// A null `data` makes a component without a skeleton: every operation on it throws. Throws
    /// assets::ContentError for an authored skin or animation the skeleton does not have.
    SkeletonAnimation(const AnimationClock& clock, std::shared_ptr<const SkeletonData> data,
                      const assets::AuthoredValues& values);

    [[nodiscard]] bool HasData() const { return data_ != nullptr; }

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

    [[nodiscard]] const std::string& Skin() const { return skin_; }
    /// The animation on track 0; empty when none.
    [[nodiscard]] const std::string& AnimationName() const;
    [[nodiscard]] bool TrackLoop() const { return trackLoop_; }
    /// Seconds track 0 has played, scaled by the time scale.
    [[nodiscard]] float TrackTime() const { return trackTime_; }
    /// A track that does not loop and has reached its end.
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    [[nodiscard]] bool Loop() const { return loop_; }
    [[nodiscard]] float ScaleX() const { return scaleX_; }
    /// The frame of the animation on show, 0 for the setup pose.
    [[nodiscard]] size_t FrameIndex() const;
    /// The sprite key of what is on show.
    [[nodiscard]] const std::string& CurrentSprite() const;

    /// Moves track 0 on by `seconds` of frame time, scaled by the time scale.
    void Advance(float seconds);

private:
    void OnUpdate() override { Advance(clock_->deltaTime); }
    /// Throws std::logic_error when there is no skeleton data.
    [[nodiscard]] const SkeletonData& Data() const;

    const AnimationClock* clock_;
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    const SkeletonAnimationData* animation_ = nullptr;
    bool trackLoop_ = false;
    bool setupPose_ = true;
    float trackTime_ = 0.0f;
    float timeScale_ = 1.0f;
    bool loop_ = true;
    float scaleX_ = 1.0f;
};

} // namespace anim
