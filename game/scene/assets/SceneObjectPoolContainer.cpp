/*
 * Hands out template instances by asset key and parks them again for reuse. Awake creates the
 * parking root, FetchAsync registers a stack for the key and pops from it or instantiates, Recycle
 * pushes onto the stack named by the object's marker, and Destroy tears down the root and the
 * stacks. The resources component must have its scene before this container awakes.
 */
#include "game/scene/assets/SceneObjectPoolContainer.h"

#include <stdexcept>
#include <utility>

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"
#include "game/scene/assets/AssetManagementHelper.h"

namespace presentation {
namespace {

constexpr scene::Vec3 kPoolRootPosition{0.0f, 1000.0f, 0.0f};

// The most recently parked object of a stack that is still there.
ScriptPoolObject* PopLive(std::vector<scene::Ref<ScriptPoolObject>>& stack) {
    // Entries whose object has been destroyed are dropped on the way. With A and B parked in that
    // order and B destroyed since, B's entry is discarded and A is returned.
    while (!stack.empty()) {
        ScriptPoolObject* top = stack.back().Get();
        stack.pop_back();
        if (top) return top;
    }
    return nullptr;
}

} // namespace

async::Task<scene::SceneObject*> SceneObjectPoolContainerSystem::FetchAsync(SceneObjectPoolContainer& container,
                                                                            std::string assetPath,
                                                                            scene::SceneObject* parentTrans) {
    // Instantiation can suspend, and the container may be destroyed meanwhile; this reference is
    // how the code after the wait finds out.
    const framework::EntityRef<SceneObjectPoolContainer> self(container);
    // The stack is registered even when a new instance is needed, because Recycle refuses keys
    // that have none.
    ScriptPoolObject* marker = PopLive(container.pools.try_emplace(assetPath).first->second);
    if (!marker) {
        scene::SceneObject* instance =
            co_await AssetManagementHelper::InstantiateAsync(*container.Domain(), assetPath, parentTrans);
        if (!self) {
            // With the container gone nobody would own the new instance, so it is released before
            // throwing. This release needs only the object, not the container's domain.
            ResourcesComponentSystem::ReleaseInstance(*instance);
            throw std::runtime_error("the scene-object pool went while '" + assetPath + "' was instantiated");
        }
        marker = &instance->AddComponent<ScriptPoolObject>();
    }
    // The key is moved only here, after its last use, and Recycle later finds the stack by it.
    marker->Key = std::move(assetPath);
    scene::SceneObject* parent = parentTrans ? parentTrans : self->poolRoot.Get();
    if (!parent) throw std::logic_error("the scene-object pool has no parking object");
    marker->Show(*parent);
    co_return &marker->Owner();
}

void SceneObjectPoolContainerSystem::Recycle(SceneObjectPoolContainer& self, scene::SceneObject* obj) {
    if (!obj) return;
    auto* marker = obj->GetComponent<ScriptPoolObject>();
    if (!marker) {
        framework::LogPrinter::Error(
            framework::StringFormat::Format("{0}不是一个{1}对象", obj->PathInScene(), "ScriptPoolObject"));
        return;
    }
    if (marker->IsPooled) {
        framework::LogPrinter::Error("recycled twice: " + obj->PathInScene() + " is parked already");
        return;
    }
    const auto stack = self.pools.find(marker->Key);
    scene::SceneObject* root = self.poolRoot.Get();
    // Without a stack or a parking root the object is neither hidden nor parked.
    if (stack == self.pools.end() || !root) return;
    marker->Hide(*root);
    stack->second.emplace_back(marker);
}

void SceneObjectPoolContainerAwakeSystem::Awake(SceneObjectPoolContainer& self) {
    // An existing root is kept, so waking again does not create a second one.
    if (self.poolRoot) return;
    scene::Scene* scene = AssetManagementHelper::Road(*self.Domain()).instanceScene;
    if (!scene) throw std::logic_error("the resources road has no scene for the scene-object pool");
    scene::SceneObject& root = scene->CreateObject(std::string(SceneObjectPoolContainer::kPoolRootName));
    root.GetTransform().SetPosition(kPoolRootPosition);
    self.poolRoot = &root;
}

void SceneObjectPoolContainerDestroySystem::Destroy(SceneObjectPoolContainer& self) {
    if (scene::SceneObject* root = self.poolRoot.Get()) root->GetScene().Destroy(*root);
    // A parked object that was moved out from under the root goes too.
    if (framework::EntityScene* scene = self.Domain()) {
        for (auto& [key, stack] : self.pools) {
            // Only parked objects are on the stacks; one handed out under another parent and not
            // yet recycled is not released by this loop.
            for (const scene::Ref<ScriptPoolObject>& parked : stack) {
                if (ScriptPoolObject* marker = parked.Get())
                    AssetManagementHelper::ReleaseInstance(*scene, &marker->Owner());
            }
        }
    }
    self.pools.clear();
}

} // namespace presentation
