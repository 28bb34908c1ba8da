#pragma once

// The tweening service: values that glide from where they stand to an end value over a duration, one
// frame at a time. Each tween drives one thing of one scene object: its world or local position, one axis
// of it, its local scale (straight or as a punch that returns to the start), its local rotation, its local
// position along a path, a float value of a component (a graphic's alpha, an image's fill, a scroll
// position; UiTweens.h has them ready) or a whole number a component shows (a counter).
//
// A tween takes its start value when it begins (after its delay), not when it is made, and it first
// moves on the update after it was made. It advances on the scaled frame time, so it stands still while
// the time scale is 0, unless it ignores the time scale; its own time scale speeds it up or slows it down
// besides. When it reaches its end it sits exactly on its end value and then calls its completion. A
// tween whose object is destroyed ends silently.
//
// Sections: the handle - what a tween can drive - the service.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace tween {

class Path;
class Tweens;

/// A handle to one tween, made by the service, with the settings that shape the tween before it begins.
/// Once the tween has ended or was killed the handle does nothing and reads as inactive. It must not
/// outlive the service that made it.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    /// Seconds to wait before the tween begins.
    Tween& SetDelay(float seconds);
    /// The end value becomes an offset from the start value (not for paths and punches).
    Tween& SetRelative(bool relative = true);
    /// Advances on the unscaled frame time: it runs on while the time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    /// Plays `scale` times as fast (an animator's speed); may be changed while it plays.
    Tween& SetTimeScale(float scale);
    /// Called once, when the tween reaches its end or is killed with completing.
    Tween& OnComplete(std::function<void()> onComplete);

    [[nodiscard]] bool IsActive() const;
    /// Stops the tween where it stands; with `complete` it jumps to its end value and completes first.
    void Kill(bool complete = false);

private:
    friend class Tweens;
    Tween(Tweens* owner, uint32_t index, uint32_t generation) : owner_(owner), index_(index), generation_(generation) {}
    template <class Change> Tween& Edit(Change&& change);

    Tweens* owner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// A float value of a component that tweens can drive (reading it may bring the component up to date).
struct FloatProperty {
    float (*get)(scene::Component& component);
    void (*set)(scene::Component& component, float value);
};

/// Shows a whole number on a component (a counter's text).
using ShowCount = void (*)(scene::Component& component, int64_t value);

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // What a tween can drive; a duration of 0 or less ends on the first update.
    Tween Move(scene::Transform& transform, scene::Vec3 end, float duration);
    Tween LocalMove(scene::Transform& transform, scene::Vec3 end, float duration);
    /// The local y alone; the other axes stay free for others to change.
    Tween LocalMoveY(scene::Transform& transform, float end, float duration);
    Tween Scale(scene::Transform& transform, scene::Vec3 end, float duration);
    /// Shakes the local scale by up to `punch` around where it stands in `vibrato` half-waves that die
    /// away, and ends back on the start scale. Each swing back goes past the start by `elasticity` (0 to 1)
    /// of the swing out before it: 1 as far back as out, 0 never below the start. The ease is not used.
    Tween PunchScale(scene::Transform& transform, scene::Vec3 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    /// The local rotation as Euler angles in degrees, each read as it stands in [0, 360) and taken to its
    /// end value as a number, never the shorter way round: from 30 to -720 is two turns and 30 degrees
    /// clockwise.
    Tween LocalRotate(scene::Transform& transform, scene::Vec3 endDegrees, float duration);
    /// Along a Catmull-Rom curve from the local position through `waypoints`, at constant speed measured
    /// with `resolution` samples per segment, without turning the object.
    Tween LocalPath(scene::Transform& transform, std::span<const scene::Vec3> waypoints, float duration,
                    int resolution = 10);
    /// A float value of a component; the component's object is the tween's object.
    Tween To(scene::Component& component, FloatProperty property, float end, float duration);
    /// Counts from `from` to `to`, showing each whole number it passes (rounded half to even) once.
    Tween Count(scene::Component& component, ShowCount show, int64_t from, int64_t to, float duration);

    /// One frame: advances every tween made before the call by its clock's time. Tweens made during the
    /// pass (by a completion) begin with the next one. A completion that throws is logged, and the pass
    /// goes on.
    void Update(float deltaTime, float unscaledDeltaTime);

    /// Kills every tween that drives this object or one of its components; returns how many.
    int KillAll(scene::SceneObject& object, bool complete = false);
    [[nodiscard]] size_t ActiveCount() const { return activeCount_; }

private:
    friend class Tween;
    struct Record;
    enum class Kind : uint8_t;

    Tween Make(Kind kind, scene::SceneObject& object, scene::Vec3 end, float duration);
    /// What a tween drives, resolved once per step; a null transform when its target is gone.
    struct Target {
        scene::Transform* transform;
        scene::Component* component;
    };
    [[nodiscard]] static Target Resolve(const Record& record);
    [[nodiscard]] Record* Find(uint32_t index, uint32_t generation);
    void Begin(Record& record, Target target);
    void Apply(Record& record, Target target, float t);
    /// Ends the tween; the completion is the caller's to run.
    std::function<void()> Retire(uint32_t index);
    void Kill(uint32_t index, bool complete);
    void Compact();

    std::vector<Record> records_;
    std::vector<uint32_t> active_; // in the order the tweens were made; ended ones stay until the sweep
    // The object of each entry of active_, side by side: a kill by object scans these alone, not the records.
    std::vector<scene::ObjectRef> activeObjects_;
    std::vector<uint32_t> free_;
    size_t activeCount_ = 0;
};

} // namespace tween
