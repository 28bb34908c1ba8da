/*
 * Turns finger callbacks into domain events. Awake subscribes a FingerEvents listener to
 * InputControl; each callback goes through its TouchOn function to the shared Publish template,
 * which builds the event. Destroy ends the subscription.
 */
#include "game/scene/device/InputViewComponent.h"

#include <memory>

#include "game/economy/ViewPort.h"
#include "game/framework/EntityRef.h"
#include "game/scene/assets/DomainEvents.h"

namespace presentation {
namespace {

// Fills the event by position, so every event type used here must start with x, y and the finger
// index in that order: finger 1 at (120, 40) becomes Event{120, 40, 1}.
template <class Event> void Publish(const InputViewComponent& self, const input::Finger& finger) {
    PublishFrom(self, Event{finger.screenPosition.x, finger.screenPosition.y, finger.index});
}

class FingerEvents final : public input::FingerListener {
public:
    explicit FingerEvents(InputViewComponent& owner) : owner_(owner) {}

    void OnFingerDown(const input::Finger& finger) override {
        if (InputViewComponent* self = owner_.Get()) InputViewComponentSystem::TouchOnFingerDown(*self, finger);
    }
    void OnFingerMove(const input::Finger& finger) override {
        if (InputViewComponent* self = owner_.Get()) InputViewComponentSystem::TouchOnFingerMove(*self, finger);
    }
    void OnFingerUp(const input::Finger& finger) override {
        if (InputViewComponent* self = owner_.Get()) InputViewComponentSystem::TouchOnFingerUp(*self, finger);
    }

private:
    // The listener is held by the component's own subscription, so it refers back to its owner
    // through a reference it can test rather than one it assumes valid.
    framework::EntityRef<InputViewComponent> owner_;
};

} // namespace

void InputViewComponentSystem::TouchOnFingerDown(InputViewComponent& self, const input::Finger& finger) {
    Publish<economy::TouchFingerDownEvent>(self, finger);
}

void InputViewComponentSystem::TouchOnFingerMove(InputViewComponent& self, const input::Finger& finger) {
    Publish<economy::TouchFingerMoveEvent>(self, finger);
}

void InputViewComponentSystem::TouchOnFingerUp(InputViewComponent& self, const input::Finger& finger) {
    Publish<economy::TouchFingerUpEvent>(self, finger);
}

void InputViewComponentAwakeSystem::Awake(InputViewComponent& self) {
    // The subscription takes ownership of the listener and keeps it at a fixed address, which the
    // script's list relies on until Unsubscribe.
    self.inputControl.Subscribe(std::make_unique<FingerEvents>(self));
}

void InputViewComponentDestroySystem::Destroy(InputViewComponent& self) {
    self.inputControl.Unsubscribe();
}

} // namespace presentation
