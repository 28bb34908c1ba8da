#pragma once

// Value types of configuration fields beyond the built-in ones and those of ConfigArena.h: the vector, the
// file-ordered map, and the names of enumeration values.

#include "game/config/ConfigArena.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace config {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

/// A map field: pairs in file order. The maps of the configuration are a handful of entries, so a
/// lookup walks them; file order is kept because the text form and the sources show it.
template <class Key, class Value> class ConfigMap {
public:
    using Entry = std::pair<Key, Value>;

    ConfigMap() = default;
    explicit ConfigMap(ConfigList<Entry> entries) : entries_(std::move(entries)) {}

    template <class K> [[nodiscard]] const Value* Find(const K& key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    template <class K> [[nodiscard]] bool Contains(const K& key) const { return Find(key) != nullptr; }
    [[nodiscard]] std::size_t Size() const { return entries_.size(); }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

    friend bool operator==(const ConfigMap&, const ConfigMap&) = default;

private:
    ConfigList<Entry> entries_;
};

/// One named value of an enumeration read from the configuration.
template <class Enum> struct EnumName {
    std::string_view name;
    Enum value;
};

/// An enumeration of the configuration declares its value names beside it, found by argument lookup:
///   constexpr auto ConfigEnumNames(CurrencyType) { return std::array{EnumName<CurrencyType>{"None", ...}, ...}; }
template <class Enum>
concept ConfigEnum = std::is_enum_v<Enum> && requires(Enum e) {
    ConfigEnumNames(e);
};

/// The name of a value, or none for a number with no named value (which the file may hold).
template <ConfigEnum Enum> [[nodiscard]] constexpr std::optional<std::string_view> EnumValueName(Enum value) {
    for (const auto& entry : ConfigEnumNames(Enum{})) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

template <ConfigEnum Enum> [[nodiscard]] constexpr std::optional<Enum> EnumValueFromName(std::string_view name) {
    for (const auto& entry : ConfigEnumNames(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

} // namespace config
