/*
 * Builds scenes that are their own domain, either filed in a parent's child map or acting as their
 * own parent. The shorter overload draws one instance id and passes it on as both ids.
 */
#include "game/framework/EntityScene.h"

#include <string>
#include <utility>

#include "game/framework/IdGenerator.h"
#include "game/framework/ObjectPool.h"

namespace framework {

std::shared_ptr<EntityScene> EntitySceneFactory::CreateScene(std::string sceneName, Entity* parent) {
    const int64_t instanceId = IdGenerator::Instance()->GenerateInstanceId();
    return CreateScene(instanceId, instanceId, std::move(sceneName), parent);
}

std::shared_ptr<EntityScene> EntitySceneFactory::CreateScene(int64_t id, int64_t instanceId, std::string sceneName,
                                                             Entity* parent) {
    std::shared_ptr<EntityScene> scene = Entity::Create<EntityScene>();
    scene->instanceId_ = instanceId;
    scene->id_ = id;
    scene->sceneName_ = std::move(sceneName);
    if (parent) {
        scene->parent_ = parent;
        if (!parent->children_) parent->children_ = PoolFetch<ChildMap>();
        // An id already among the parent's children throws here, before the scene is registered.
        if (!parent->children_->Insert(id, scene)) ThrowDuplicateKey(std::to_string(id));
    } else {
        scene->parent_ = scene.get();
    }
    scene->domain_ = scene.get();
    // Comes last, so the scene is registered with its ids, parent and domain already set.
    scene->SetRegister(true);
    return scene;
}

} // namespace framework
