/*
 * Turns authored JSON values into vectors, numbers, colours and enumeration indexes for the UI
 * components. The readers share one pattern: Find looks the name up, an absent value yields the
 * fallback (or -1, or an untouched output), and a present value of the wrong shape ends in Fail,
 * which throws. Misspelt names are caught separately, by RejectUnknownValues, since a reader would
 * take them for absent.
 */
#include "engine/ui/Authoring.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/ContentError.h"

namespace uikit {
namespace {

// Being noreturn lets ReadChoiceIndex end on this call without a return value.
[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
    throw assets::ContentError("the value '" + std::string(name) + "' " + std::string(reason));
}

// Null means absent only. A name whose value is JSON null is still found, so the readers here
// reject it instead of using the fallback. The result points into the JSON, not to a copy.
const nlohmann::json* Find(const assets::AuthoredValues& values, std::string_view name) {
    const nlohmann::json& json = values.Json();
    if (!json.is_object()) return nullptr;
    const auto it = json.find(name);
    return it == json.end() ? nullptr : &*it;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// An empty `known` list refuses every name, which suits a component that takes no values.
void RejectUnknownValues(const assets::AuthoredValues& values, std::initializer_list<std::string_view> known) {
    const nlohmann::json& json = values.Json();
    if (!json.is_object()) return;
    for (const auto& [name, value] : json.items()) {
        bool found = false;
        for (const std::string_view k : known)
            found |= k == name;
        if (!found) throw assets::ContentError("unknown value '" + name + "'");
    }
}

Vec2 ReadVec2(const assets::AuthoredValues& values, std::string_view name, Vec2 fallback) {
    const nlohmann::json* value = Find(values, name);
    if (!value) return fallback;
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
        Fail(name, "is not an array of two numbers");
    return {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

void ReadNumbers(const assets::AuthoredValues& values, std::string_view name, std::span<float> out) {
    const nlohmann::json* value = Find(values, name);
    if (!value) return;
    // The size is settled first, and the loop stops at the first failure, so no element is read
    // from a non-array or past its end. Nothing is written to `out` until every element has
    // passed.
    bool numbers = value->is_array() && value->size() == out.size();
    for (size_t i = 0; numbers && i < out.size(); ++i)
        numbers = (*value)[i].is_number();
    if (!numbers) Fail(name, "is not an array of " + std::to_string(out.size()) + " numbers");
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (*value)[i].get<float>();
}

bool ParseHexColor(std::string_view text, Color& out) {
    // Only 6 or 8 digits get through, so the pairs below always have their second digit.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 for the form without it: "#FF8000" gives 1, 128/255 (about 0.502), 0 and
    // 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Color ReadColor(const assets::AuthoredValues& values, std::string_view name, Color fallback) {
    const nlohmann::json* value = Find(values, name);
    if (!value) return fallback;
    Color color;
    // The string test must come first, because get_ref throws the JSON library's own error on
    // another type.
    if (!value->is_string() || !ParseHexColor(value->get_ref<const std::string&>(), color))
        Fail(name, "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return color;
}

namespace detail {

// The position in `names` becomes the enumeration value in ReadChoice, so the order of the names
// must match the enumeration. A value that is not a string falls through to the same error as an
// unknown name.
int ReadChoiceIndex(const assets::AuthoredValues& values, std::string_view name,
                    std::span<const std::string_view> names) {
    const nlohmann::json* value = Find(values, name);
    if (!value) return -1;
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) return static_cast<int>(i);
    }
    std::string list;
    for (const std::string_view n : names)
        list += (list.empty() ? "" : ", ") + std::string(n);
    Fail(name, "is not one of " + list);
}

} // namespace detail
} // namespace uikit
