/*
 * Copies both camera references from the global object once, on awake; without a global object
 * they are left untouched.
 */
#include "game/scene/device/CameraViewComponent.h"

#include "game/scene/assets/SceneGlobal.h"

namespace presentation {

void CameraViewComponentAwakeSystem::Awake(CameraViewComponent& self) {
    if (const SceneGlobal* global = SceneGlobal::Instance()) {
        self.mainCamera = global->mainCam;
        self.uiCamera = global->uiCam;
    }
}

} // namespace presentation
