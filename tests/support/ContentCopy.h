#pragma once

// A copy of a built content folder (the shipped one by default) in a temporary folder, which a test changes
// a file of, adds assets to or takes references out of, to boot on or check as content.
//
//     testsupport::ContentCopy content("windows");
//     content.Add("UI_Setting", "ui/UI_Setting.json", layout);
//     content.Remove("UI_Loading");

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace testsupport {

class ContentCopy {
public:
    explicit ContentCopy(std::string_view prefix, const std::filesystem::path& from = MS_TEST_PATH(MS_STUDIO_CONTENT))
        : folder_(prefix), root_(folder_.Path() / "content") {
        std::filesystem::copy(from, root_, std::filesystem::copy_options::recursive);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return root_; }

    /// Writes `text` as the file `path` inside the copy, replacing what is there.
    void Write(std::string_view path, std::string_view text) const {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << text;
    }
    /// Writes the file and maps `key` to it.
    void Add(std::string_view key, std::string_view path, std::string_view text) const {
        Write(path, text);
        nlohmann::json references = References();
        references[std::string(key)] = std::string(path);
        Write(kReferences, references.dump(2));
    }
    /// Takes `key` out of the reference map (its file stays).
    void Remove(std::string_view key) const { RemoveReference(root_, key); }
    /// The same in any content folder.
    static void RemoveReference(const std::filesystem::path& content, std::string_view key) {
        nlohmann::json references = nlohmann::json::parse(ReadFile(content / kReferences));
        references.erase(std::string(key));
        std::ofstream(content / kReferences, std::ios::trunc) << references.dump(2);
    }
    /// The text of a file of the copy.
    [[nodiscard]] std::string Read(std::string_view path) const { return ReadFile(root_ / path); }

private:
    static constexpr std::string_view kReferences = "references.json";

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] nlohmann::json References() const { return nlohmann::json::parse(Read(kReferences)); }

    TempFolder folder_;
    std::filesystem::path root_;
};

} // namespace testsupport
