/*
 * Adds the awake and destroy systems of the device components to the class list, so that the
 * framework can run them.
 */
#include "game/scene/device/Registration.h"

#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/device/DeviceViewComponent.h"
#include "game/scene/device/InputViewComponent.h"

namespace presentation {

void RegisterDeviceClasses(framework::ClassList& classes) {
    classes.AddSystem<DeviceViewComponentAwakeSystem>();
    classes.AddSystem<DeviceViewComponentDestroySystem>();
    classes.AddSystem<InputViewComponentAwakeSystem>();
    classes.AddSystem<InputViewComponentDestroySystem>();
    classes.AddSystem<AudioViewComponentAwakeSystem>();
    classes.AddSystem<AudioViewComponentDestroySystem>();
    // No destroy system goes with this one: the component only refers to cameras it did not create
    // and has nothing to release.
    classes.AddSystem<CameraViewComponentAwakeSystem>();
}

} // namespace presentation
