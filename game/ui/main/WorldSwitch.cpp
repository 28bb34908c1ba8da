/*
 * Changes the current world under a lock, the `running` flag of a component on the root scene. Run
 * does the immediate part: it takes the lock, starts the hide, moves the world list and starts the
 * show. Finish then holds both tasks beyond the return of Run and releases the lock.
 */
#include "game/ui/main/WorldSwitch.h"

#include <exception>
#include <utility>

#include "engine/async/Task.h"
#include "game/framework/EntityRef.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"

namespace ui {
namespace {

// Both start at once (tasks run eagerly) and run on while the switch goes on.
async::Task<> StartHide(production::World* world) {
    if (auto* view = world ? world->GetComponent<presentation::WorldView>() : nullptr)
        co_await presentation::WorldViewSystem::Hide(*view);
}

async::Task<> StartShow(production::World* world) {
    if (auto* view = world ? world->GetComponent<presentation::WorldView>() : nullptr)
        co_await presentation::WorldViewSystem::Show(*view);
}

// The switch ends when both have, however they end: a failed build must not lock the arrows for good.
async::Task<> Finish(framework::EntityRef<WorldSwitchState> state, async::Task<> hide, async::Task<> show) {
    std::exception_ptr failure;
    try {
        co_await std::move(hide);
        co_await std::move(show);
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag is cleared before the failure is thrown on, or the throw would skip it. The state
    // is reached through its reference because the component may be gone after the waits.
    if (WorldSwitchState* live = state.Get()) live->running = false;
    if (failure) std::rethrow_exception(failure);
}

} // namespace

bool WorldSwitch::IsRunning(const framework::EntityScene& rootScene) {
    const auto* state = rootScene.GetComponent<WorldSwitchState>();
    return state && state->running;
}

bool WorldSwitch::Run(framework::EntityScene& rootScene, const std::function<void(production::WorldComponent&)>& move) {
    production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(rootScene);
    if (!worlds || IsRunning(rootScene)) return false;
    auto& state = rootScene.AddOrGetComponent<WorldSwitchState>();
    // Set before the hide starts: tasks run eagerly, so a switch asked for from inside the hide or
    // from `move` is already refused.
    state.running = true;
    const framework::EntityRef<WorldSwitchState> ref(state);
    // GetCurrent is read once before `move` and once after it. Going from world A to world B, the
    // hide gets A and the show gets B; swapping these lines would hide the wrong world.
    async::Task<> hide = StartHide(production::WorldComponentSystem::GetCurrent(*worlds));
    move(*worlds);
    async::Task<> show = StartShow(production::WorldComponentSystem::GetCurrent(*worlds));
    Finish(ref, std::move(hide), std::move(show)).Forget();
    return true;
}

} // namespace ui
