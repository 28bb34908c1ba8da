#pragma once

// The reference map: asset keys to paths of files inside the content root ("references.json", one JSON
// object of key to path). Keys never become paths any other way, and a path may not leave the root.

#include <map>
#include <string>
#include <string_view>

namespace assets {

class ReferenceMap {
public:
    /// Throws ContentError when the text is not one JSON object of strings; `fileName` is for messages.
    [[nodiscard]] static ReferenceMap Parse(std::string_view json, std::string_view fileName);

    /// The path mapped to a key, or null.
    [[nodiscard]] const std::string* Find(std::string_view key) const;
    [[nodiscard]] size_t Size() const { return paths_.size(); }

private:
    std::map<std::string, std::string, std::less<>> paths_;
};

/// Throws ContentError unless `path` is a relative path that stays inside the folder it is taken from:
/// not empty, not absolute, no ".." step, no backslash, drive letter or NUL byte.
void CheckRelativePath(std::string_view path);

} // namespace assets
