#include "game/framework/Root.h"

#include <string>

#include "game/framework/SaveIOComponent.h"

namespace framework {

void Root::Awake() {
    scene_ = EntitySceneFactory::CreateScene("RootScene", nullptr);
    if (setup_) setup_(*scene_);
}

void Root::Dispose() {
    if (scene_) {
        // The quit save runs while every other singleton is still alive, and before the tree goes.
        if (SaveIOComponent* io = scene_->GetComponent<SaveIOComponent>())
            (void)SaveIOComponentSystem::TrySaveImmediate(*io);
        scene_->Dispose();
    }
    scene_.reset();
}

void Root::Add(Entity& entity) {
    if (!allEntities_.Insert(entity.InstanceId(), &entity)) ThrowDuplicateKey(std::to_string(entity.InstanceId()));
}

void Root::Remove(int64_t instanceId) {
    allEntities_.Erase(instanceId);
}

Entity* Root::Get(int64_t instanceId) const {
    Entity* const* entity = allEntities_.Find(instanceId);
    return entity ? *entity : nullptr;
}

} // namespace framework
