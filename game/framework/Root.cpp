#include "game/framework/Root.h"

#include <string>

namespace framework {

void Root::Awake() {
    scene_ = EntitySceneFactory::CreateScene("RootScene", nullptr);
}

void Root::Dispose() {
    if (scene_) scene_->Dispose();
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
