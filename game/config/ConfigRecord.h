#pragma once

// Row records of the configuration and the one field list that drives everything done with them.
//
// How to add a record (copy this shape):
//
//   struct DocFeature : ConfigRecordBase<DocFeature> {
//       std::int32_t Id = 0;
//       std::int32_t ActiveId = 0;
//       std::int32_t ActiveValue = 0;
//
//       static constexpr std::string_view TypeName = "DocFeature";  // "WorldConfig.DocWorld" in a sub-namespace
//       template <class Visit>
//       static constexpr void Fields(Visit&& visit) {            // every field, in file order
//           visit("Id", &DocFeature::Id);
//           visit("ActiveId", &DocFeature::ActiveId);
//           visit("ActiveValue", &DocFeature::ActiveValue);
//       }
//   };
//
// Field types: bool, std::int32_t (`int`), std::int64_t (`long`), float, double, ConfigString, Vector3, an
// enumeration with ConfigEnumNames beside it (ConfigTypes.h), another record (read in place),
// ConfigList<T> (`list of T`) and ConfigMap<K, V> (`map of K to V`). A record that derives values from its
// fields after reading declares `void PostInit()`; such values are plain members outside the field list.
//
// The field list alone drives the byte reader and writer (here), the text form (`ToString`), the JSON
// sources of the content tools (game/config/json) and the schema the content validator walks
// (ConfigSchema.h). Tables of records are declared in ConfigTable.h.

#include "game/config/ConfigByteReader.h"
#include "game/config/ConfigByteWriter.h"
#include "game/config/ConfigError.h"
#include "game/config/ConfigTypes.h"
#include "game/config/RowIndex.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace config {

/// The type id of a record: h = 31 * h + c over the UTF-16 code units of its name, wrapping in 32 bits.
/// The names are ASCII, so each char is one code unit.
[[nodiscard]] constexpr std::int32_t ConfigTypeId(std::string_view name) {
    std::uint32_t h = 0;
    for (char c : name)
        h = 31 * h + static_cast<std::uint8_t>(c);
    return static_cast<std::int32_t>(h);
}

template <class Self> struct ConfigRecordBase;

template <class T>
concept ConfigRecord = std::is_base_of_v<ConfigRecordBase<T>, T>;

template <class T> struct IsConfigList : std::false_type {};
template <class T> struct IsConfigList<ConfigList<T>> : std::true_type {};

template <class T> struct IsConfigMap : std::false_type {};
template <class K, class V> struct IsConfigMap<ConfigMap<K, V>> : std::true_type {};

template <class> inline constexpr bool UnsupportedFieldType = false;

/// Calls visit(name, value) for every field of the record, in file order; value is a reference to the
/// field, const when the record is.
template <ConfigRecord Record, class Visit> constexpr void ForEachField(Record& record, Visit&& visit) {
    Record::Fields([&](std::string_view name, auto member) { visit(name, record.*member); });
}
template <ConfigRecord Record, class Visit> constexpr void ForEachField(const Record& record, Visit&& visit) {
    Record::Fields([&](std::string_view name, auto member) { visit(name, record.*member); });
}

// ---- bytes -------------------------------------------------------------------------------------------

template <class T> struct IsPair : std::false_type {};
template <class K, class V> struct IsPair<std::pair<K, V>> : std::true_type {};

/// The fewest bytes a value of `T` takes in a file: what bounds how many of them the bytes left can hold.
template <class T> constexpr std::size_t MinEncodedBytes() {
    if constexpr (std::is_same_v<T, float>) {
        return 4;
    } else if constexpr (std::is_same_v<T, double>) {
        return 8;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return 12;
    } else if constexpr (IsPair<T>::value) {
        return MinEncodedBytes<typename T::first_type>() + MinEncodedBytes<typename T::second_type>();
    } else if constexpr (ConfigRecord<T>) {
        std::size_t sum = 0;
        T::Fields([&](std::string_view, auto member) {
            sum += MinEncodedBytes<std::remove_cvref_t<decltype(std::declval<T&>().*member)>>();
        });
        return std::max<std::size_t>(sum, 1);
    } else {
        // Booleans, compact integers and enumerations, and the size that opens a string, list or map.
        return 1;
    }
}
template <class T> inline constexpr std::size_t kMinEncodedBytes = MinEncodedBytes<T>();

/// Room to reserve for `count` values of `T`: no more than the bytes left can hold, so a damaged count
/// reserves at most a small multiple of the file's size.
template <class T> [[nodiscard]] std::size_t ReserveFor(const ConfigByteReader& reader, std::size_t count) {
    return std::min(count, reader.Remaining() / kMinEncodedBytes<T>);
}

/// Whether the key of the last of `entries` is new among the others. A few keys are compared in turn; past
/// that `index` takes them, so a large map costs no more than its size (it must see every entry).
template <class Entry, class Key>
[[nodiscard]] bool LastKeyIsNew(const ConfigList<Entry>& entries, RowIndex<Key>& index) {
    constexpr std::size_t kScanned = 8;
    const std::size_t last = entries.size() - 1;
    const Key& key = entries[last].first;
    if (entries.size() <= kScanned) {
        return std::none_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(last),
                            [&](const Entry& earlier) { return earlier.first == key; });
    }
    auto keyOf = [&](std::uint32_t i) -> const Key& { return entries[i].first; };
    if (last == kScanned) {
        index.Reserve(entries.capacity());
        for (std::uint32_t i = 0; i < last; ++i)
            (void)index.Insert(i, entries[i].first, keyOf);
    }
    return index.Insert(static_cast<std::uint32_t>(last), key, keyOf);
}

template <class T> void AppendText(std::string& out, const T& value);

template <class T> void ReadValue(ConfigByteReader& reader, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = reader.ReadBool();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        out = reader.ReadInt();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = reader.ReadLong();
    } else if constexpr (std::is_same_v<T, float>) {
        out = reader.ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        out = reader.ReadDouble();
    } else if constexpr (std::is_same_v<T, ConfigString>) {
        out = reader.ReadText();
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out = reader.ReadVector3();
    } else if constexpr (ConfigEnum<T>) {
        out = static_cast<T>(reader.ReadInt());
    } else if constexpr (IsConfigList<T>::value) {
        const std::size_t size = reader.ReadCollectionSize();
        T list{typename T::allocator_type(reader.Arena())};
        list.reserve(ReserveFor<typename T::value_type>(reader, size));
        for (std::size_t i = 0; i < size; ++i)
            ReadValue(reader, list.emplace_back());
        out = std::move(list);
    } else if constexpr (IsConfigMap<T>::value) {
        using Entry = typename T::Entry;
        const std::size_t size = reader.ReadCollectionSize();
        ConfigList<Entry> entries{ConfigAllocator<Entry>(reader.Arena())};
        entries.reserve(ReserveFor<Entry>(reader, size));
        RowIndex<typename Entry::first_type> index;
        for (std::size_t i = 0; i < size; ++i) {
            Entry& entry = entries.emplace_back();
            ReadValue(reader, entry.first);
            ReadValue(reader, entry.second);
            if (!LastKeyIsNew(entries, index)) {
                std::string key;
                AppendText(key, entry.first);
                throw ConfigDuplicateKeyError("duplicate key " + key + " in a map field");
            }
        }
        out = T(std::move(entries));
    } else if constexpr (ConfigRecord<T>) {
        ForEachField(out, [&](std::string_view, auto& field) { ReadValue(reader, field); });
        if constexpr (requires { out.PostInit(); }) out.PostInit();
    } else {
        static_assert(UnsupportedFieldType<T>, "not a configuration field type");
    }
}

/// Makes a record from the reader: its fields in file order, then its PostInit step where it has one.
/// The only way rows and nested records are made from the bytes.
template <ConfigRecord Record> [[nodiscard]] Record Deserialize(ConfigByteReader& reader) {
    Record record;
    ReadValue(reader, record);
    return record;
}

template <class T> void WriteValue(ConfigByteWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.WriteBool(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        writer.WriteInt(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        writer.WriteLong(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.WriteFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.WriteDouble(value);
    } else if constexpr (std::is_same_v<T, ConfigString>) {
        writer.WriteString(value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        writer.WriteVector3(value);
    } else if constexpr (ConfigEnum<T>) {
        writer.WriteInt(static_cast<std::int32_t>(value));
    } else if constexpr (IsConfigList<T>::value || IsConfigMap<T>::value) {
        writer.WriteSize(static_cast<std::size_t>(std::distance(value.begin(), value.end())));
        for (const auto& element : value) {
            if constexpr (IsConfigMap<T>::value) {
                WriteValue(writer, element.first);
                WriteValue(writer, element.second);
            } else {
                WriteValue(writer, element);
            }
        }
    } else if constexpr (ConfigRecord<T>) {
        ForEachField(value, [&](std::string_view, const auto& field) { WriteValue(writer, field); });
    } else {
        static_assert(UnsupportedFieldType<T>, "not a configuration field type");
    }
}

// ---- text form ---------------------------------------------------------------------------------------

template <class Number> void AppendNumber(std::string& out, Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendVector3(std::string& out, const Vector3& value);

/// The diagnostic text of a value: numbers in their shortest form, booleans "True" and "False",
/// enumerations by value name, records "{ Name:value,...}", lists "[a,b]", maps "{k:v,...}".
template <class T> void AppendText(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_same_v<T, ConfigString>) {
        out += value.View();
    } else if constexpr (std::is_same_v<T, Vector3>) {
        AppendVector3(out, value);
    } else if constexpr (ConfigEnum<T>) {
        if (auto name = EnumValueName(value)) {
            out += *name;
        } else {
            AppendNumber(out, static_cast<std::int32_t>(value));
        }
    } else if constexpr (IsConfigList<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            AppendText(out, element);
        }
        out += ']';
    } else if constexpr (IsConfigMap<T>::value) {
        out += '{';
        for (const auto& [key, element] : value) {
            AppendText(out, key);
            out += ':';
            AppendText(out, element);
            out += ',';
        }
        out += '}';
    } else if constexpr (ConfigRecord<T>) {
        out += "{ ";
        ForEachField(value, [&](std::string_view name, const auto& field) {
            out += name;
            out += ':';
            AppendText(out, field);
            out += ',';
        });
        out += '}';
    } else {
        static_assert(UnsupportedFieldType<T>, "not a configuration field type");
    }
}

/// Base of every row record and nested record: the type id and the text form, both from the field list.
template <class Self> struct ConfigRecordBase {
    [[nodiscard]] static constexpr std::int32_t GetTypeId() { return ConfigTypeId(Self::TypeName); }

    [[nodiscard]] std::string ToString() const {
        std::string text;
        AppendText(text, static_cast<const Self&>(*this));
        return text;
    }
};

} // namespace config
