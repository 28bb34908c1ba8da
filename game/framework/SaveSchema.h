#pragma once

// How a saved class's fields become save bytes. Each saved class has exactly one member list, its
// SaveLayout: the saved fields in member order, as pointers to members (or, for Entity's own members, the
// accessors of EntitySave.h). The same list drives the writer, the reader and the member count in the
// record header, so adding a field is one line and the writer and reader cannot drift apart:
//
//     template <> struct SaveLayout<RoleComponent> {
//         static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB,
//                                                    EntityMember::Id, &RoleComponent::lastLoginTime};
//     };
//
// Members may only be appended at the end of a list: a record with fewer members (an older file) reads
// with the missing ones empty, and files already written depend on the order.
//
// A field's bytes are decided by its C++ type through SaveCodec<T>: scalars and enumerations, strings,
// records in place (std::optional<Record>), lists of records, and maps (std::optional<Map>, so that a map
// that does not exist stays distinct from an empty one). Maps of plain numbers are saved as their memory
// layout, as the file format fixes; every other map entry by entry.

#include "game/framework/SaveReader.h"
#include "game/framework/SaveWriter.h"
#include "game/framework/TypeOf.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

template <class T> struct SaveLayout;

template <class T>
concept SavedRecord = requires {
    SaveLayout<T>::members;
};

template <class T> struct SaveCodec;

/// The class name that read failures give: the layout's `name`, or the entity class's short name.
template <SavedRecord T> std::string_view SaveClassName() {
    if constexpr (requires { SaveLayout<T>::name; }) {
        return SaveLayout<T>::name;
    } else {
        return TypeOf<T>().ShortName();
    }
}

/// Number of members of a saved class, the value of its record header.
template <SavedRecord T>
inline constexpr size_t kSaveMemberCount = std::tuple_size_v<std::remove_cvref_t<decltype(SaveLayout<T>::members)>>;

template <class V> void WriteSaveValue(SaveWriter& writer, const V& value) {
    SaveCodec<V>::Write(writer, value);
}

template <class V> void ReadSaveValue(SaveReader& reader, V& value) {
    SaveCodec<V>::Read(reader, value);
}

/// One entry of a member list: a pointer to a data member, or an accessor object with Write, Read and
/// Reset (how the members Entity keeps private are listed).
template <class T, class Member> void WriteSaveMember(SaveWriter& writer, const T& value, const Member& member) {
    if constexpr (std::is_member_object_pointer_v<Member>) {
        WriteSaveValue(writer, value.*member);
    } else {
        member.Write(writer, value);
    }
}

template <class T, class Member> void ReadSaveMember(SaveReader& reader, T& value, const Member& member) {
    if constexpr (std::is_member_object_pointer_v<Member>) {
        ReadSaveValue(reader, value.*member);
    } else {
        member.Read(reader, value);
    }
}

template <class T, class Member> void ResetSaveMember(T& value, const Member& member) {
    if constexpr (std::is_member_object_pointer_v<Member>) {
        using V = std::remove_cvref_t<decltype(value.*member)>;
        value.*member = V{};
    } else {
        member.Reset(value);
    }
}

/// Writes the members of `value` in member order (the record header is the caller's).
template <SavedRecord T> void WriteSaveMembers(SaveWriter& writer, const T& value) {
    static_assert(kSaveMemberCount<T> < SaveWriter::kNone, "a record header holds at most 254 members");
    std::apply([&](const auto&... member) { (WriteSaveMember(writer, value, member), ...); }, SaveLayout<T>::members);
}

/// Reads the first `count` members of `value` in member order and empties the rest, as an older file
/// that lacks them means.
template <SavedRecord T> void ReadSaveMembers(SaveReader& reader, T& value, size_t count) {
    const SaveReader::Nesting nesting(reader);
    // A record of this build has every member: read them without counting.
    if (count == kSaveMemberCount<T>) {
        std::apply([&](const auto&... member) { (ReadSaveMember(reader, value, member), ...); },
                   SaveLayout<T>::members);
        return;
    }
    size_t index = 0;
    std::apply(
        [&](const auto&... member) {
            ((index++ < count ? ReadSaveMember(reader, value, member) : ResetSaveMember(value, member)), ...);
        },
        SaveLayout<T>::members);
}

template <class T>
requires std::is_arithmetic_v<T>
struct SaveCodec<T> {
    static constexpr size_t kMinBytes = sizeof(T);
    static void Write(SaveWriter& writer, T value) { writer.WriteScalar(value); }
    static void Read(SaveReader& reader, T& value) { value = reader.ReadScalar<T>(); }
};

template <class T>
requires std::is_enum_v<T>
struct SaveCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr size_t kMinBytes = sizeof(Underlying);
    static void Write(SaveWriter& writer, T value) { writer.WriteScalar(static_cast<Underlying>(value)); }
    static void Read(SaveReader& reader, T& value) { value = static_cast<T>(reader.ReadScalar<Underlying>()); }
};

template <> struct SaveCodec<std::string> {
    static constexpr size_t kMinBytes = 4;
    static void Write(SaveWriter& writer, const std::string& value) { writer.WriteString(value); }
    static void Read(SaveReader& reader, std::string& value) { reader.ReadString(value); }
};

/// A record in place (a member or list element of exactly that class); none is "no object".
template <SavedRecord T> struct SaveCodec<std::optional<T>> {
    static constexpr size_t kMinBytes = 1;
    static void Write(SaveWriter& writer, const std::optional<T>& value) {
        if (!value) {
            writer.WriteNone();
            return;
        }
        writer.WriteRecordHeader(static_cast<uint8_t>(kSaveMemberCount<T>));
        WriteSaveMembers(writer, *value);
    }
    static void Read(SaveReader& reader, std::optional<T>& value) {
        const std::optional<uint8_t> count = reader.ReadRecordHeader(SaveClassName<T>(), kSaveMemberCount<T>);
        if (!count) {
            value.reset();
            return;
        }
        value.emplace();
        ReadSaveMembers(reader, *value, *count);
    }
};

/// A list of saved values; none is "no collection".
template <class E> struct SaveCodec<std::optional<std::vector<E>>> {
    static constexpr size_t kMinBytes = 4;
    static void Write(SaveWriter& writer, const std::optional<std::vector<E>>& list) {
        if (!list) {
            writer.WriteNoCollection();
            return;
        }
        writer.WriteCount(list->size());
        if constexpr (kPlain) {
            if (!list->empty()) writer.Append(list->data(), list->size() * sizeof(E));
        } else {
            for (const E& element : *list)
                WriteSaveValue(writer, element);
        }
    }
    static void Read(SaveReader& reader, std::optional<std::vector<E>>& list) {
        const std::optional<size_t> count = reader.ReadCount(SaveCodec<E>::kMinBytes);
        list.reset();
        if (!count) return;
        list.emplace(*count);
        if constexpr (kPlain) {
            // An empty list has no memory to copy into.
            if (*count != 0) reader.ReadRaw(list->data(), *count * sizeof(E));
        } else {
            for (E& element : *list)
                ReadSaveValue(reader, element);
        }
    }

private:
    // Numbers other than booleans are saved as they lie in memory, so a list of them moves in one copy.
    static constexpr bool kPlain = std::is_arithmetic_v<E> && !std::is_same_v<E, bool>;
};

/// The game's maps (OrderedMap): enumerated in insertion order, so the bytes follow it.
template <class M>
concept SavedMap = requires(M map, typename M::Entry (&next)()) {
    map.Size();
    map.begin();
    map.end();
    map.Reserve(map.Size());
    map.Fill(map.Size(), next);
};

/// A map entry of two plain numbers as it lies in memory: key, value at its natural alignment, padding.
template <class K, class V> struct RawMapEntry {
    static constexpr size_t kValueOffset = (sizeof(K) + alignof(V) - 1) / alignof(V) * alignof(V);
    static constexpr size_t kAlignment = std::max(alignof(K), alignof(V));
    static constexpr size_t kSize = (kValueOffset + sizeof(V) + kAlignment - 1) / kAlignment * kAlignment;
};

template <SavedMap M> struct SaveCodec<std::optional<M>> {
    using Key = decltype(M::Entry::key);
    using Value = decltype(M::Entry::value);
    static constexpr bool kRaw = std::is_arithmetic_v<Key> && std::is_arithmetic_v<Value>;
    using Entry = RawMapEntry<Key, Value>;
    static constexpr size_t kMinBytes = 4;

    static void Write(SaveWriter& writer, const std::optional<M>& map) {
        if (!map) {
            writer.WriteNoCollection();
            return;
        }
        writer.WriteCount(map->Size());
        for (const auto& [key, value] : *map) {
            if constexpr (kRaw) {
                uint8_t entry[Entry::kSize] = {};
                std::memcpy(entry, &key, sizeof key);
                if constexpr (std::is_same_v<Value, bool>) {
                    entry[Entry::kValueOffset] = value ? 1 : 0;
                } else {
                    std::memcpy(entry + Entry::kValueOffset, &value, sizeof value);
                }
                writer.Append(entry, sizeof entry);
            } else {
                WriteSaveValue(writer, key);
                WriteSaveValue(writer, value);
            }
        }
    }

    static void Read(SaveReader& reader, std::optional<M>& map) {
        constexpr size_t entryBytes = kRaw ? Entry::kSize : SaveCodec<Key>::kMinBytes + SaveCodec<Value>::kMinBytes;
        const std::optional<size_t> count = reader.ReadCount(entryBytes);
        map.reset();
        if (!count) return;
        map.emplace();
        map->Reserve(SaveReader::ReserveFor(*count));
        const bool keysDistinct = map->Fill(*count, [&reader] {
            typename M::Entry read{};
            if constexpr (kRaw) {
                uint8_t entry[Entry::kSize];
                reader.ReadRaw(entry, sizeof entry);
                std::memcpy(&read.key, entry, sizeof read.key);
                if constexpr (std::is_same_v<Value, bool>) {
                    read.value = entry[Entry::kValueOffset] != 0;
                } else {
                    std::memcpy(&read.value, entry + Entry::kValueOffset, sizeof read.value);
                }
            } else {
                ReadSaveValue(reader, read.key);
                ReadSaveValue(reader, read.value);
            }
            return read;
        });
        if (!keysDistinct) reader.Fail("duplicate key in a saved map");
    }
};

} // namespace framework
