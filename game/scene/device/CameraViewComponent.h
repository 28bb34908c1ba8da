#pragma once

// The cameras of the scene as the views and windows reach them: the main camera the world is seen
// through, and the user-interface camera, both taken from the global object when the component is added.

#include "engine/camera/Camera.h"
#include "engine/scene/Handle.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace presentation {

class CameraViewComponent final : public framework::Entity {
public:
    scene::Ref<camera::Camera> mainCamera;
    scene::Ref<camera::Camera> uiCamera;
};

class CameraViewComponentAwakeSystem final : public framework::AwakeSystem<CameraViewComponent> {
protected:
    void Awake(CameraViewComponent& self) override;
};

} // namespace presentation
