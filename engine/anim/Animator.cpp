/*
 * Turns authored JSON into a graph of states and transitions that no longer changes once built,
 * then walks it with a state index and a clock held by each component. Advance is the path of a
 * frame: it takes at most one pending trigger, adds the scaled time, follows the "next" links of
 * states that have run out and shows the flipbook frame last. Enter carries out both kinds of
 * move, while OnEnable resets the index and clock directly. Names become indices during
 * construction, so a bad reference throws there and playback needs no lookup by name.
 */
#include "engine/anim/Animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/ContentError.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

namespace anim {

int32_t StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Plain char may be signed; without the cast, a UTF-8 byte above 0x7F would sign-extend
        // and change the id.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

Animator::Animator(const AnimationClock& clock, const assets::AuthoredValues& values)
    : clock_(&clock), speed_(values.Float("speed", 1.0f)) {
    const auto fail = [](const std::string& reason) { throw assets::ContentError("animator: " + reason); };
    const nlohmann::json& json = values.Json();
    auto graph = std::make_shared<Graph>();

    const auto states = json.is_object() ? json.find("states") : json.end();
    if (!json.is_object() || states == json.end() || !states->is_array() || states->empty())
        fail("needs a list of \"states\"");
    for (const nlohmann::json& entry : *states) {
        const assets::AuthoredValues state(entry);
        State parsed;
        parsed.name = state.String("name", "");
        parsed.length = state.Float("length", 0.0f);
        parsed.loop = state.Bool("loop", false);
        parsed.tween = state.String("tween", "");
        if (const auto frames = entry.find("frames"); entry.is_object() && frames != entry.end()) {
            if (!frames->is_array() || frames->empty()) fail("the frames of a state must be a list of sprite keys");
            for (const nlohmann::json& frame : *frames) {
                if (!frame.is_string()) fail("the frames of a state must be a list of sprite keys");
                parsed.frames.push_back(frame.get<std::string>());
            }
        }
        if (parsed.name.empty()) fail("a state needs a \"name\"");
        // Written as a negation so that NaN fails too. CurrentFrame divides by the length, and
        // Advance relies on it to use up time.
        if (!(parsed.length > 0.0f) || !std::isfinite(parsed.length))
            fail("the state '" + parsed.name + "' needs a \"length\" in seconds above 0");
        graph->states.push_back(std::move(parsed));
    }
    // The first of several states with the same name wins. An absent "to" arrives as an empty
    // name, which no state can have, so it throws as well.
    const auto indexOf = [&](const std::string& name) {
        const auto it = std::find_if(graph->states.begin(), graph->states.end(),
                                     [&name](const State& s) { return s.name == name; });
        if (it == graph->states.end()) fail("no state '" + name + "'");
        return static_cast<int>(it - graph->states.begin());
    };
    // A second pass, because "next" may name a state listed further down.
    for (size_t i = 0; i < states->size(); ++i) {
        const assets::AuthoredValues state((*states)[i]);
        if (state.Has("next")) graph->states[i].next = indexOf(state.String("next", ""));
    }
    if (values.Has("defaultState")) graph->defaultState = indexOf(values.String("defaultState", ""));
    if (const auto transitions = json.find("transitions"); transitions != json.end()) {
        if (!transitions->is_array()) fail("\"transitions\" must be a list");
        for (const nlohmann::json& entry : *transitions) {
            const assets::AuthoredValues transition(entry);
            const std::string trigger = transition.String("trigger", "");
            if (trigger.empty()) fail("a transition needs a \"trigger\"");
            graph->transitions.push_back({StringToHash(trigger),
                                          transition.Has("from") ? indexOf(transition.String("from", "")) : -1,
                                          indexOf(transition.String("to", ""))});
        }
    }
    current_ = graph->defaultState;
    graph_ = std::move(graph);
}

// Pending triggers and the found image are left out: the copy must look up the image on its own
// object.
Animator::Animator(const Animator& other)
    : ComponentOf(other), clock_(other.clock_), graph_(other.graph_), speed_(other.speed_), current_(other.current_),
      time_(other.time_) {}

void Animator::SetTrigger(int32_t id) {
    const auto& transitions = graph_->transitions;
    // A trigger set twice before it is taken counts once.
    const bool used =
        std::any_of(transitions.begin(), transitions.end(), [id](const Transition& t) { return t.trigger == id; });
    if (used && std::find(pending_.begin(), pending_.end(), id) == pending_.end()) pending_.push_back(id);
}

// Depends on current_, so callers must set the state before they call it.
template <class Act> void Animator::ForEachStateTween(Act&& act) const {
    const std::string& id = Current().tween;
    if (id.empty() || !HasOwner()) return;
    std::vector<tween::TweenAnimation*> animations;
    Owner().GetComponents(animations);
    for (tween::TweenAnimation* animation : animations)
        if (animation->Id() == id) act(*animation);
}

void Animator::SetSpeed(float speed) {
    speed_ = speed;
    ForEachStateTween([speed](tween::TweenAnimation& animation) { animation.SetTimeScale(speed); });
}

const std::string& Animator::CurrentStateName() const {
    return Current().name;
}

float Animator::CurrentStateLength() const {
    return Current().length;
}

const std::string& Animator::CurrentFrame() const {
    static const std::string kNone;
    const State& state = Current();
    if (state.frames.empty()) return kNone;
    const float share = state.loop ? std::fmod(time_, state.length) / state.length : time_ / state.length;
    const auto count = state.frames.size();
    // With two frames over 0.4 seconds, a looping state at 0.5 wraps to 0.1, a share of 0.25, and
    // shows frame 0; at 0.3 it shows frame 1. A state that doesn't loop stays on its last frame
    // once past its length.
    const auto frame = static_cast<size_t>(std::max(0.0f, share * static_cast<float>(count)));
    return state.frames[std::min(frame, count - 1)];
}

// Leaves time_ to the caller: a trigger zeroes it beforehand, a state that ran out passes on its
// remainder.
void Animator::Enter(int state, Leaving leaving) {
    ForEachStateTween([leaving](tween::TweenAnimation& animation) { animation.Stop(leaving == Leaving::RanOut); });
    current_ = state;
    ForEachStateTween([this](tween::TweenAnimation& animation) { animation.ReStart(speed_); });
}

void Animator::ShowFrame() {
    const std::string& frame = CurrentFrame();
    if (frame.empty() || !HasOwner()) return;
    uikit::Image* image = image_.Get();
    if (!image && !imageResolved_) {
        image_ = image = Owner().GetComponent<uikit::Image>();
        // Set even when no image was found, so the search isn't repeated every frame.
        imageResolved_ = true;
    }
    if (image) image->SetSpriteKey(frame);
}

void Animator::Advance(float seconds) {
    const Graph& graph = *graph_;
    // Triggers are tried in the order they were set; one that doesn't fit the current state stays
    // pending without blocking those behind it.
    for (auto trigger = pending_.begin(); trigger != pending_.end(); ++trigger) {
        const auto transition =
            std::find_if(graph.transitions.begin(), graph.transitions.end(), [&](const Transition& t) {
                return t.trigger == *trigger && (t.from < 0 || t.from == current_);
            });
        if (transition == graph.transitions.end()) continue;
        pending_.erase(trigger);
        time_ = 0.0f;
        Enter(transition->to, Leaving::Interrupted);
        // The erase invalidated the loop's iterator, so the loop must end here.
        break;
    }
    time_ += seconds * speed_;
    // A state that ends hands its leftover time to the next; a chain of short states is walked at most
    // once round per update.
    for (size_t hops = 0; hops < graph.states.size(); ++hops) {
        const State& state = Current();
        if (state.loop || state.next < 0 || time_ < state.length) break;
        // At speed 1, a state of 2.5 seconds at 2.4 that advances by 0.3 reaches 2.7 and starts
        // the next at 0.2.
        time_ -= state.length;
        Enter(state.next, Leaving::RanOut);
    }
    ShowFrame();
}

void Animator::OnEnable() {
    time_ = 0.0f;
    // Triggers set before the object became active are dropped; the speed is kept.
    pending_.clear();
    current_ = graph_->defaultState;
    ForEachStateTween([this](tween::TweenAnimation& animation) { animation.ReStart(speed_); });
    ShowFrame();
}

} // namespace anim
