/*
 * Makes and gives back scene objects through the root scene's ResourcesComponent. InstantiateAsync
 * waits at the gate if one is set, clones the template and marks the clone; ReleaseInstance later
 * destroys only objects with that mark.
 */
#include "game/scene/assets/AssetManagementHelper.h"

#include <utility>

#include "engine/scene/Handle.h"
#include "game/framework/LogPrinter.h"
#include "game/scene/assets/ManagedAsset.h"

namespace presentation::AssetManagementHelper {
namespace {

// One gate serves all scenes; it starts empty, which means no waiting.
InstantiateGate& Gate() {
    static InstantiateGate gate;
    return gate;
}

} // namespace

void SetInstantiateGate(InstantiateGate gate) {
    Gate() = std::move(gate);
}

ResourcesComponent& Road(const framework::EntityScene& scene) {
    auto* road = scene.GetComponent<ResourcesComponent>();
    if (!road) throw std::logic_error("the root scene has no ResourcesComponent");
    return *road;
}

async::Task<scene::SceneObject*> InstantiateAsync(framework::EntityScene& scene, std::string path,
                                                  scene::SceneObject* parent) {
    if (Gate()) {
        // The parent can be destroyed during the wait, so a handle watches it. A null parent is
        // legitimate, hence the test for a parent that was given and is now gone.
        const scene::ObjectRef held(parent);
        co_await Gate()(path);
        if (parent && !held) throw std::runtime_error("the parent of '" + path + "' went while it was loaded");
    }
    scene::SceneObject& instance = ResourcesComponentSystem::Instantiate(Road(scene), path, parent);
    instance.AddComponent<ManagedAsset>();
    co_return &instance;
}

void Release(framework::EntityScene& scene, int64_t id, const std::string& path) {
    static_cast<void>(id);
    ResourcesComponentSystem::UnloadAsset(Road(scene), path);
}

void ReleaseInstance(framework::EntityScene& scene, scene::SceneObject* obj) {
    static_cast<void>(scene);
    if (!obj) return;
    // The mark is checked first so that an object made elsewhere is never destroyed here.
    if (!obj->GetComponent<ManagedAsset>()) {
        framework::LogPrinter::Error("not released: " + obj->PathInScene() + " was not made by the asset loader");
        return;
    }
    ResourcesComponentSystem::ReleaseInstance(*obj);
}

void ReleaseInstance(framework::EntityScene& scene, scene::Component* component) {
    if (component) ReleaseInstance(scene, &component->Owner());
}

} // namespace presentation::AssetManagementHelper
