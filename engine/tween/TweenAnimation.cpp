/*
 * Checks the authored values of one tween on construction and plays it through the tween service.
 * ReStart rewinds, records the start value if there is none yet, works out the end and keeps the
 * handle of the new tween in playing_. Current and Put are a pair that read and write the driven
 * value as a vector, of which a fade uses only x. The free functions at the end apply the same
 * calls to the animations of one object.
 */
#include "engine/tween/TweenAnimation.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/ContentError.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"

namespace tween {
namespace {

// The position of a name in kKindNames becomes the enumerator's value, so that array has to keep
// the order of Kind.
TweenAnimation::Kind KindFromName(const std::string& name) {
    const auto& names = TweenAnimation::kKindNames;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) throw assets::ContentError("unknown tween kind \"" + name + "\"");
    return static_cast<TweenAnimation::Kind>(it - names.begin());
}

// The negated comparison also rejects NaN, which a plain `seconds < 0` would let through.
float Seconds(const assets::AuthoredValues& values, std::string_view name, float fallback) {
    const float seconds = values.Float(name, fallback);
    if (!(seconds >= 0.0f)) throw assets::ContentError("the value '" + std::string(name) + "' must be 0 or more");
    return seconds;
}

std::vector<scene::Vec3> ReadPath(const assets::AuthoredValues& values) {
    const auto fail = [] { throw assets::ContentError("a LocalPath tween needs a \"path\" of points [x, y, z]"); };
    const nlohmann::json& json = values.Json();
    const auto found = json.is_object() ? json.find("path") : json.end();
    // fail always throws, so past this line `found` points at a non-empty array. A value that is
    // not an object takes the same way out, because `found` is then json.end().
    if (found == json.end() || !found->is_array() || found->empty()) fail();
    std::vector<scene::Vec3> path;
    for (const nlohmann::json& point : *found) {
        if (!point.is_array() || point.size() != 3 ||
            !std::all_of(point.begin(), point.end(), [](const nlohmann::json& n) { return n.is_number(); }))
            fail();
        path.push_back({point[0].get<float>(), point[1].get<float>(), point[2].get<float>()});
    }
    return path;
}

// The pointers are gathered first, so the loop holds no iterator into the component list while
// `act` runs.
template <class Act> void ForEach(const scene::SceneObject& object, Act&& act) {
    std::vector<TweenAnimation*> animations;
    object.GetComponents(animations);
    for (TweenAnimation* animation : animations)
        act(*animation);
}

} // namespace

TweenAnimation::TweenAnimation(Tweens& tweens, const assets::AuthoredValues& values)
    : tweens_(&tweens), id_(values.String("id", "")), kind_(KindFromName(values.String("kind", "LocalMove"))),
      relative_(values.Bool("relative", false)), duration_(Seconds(values, "duration", 1.0f)),
      delay_(Seconds(values, "delay", 0.0f)), ignoreTimeScale_(values.Bool("ignoreTimeScale", false)),
      autoPlay_(values.Bool("autoPlay", true)) {
    const std::string ease = values.String("ease", "Default");
    const std::optional<Ease> known = EaseFromName(ease);
    if (!known) throw assets::ContentError("unknown ease \"" + ease + "\"");
    ease_ = *known;
    if (kind_ == Kind::Fade) {
        to_.x = values.Float("to", 1.0f);
    } else if (kind_ == Kind::LocalPath) {
        path_ = ReadPath(values);
        // Clamping happens in 64 bits before the narrowing, so a huge authored number becomes 100
        // instead of wrapping.
        resolution_ = static_cast<int>(std::clamp<int64_t>(values.Int("resolution", resolution_), 1, 100));
    } else {
        to_ = values.Vector("to", {});
    }
}

// start_ and playing_ are not copied, so a clone records its own start and holds no handle through
// which it could stop the original's tween. A new authored field has to be added to this list by
// hand.
TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : ComponentOf(other), tweens_(other.tweens_), id_(other.id_), kind_(other.kind_), to_(other.to_),
      path_(other.path_), resolution_(other.resolution_), relative_(other.relative_), duration_(other.duration_),
      delay_(other.delay_), ease_(other.ease_), ignoreTimeScale_(other.ignoreTimeScale_), autoPlay_(other.autoPlay_) {}

scene::Component* TweenAnimation::FadeTarget() const {
    if (auto* group = Owner().GetComponent<uikit::CanvasGroup>()) return group;
    return uikit::FindGraphic(Owner());
}

// Empty for a fade that finds neither a canvas group nor a graphic, which ReStart takes as nothing
// to play. Each kind must read here what Put writes, or a rewind would restore the wrong quantity.
std::optional<scene::Vec3> TweenAnimation::Current() const {
    const scene::Transform& transform = Owner().GetTransform();
    switch (kind_) {
    case Kind::Move:
        return transform.Position();
    case Kind::LocalMove:
    case Kind::LocalPath:
        return transform.LocalPosition();
    case Kind::Scale:
        return transform.LocalScale();
    case Kind::Rotate:
        return transform.LocalRotation().ToEulerDegrees();
    case Kind::Fade: {
        scene::Component* target = FadeTarget();
        if (!target) return std::nullopt;
        const FloatProperty& alpha =
            target->Type() == scene::TypeOf<uikit::CanvasGroup>() ? kCanvasGroupAlpha : kGraphicAlpha;
        return scene::Vec3{alpha.get(*target), 0.0f, 0.0f};
    }
    }
    return std::nullopt;
}

// The fade target is looked up again on each call; without one the write is skipped.
void TweenAnimation::Put(scene::Vec3 value) {
    scene::Transform& transform = Owner().GetTransform();
    switch (kind_) {
    case Kind::Move:
        transform.SetPosition(value);
        break;
    case Kind::LocalMove:
    case Kind::LocalPath:
        transform.SetLocalPosition(value);
        break;
    case Kind::Scale:
        transform.SetLocalScale(value);
        break;
    case Kind::Rotate:
        transform.SetLocalRotation(scene::Quat::FromEulerDegrees(value));
        break;
    case Kind::Fade:
        if (scene::Component* target = FadeTarget()) {
            const FloatProperty& alpha =
                target->Type() == scene::TypeOf<uikit::CanvasGroup>() ? kCanvasGroupAlpha : kGraphicAlpha;
            alpha.set(*target, value.x);
        }
        break;
    }
}

void TweenAnimation::ReStart(float timeScale) {
    // The service reads its starting value from the object when the delay is over, so the value
    // has to be back at its start first; otherwise a restart in mid-motion would set off from
    // where the old tween stood.
    ReWind();
    // Recorded once and then kept, so replays do not drift: a relative move of 10 from 5 ends at
    // 15 each time, not at 15, then 25, then 35.
    if (!start_) start_ = Current();
    // A fade with nothing to fade has nothing to play.
    if (!start_) return;
    // A relative end is made absolute here, so the service's own relative setting is not used. A
    // path ignores `end` and takes its points as they are.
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
    case Kind::Rotate:
        playing_ = tweens_->LocalRotate(transform, end, duration_);
        break;
    case Kind::Fade: {
        scene::Component* target = FadeTarget();
        playing_ = target->Type() == scene::TypeOf<uikit::CanvasGroup>()
                       ? tweens_->To(*target, kCanvasGroupAlpha, end.x, duration_)
                       : tweens_->To(*target, kGraphicAlpha, end.x, duration_);
        break;
    }
    case Kind::LocalPath:
        playing_ = tweens_->LocalPath(transform, path_, duration_, resolution_);
        break;
    }
    playing_.SetEase(ease_).SetDelay(delay_).SetIgnoreTimeScale(ignoreTimeScale_).SetTimeScale(timeScale);
}

void TweenAnimation::SetTimeScale(float timeScale) {
    playing_.SetTimeScale(timeScale);
}

void TweenAnimation::ReWind() {
    // The old tween is stopped before the start is written, so it cannot move the value away
    // again. Before the first play there is no start and the value stays as it is.
    playing_.Kill();
    if (start_) Put(*start_);
}

// Each enabling goes through ReStart, so an object switched off in mid-tween and on again sets off
// from its recorded start.
void TweenAnimation::OnEnable() {
    if (autoPlay_) ReStart();
}

// Ids need not be unique on an object: each match restarts, and an unknown id does nothing.
void RestartById(const scene::SceneObject& object, std::string_view id, float timeScale) {
    ForEach(object, [id, timeScale](TweenAnimation& animation) {
        if (animation.Id() == id) animation.ReStart(timeScale);
    });
}

void RestartAll(const scene::SceneObject& object) {
    ForEach(object, [](TweenAnimation& animation) { animation.ReStart(); });
}

void RewindAll(const scene::SceneObject& object) {
    ForEach(object, [](TweenAnimation& animation) { animation.ReWind(); });
}

} // namespace tween
