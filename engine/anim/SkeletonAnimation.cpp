/*
 * Builds a skeleton track from authored values and wraps it in a world component whose operations
 * pass through to that track. The track is optional: the checked accessor throws when it is
 * absent, while the per-frame advance skips it.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <stdexcept>

#include "engine/assets/ContentError.h"
#include "engine/scene/SceneObject.h"

namespace anim {

SkeletonTrack AuthoredTrack(std::shared_ptr<const SkeletonData> data, const assets::AuthoredValues& values, bool loop) {
    SkeletonTrack track(data);
    // An absent value leaves the track's default alone. A name the track refuses comes out as a
    // ContentError, so it is reported as bad content.
    const auto authored = [&](std::string_view name, auto&& set) {
        if (!values.Has(name)) return;
        const std::string value = values.String(name, "");
        try {
            set(value);
        } catch (const std::invalid_argument&) {
            throw assets::ContentError("the skeleton '" + data->name + "' has no " + std::string(name) + " '" + value +
                                       "'");
        }
    };
    authored("skin", [&track](const std::string& skin) { track.SetSkin(skin); });
    // Must follow the skin: SetSkin puts the track in the setup pose and SetAnimation ends it, so
    // frame 0 shows at once.
    authored("animation", [&track, loop](const std::string& animation) { track.SetAnimation(animation, loop); });
    track.SetTimeScale(values.Float("timeScale", 1.0f));
    return track;
}

SkeletonAnimation::SkeletonAnimation(const AnimationClock& clock, std::shared_ptr<const SkeletonData> data,
                                     const assets::AuthoredValues& values)
    : clock_(&clock), loop_(values.Bool("loop", true)) {
    if (data) track_.emplace(AuthoredTrack(std::move(data), values, loop_));
}

const SkeletonTrack& SkeletonAnimation::Track() const {
    if (!track_) {
        const std::string where = HasOwner() ? " on '" + Owner().PathInScene() + "'" : std::string();
        throw std::logic_error("the skeleton animation" + where + " has no skeleton data");
    }
    return *track_;
}

SkeletonTrack& SkeletonAnimation::Track() {
    return const_cast<SkeletonTrack&>(static_cast<const SkeletonAnimation&>(*this).Track());
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
    Track().SetSkin(skin);
}

void SkeletonAnimation::SetAnimation(std::string_view animation, bool loop) {
    Track().SetAnimation(animation, loop);
}

void SkeletonAnimation::SetTimeScale(float timeScale) {
    Track().SetTimeScale(timeScale);
}

void SkeletonAnimation::SetLoop(bool loop) {
    // Called just for its throw when there is no skeleton. The flag set below does not change the
    // loop of an animation already playing.
    static_cast<void>(Track());
    loop_ = loop;
}

void SkeletonAnimation::SetScaleX(float scaleX) {
    Track().SetScaleX(scaleX);
}

void SkeletonAnimation::Advance(float seconds) {
    if (track_) track_->Advance(seconds);
}

} // namespace anim
