#pragma once

// A tween authored on a template: what it drives, where to, how long, after what delay and with which
// ease. It plays when its object becomes active (unless "autoPlay" is false) and can be restarted and
// rewound; its start value is the one it found when it first played, so a pooled object replays the same
// motion each time it is used.
//
// Authored values: "id" (text, default empty), "kind" ("Move", "LocalMove" or "Scale"), "to" ([x, y, z]),
// "relative" (the end is an offset from the start), "duration" (seconds, default 1), "delay" (seconds,
// default 0), "ease" (an ease name, default "Default"), "ignoreTimeScale", "autoPlay" (default true).

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"

namespace tween {

class TweenAnimation : public scene::ComponentOf<TweenAnimation, scene::Behaviour> {
public:
    enum class Kind : uint8_t { Move, LocalMove, Scale };

    /// Throws assets::ContentError for an unknown kind or ease, or a negative duration or delay.
    TweenAnimation(Tweens& tweens, const assets::AuthoredValues& values);
    /// A copy with the authored values; it has not played yet.
    TweenAnimation(const TweenAnimation& other);

    [[nodiscard]] const std::string& Id() const { return id_; }
    [[nodiscard]] Kind GetKind() const { return kind_; }
    [[nodiscard]] float Duration() const { return duration_; }
    [[nodiscard]] float Delay() const { return delay_; }
    [[nodiscard]] bool IsPlaying() const { return playing_.IsActive(); }

    /// Puts the value back to its start and plays again from the beginning, delay included.
    void ReStart();
    /// Stops and puts the value back to its start without playing.
    void ReWind();

private:
    void OnEnable() override;
    [[nodiscard]] scene::Vec3 Current() const;
    void Put(scene::Vec3 value);

    Tweens* tweens_;
    std::string id_;
    Kind kind_ = Kind::LocalMove;
    scene::Vec3 to_;
    bool relative_ = false;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
    bool ignoreTimeScale_ = false;
    bool autoPlay_ = true;
    std::optional<scene::Vec3> start_;
    Tween playing_;
};

/// Restarts every tween animation of the object with this id.
void RestartById(const scene::SceneObject& object, std::string_view id);
/// Restarts, or rewinds, every tween animation of the object.
void RestartAll(const scene::SceneObject& object);
void RewindAll(const scene::SceneObject& object);

} // namespace tween
