#pragma once

// The authored values of one component in a template: a JSON object read through typed getters. A
// missing value gives the fallback; a value of the wrong kind throws ContentError naming the value, and
// the template loader adds the file and the node.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace assets {

class AuthoredValues {
public:
    /// `values` is an object, or null for a component with no values. It must outlive this reader.
    explicit AuthoredValues(const nlohmann::json& values) : values_(values) {}

    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] float Float(std::string_view name, float fallback) const;
    [[nodiscard]] double Double(std::string_view name, double fallback) const;
    [[nodiscard]] int64_t Int(std::string_view name, int64_t fallback) const;
    [[nodiscard]] bool Bool(std::string_view name, bool fallback) const;
    [[nodiscard]] std::string String(std::string_view name, std::string_view fallback) const;
    /// An array of three numbers.
    [[nodiscard]] scene::Vec3 Vector(std::string_view name, scene::Vec3 fallback) const;

    [[nodiscard]] const nlohmann::json& Json() const { return values_; }

private:
    [[nodiscard]] const nlohmann::json* Find(std::string_view name) const;

    const nlohmann::json& values_;
};

} // namespace assets
