#pragma once

// A small store of entities filed in named collections, one per entity class. Every save carries one
// DBComponent; the game files nothing in it, but its records must stay readable and writable. Filed
// entities live only in their collection's map: they are saved with it and never attached to the tree.

#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class DBCollection final : public Entity, public ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 10002;
    using EntityMap = OrderedMap<int64_t, std::shared_ptr<Entity>>;

    std::string typeName; // the full class name of the entities it holds
    std::optional<EntityMap> childDict{std::in_place};
};

class DBComponent final : public Entity {
public:
    static constexpr uint16_t kSaveTag = 10001;

    // Rebuilt from the children on load; not saved.
    OrderedMap<std::string, int64_t> typeDict;
    OrderedMap<int64_t, EntityRef<DBCollection>> childDict;
};

template <> struct SaveLayout<DBCollection> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &DBCollection::typeName,
                                               EntityMember::childrenDB, EntityMember::Id, &DBCollection::childDict};
};

template <> struct SaveLayout<DBComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

namespace DBCollectionSystem {

/// Adds `entity` under its Id unless that Id is filed already (the first stays).
void TryAdd(DBCollection& self, const std::shared_ptr<Entity>& entity);
[[nodiscard]] Entity* TryGet(const DBCollection& self, int64_t id);
template <class T> [[nodiscard]] T* TryGet(const DBCollection& self, int64_t id) {
    Entity* entity = TryGet(self, id);
    return entity && IsA<T>(*entity) ? static_cast<T*>(entity) : nullptr;
}

} // namespace DBCollectionSystem

namespace DBComponentSystem {

/// Files `entity` in the collection named after its class, creating the collection on first use; a null
/// entity logs "save entity is null".
void Save(DBComponent& self, const std::shared_ptr<Entity>& entity);
/// Files each non-null entity of the list; a missing list logs "save entity is null".
void Save(DBComponent& self, const std::vector<std::shared_ptr<Entity>>* entities);
[[nodiscard]] DBCollection* GetCollection(const DBComponent& self, const std::string& name);
template <class T> [[nodiscard]] DBCollection* GetCollection(const DBComponent& self) {
    return GetCollection(self, std::string(TypeOf<T>().FullName()));
}
[[nodiscard]] Entity* Query(const DBComponent& self, int64_t id, const std::string& collectionName);
template <class T> [[nodiscard]] T* Query(const DBComponent& self, int64_t id) {
    Entity* entity = Query(self, id, std::string(TypeOf<T>().FullName()));
    return entity && IsA<T>(*entity) ? static_cast<T*>(entity) : nullptr;
}
/// Records `collection` in both lookup maps; a name or Id present already fails as a map insert.
void AddToDict(DBComponent& self, DBCollection& collection);

} // namespace DBComponentSystem

class DBCollectionAwakeSystem final : public AwakeSystem<DBCollection, std::string> {
protected:
    void Awake(DBCollection& self, const std::string& name) override;
};

class DBCollectionDeserializeSystem final : public DeserializeSystem<DBCollection> {
protected:
    void Deserialize(DBCollection& self) override;
};

class DBComponentDeserializeSystem final : public DeserializeSystem<DBComponent> {
protected:
    void Deserialize(DBComponent& self) override;
};

} // namespace framework
