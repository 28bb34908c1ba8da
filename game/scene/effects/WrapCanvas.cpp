/*
 * Records the canvas a view hands over and the object it sits on, pointing a world-space one at
 * the main camera. With a null canvas trans is not set, so users must test it or guarantee a
 * canvas.
 */
#include "game/scene/effects/WrapCanvas.h"

#include "engine/scene/SceneObject.h"
#include "game/framework/EntityScene.h"
#include "game/scene/device/CameraViewComponent.h"

namespace presentation {

void WrapCanvasAwakeSystem::Awake(WrapCanvas& self, uikit::Canvas* const& canvas) {
    self.canvas = canvas;
    if (!canvas) return;
    const framework::EntityScene* scene = self.Domain();
    const auto* cameras = scene ? scene->GetComponent<CameraViewComponent>() : nullptr;
    if (cameras && canvas->GetRenderMode() == uikit::RenderMode::WorldSpace)
        canvas->SetWorldCamera(cameras->mainCamera.Get());
    self.trans = &canvas->Owner();
}

} // namespace presentation
