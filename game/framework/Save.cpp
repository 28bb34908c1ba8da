#include "game/framework/Save.h"

#include "game/framework/EntityScene.h"
#include "game/framework/SaveReader.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace framework {
namespace {

void Record(SaveComponent& self, Save& save) {
    if (!self.saveFiles.Insert(save.index, EntityRef<Save>(save))) ThrowDuplicateKey(std::to_string(save.index));
}

std::string ClassName(const Entity& entity) {
    return std::string(entity.Type().ShortName());
}

// The walk over a loaded tree, through the saved sets its entities will move into their live maps.
class TreeCheck {
public:
    void Check(const Entity& entity) {
        if (const EntitySet* components = entity.ComponentsDB()) {
            CheckClassesOnce(*components, [&](const Entity& twice) {
                return "two " + ClassName(twice) + " components on one " + ClassName(entity);
            });
        }
        if (const EntitySet* children = entity.ChildrenDB()) {
            ids_.clear();
            for (const auto& child : *children) {
                if (!ids_.insert(child.value->Id()).second)
                    throw SaveFormatError("two children with Id " + std::to_string(child.value->Id()) + " under one " +
                                          ClassName(entity));
            }
        }
        for (const EntitySet* set : {entity.ComponentsDB(), entity.ChildrenDB()}) {
            if (!set) continue;
            for (const auto& member : *set)
                Check(*member.value);
        }
    }

    template <class Describe> void CheckClassesOnce(const EntitySet& set, Describe&& describe) {
        classes_.clear();
        for (const auto& member : set) {
            if (!classes_.insert(&member.value->Type()).second) throw SaveFormatError(describe(*member.value));
        }
    }

private:
    std::unordered_set<int64_t> ids_;
    std::unordered_set<const TypeInfo*> classes_;
};

} // namespace

void SaveSystem::CheckTree(const Save& save) {
    if (!save.entities) return;
    TreeCheck check;
    check.CheckClassesOnce(*save.entities, [](const Entity& twice) {
        return "the top-level component " + ClassName(twice) + " is listed twice";
    });
    for (const auto& entry : *save.entities)
        check.Check(*entry.value);
}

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
