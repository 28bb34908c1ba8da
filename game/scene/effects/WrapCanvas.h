#pragma once

// A view's own world-space canvas (the child "3DCanvas" of its template), seen through the main camera: the
// wrapper is a child entity of the view, made with the canvas, and the view finds its world-space widgets
// under `trans`. A canvas that renders in screen space keeps its camera.

#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace presentation {

class WrapCanvas final : public framework::Entity {
public:
    scene::Ref<uikit::Canvas> canvas;
    scene::ObjectRef trans;
};

/// Takes the canvas; gives a world-space one the main camera of the root scene's CameraViewComponent.
class WrapCanvasAwakeSystem final : public framework::AwakeSystem<WrapCanvas, uikit::Canvas*> {
protected:
    void Awake(WrapCanvas& self, uikit::Canvas* const& canvas) override;
};

} // namespace presentation
