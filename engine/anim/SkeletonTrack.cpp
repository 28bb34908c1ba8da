/*
 * Holds what a skeleton shows as a position in shared, read-only data: a skin index, an animation
 * with its index, and the time played. The setup pose flag overrides the animation; SetSkin raises
 * it, and SetAnimation or Advance lowers it.
 */
#include "engine/anim/SkeletonTrack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace anim {

SkeletonTrack::SkeletonTrack(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (data_->skins.empty() || data_->skinSprites.size() != data_->skins.size())
        throw std::invalid_argument("the skeleton '" + data_->name + "' has no sprites for its skins");
}

void SkeletonTrack::SetSkin(std::string_view skin) {
    const size_t index = data_->SkinIndex(skin);
    if (index >= data_->skins.size())
        throw std::invalid_argument("the skeleton '" + data_->name + "' has no skin '" + std::string(skin) + "'");
    skin_ = index;
    setupPose_ = true;
}

void SkeletonTrack::SetAnimation(std::string_view animation, bool loop) {
    const SkeletonAnimationData* found = data_->FindAnimation(animation);
    if (!found)
        throw std::invalid_argument("the skeleton '" + data_->name + "' has no animation '" + std::string(animation) +
                                    "'");
    // The pointer stays valid because data_ keeps the data alive. The index finds the same
    // animation's frames in skinSprites, which follows the order of animations.
    animation_ = found;
    animationIndex_ = static_cast<size_t>(found - data_->animations.data());
    trackLoop_ = loop;
    trackTime_ = 0.0f;
    setupPose_ = false;
}

const std::string& SkeletonTrack::AnimationName() const {
    static const std::string kNone;
    return animation_ ? animation_->name : kNone;
}

bool SkeletonTrack::IsComplete() const {
    return animation_ && !trackLoop_ && trackTime_ >= animation_->length;
}

size_t SkeletonTrack::FrameIndex() const {
    if (!animation_ || setupPose_) return 0;
    const float length = animation_->length;
    // With a length of 0.8 and two frames, time 0.5 gives 1.25, so frame 1; looping, time 1.0
    // wraps to 0.2 and gives frame 0. A finished track stands at 0.8, which gives 2 and is held to
    // 1 below. A negative time, from a negative time scale, shows frame 0.
    const float time = trackLoop_ ? std::fmod(trackTime_, length) : std::min(trackTime_, length);
    const size_t frames = animation_->frames.size();
    const auto frame = static_cast<size_t>(std::max(0.0f, time / length * static_cast<float>(frames)));
    return std::min(frame, frames - 1);
}

const std::string& SkeletonTrack::CurrentSprite() const {
    const SkeletonData::SkinSprites& sprites = data_->skinSprites[skin_];
    if (!animation_ || setupPose_) return sprites.setup;
    return sprites.frames[animationIndex_][FrameIndex()];
}

void SkeletonTrack::Advance(float seconds) {
    if (!animation_) return;
    trackTime_ += seconds * timeScale_;
    setupPose_ = false;
}

} // namespace anim
