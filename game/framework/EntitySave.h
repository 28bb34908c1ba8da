#pragma once

// Saving entities: the tag table of saved classes, the polymorphic encoding of an entity reference (a
// union header with the exact class's tag, then that class's record), the saved sets, Entity's own three
// members for the member lists, and BinaryPackHelper, the entry point that turns a record into bytes and
// back.
//
// The tag table is filled by the owners of the saved classes, each subsystem from its registration list,
// in the order the code loader calls them; a tag or class registered twice fails at once. Beside each class
// it keeps the classes the class holds in its saved sets, and the table keeps the classes that are saved as
// top-level components: a loaded save holding anything else is damaged (Save.h, SaveSystem::CheckTree).

#include "game/framework/ClassList.h"
#include "game/framework/Entity.h"
#include "game/framework/SaveSchema.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace framework {

/// Receives each entity that a saved value holds (EntitySave's walk over a loaded tree).
using HeldEntityVisit = std::function<void(const Entity& entity)>;

template <class V> inline constexpr bool kIsSharedPtr = false;
template <class V> inline constexpr bool kIsSharedPtr<std::shared_ptr<V>> = true;
template <class V> inline constexpr bool kIsOptional = false;
template <class V> inline constexpr bool kIsOptional<std::optional<V>> = true;
template <class V> inline constexpr bool kIsVector = false;
template <class V> inline constexpr bool kIsVector<std::vector<V>> = true;

template <SavedRecord T> void VisitMembersHeldEntities(const T& value, const HeldEntityVisit& visit);

/// Calls `visit` for every entity `value` holds: itself when it is one, else the entities inside its
/// pointers, lists, maps and records. What the visited entities hold in turn is the caller's to walk.
template <class V> void VisitHeldEntities(const V& value, const HeldEntityVisit& visit) {
    if constexpr (std::is_base_of_v<Entity, V>) {
        visit(value);
    } else if constexpr (kIsSharedPtr<V> || kIsOptional<V>) {
        if (value) VisitHeldEntities(*value, visit);
    } else if constexpr (kIsVector<V>) {
        if constexpr (!std::is_arithmetic_v<typename V::value_type>) {
            for (const auto& element : value)
                VisitHeldEntities(element, visit);
        }
    } else if constexpr (SavedMap<V>) {
        for (const auto& entry : value)
            VisitHeldEntities(entry.value, visit);
    } else if constexpr (SavedRecord<V>) {
        VisitMembersHeldEntities(value, visit);
    }
}

/// The entities held by the saved members of a record (an entity's saved sets among them).
template <SavedRecord T> void VisitMembersHeldEntities(const T& value, const HeldEntityVisit& visit) {
    std::apply(
        [&](const auto&... member) {
            (
                [&](const auto& one) {
                    if constexpr (std::is_member_object_pointer_v<std::remove_cvref_t<decltype(one)>>) {
                        VisitHeldEntities(value.*one, visit);
                    } else if constexpr (requires { one.VisitHeld(value, visit); }) {
                        one.VisitHeld(value, visit);
                    }
                }(member),
                ...);
        },
        SaveLayout<T>::members);
}

/// What a loaded entity of class T needs of the configuration: the rows its saved ids name, each looked up so
/// that a row the tables no longer hold fails with the table's missing-key error. By default a class with a
/// DocData() is asked for its row; a class whose saved members name further rows specializes this beside it.
template <class T> struct SavedRows {
    static void Resolve(const T& entity) {
        if constexpr (requires { entity.DocData(); }) static_cast<void>(entity.DocData());
    }
};

/// The classes a saved class keeps as saved components and as saved children (one line of a registration
/// list each, beside the class): the only kinds a loaded entity of the class may hold.
template <class... T> struct SavedComponents {};
template <class... T> struct SavedChildren {};

class SaveTagTable {
public:
    using Kinds = std::vector<const TypeInfo*>;

    struct SavedClass {
        const TypeInfo* type;
        uint16_t tag;
        size_t memberCount;
        void (*writeMembers)(SaveWriter& writer, const Entity& entity);
        void (*readMembers)(SaveReader& reader, Entity& entity, size_t count);
        /// Visits the entities the entity's saved members hold.
        void (*visitHeld)(const Entity& entity, const HeldEntityVisit& visit);
        /// Looks up the configuration rows the entity's saved ids name (SavedRows).
        void (*resolveRows)(const Entity& entity);
    };

    /// The classes an entity of one class may hold in its saved sets.
    struct Holdings {
        Kinds components;
        Kinds children;
    };

    /// Enters the saved class `T` under its `kSaveTag`.
    template <class T> void Register() {
        static_assert(std::is_base_of_v<Entity, T> && SavedRecord<T>, "saved classes are entities with a layout");
        static_assert(T::kSaveTag != 0, "a saved class needs a save tag");
        Add({&TypeOf<T>(), T::kSaveTag, kSaveMemberCount<T>,
             [](SaveWriter& writer, const Entity& entity) { WriteSaveMembers(writer, static_cast<const T&>(entity)); },
             [](SaveReader& reader, Entity& entity, size_t count) {
                 ReadSaveMembers(reader, static_cast<T&>(entity), count);
             },
             [](const Entity& entity, const HeldEntityVisit& visit) {
                 VisitMembersHeldEntities(static_cast<const T&>(entity), visit);
             },
             [](const Entity& entity) { SavedRows<T>::Resolve(static_cast<const T&>(entity)); }});
    }
    /// Enters classes `owner` holds as saved components and as saved children. The kinds of one owner may
    /// come from several registration lists: a subsystem that adds its component to another's entity says so.
    void AddHeld(const TypeInfo& owner, const Kinds& components, const Kinds& children);
    /// Enters `type`, a saved class, as one the save lists among the root scene's components.
    void AddTopLevel(const TypeInfo& type) { topLevel_.push_back(&type); }

    [[nodiscard]] const SavedClass* FindByTag(uint16_t tag) const;
    [[nodiscard]] const SavedClass* FindByType(const TypeInfo& type) const;
    /// What an entity of class `owner` may hold; nothing for a class no list entered kinds for.
    [[nodiscard]] const Holdings& HeldBy(const TypeInfo& owner) const;
    [[nodiscard]] const Kinds& TopLevel() const { return topLevel_; }
    [[nodiscard]] size_t Size() const { return classes_.size(); }
    /// Forgets every class, as the code loader does when the game closes.
    void Clear();

private:
    void Add(const SavedClass& savedClass);

    std::vector<SavedClass> classes_;
    std::vector<Holdings> heldByTypeIndex_; // TypeInfo::Index() of the owner -> its kinds
    Kinds topLevel_;
    std::vector<int32_t> byTag_;       // tag -> position in classes_, -1 for none; every entity read looks one up
    std::vector<int32_t> byTypeIndex_; // TypeInfo::Index() -> position in classes_, -1 for none
};

/// The table the game saves and loads with, filled by the subsystems' registration lists at start-up.
[[nodiscard]] SaveTagTable& SavedClasses();

/// Enters in `tags` the classes an `Owner` holds in its saved sets.
template <class Owner, class... C, class... K>
void AddSavedKinds(SaveTagTable& tags, SavedComponents<C...>, SavedChildren<K...> = {}) {
    tags.AddHeld(TypeOf<Owner>(), {&TypeOf<C>()...}, {&TypeOf<K>()...});
}

/// A registration list's one line per saved class: lists it for the code loader and enters it in `tags`
/// with the classes it holds in its saved sets.
template <class T, class... C, class... K>
void AddSavedClass(ClassList& classes, SaveTagTable& tags, SavedComponents<C...> components = {},
                   SavedChildren<K...> children = {}) {
    classes.AddSavedClass<T>();
    tags.Register<T>();
    AddSavedKinds<T>(tags, components, children);
}

/// An entity by reference: 255 for none, else the union header of its exact class's tag and its record.
/// Writing fails for a class that is not in the tag table; reading fails for a tag that is not.
void WriteSavedEntity(SaveWriter& writer, const Entity* entity);
[[nodiscard]] std::shared_ptr<Entity> ReadSavedEntity(SaveReader& reader);

/// Calls `visit` for `entity` and every entity below it in the saved tree, depth first: the members of its
/// saved sets, and the entities its class's saved members hold (filed entities, records in place).
void ForEachSavedEntity(const SaveTagTable& tags, const Entity& entity, const HeldEntityVisit& visit);

/// Looks up the configuration rows that `entity`, attached to the tree, and every saved entity below it name;
/// the first row the tables no longer hold fails with its table's missing-key error.
void ResolveSavedRows(const SaveTagTable& tags, const Entity& entity);

/// A saved set: -1 when it does not exist, else the count and each entity by reference in set order.
void WriteSavedSet(SaveWriter& writer, const EntitySet* set);
/// Appends `count` entities read by reference to `set`.
void ReadSavedEntities(SaveReader& reader, EntitySet& set, size_t count);
/// Reads a set into the one `ensure` returns; `ensure` is called only when the set exists in the bytes.
template <class Ensure> void ReadSavedSet(SaveReader& reader, Ensure&& ensure) {
    const std::optional<size_t> count = reader.ReadCount(1);
    if (count) ReadSavedEntities(reader, ensure(), *count);
}

template <> struct SaveCodec<std::shared_ptr<Entity>> {
    static constexpr size_t kMinBytes = 1;
    static void Write(SaveWriter& writer, const std::shared_ptr<Entity>& entity) {
        WriteSavedEntity(writer, entity.get());
    }
    static void Read(SaveReader& reader, std::shared_ptr<Entity>& entity) { entity = ReadSavedEntity(reader); }
};

/// A member of an exact entity class, written in place as that class's record without a tag.
template <class T>
requires(std::is_base_of_v<Entity, T> && !std::is_same_v<T, Entity> &&
         SavedRecord<T>) struct SaveCodec<std::shared_ptr<T>> {
    static constexpr size_t kMinBytes = 1;
    static void Write(SaveWriter& writer, const std::shared_ptr<T>& entity) {
        if (!entity) {
            writer.WriteNone();
            return;
        }
        writer.WriteRecordHeader(static_cast<uint8_t>(kSaveMemberCount<T>));
        WriteSaveMembers(writer, *entity);
    }
    static void Read(SaveReader& reader, std::shared_ptr<T>& entity) {
        entity.reset();
        const std::optional<uint8_t> count = reader.ReadRecordHeader(SaveClassName<T>(), kSaveMemberCount<T>);
        if (!count) return;
        entity = std::static_pointer_cast<T>(TypeOf<T>().Construct());
        ReadSaveMembers(reader, *entity, *count);
    }
};

/// A set of entities held by a saved class of its own (`Save.entities`); none is "no collection".
template <> struct SaveCodec<std::optional<EntitySet>> {
    static constexpr size_t kMinBytes = 4;
    static void Write(SaveWriter& writer, const std::optional<EntitySet>& set) {
        WriteSavedSet(writer, set ? &*set : nullptr);
    }
    static void Read(SaveReader& reader, std::optional<EntitySet>& set) {
        set.reset();
        ReadSavedSet(reader, [&]() -> EntitySet& { return set.emplace(); });
    }
};

/// Entity's saved members, for the member lists of saved classes. An entity record is always read into a
/// fresh instance, whose sets do not exist yet, so only the Id has anything to empty.
namespace EntityMember {

struct ComponentsDBMember {
    void Write(SaveWriter& writer, const Entity& entity) const { WriteSavedSet(writer, entity.ComponentsDB()); }
    void VisitHeld(const Entity& entity, const HeldEntityVisit& visit) const {
        if (const EntitySet* set = entity.ComponentsDB()) VisitHeldEntities(*set, visit);
    }
    void Read(SaveReader& reader, Entity& entity) const {
        ReadSavedSet(reader, [&]() -> EntitySet& { return entity.EnsureComponentsDB(); });
    }
    void Reset(Entity&) const {}
};

struct ChildrenDBMember {
    void Write(SaveWriter& writer, const Entity& entity) const { WriteSavedSet(writer, entity.ChildrenDB()); }
    void VisitHeld(const Entity& entity, const HeldEntityVisit& visit) const {
        if (const EntitySet* set = entity.ChildrenDB()) VisitHeldEntities(*set, visit);
    }
    void Read(SaveReader& reader, Entity& entity) const {
        ReadSavedSet(reader, [&]() -> EntitySet& { return entity.EnsureChildrenDB(); });
    }
    void Reset(Entity&) const {}
};

struct IdMember {
    void Write(SaveWriter& writer, const Entity& entity) const { writer.WriteScalar(entity.Id()); }
    void Read(SaveReader& reader, Entity& entity) const { entity.SetId(reader.ReadScalar<int64_t>()); }
    void Reset(Entity& entity) const { entity.SetId(0); }
};

inline constexpr ComponentsDBMember componentsDB{};
inline constexpr ChildrenDBMember childrenDB{};
inline constexpr IdMember Id{};

} // namespace EntityMember

/// The one way a saved record becomes bytes and back; the game passes the current `Save`.
namespace BinaryPackHelper {

template <class T> [[nodiscard]] std::vector<uint8_t> Serialize(const SaveTagTable& tags, const T& value) {
    SaveWriter writer(&tags);
    writer.WriteRecordHeader(static_cast<uint8_t>(kSaveMemberCount<T>));
    WriteSaveMembers(writer, value);
    return writer.Take();
}

/// Reads the `T` record that `bytes` hold, and nothing after it. Throws SaveFormatError, also when the
/// record holds no object (the caller asked for a value) and when bytes follow it (a record carries no
/// length, so they mean a damaged record read as a shorter one).
template <class T>
[[nodiscard]] std::shared_ptr<T> Deserialize(const SaveTagTable& tags, std::span<const uint8_t> bytes) {
    SaveReader reader(bytes, &tags);
    const std::optional<uint8_t> count = reader.ReadRecordHeader(SaveClassName<T>(), kSaveMemberCount<T>);
    if (!count) reader.Fail(std::string("the data holds no ") + std::string(SaveClassName<T>()));
    auto value = std::static_pointer_cast<T>(TypeOf<T>().Construct());
    ReadSaveMembers(reader, *value, *count);
    if (reader.Remaining() != 0)
        reader.Fail("bytes after the " + std::string(SaveClassName<T>()) +
                    " record: " + std::to_string(reader.Remaining()));
    return value;
}

} // namespace BinaryPackHelper

} // namespace framework
