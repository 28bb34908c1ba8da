#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/ContentError.h"
#include "engine/scene/SceneObject.h"

namespace anim {

SkeletonAnimation::SkeletonAnimation(const AnimationClock& clock, std::shared_ptr<const SkeletonData> data,
                                     const assets::AuthoredValues& values)
    : clock_(&clock), data_(std::move(data)), timeScale_(values.Float("timeScale", 1.0f)),
      loop_(values.Bool("loop", true)) {
    if (!data_) return;
    skin_ = values.String("skin", data_->skins.front());
    if (!data_->HasSkin(skin_))
        throw assets::ContentError("the skeleton '" + data_->name + "' has no skin '" + skin_ + "'");
    if (values.Has("animation")) {
        const std::string animation = values.String("animation", "");
        animation_ = data_->FindAnimation(animation);
        if (!animation_)
            throw assets::ContentError("the skeleton '" + data_->name + "' has no animation '" + animation + "'");
        trackLoop_ = loop_;
        setupPose_ = false;
    }
}

const SkeletonData& SkeletonAnimation::Data() const {
    if (!data_) {
        const std::string where = HasOwner() ? " on '" + Owner().PathInScene() + "'" : std::string();
        throw std::logic_error("the skeleton animation" + where + " has no skeleton data");
    }
    return *data_;
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
    const SkeletonData& data = Data();
    if (!data.HasSkin(skin))
        throw std::invalid_argument("the skeleton '" + data.name + "' has no skin '" + std::string(skin) + "'");
    skin_ = skin;
    setupPose_ = true;
}

void SkeletonAnimation::SetAnimation(std::string_view animation, bool loop) {
    const SkeletonData& data = Data();
    const SkeletonAnimationData* found = data.FindAnimation(animation);
    if (!found)
        throw std::invalid_argument("the skeleton '" + data.name + "' has no animation '" + std::string(animation) +
                                    "'");
    animation_ = found;
    trackLoop_ = loop;
    trackTime_ = 0.0f;
    setupPose_ = false;
}

void SkeletonAnimation::SetTimeScale(float timeScale) {
    static_cast<void>(Data());
    timeScale_ = timeScale;
}

void SkeletonAnimation::SetLoop(bool loop) {
    static_cast<void>(Data());
    loop_ = loop;
}

void SkeletonAnimation::SetScaleX(float scaleX) {
    static_cast<void>(Data());
    scaleX_ = scaleX;
}

const std::string& SkeletonAnimation::AnimationName() const {
    static const std::string kNone;
    return animation_ ? animation_->name : kNone;
}

bool SkeletonAnimation::IsComplete() const {
    return animation_ && !trackLoop_ && trackTime_ >= animation_->length;
}

size_t SkeletonAnimation::FrameIndex() const {
    if (!animation_ || setupPose_) return 0;
    const float length = animation_->length;
    const float time = trackLoop_ ? std::fmod(trackTime_, length) : std::min(trackTime_, length);
    const size_t frames = animation_->frames.size();
    const auto frame = static_cast<size_t>(std::max(0.0f, time / length * static_cast<float>(frames)));
    return std::min(frame, frames - 1);
}

const std::string& SkeletonAnimation::CurrentSprite() const {
    if (!animation_ || setupPose_) return Data().setup;
    return animation_->frames[FrameIndex()];
}

void SkeletonAnimation::Advance(float seconds) {
    if (!animation_) return;
    trackTime_ += seconds * timeScale_;
    setupPose_ = false;
}

} // namespace anim
