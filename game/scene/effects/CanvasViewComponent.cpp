/*
 * Puts the shared world-space canvas into the scene and plays pooled particle effects under
 * objects the caller names. Load instantiates the template, then stores the canvas and its object
 * on the component, where the destroy system finds the object to release. PlayAsync takes just the
 * scene from its component: it starts ShowParticle, which fetches, attaches, waits and recycles on
 * its own. Since objects can go away during a co_await, both coroutines test their references
 * again after resuming.
 */
#include "game/scene/effects/CanvasViewComponent.h"

#include <stdexcept>
#include <string>

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/CameraViewComponent.h"

namespace presentation {

async::Task<> CanvasViewComponentSystem::Load(CanvasViewComponent& component) {
    const framework::EntityRef<CanvasViewComponent> self(component);
    framework::EntityScene& scene = *component.Domain();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(
        scene, std::string(ResourcesPathWrap::ThreeDCanvas()), nullptr);
    // If the component went away during the load, its destroy system had no instance to release
    // yet, so the new one is released here or it would stay behind in the scene.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    auto* canvas = BindNode<uikit::Canvas>(*instance, kThreeDCanvasNodes[0]);
    if (!canvas) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        throw std::runtime_error("the template \"" + std::string(ResourcesPathWrap::ThreeDCanvas()) +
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

namespace {

// Takes the key by value and the pool and parent as references that can be tested, because it
// outlives the PlayAsync call that starts it. The pool must be alive on entry.
async::Task<> ShowParticle(framework::EntityRef<SceneObjectPoolContainer> pool, std::string key,
                           scene::ObjectRef parent) {
    // The effect goes with its parent when that goes while it plays.
    const scene::ObjectRef effect(
        co_await SceneObjectPoolContainerSystem::FetchAsync(*pool.Get(), std::move(key), nullptr));
    if (pool && parent) {
        effect->SetParent(parent.Get(), false);
        effect->GetTransform().SetLocalPosition({});
        co_await framework::ScaleTimerComponentSystem::WaitAsync(ScaledGameTimer(),
                                                                 ParticleViewComponentSystem::kParticleMs);
    }
    // An effect destroyed along with its parent during the wait tests false here, so it is not
    // handed back to the pool.
    if (pool && effect) SceneObjectPoolContainerSystem::Recycle(*pool.Get(), effect.Get());
}

} // namespace

async::Task<> ParticleViewComponentSystem::PlayAsync(ParticleViewComponent& self, std::string_view particlePath,
                                                     scene::SceneObject* parent) {
    framework::EntityScene* scene = self.Domain();
    auto* pool = scene ? scene->GetComponent<SceneObjectPoolContainer>() : nullptr;
    if (pool && parent)
        ShowParticle(framework::EntityRef<SceneObjectPoolContainer>(*pool), std::string(particlePath),
                     scene::ObjectRef(parent))
            .Forget();
    co_return;
}

} // namespace presentation
