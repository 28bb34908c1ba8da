/*
 * Keeps saved classes in one array with two index tables, by tag and by type index, and uses it to
 * turn entities into bytes and back. Writing looks up the entity's class by type and emits its tag
 * and record; reading looks up the tag, constructs that class and fills its members. Member
 * functions stored with the class can call back into these functions for nested entities, so one
 * call handles a whole tree. Classes must therefore be registered before anything is saved, loaded
 * or walked.
 */
#include "game/framework/EntitySave.h"

namespace framework {

void SaveTagTable::Add(const SavedClass& savedClass) {
    // Both duplicate checks come before the first change, so a rejected class leaves the table as
    // it was.
    if (const SavedClass* present = FindByTag(savedClass.tag))
        throw std::logic_error("save tag " + std::to_string(savedClass.tag) +
                               " is registered twice: " + std::string(present->type->FullName()) + " and " +
                               std::string(savedClass.type->FullName()));
    if (FindByType(*savedClass.type))
        throw std::logic_error("saved class " + std::string(savedClass.type->FullName()) + " is registered twice");
    const uint32_t typeIndex = savedClass.type->Index();
    if (typeIndex >= byTypeIndex_.size()) byTypeIndex_.resize(typeIndex + 1, -1);
    // The size before the push is the position the class will get, so push_back must stay last.
    // With two classes present, adding tag 7 to an empty-above-4 index grows byTag_ to 8 slots,
    // sets slot 7 to 2 and leaves the new slots between at -1.
    byTypeIndex_[typeIndex] = static_cast<int32_t>(classes_.size());
    if (savedClass.tag >= byTag_.size()) byTag_.resize(size_t{savedClass.tag} + 1, -1);
    byTag_[savedClass.tag] = static_cast<int32_t>(classes_.size());
    classes_.push_back(savedClass);
}

// Appends, so several calls for one owner add up. Growing the vector can move its elements, which
// invalidates references HeldBy returned earlier.
void SaveTagTable::AddHeld(const TypeInfo& owner, const Kinds& components, const Kinds& children) {
    if (owner.Index() >= heldByTypeIndex_.size()) heldByTypeIndex_.resize(owner.Index() + 1);
    Holdings& held = heldByTypeIndex_[owner.Index()];
    held.components.insert(held.components.end(), components.begin(), components.end());
    held.children.insert(held.children.end(), children.begin(), children.end());
}

const SaveTagTable::Holdings& SaveTagTable::HeldBy(const TypeInfo& owner) const {
    static const Holdings nothing;
    return owner.Index() < heldByTypeIndex_.size() ? heldByTypeIndex_[owner.Index()] : nothing;
}

// The pointer goes into classes_, so a later registration or Clear can invalidate it.
const SaveTagTable::SavedClass* SaveTagTable::FindByTag(uint16_t tag) const {
    if (tag >= byTag_.size() || byTag_[tag] < 0) return nullptr;
    return &classes_[static_cast<size_t>(byTag_[tag])];
}

const SaveTagTable::SavedClass* SaveTagTable::FindByType(const TypeInfo& type) const {
    const uint32_t typeIndex = type.Index();
    if (typeIndex >= byTypeIndex_.size() || byTypeIndex_[typeIndex] < 0) return nullptr;
    return &classes_[static_cast<size_t>(byTypeIndex_[typeIndex])];
}

void SaveTagTable::Clear() {
    classes_.clear();
    heldByTypeIndex_.clear();
    topLevel_.clear();
    byTag_.clear();
    byTypeIndex_.clear();
}

SaveTagTable& SavedClasses() {
    static SaveTagTable table;
    return table;
}

void WriteSavedEntity(SaveWriter& writer, const Entity* entity) {
    if (!entity) {
        writer.WriteNone();
        return;
    }
    const SaveTagTable::SavedClass* savedClass = writer.Tags().FindByType(entity->Type());
    // The lookup uses the entity's own type, so registering a base class does not cover its
    // subclasses.
    if (!savedClass)
        throw SaveFormatError("class " + std::string(entity->Type().FullName()) +
                              " has no save tag, so it cannot be saved as Entity");
    writer.WriteUnionHeader(savedClass->tag);
    writer.WriteRecordHeader(static_cast<uint8_t>(savedClass->memberCount));
    savedClass->writeMembers(writer, *entity);
}

std::shared_ptr<Entity> ReadSavedEntity(SaveReader& reader) {
    const std::optional<uint16_t> tag = reader.ReadUnionHeader();
    if (!tag) return nullptr;
    const SaveTagTable::SavedClass* savedClass = reader.Tags().FindByTag(*tag);
    if (!savedClass) reader.Fail("unknown save tag " + std::to_string(*tag) + " for Entity");
    // The member count found in the bytes, not the class's own, is what readMembers receives
    // below.
    const std::optional<uint8_t> count =
        reader.ReadRecordHeader(savedClass->type->ShortName(), savedClass->memberCount);
    if (!count) return nullptr;
    std::shared_ptr<Entity> entity = savedClass->type->Construct();
    savedClass->readMembers(reader, *entity, *count);
    return entity;
}

void ReadSavedEntities(SaveReader& reader, EntitySet& set, size_t count) {
    set.Reserve(set.Size() + SaveReader::ReserveFor(count));
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Entity> entity = ReadSavedEntity(reader);
        // Null arrives here from an absent union header or an absent record; neither can serve as
        // a set entry.
        if (!entity) reader.Fail("a saved set holds an empty entry");
        // Every entity read is a new object, so its key cannot be in the set yet.
        const Entity* key = entity.get();
        set.InsertNew(key, std::move(entity));
    }
}

// Visits the holder before what it holds. An entity of an unregistered class is still visited, but
// the walk stops there.
void ForEachSavedEntity(const SaveTagTable& tags, const Entity& entity, const HeldEntityVisit& visit) {
    visit(entity);
    if (const SaveTagTable::SavedClass* savedClass = tags.FindByType(entity.Type()))
        savedClass->visitHeld(entity, [&](const Entity& held) { ForEachSavedEntity(tags, held, visit); });
}

// Unlike ForEachSavedEntity, this descends through Components() and Children(), even below an
// entity whose class is not registered.
void ResolveSavedRows(const SaveTagTable& tags, const Entity& entity) {
    if (const SaveTagTable::SavedClass* savedClass = tags.FindByType(entity.Type())) savedClass->resolveRows(entity);
    for (const auto& component : entity.Components())
        ResolveSavedRows(tags, *component.value);
    for (const auto& child : entity.Children())
        ResolveSavedRows(tags, *child.value);
}

void WriteSavedSet(SaveWriter& writer, const EntitySet* set) {
    // A missing set and an empty one stay distinct: the empty set is written as count 0.
    if (!set) {
        writer.WriteNoCollection();
        return;
    }
    writer.WriteCount(set->Size());
    for (const auto& entry : *set)
        WriteSavedEntity(writer, entry.value.get());
}

} // namespace framework
