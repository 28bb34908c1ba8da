#pragma once

// Tables of saved records written out byte by byte, for tests of the layout of saved classes: a bare entity
// as the save writes it, and the pieces its expected hexadecimal text is joined from. An entity made outside
// a tree has no saved sets (kNoSet each); its Id is 0x0A0B (kId).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "game/framework/Entity.h"
#include "tests/support/FeatureHost.h"

namespace testsupport {

inline constexpr const char* kNoSet = "FF FF FF FF";
inline constexpr const char* kId = "0B 0A 00 00 00 00 00 00";

/// The parts, separated by single spaces.
inline std::string Join(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : " ") + part;
    return joined;
}

/// A bare `T` with its fields set by `set`, as the save writes it.
template <class T> std::string Record(const std::function<void(T&)>& set = [](T&) {}) {
    auto entity = framework::Entity::Create<T>();
    entity->SetId(0x0A0B);
    set(*entity);
    return RecordHex(*entity);
}

/// A row of a layout table: the class's save tag beside the one the save file gives it, and its record
/// beside the bytes the save file has.
struct Layout {
    const char* name;
    uint16_t tag;
    uint16_t expectedTag;
    std::string record;
    std::string expected;
};

} // namespace testsupport
