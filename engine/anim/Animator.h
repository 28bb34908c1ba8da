#pragma once

// The animator of a template: a small state machine on one layer. Each state has a length in seconds and
// either loops or, at its end, moves on to its "next" state; a trigger moves it along a transition. The
// states and their lengths are the template's data, so the length of the current state reads back
// exactly as authored, whatever the speed. Like any behaviour it starts over in its default state each
// time its object becomes active.
//
// A state plays what it names, at the animator's speed and on the scaled frame time (so it stands still
// while the time scale is 0): "tween", the id of the tween animations on the animator's object, restarted
// each time the state is entered (a state left by a trigger stops them where they stand; one that runs
// out finishes them); and "frames", a flipbook of sprite keys shown one after another over the state's
// length, on the image of the animator's object (a world sprite renderer reads CurrentFrame).
//
// Authored values:
//   "states": [ { "name": "Ride", "length": 2.5, "loop": false, "next": "Idle", "tween": "Ride" },
//               { "name": "Tap", "length": 0.4, "loop": true, "frames": ["T_Tap_0", "T_Tap_1"] }, ... ]
//   "defaultState": a state name (default: the first state)
//   "transitions": [ { "trigger": "UpgradeStar", "from": "Idle", "to": "Star" }, ... ]   ("from" absent: any)
//   "speed": playback speed (default 1)

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace uikit {
class Image;
}

namespace anim {

/// The stable id of a trigger or state name (FNV-1a of its UTF-8 bytes).
[[nodiscard]] int32_t StringToHash(std::string_view name);

class Animator : public scene::ComponentOf<Animator, scene::Behaviour> {
public:
    /// Throws assets::ContentError for a graph without states, with an unknown state name, or with a
    /// length that is not above 0.
    Animator(const AnimationClock& clock, const assets::AuthoredValues& values);
    Animator(const Animator& other);

    /// The trigger stays set until a transition from the current state takes it, on a later update. An id
    /// no transition uses is ignored.
    void SetTrigger(int32_t id);
    /// Also the speed of what the current state plays.
    void SetSpeed(float speed);
    [[nodiscard]] float Speed() const { return speed_; }

    [[nodiscard]] const std::string& CurrentStateName() const;
    /// The authored length in seconds of the current state, not divided by the speed.
    [[nodiscard]] float CurrentStateLength() const;
    /// Seconds played in the current state, scaled by the speed.
    [[nodiscard]] float StateTime() const { return time_; }
    /// The sprite key of the current state's flipbook frame; empty for a state without frames.
    [[nodiscard]] const std::string& CurrentFrame() const;

    /// Takes a pending trigger if a transition allows it, then plays on by `seconds` times the speed.
    void Advance(float seconds);

private:
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        int next = -1;
        std::string tween;
        std::vector<std::string> frames;
    };
    struct Transition {
        int32_t trigger = 0;
        int from = -1; // any state
        int to = 0;
    };
    struct Graph {
        std::vector<State> states;
        std::vector<Transition> transitions;
        int defaultState = 0;
    };
    enum class Leaving : uint8_t { Interrupted, RanOut };

    void OnEnable() override;
    void OnUpdate() override { Advance(clock_->deltaTime); }
    [[nodiscard]] const State& Current() const { return graph_->states[static_cast<size_t>(current_)]; }
    /// Leaves the current state for `state`, starting what it plays.
    void Enter(int state, Leaving leaving);
    /// Calls `act` for each tween animation of the object the current state plays.
    template <class Act> void ForEachStateTween(Act&& act) const;
    /// Shows the flipbook frame of the state time on the object's image.
    void ShowFrame();

    const AnimationClock* clock_;
    std::shared_ptr<const Graph> graph_; // shared by every clone of a template
    float speed_ = 1.0f;
    int current_ = 0;
    float time_ = 0.0f;
    std::vector<int32_t> pending_;
    scene::Ref<uikit::Image> image_; // where the flipbook shows, found on first use
    bool imageResolved_ = false;
};

} // namespace anim
