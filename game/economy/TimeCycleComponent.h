#pragma once

// The daily clock: at the player's next local midnight it publishes DailyMidnightCycleEvent on the root
// scene and arms the midnight after. At game entry it catches up once with a midnight that passed while the
// game was closed, however many days ago. It runs on real time (the frame time), not on the game clock.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace framework {
class EntityScene;
}

namespace economy {

/// The day boundary: every daily count resets on it.
struct DailyMidnightCycleEvent {};

/// The saved root-scene component that carries the daily clock.
class TimeCycleComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 9004;
};

class DailyMidnightCycleComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 9005;

    int64_t expiredTimestamp = 0; // UTC ms of the boundary waited for
    int64_t timerId = 0;          // the real-time timer; not saved
};

namespace DailyMidnightCycleComponentSystem {

/// Arms the real-time timer at the next local midnight and waits for that boundary.
void StartAction(DailyMidnightCycleComponent& self);
/// The same, replacing a timer that is armed.
void ContinueAction(DailyMidnightCycleComponent& self);
/// The boundary came: publishes DailyMidnightCycleEvent, then waits for the next one.
void FinishAction(DailyMidnightCycleComponent& self);
/// At game entry: before the boundary, waits for it again; at or past it, publishes the event once and waits
/// for the next midnight.
void CheckExpired(DailyMidnightCycleComponent& self);
/// The game-entry step: CheckExpired on the root scene's daily clock.
async::Task<> CheckExpiredStep(framework::EntityScene& rootScene);

} // namespace DailyMidnightCycleComponentSystem

class TimeCycleComponentAwakeSystem final : public framework::AwakeSystem<TimeCycleComponent> {
protected:
    void Awake(TimeCycleComponent& self) override;
};

class DailyMidnightCycleComponentAwakeSystem final : public framework::AwakeSystem<DailyMidnightCycleComponent> {
protected:
    void Awake(DailyMidnightCycleComponent& self) override { DailyMidnightCycleComponentSystem::StartAction(self); }
};

/// TimerInvokeType::DailyMidnightCycle.
class DailyMidnightCycleTimer final : public framework::ATimer<DailyMidnightCycleComponent> {
protected:
    void Run(DailyMidnightCycleComponent* self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::TimeCycleComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<economy::DailyMidnightCycleComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &economy::DailyMidnightCycleComponent::expiredTimestamp,
                   EntityMember::childrenDB, EntityMember::Id};
};
