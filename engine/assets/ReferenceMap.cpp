/*
 * Turns the text of a JSON object into a lookup table and, separately, vets path strings. Parse
 * checks only the shape of the JSON, so the path rules apply just where CheckRelativePath is
 * called.
 */
#include "engine/assets/ReferenceMap.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ContentError.h"

namespace assets {

ReferenceMap ReferenceMap::Parse(std::string_view json, std::string_view fileName) {
    // With exceptions switched off, a syntax error yields a discarded value, which must be tested
    // before the object check.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    const std::string file(fileName);
    if (document.is_discarded()) throw ContentError(file + ": not valid JSON");
    if (!document.is_object()) throw ContentError(file + ": expected one object of asset keys to paths");
    ReferenceMap map;
    for (const auto& [key, path] : document.items()) {
        if (!path.is_string()) throw ContentError(file + ": the path of the key '" + key + "' is not a string");
        map.paths_.emplace(key, path.get<std::string>());
    }
    return map;
}

const std::string* ReferenceMap::Find(std::string_view key) const {
    const auto it = paths_.find(key);
    return it == paths_.end() ? nullptr : &it->second;
}

void CheckRelativePath(std::string_view path) {
    const auto fail = [path](const char* reason) {
        throw ContentError("the path '" + std::string(path) + "' " + reason);
    };
    if (path.empty()) fail("is empty");
    if (path.find('\0') != std::string_view::npos) fail("holds a NUL byte");
    if (path.find('\\') != std::string_view::npos) fail("holds a backslash; use '/'");
    // front() needs a non-empty view, which the first check guarantees.
    if (path.front() == '/') fail("is absolute; paths are relative to the content root");
    if (path.find(':') != std::string_view::npos) fail("holds a ':' (a drive or a scheme)");
    size_t start = 0;
    while (start <= path.size()) {
        // Whole segments are compared, so "a/../b" fails on its second segment while "..a/b"
        // passes. At the last segment find gives npos, min clamps it to the length, and start then
        // passes the end.
        const size_t slash = std::min(path.find('/', start), path.size());
        if (path.substr(start, slash - start) == "..") fail("leaves the content root with '..'");
        start = slash + 1;
    }
}

} // namespace assets
