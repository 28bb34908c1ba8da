#pragma once

// The touch input of the game: every finger the global object's InputControl passes on becomes an event
// on the root scene (economy::TouchFingerDownEvent, TouchFingerMoveEvent, TouchFingerUpEvent), published
// without waiting for its handlers. Buttons get their presses from the user-interface dispatch, which has
// heard the same touch first.

#include "engine/input/Finger.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/scene/device/GlobalScripts.h"
#include "game/scene/device/InputControl.h"

namespace presentation {

class InputViewComponent final : public framework::Entity, public framework::IDestroy {
public:
    GlobalScriptSubscription<InputControl, input::FingerListener> inputControl;
};

namespace InputViewComponentSystem {

void TouchOnFingerDown(InputViewComponent& self, const input::Finger& finger);
void TouchOnFingerMove(InputViewComponent& self, const input::Finger& finger);
void TouchOnFingerUp(InputViewComponent& self, const input::Finger& finger);

} // namespace InputViewComponentSystem

/// Subscribes to the global object's InputControl; fails when the object has none.
class InputViewComponentAwakeSystem final : public framework::AwakeSystem<InputViewComponent> {
protected:
    void Awake(InputViewComponent& self) override;
};

class InputViewComponentDestroySystem final : public framework::DestroySystem<InputViewComponent> {
protected:
    void Destroy(InputViewComponent& self) override;
};

} // namespace presentation
