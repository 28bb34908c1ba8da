#pragma once

// What a skeleton shows, as plain data shared by the world's skeleton and the UI's skeleton graphic: one
// animation of its data on track 0, frame by frame, in one of its skins, mirrored or not. Right after a
// skin change (or before any animation) it shows the skin's setup pose, until the animation is applied
// again on the next advance.

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace anim {

class SkeletonTrack {
public:
    /// A track of `data` (never null) in its first skin, in the setup pose. Throws std::invalid_argument
    /// for data without skins or without their sprites (SkeletonData::ResolveSkinSprites).
    explicit SkeletonTrack(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& Data() const { return *data_; }

    // Each throws std::invalid_argument for a name the skeleton does not have.
    /// Shows the skin, in its setup pose.
    void SetSkin(std::string_view skin);
    /// Replaces what track 0 plays, from its start; nothing is queued or mixed.
    void SetAnimation(std::string_view animation, bool loop);

    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }
    /// The skeleton's horizontal scale: 1 as drawn, -1 mirrored.
    void SetScaleX(float scaleX) { scaleX_ = scaleX; }

    [[nodiscard]] const std::string& Skin() const { return data_->skins[skin_]; }
    /// The animation on track 0; empty when none.
    [[nodiscard]] const std::string& AnimationName() const;
    [[nodiscard]] bool TrackLoop() const { return trackLoop_; }
    /// Seconds track 0 has played, scaled by the time scale.
    [[nodiscard]] float TrackTime() const { return trackTime_; }
    /// A track that does not loop and has reached its end.
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    [[nodiscard]] float ScaleX() const { return scaleX_; }
    /// The frame of the animation on show, 0 for the setup pose.
    [[nodiscard]] size_t FrameIndex() const;
    /// The sprite key of what is on show, in the skin.
    [[nodiscard]] const std::string& CurrentSprite() const;

    /// Moves track 0 on by `seconds` of frame time, scaled by the time scale.
    void Advance(float seconds);

private:
    std::shared_ptr<const SkeletonData> data_;
    size_t skin_ = 0;
    const SkeletonAnimationData* animation_ = nullptr;
    size_t animationIndex_ = 0;
    bool trackLoop_ = false;
    bool setupPose_ = true;
    float trackTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float scaleX_ = 1.0f;
};

} // namespace anim
