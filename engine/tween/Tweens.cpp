/*
 * Runs tweens as records in reusable slots, which handles reach by index and generation. Make
 * claims a slot and lists it in active_; the public makers add what their kind needs. Update
 * resolves the target, adds time, calls Begin once the delay is over, then Apply, and at the end
 * Retire and the completion. A retired slot stays listed until Compact moves it to free_, so it is
 * not reused while a list still names it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/tween/Path.h"

namespace tween {
namespace {

scene::Vec3 Lerp(scene::Vec3 from, scene::Vec3 to, float e) {
    // The end is exact: from + (to - from) need not round back to `to`.
    return e >= 1.0f ? to : from + (to - from) * e;
}

float Lerp(float from, float to, float e) {
    return e >= 1.0f ? to : from + (to - from) * e;
}

} // namespace

enum class Tweens::Kind : uint8_t {
    Position,
    LocalPosition,
    LocalPositionY,
    LocalScale,
    PunchScale,
    LocalRotation,
    LocalPath,
    Float,
    Count
};

// One slot's state. The vectors are shared between kinds: a Float keeps its values in x,
// LocalPositionY uses only y, and a punch keeps its amplitude in `to`.
struct Tweens::Record {
    uint32_t generation = 1;
    bool live = false;
    bool started = false;
    bool relative = false;
    bool ignoreTimeScale = false;
    Kind kind = Kind::Position;
    Ease ease = kDefaultEase;
    int steps = 0;           // half-waves of a punch, samples per segment of a path
    float elasticity = 1.0f; // of a punch
    float timeScale = 1.0f;
    float delay = 0.0f;
    float duration = 0.0f;
    // Covers the delay as well as the run, already multiplied by timeScale; a double keeps small
    // frame steps from being lost in a long sum.
    double elapsed = 0.0;
    scene::ObjectRef object;
    scene::Ref<scene::Component> component;
    FloatProperty property{};
    ShowCount show = nullptr;
    int64_t countFrom = 0;
    int64_t countTo = 0;
    int64_t shown = 0;
    scene::Vec3 from;
    scene::Vec3 to;
    std::vector<scene::Vec3> waypoints;
    std::optional<Path> path;
    std::function<void()> onComplete;
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Make(Kind kind, scene::SceneObject& object, scene::Vec3 end, float duration) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Record& record = records_[index];
    // The generation outlives the reset: Retire has already raised it, so handles to the slot's
    // previous tween no longer match.
    const uint32_t generation = record.generation;
    record = Record{};
    record.generation = generation;
    record.live = true;
    record.kind = kind;
    record.object = &object;
    record.to = end;
    record.duration = duration;
    // Both lists grow and shrink together; KillAll and Compact rely on entry i of each naming the
    // same tween.
    active_.push_back(index);
    activeObjects_.emplace_back(&object);
    ++activeCount_;
    return {this, index, generation};
}

Tween Tweens::Move(scene::Transform& transform, scene::Vec3 end, float duration) {
    return Make(Kind::Position, transform.Owner(), end, duration);
}

Tween Tweens::LocalMove(scene::Transform& transform, scene::Vec3 end, float duration) {
    return Make(Kind::LocalPosition, transform.Owner(), end, duration);
}

Tween Tweens::LocalMoveY(scene::Transform& transform, float end, float duration) {
    return Make(Kind::LocalPositionY, transform.Owner(), {0.0f, end, 0.0f}, duration);
}

Tween Tweens::Scale(scene::Transform& transform, scene::Vec3 end, float duration) {
    return Make(Kind::LocalScale, transform.Owner(), end, duration);
}

Tween Tweens::PunchScale(scene::Transform& transform, scene::Vec3 punch, float duration, int vibrato,
                         float elasticity) {
    Tween tween = Make(Kind::PunchScale, transform.Owner(), punch, duration);
    records_[tween.index_].steps = vibrato;
    records_[tween.index_].elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return tween;
}

Tween Tweens::LocalRotate(scene::Transform& transform, scene::Vec3 endDegrees, float duration) {
    return Make(Kind::LocalRotation, transform.Owner(), endDegrees, duration);
}

Tween Tweens::LocalPath(scene::Transform& transform, std::span<const scene::Vec3> waypoints, float duration,
                        int resolution) {
    Tween tween =
        Make(Kind::LocalPath, transform.Owner(), waypoints.empty() ? scene::Vec3{} : waypoints.back(), duration);
    Record& record = records_[tween.index_];
    record.steps = resolution;
    // Copied because the curve is built only in Begin, when the start position is known and the
    // caller's span may be gone.
    record.waypoints.assign(waypoints.begin(), waypoints.end());
    return tween;
}

Tween Tweens::To(scene::Component& component, FloatProperty property, float end, float duration) {
    Tween tween = Make(Kind::Float, component.Owner(), {end, 0.0f, 0.0f}, duration);
    Record& record = records_[tween.index_];
    record.component = &component;
    record.property = property;
    return tween;
}

// The bounds go into 64-bit fields instead of the float vectors, which hold every whole number
// exactly only up to 16,777,216.
Tween Tweens::Count(scene::Component& component, ShowCount show, int64_t from, int64_t to, float duration) {
    Tween tween = Make(Kind::Count, component.Owner(), {}, duration);
    Record& record = records_[tween.index_];
    record.component = &component;
    record.show = show;
    record.countFrom = from;
    record.countTo = to;
    return tween;
}

Tweens::Target Tweens::Resolve(const Record& record) {
    if (record.kind == Kind::Float || record.kind == Kind::Count) {
        scene::Component* component = record.component.Get();
        return {component ? &component->Owner().GetTransform() : nullptr, component};
    }
    scene::SceneObject* object = record.object.Get();
    return {object ? &object->GetTransform() : nullptr, nullptr};
}

// The pointer is good only until records_ grows, so use it before any call that may make a tween.
Tweens::Record* Tweens::Find(uint32_t index, uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    Record& record = records_[index];
    return record.live && record.generation == generation ? &record : nullptr;
}

// Runs once per tween, from Update after the delay or from Kill when completing one that has not
// begun. The target must be present, since it is dereferenced unchecked.
void Tweens::Begin(Record& record, Target target) {
    record.started = true;
    if (record.kind == Kind::Float) {
        record.from.x = record.property.get(*target.component);
        if (record.relative) record.to.x += record.from.x;
        return;
    }
    if (record.kind == Kind::Count) {
        // Shows the first number at once, because Apply calls show only on a change.
        record.shown = record.countFrom;
        record.show(*target.component, record.shown);
        return;
    }
    const scene::Transform& transform = *target.transform;
    switch (record.kind) {
    case Kind::Position:
        record.from = transform.Position();
        break;
    case Kind::LocalPosition:
    case Kind::LocalPositionY:
        record.from = transform.LocalPosition();
        break;
    case Kind::LocalScale:
    case Kind::PunchScale:
        record.from = transform.LocalScale();
        break;
    case Kind::LocalRotation:
        record.from = transform.LocalRotation().ToEulerDegrees();
        break;
    case Kind::LocalPath: {
        record.from = transform.LocalPosition();
        std::vector<scene::Vec3> points;
        points.reserve(record.waypoints.size() + 1);
        points.push_back(record.from);
        points.insert(points.end(), record.waypoints.begin(), record.waypoints.end());
        // Without waypoints the only point is the start, so the tween ends where it began.
        record.to = points.back();
        record.path.emplace(points, record.steps);
        return;
    }
    case Kind::Float:
    case Kind::Count:
        break;
    }
    // A punch keeps its offset because Apply adds it to `from` itself; paths and counts have
    // returned before this.
    if (record.relative && record.kind != Kind::PunchScale) record.to = record.from + record.to;
}

// t is the linear progress from 0 to 1 and e the eased one. Begin must have run, as it fills
// `from` and the path.
void Tweens::Apply(Record& record, Target target, float t) {
    const float e = Evaluate(record.ease, t);
    if (record.kind == Kind::Float) {
        record.property.set(*target.component, Lerp(record.from.x, record.to.x, e));
        return;
    }
    if (record.kind == Kind::Count) {
        // Subtracted as doubles because the difference of two int64_t values can overflow. From 0
        // to 5 at e = 0.5 the step is 2.5, which rounds to 2.
        const double span = static_cast<double>(record.countTo) - static_cast<double>(record.countFrom);
        const auto value = e >= 1.0f
                               ? record.countTo
                               : record.countFrom + static_cast<int64_t>(std::nearbyint(span * static_cast<double>(e)));
        if (value != record.shown) {
            record.shown = value;
            record.show(*target.component, value);
        }
        return;
    }
    scene::Transform& transform = *target.transform;
    switch (record.kind) {
    case Kind::Position:
        transform.SetPosition(Lerp(record.from, record.to, e));
        break;
    case Kind::LocalPosition:
        transform.SetLocalPosition(Lerp(record.from, record.to, e));
        break;
    case Kind::LocalPositionY: {
        // Read afresh each frame so that x and z moved by others are kept.
        scene::Vec3 position = transform.LocalPosition();
        position.y = Lerp(record.from.y, record.to.y, e);
        transform.SetLocalPosition(position);
        break;
    }
    case Kind::LocalScale:
        transform.SetLocalScale(Lerp(record.from, record.to, e));
        break;
    case Kind::PunchScale: {
        // With 10 steps and t = 0.05 the sine is 1 and the fade 0.95, so a punch of 0.2 on scale 1
        // gives 1.19. At t = 0.15 the wave is -0.85, which elasticity 0.5 halves to -0.425, giving
        // 0.915.
        float wave =
            t >= 1.0f ? 0.0f : std::sin(std::numbers::pi_v<float> * static_cast<float>(record.steps) * t) * (1.0f - t);
        if (wave < 0.0f) wave *= record.elasticity;
        transform.SetLocalScale(t >= 1.0f ? record.from : record.from + record.to * wave);
        break;
    }
    case Kind::LocalRotation:
        transform.SetLocalRotation(scene::Quat::FromEulerDegrees(Lerp(record.from, record.to, e)));
        break;
    case Kind::LocalPath:
        transform.SetLocalPosition(e >= 1.0f ? record.to : record.path->At(e));
        break;
    case Kind::Float:
    case Kind::Count:
        break;
    }
}

// Raising the generation cuts off every handle to the tween at once. The completion is handed back
// so that callers run it when the tween is already over.
std::function<void()> Tweens::Retire(uint32_t index) {
    Record& record = records_[index];
    record.live = false;
    if (++record.generation == 0) record.generation = 1;
    --activeCount_;
    record.path.reset();
    record.waypoints = {};
    return std::exchange(record.onComplete, nullptr);
}

// Expects an index the caller has found live. The completion comes last because it may make tweens
// and move the records, after which `record` would dangle. What it throws reaches the caller,
// unlike in Update.
void Tweens::Kill(uint32_t index, bool complete) {
    Record& record = records_[index];
    const Target target = Resolve(record);
    if (complete && target.transform) {
        if (!record.started) Begin(record, target);
        Apply(record, target, 1.0f);
    }
    std::function<void()> onComplete = Retire(index);
    if (complete && onComplete) onComplete();
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    // Completions may make tweens (growing records_), so records are looked up by index each time.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = active_[i];
        Record& record = records_[index];
        if (!record.live) continue;
        const Target target = Resolve(record);
        if (!target.transform) {
            Retire(index);
            continue;
        }
        // The tween's own scale applies to the delay too: a delay of 1 second at scale 2 passes in
        // half a second.
        record.elapsed +=
            static_cast<double>(record.ignoreTimeScale ? unscaledDeltaTime : deltaTime) * record.timeScale;
        if (record.elapsed < static_cast<double>(record.delay)) continue;
        if (!record.started) Begin(record, target);
        // Time left over from the delay counts: elapsed 0.6 with delay 0.5 and duration 1 begins
        // at about t = 0.1.
        const double run = record.elapsed - static_cast<double>(record.delay);
        const float t = record.duration > 0.0f
                            ? static_cast<float>(std::min(1.0, run / static_cast<double>(record.duration)))
                            : 1.0f;
        Apply(record, target, t);
        if (t >= 1.0f) {
            std::function<void()> onComplete = Retire(index);
            if (!onComplete) continue;
            try {
                onComplete();
            } catch (const std::exception& failure) {
                platform::Log(platform::LogLevel::Error, std::string("a tween's completion failed: ") + failure.what());
            }
        }
    }
    Compact();
}

// Drops ended entries and keeps the order of the rest: from 4, 7, 2 with 7 ended, the list becomes
// 4, 2 and slot 7 joins free_.
void Tweens::Compact() {
    if (active_.size() == activeCount_) return;
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        if (!records_[index].live) {
            free_.push_back(index);
            continue;
        }
        active_[kept] = index;
        activeObjects_[kept] = activeObjects_[i];
        ++kept;
    }
    active_.resize(kept);
    activeObjects_.resize(kept);
}

// The count is taken once, so tweens that completions add for the same object survive.
int Tweens::KillAll(scene::SceneObject& object, bool complete) {
    const scene::ObjectRef target(&object);
    int killed = 0;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // A completion may make tweens, which moves both lists: they are read by position each time.
        if (!(activeObjects_[i] == target)) continue;
        const uint32_t index = active_[i];
        // Killed entries keep their object until Compact; retiring one twice would lower
        // activeCount_ again.
        if (!records_[index].live) continue;
        Kill(index, complete);
        ++killed;
    }
    return killed;
}

// Runs `change` on the live record or does nothing, and returns the handle either way so that
// settings chain.
template <class Change> Tween& Tween::Edit(Change&& change) {
    if (owner_) {
        if (auto* record = owner_->Find(index_, generation_)) change(*record);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([ease](auto& record) { record.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([seconds](auto& record) { record.delay = seconds; });
}

Tween& Tween::SetRelative(bool relative) {
    return Edit([relative](auto& record) { record.relative = relative; });
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    return Edit([ignore](auto& record) { record.ignoreTimeScale = ignore; });
}

Tween& Tween::SetTimeScale(float scale) {
    // Negative scales become 0, so time never runs backwards; NaN and infinity also stop the tween
    // instead of spoiling elapsed.
    return Edit([scale](auto& record) { record.timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f; });
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    return Edit([&onComplete](auto& record) { record.onComplete = std::move(onComplete); });
}

bool Tween::IsActive() const {
    return owner_ && owner_->Find(index_, generation_);
}

void Tween::Kill(bool complete) {
    // Tweens::Kill does not check the generation, so a stale handle must be stopped here.
    if (owner_ && owner_->Find(index_, generation_)) owner_->Kill(index_, complete);
}

} // namespace tween
