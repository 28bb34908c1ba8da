#pragma once

// The touch re-broadcaster on the global object: it hears every finger of the engine's touch input (after
// the user-interface dispatch has had it) and passes it on to whoever subscribed, for as long as it is
// enabled. A finger lifted at an infinite position is dropped; going down and moving are never filtered.

#include "engine/input/Touch.h"
#include "engine/platform/ListenerList.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace presentation {

class InputControl final : public scene::ComponentOf<InputControl, scene::Behaviour>, public input::FingerListener {
public:
    /// The component's type name in scenes and templates.
    static constexpr const char* kTypeName = "InputControl";

    /// `touch` (the engine's) must outlive the script.
    explicit InputControl(input::Touch& touch) : touch_(&touch) {}
    InputControl(const InputControl& other) : ComponentOf(other), FingerListener(), touch_(other.touch_) {}

    /// A subscriber must unsubscribe before it goes.
    void Subscribe(input::FingerListener& listener) { listeners_.Add(listener); }
    void Unsubscribe(input::FingerListener& listener) { listeners_.Remove(listener); }

    void OnFingerDown(const input::Finger& finger) override;
    void OnFingerMove(const input::Finger& finger) override;
    void OnFingerUp(const input::Finger& finger) override;

protected:
    void OnEnable() override { touch_->AddListener(*this); }
    void OnDisable() override { touch_->RemoveListener(*this); }

private:
    input::Touch* touch_;
    platform::ListenerList<input::FingerListener> listeners_;
};

} // namespace presentation
