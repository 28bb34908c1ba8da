/*
 * Enters the framework's timer, time scale and wait systems in the class list, then fills one
 * loading step and one enter-game step. The first gives the scene its TimeScaleComponent, which
 * the second looks up and refreshes.
 */
#include "game/framework/Registration.h"

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ObjectWait.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TimeScaleComponent.h"

namespace framework {
namespace {

async::Task<> AddTimeScale(EntityScene& scene) {
    scene.AddComponent<TimeScaleComponent>();
    // Nothing is awaited here; co_return makes the function a coroutine, so that it returns the
    // Task its signature promises.
    co_return;
}

async::Task<> RefreshTimeScale(EntityScene& scene) {
    // A scene without the component is left as it is, and the step still completes.
    if (auto* timeScale = scene.GetComponent<TimeScaleComponent>())
        TimeScaleComponentSystem::RefreshTimeScale(*timeScale);
    co_return;
}

} // namespace

void RegisterClasses(ClassList& classes) {
    classes.AddSystem<ScaleTimerComponentAwakeSystem>();
    classes.AddSystem<ScaleTimerComponentDestroySystem>();
    classes.AddSystem<TimeScaleComponentAwakeSystem>();
    classes.AddSystem<TimeScaleComponentUpdateSystem>();
    classes.AddSystem<TimeScaleComponentDestroySystem>();
    classes.AddSystem<ObjectWaitAwakeSystem>();
    classes.AddSystem<ObjectWaitDestroySystem>();

    classes.Slots<LoadingSteps>().Fill(LoadingStep::AddTimeScale, &AddTimeScale);
    classes.Slots<EnterGameSteps>().Fill(EnterGameStep::RefreshTimeScale, &RefreshTimeScale);
}

} // namespace framework
