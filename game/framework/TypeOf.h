#pragma once

// Type identity without RTTI: every class the framework keys on (entity classes, system interfaces, event
// records, singletons) gets one TypeInfo with its short and full name, a dense index for table lookups and,
// for entity classes, a factory, its save tag and the marker interfaces the tree tests.

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

namespace framework {

class Entity;

/// Marks an entity class that is saved with its parent: only such children and components enter the
/// parent's saved sets.
struct ISerializeToEntity {};

/// Marks an entity class whose destroy systems the tree runs on disposal.
struct IDestroy {};

class TypeInfo {
public:
    using Factory = std::shared_ptr<Entity> (*)();

    TypeInfo(std::string_view fullName, Factory factory, uint16_t saveTag, bool isSerializeToEntity, bool isDestroy);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// The name without namespaces ("Producer").
    [[nodiscard]] std::string_view ShortName() const { return shortName_; }
    /// The name with namespaces ("game::Producer").
    [[nodiscard]] std::string_view FullName() const { return fullName_; }
    /// Dense number of this type within the run, for tables indexed by type.
    [[nodiscard]] uint32_t Index() const { return index_; }
    /// The class's save tag (its `kSaveTag`), 0 when it has none.
    [[nodiscard]] uint16_t SaveTag() const { return saveTag_; }
    [[nodiscard]] bool IsSerializeToEntity() const { return isSerializeToEntity_; }
    [[nodiscard]] bool IsDestroy() const { return isDestroy_; }
    /// Builds a bare instance (no flags, no ids, unattached), as the save reader needs it; null for classes
    /// that are not default-constructible entities.
    [[nodiscard]] std::shared_ptr<Entity> Construct() const { return factory_ ? factory_() : nullptr; }

private:
    std::string_view fullName_;
    std::string_view shortName_;
    Factory factory_;
    uint32_t index_;
    uint16_t saveTag_;
    bool isSerializeToEntity_;
    bool isDestroy_;
};

namespace detail {

template <class T> constexpr std::string_view RawTypeName() {
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = function.find(marker) + marker.size();
    constexpr auto end = function.find_first_of(";]", start);
    return function.substr(start, end - start);
}

/// Defined in Entity.h, which every entity class includes.
template <class T> std::shared_ptr<Entity> ConstructEntity();

template <class T> TypeInfo::Factory FactoryOf() {
    if constexpr (std::is_base_of_v<Entity, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        return &ConstructEntity<T>;
    } else {
        return nullptr;
    }
}

template <class T> constexpr uint16_t SaveTagOf() {
    if constexpr (requires { T::kSaveTag; }) {
        return T::kSaveTag;
    } else {
        return 0;
    }
}

} // namespace detail

/// The identity of `T`; the same object for every call in the run.
template <class T> const TypeInfo& TypeOf() {
    static const TypeInfo info(detail::RawTypeName<T>(), detail::FactoryOf<T>(), detail::SaveTagOf<T>(),
                               std::is_base_of_v<ISerializeToEntity, T>, std::is_base_of_v<IDestroy, T>);
    return info;
}

} // namespace framework
