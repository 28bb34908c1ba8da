/*
 * Turns focus loss and the start of a pause into one blocking save attempt, made before either
 * coroutine returns.
 */
#include "game/framework/SaveEvents.h"

#include "game/framework/EntityScene.h"
#include "game/framework/SaveIOComponent.h"

namespace framework {
namespace {

void SaveNow(EntityScene& scene) {
    // TrySaveImmediate has already logged any failure, so its result is dropped.
    if (SaveIOComponent* io = scene.GetComponent<SaveIOComponent>()) (void)SaveIOComponentSystem::TrySaveImmediate(*io);
}

} // namespace

async::Task<> AppFocusEventSave::Run(EntityScene& scene, AppFocusEvent a) {
    if (!a.isFocus) SaveNow(scene);
    co_return;
}

async::Task<> AppPauseEventSave::Run(EntityScene& scene, AppPauseEvent a) {
    if (a.isPause) SaveNow(scene);
    co_return;
}

} // namespace framework
