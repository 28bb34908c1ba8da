/*
 * Files entities by the full name of their class and finds them again by name and Id. A lookup
 * takes two steps, from name to collection Id in typeDict and from that Id to the collection in
 * childDict, so both maps must change together, which AddToDict sees to. Saving creates a missing
 * collection as a child; after a load the maps are rebuilt from the children.
 */
#include "game/framework/DBComponent.h"

#include "game/framework/LogPrinter.h"

#include <string>

namespace framework {

void DBCollectionSystem::TryAdd(DBCollection& self, const std::shared_ptr<Entity>& entity) {
    if (!self.childDict) self.childDict.emplace();
    self.childDict->Insert(entity->Id(), entity);
}

Entity* DBCollectionSystem::TryGet(const DBCollection& self, int64_t id) {
    if (!self.childDict) return nullptr;
    const std::shared_ptr<Entity>* entity = self.childDict->Find(id);
    return entity ? entity->get() : nullptr;
}

void DBComponentSystem::Save(DBComponent& self, const std::shared_ptr<Entity>& entity) {
    if (!entity) {
        LogPrinter::Error("save entity is null");
        return;
    }
    const std::string name(entity->Type().FullName());
    DBCollection* collection = GetCollection(self, name);
    if (!collection) {
        // The child needs its typeName, set in Awake, before AddToDict uses it as the key.
        collection = &self.AddChild<DBCollection>(name);
        AddToDict(self, *collection);
    }
    DBCollectionSystem::TryAdd(*collection, entity);
}

void DBComponentSystem::Save(DBComponent& self, const std::vector<std::shared_ptr<Entity>>* entities) {
    if (!entities) {
        LogPrinter::Error("save entity is null");
        return;
    }
    for (const auto& entity : *entities) {
        // Null entries are skipped without the log line that a single null save gives.
        if (entity) Save(self, entity);
    }
}

DBCollection* DBComponentSystem::GetCollection(const DBComponent& self, const std::string& name) {
    const int64_t* id = self.typeDict.Find(name);
    // An unknown name is looked up as Id 0, which gives null as long as no collection is filed
    // under 0.
    const EntityRef<DBCollection>* collection = self.childDict.Find(id ? *id : 0);
    return collection ? collection->Get() : nullptr;
}

Entity* DBComponentSystem::Query(const DBComponent& self, int64_t id, const std::string& collectionName) {
    const DBCollection* collection = GetCollection(self, collectionName);
    return collection ? DBCollectionSystem::TryGet(*collection, id) : nullptr;
}

void DBComponentSystem::AddToDict(DBComponent& self, DBCollection& collection) {
    // Both keys are checked before either insert, so a refused collection leaves the two maps as
    // they were.
    if (self.typeDict.Contains(collection.typeName)) ThrowDuplicateKey(collection.typeName);
    if (self.childDict.Contains(collection.Id())) ThrowDuplicateKey(std::to_string(collection.Id()));
    self.typeDict.Insert(collection.typeName, collection.Id());
    self.childDict.Insert(collection.Id(), EntityRef<DBCollection>(collection));
}

void DBCollectionAwakeSystem::Awake(DBCollection& self, const std::string& name) {
    self.typeName = name;
}

void DBCollectionDeserializeSystem::Deserialize(DBCollection& self) {
    // The map read from the file holds the filed entities already; live children not in it join it.
    for (const auto& entry : self.Children())
        DBCollectionSystem::TryAdd(self, entry.value);
}

void DBComponentDeserializeSystem::Deserialize(DBComponent& self) {
    for (const auto& entry : self.Children()) {
        // typeName is part of the save record, so the key is there without Awake.
        if (IsA<DBCollection>(*entry.value))
            DBComponentSystem::AddToDict(self, static_cast<DBCollection&>(*entry.value));
    }
}

} // namespace framework
