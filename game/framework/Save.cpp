/*
 * Screens a decoded save before it may join the tree, then files each Save under its slot number.
 * CheckTree walks the saved sets and throws on the first bad entry without changing the tree; Load
 * does not repeat that check, so it has to come first. Load and CreateSave both add the child and
 * then go through Record, which refuses a slot already taken.
 */
#include "game/framework/Save.h"

#include "game/framework/EntityScene.h"
#include "game/framework/SaveReader.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace framework {
namespace {

// The Save is already a child of `self` when this throws; on a failed load, LoadIntoTree disposes
// of it again.
void Record(SaveComponent& self, Save& save) {
    if (!self.saveFiles.Insert(save.index, EntityRef<Save>(save))) ThrowDuplicateKey(std::to_string(save.index));
}

std::string ClassName(const Entity& entity) {
    return std::string(entity.Type().ShortName());
}

// Compares TypeInfo addresses, so an entity matches only through the exact class its Type()
// reports.
bool IsOneOf(const Entity& entity, const SaveTagTable::Kinds& kinds) {
    return std::find(kinds.begin(), kinds.end(), &entity.Type()) != kinds.end();
}

// The walk over a loaded tree, through the saved sets its entities will move into their live maps.
class TreeCheck {
public:
    explicit TreeCheck(const SaveTagTable& tags) : tags_(tags) {}

    void CheckTopLevel(const EntitySet& entities) {
        CheckSet(
            entities, tags_.TopLevel(),
            [](const Entity& member) { return "the top-level component " + ClassName(member) + " is listed twice"; },
            [](const Entity& member) { return "a " + ClassName(member) + " cannot be a top-level component"; });
        for (const auto& entry : entities)
            Check(*entry.value);
    }

private:
    void Check(const Entity& entity) {
        const SaveTagTable::Holdings& holds = tags_.HeldBy(entity.Type());
        if (const EntitySet* components = entity.ComponentsDB()) {
            CheckSet(
                *components, holds.components,
                [&](const Entity& member) {
                    return "two " + ClassName(member) + " components on one " + ClassName(entity);
                },
                [&](const Entity& member) {
                    return "a " + ClassName(member) + " cannot be a component of a " + ClassName(entity);
                });
        }
        if (const EntitySet* children = entity.ChildrenDB()) {
            ids_.clear();
            for (const auto& child : *children) {
                if (!IsOneOf(*child.value, holds.children))
                    throw SaveFormatError("a " + ClassName(*child.value) + " cannot be a child of a " +
                                          ClassName(entity));
                // Siblings may share a class but not an Id: with Ids 7, 9, 7 the third insert
                // reports false and the file is refused.
                if (!ids_.insert(child.value->Id()).second)
                    throw SaveFormatError("two children with Id " + std::to_string(child.value->Id()) + " under one " +
                                          ClassName(entity));
            }
        }
        // Descends only once both sets are checked. `ids_` and `classes_` are shared by every
        // level and cleared on the way down, so recursing inside the loops above would forget the
        // siblings already seen and let a later duplicate pass.
        for (const EntitySet* set : {entity.ComponentsDB(), entity.ChildrenDB()}) {
            if (!set) continue;
            for (const auto& member : *set)
                Check(*member.value);
        }
    }

    // Components are keyed by their class: each may be there once, and only of a kind the owner holds.
    template <class Twice, class Stranger>
    void CheckSet(const EntitySet& set, const SaveTagTable::Kinds& kinds, Twice&& twice, Stranger&& stranger) {
        classes_.clear();
        for (const auto& member : set) {
            // The kind is tested first, so a class that does not belong here is reported as such
            // even when it is also listed twice.
            if (!IsOneOf(*member.value, kinds)) throw SaveFormatError(stranger(*member.value));
            if (!classes_.insert(&member.value->Type()).second) throw SaveFormatError(twice(*member.value));
        }
    }

    const SaveTagTable& tags_;
    std::unordered_set<int64_t> ids_;
    std::unordered_set<const TypeInfo*> classes_;
};

} // namespace

void SaveSystem::CheckTree(const SaveTagTable& tags, const Save& save) {
    if (save.entities) TreeCheck(tags).CheckTopLevel(*save.entities);
}

void SaveSystem::AddEntity(Save& save, Entity& entity) {
    // The optional may be disengaged, so the set is made on first use. The entity must already be
    // owned by a shared_ptr, or shared_from_this throws.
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
    // Recorded before the scene is touched, so a second Save for the slot fails while none of its
    // entities has joined the root scene.
    Record(self, *save);
    if (!save->entities) return;
    EntityScene* scene = EntitySceneHelper::DomainScene(self);
    for (const auto& entry : *save->entities)
        scene->AddComponent(entry.value);
}

Save* SaveComponentSystem::Get(const SaveComponent& self, int32_t index) {
    const EntityRef<Save>* save = self.saveFiles.Find(index);
    // Null both for a slot without an entry and for an entry whose reference yields no Save.
    return save ? save->Get() : nullptr;
}

Save* SaveComponentSystem::GetCurrent(const SaveComponent& self) {
    return Get(self, self.currentIndex);
}

void SaveComponentDestroySystem::Destroy(SaveComponent& self) {
    self.saveFiles.ForEach([](int32_t, const EntityRef<Save>& save) {
        if (Save* live = save.Get()) live->Dispose();
    });
    // Emptied after the walk, so ForEach does not run over entries being removed.
    self.saveFiles.Clear();
}

} // namespace framework
