#pragma once

// A cool-down flag held up by a countdown: set when the countdown starts, cleared on the tick that ends it.
// Not saved.

#include <cstdint>

#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"

namespace economy {

class WrapCoolDownComponent final : public framework::Entity {
public:
    bool isCoolDown = false;
    framework::EntityRef<WrapRepeatedRestTimer> actionTimer;
};

namespace WrapCoolDownComponentSystem {

/// Starts a cool-down of `duration` ms; the flag is set only when the countdown started.
void StartAction(WrapCoolDownComponent& self, int64_t duration);
/// Clears the flag; the countdown itself runs on.
void FinishAction(WrapCoolDownComponent& self);

} // namespace WrapCoolDownComponentSystem

class WrapCoolDownComponentAwakeSystem final : public framework::AwakeSystem<WrapCoolDownComponent> {
protected:
    void Awake(WrapCoolDownComponent& self) override;
};

/// TimerInvokeType::CoolDown: one step of the countdown; the flag clears when it ends.
class WrapCoolDownComponentTimer final : public framework::ATimer<WrapCoolDownComponent> {
protected:
    void Run(WrapCoolDownComponent* self) override;
};

} // namespace economy
