#include "game/framework/Registration.h"

#include "game/framework/ObjectWait.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"

namespace framework {

void RegisterClasses(ClassList& classes) {
    classes.AddSystem<ScaleTimerComponentAwakeSystem>();
    classes.AddSystem<TimeScaleComponentAwakeSystem>();
    classes.AddSystem<TimeScaleComponentUpdateSystem>();
    classes.AddSystem<TimeScaleComponentDestroySystem>();
    classes.AddSystem<ObjectWaitAwakeSystem>();
    classes.AddSystem<ObjectWaitDestroySystem>();
}

} // namespace framework
