#pragma once

// The layouts the framework's tests show (tests/game/ui/framework/layouts, written by tools/content-gen's
// test_layouts.py), added to a copy of the content under the key a test window loads.
//
//     testsupport::ContentCopy content("widgets");
//     testsupport::AddTestLayout(content, "UI_Setting", "UI_Widgets");

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/ContentCopy.h"
#include "tests/support/TestPaths.h"

namespace testsupport {

/// Maps `key` to the test layout `name`, copied into the content as ui/<name>.json.
inline void AddTestLayout(const ContentCopy& content, std::string_view key, std::string_view name) {
    const std::filesystem::path file = MS_TEST_PATH(MS_UI_TEST_LAYOUTS) / (std::string(name) + ".json");
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("no test layout " + file.string());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    content.Add(key, "ui/" + std::string(name) + ".json", text);
}

} // namespace testsupport
