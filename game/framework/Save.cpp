#include "game/framework/Save.h"

#include "game/framework/EntityScene.h"

#include <string>

namespace framework {
namespace {

void Record(SaveComponent& self, Save& save) {
    if (!self.saveFiles.Insert(save.index, EntityRef<Save>(save))) ThrowDuplicateKey(std::to_string(save.index));
}

} // namespace

void SaveSystem::AddEntity(Save& save, Entity& entity) {
    if (!save.entities) save.entities.emplace();
    save.entities->Insert(&entity, entity.shared_from_this());
}

Save& SaveComponentSystem::CreateSave(SaveComponent& self, int32_t index) {
    Save& save = self.AddChild<Save>(index);
    Record(self, save);
    return save;
}

void SaveComponentSystem::Load(SaveComponent& self, const std::shared_ptr<Save>& save) {
    self.AddChild(save);
    Record(self, *save);
    if (!save->entities) return;
    EntityScene* scene = EntitySceneHelper::DomainScene(self);
    for (const auto& entry : *save->entities)
        scene->AddComponent(entry.value);
}

Save* SaveComponentSystem::Get(const SaveComponent& self, int32_t index) {
    const EntityRef<Save>* save = self.saveFiles.Find(index);
    return save ? save->Get() : nullptr;
}

Save* SaveComponentSystem::GetCurrent(const SaveComponent& self) {
    return Get(self, self.currentIndex);
}

void SaveComponentDestroySystem::Destroy(SaveComponent& self) {
    self.saveFiles.ForEach([](int32_t, const EntityRef<Save>& save) {
        if (Save* live = save.Get()) live->Dispose();
    });
    self.saveFiles.Clear();
}

} // namespace framework
