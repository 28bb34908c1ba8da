#include "game/scene/effects/CanvasViewComponent.h"

#include <stdexcept>
#include <string>

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/device/CameraViewComponent.h"

namespace presentation {

async::Task<> CanvasViewComponentSystem::Load(CanvasViewComponent& component) {
    const framework::EntityRef<CanvasViewComponent> self(component);
    framework::EntityScene& scene = *component.Domain();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(
        scene, std::string(CanvasViewComponent::kThreeDCanvas), nullptr);
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    auto* canvas = BindNode<uikit::Canvas>(*instance, kThreeDCanvasNodes[0]);
    if (!canvas) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        throw std::runtime_error("the template \"" + std::string(CanvasViewComponent::kThreeDCanvas) +
                                 "\" has no canvas on its root");
    }
    if (const auto* cameras = scene.GetComponent<CameraViewComponent>())
        canvas->SetWorldCamera(cameras->mainCamera.Get());
    self->threeDCanvas = canvas;
    self->threeDCanvasTrans = instance;
}

void CanvasViewComponentDestroySystem::Destroy(CanvasViewComponent& self) {
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.threeDCanvasTrans.Get());
}

async::Task<> ParticleViewComponentSystem::PlayAsync(ParticleViewComponent&, std::string_view, scene::SceneObject*) {
    co_return;
}

} // namespace presentation
