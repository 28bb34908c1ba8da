#pragma once

// A tween authored on a template: what it drives, where to, how long, after what delay and with which
// ease. It plays when its object becomes active (unless "autoPlay" is false) and can be restarted and
// rewound; its start value is the one it found when it first played, so a pooled object replays the same
// motion each time it is used.
//
// Kinds, and what "to" is for each:
//   Move, LocalMove   the world or local position, [x, y, z]
//   Scale             the local scale, [x, y, z]
//   Rotate            the local rotation as Euler degrees [x, y, z], each taken there as a number from
//                     where it stands in [0, 360), never the shorter way round
//   Fade              the alpha, a number: of the canvas group on the object, or else of its graphic
//   LocalPath         the local position along a curve through "path" ([[x, y, z], ...]; "to" unused),
//                     measured with "resolution" samples a segment (default 10)
//
// Authored values: "id" (text, default empty), "kind" (default "LocalMove"), "to", "relative" (the end is
// an offset from the start; not for paths), "duration" (seconds, default 1), "delay" (seconds, default 0),
// "ease" (an ease name, default "Default"), "ignoreTimeScale", "autoPlay" (default true).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"

namespace tween {

class TweenAnimation : public scene::ComponentOf<TweenAnimation, scene::Behaviour> {
public:
    enum class Kind : uint8_t { Move, LocalMove, Scale, Rotate, Fade, LocalPath };
    static constexpr std::array<std::string_view, 6> kKindNames = {"Move",   "LocalMove", "Scale",
                                                                   "Rotate", "Fade",      "LocalPath"};

    /// Throws assets::ContentError for an unknown kind or ease, a negative duration or delay, or a path
    /// without points.
    TweenAnimation(Tweens& tweens, const assets::AuthoredValues& values);
    /// A copy with the authored values; it has not played yet.
    TweenAnimation(const TweenAnimation& other);

    [[nodiscard]] const std::string& Id() const { return id_; }
    [[nodiscard]] Kind GetKind() const { return kind_; }
    [[nodiscard]] float Duration() const { return duration_; }
    [[nodiscard]] float Delay() const { return delay_; }
    [[nodiscard]] bool IsPlaying() const { return playing_.IsActive(); }

    /// Puts the value back to its start and plays again from the beginning, delay included, `timeScale`
    /// times as fast.
    void ReStart(float timeScale = 1.0f);
    /// Plays on `timeScale` times as fast.
    void SetTimeScale(float timeScale);
    /// Stops and puts the value back to its start without playing.
    void ReWind();
    /// Stops where it stands, or at its end with `finish`.
    void Stop(bool finish = false) { playing_.Kill(finish); }

private:
    void OnEnable() override;
    /// The component a fade drives: the object's canvas group, or else its graphic; null for neither.
    [[nodiscard]] scene::Component* FadeTarget() const;
    [[nodiscard]] std::optional<scene::Vec3> Current() const;
    void Put(scene::Vec3 value);

    Tweens* tweens_;
    std::string id_;
    Kind kind_ = Kind::LocalMove;
    scene::Vec3 to_;
    std::vector<scene::Vec3> path_;
    int resolution_ = 10;
    bool relative_ = false;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
    bool ignoreTimeScale_ = false;
    bool autoPlay_ = true;
    std::optional<scene::Vec3> start_;
    Tween playing_;
};

/// Restarts every tween animation of the object with this id, `timeScale` times as fast.
void RestartById(const scene::SceneObject& object, std::string_view id, float timeScale = 1.0f);
/// Restarts, or rewinds, every tween animation of the object.
void RestartAll(const scene::SceneObject& object);
void RewindAll(const scene::SceneObject& object);

} // namespace tween
