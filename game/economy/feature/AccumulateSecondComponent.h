#pragma once

// Counts seconds of game time on a repeating tick (each world counts the seconds it has been hidden). Not
// saved: the count starts again at every start.

#include <cstdint>

#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"

namespace economy {

class AccumulateSecondComponent final : public framework::Entity {
public:
    int32_t seconds = 0;
    framework::EntityRef<WrapRepeatedTimer> actionTimer;
};

namespace AccumulateSecondComponentSystem {

/// Counts on from the present count, one per 1000 ms tick.
void Start(AccumulateSecondComponent& self);
/// Stops counting; the count stays.
void Stop(AccumulateSecondComponent& self);
void Reset(AccumulateSecondComponent& self);

} // namespace AccumulateSecondComponentSystem

class AccumulateSecondComponentAwakeSystem final : public framework::AwakeSystem<AccumulateSecondComponent> {
protected:
    void Awake(AccumulateSecondComponent& self) override;
};

/// TimerInvokeType::AccumulateSecond: one second more.
class AccumulateSecondTimer final : public framework::ATimer<AccumulateSecondComponent> {
protected:
    void Run(AccumulateSecondComponent* self) override;
};

} // namespace economy
