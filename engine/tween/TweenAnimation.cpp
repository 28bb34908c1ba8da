#include "engine/tween/TweenAnimation.h"

#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/scene/SceneObject.h"

namespace tween {
namespace {

TweenAnimation::Kind KindFromName(const std::string& name) {
    if (name == "Move") return TweenAnimation::Kind::Move;
    if (name == "LocalMove") return TweenAnimation::Kind::LocalMove;
    if (name == "Scale") return TweenAnimation::Kind::Scale;
    throw assets::ContentError("unknown tween kind \"" + name + "\"");
}

float Seconds(const assets::AuthoredValues& values, std::string_view name, float fallback) {
    const float seconds = values.Float(name, fallback);
    if (!(seconds >= 0.0f)) throw assets::ContentError("the value '" + std::string(name) + "' must be 0 or more");
    return seconds;
}

template <class Act> void ForEach(const scene::SceneObject& object, Act&& act) {
    std::vector<TweenAnimation*> animations;
    object.GetComponents(animations);
    for (TweenAnimation* animation : animations)
        act(*animation);
}

} // namespace

TweenAnimation::TweenAnimation(Tweens& tweens, const assets::AuthoredValues& values)
    : tweens_(&tweens), id_(values.String("id", "")), kind_(KindFromName(values.String("kind", "LocalMove"))),
      to_(values.Vector("to", {})), relative_(values.Bool("relative", false)),
      duration_(Seconds(values, "duration", 1.0f)), delay_(Seconds(values, "delay", 0.0f)),
      ignoreTimeScale_(values.Bool("ignoreTimeScale", false)), autoPlay_(values.Bool("autoPlay", true)) {
    const std::string ease = values.String("ease", "Default");
    const std::optional<Ease> known = EaseFromName(ease);
    if (!known) throw assets::ContentError("unknown ease \"" + ease + "\"");
    ease_ = *known;
}

TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : ComponentOf(other), tweens_(other.tweens_), id_(other.id_), kind_(other.kind_), to_(other.to_),
      relative_(other.relative_), duration_(other.duration_), delay_(other.delay_), ease_(other.ease_),
      ignoreTimeScale_(other.ignoreTimeScale_), autoPlay_(other.autoPlay_) {}

scene::Vec3 TweenAnimation::Current() const {
    const scene::Transform& transform = Owner().GetTransform();
    switch (kind_) {
    case Kind::Move:
        return transform.Position();
    case Kind::LocalMove:
        return transform.LocalPosition();
    case Kind::Scale:
        return transform.LocalScale();
    }
    return {};
}

void TweenAnimation::Put(scene::Vec3 value) {
    scene::Transform& transform = Owner().GetTransform();
    switch (kind_) {
    case Kind::Move:
        transform.SetPosition(value);
        break;
    case Kind::LocalMove:
        transform.SetLocalPosition(value);
        break;
    case Kind::Scale:
        transform.SetLocalScale(value);
        break;
    }
}

void TweenAnimation::ReStart() {
    ReWind();
    if (!start_) start_ = Current();
    const scene::Vec3 end = relative_ ? *start_ + to_ : to_;
    scene::Transform& transform = Owner().GetTransform();
    switch (kind_) {
    case Kind::Move:
        playing_ = tweens_->Move(transform, end, duration_);
        break;
    case Kind::LocalMove:
        playing_ = tweens_->LocalMove(transform, end, duration_);
        break;
    case Kind::Scale:
        playing_ = tweens_->Scale(transform, end, duration_);
        break;
    }
    playing_.SetEase(ease_).SetDelay(delay_).SetIgnoreTimeScale(ignoreTimeScale_);
}

void TweenAnimation::ReWind() {
    playing_.Kill();
    if (start_) Put(*start_);
}

void TweenAnimation::OnEnable() {
    if (autoPlay_) ReStart();
}

void RestartById(const scene::SceneObject& object, std::string_view id) {
    ForEach(object, [id](TweenAnimation& animation) {
        if (animation.Id() == id) animation.ReStart();
    });
}

void RestartAll(const scene::SceneObject& object) {
    ForEach(object, [](TweenAnimation& animation) { animation.ReStart(); });
}

void RewindAll(const scene::SceneObject& object) {
    ForEach(object, [](TweenAnimation& animation) { animation.ReWind(); });
}

} // namespace tween
