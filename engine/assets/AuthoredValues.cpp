/*
 * Reads typed values out of one component's JSON. The typed getters go through Find, return the
 * fallback when the name is absent, and check the JSON kind before converting, so a mismatch
 * surfaces as a ContentError naming the value and not as the JSON library's own type error. A
 * value written as null counts as present, so it fails the kind check.
 */
#include "engine/assets/AuthoredValues.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ContentError.h"

namespace assets {
namespace {

[[noreturn]] void WrongKind(std::string_view name, const char* expected) {
    throw ContentError("the value '" + std::string(name) + "' is not " + expected);
}

} // namespace

const nlohmann::json* AuthoredValues::Find(std::string_view name) const {
    // A null document, as for a component with no values, makes every name absent.
    if (!values_.is_object()) return nullptr;
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : &*it;
}

bool AuthoredValues::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

double AuthoredValues::Double(std::string_view name, double fallback) const {
    const nlohmann::json* value = Find(name);
    if (!value) return fallback;
    if (!value->is_number()) WrongKind(name, "a number");
    return value->get<double>();
}

float AuthoredValues::Float(std::string_view name, float fallback) const {
    return static_cast<float>(Double(name, static_cast<double>(fallback)));
}

int64_t AuthoredValues::Int(std::string_view name, int64_t fallback) const {
    const nlohmann::json* value = Find(name);
    if (!value) return fallback;
    // The parser stores non-negative whole numbers as unsigned, so 9223372036854775808 would pass
    // the integer test below and turn negative in the conversion. It has to be caught first.
    if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        WrongKind(name, "a whole number in range");
    if (!value->is_number_integer()) WrongKind(name, "a whole number");
    return value->get<int64_t>();
}

bool AuthoredValues::Bool(std::string_view name, bool fallback) const {
    const nlohmann::json* value = Find(name);
    if (!value) return fallback;
    if (!value->is_boolean()) WrongKind(name, "true or false");
    return value->get<bool>();
}

std::string AuthoredValues::String(std::string_view name, std::string_view fallback) const {
    const nlohmann::json* value = Find(name);
    if (!value) return std::string(fallback);
    if (!value->is_string()) WrongKind(name, "a string");
    return value->get<std::string>();
}

scene::Vec3 AuthoredValues::Vector(std::string_view name, scene::Vec3 fallback) const {
    const nlohmann::json* value = Find(name);
    if (!value) return fallback;
    // The order matters: the size is known to be 3 before the elements are indexed, since indexing
    // a const array past its end is undefined.
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
        !(*value)[2].is_number())
        WrongKind(name, "an array of three numbers");
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

} // namespace assets
