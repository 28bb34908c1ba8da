#pragma once

// A content root in a fresh temporary folder, written file by file by the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/ContentLibrary.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/TempFolder.h"

namespace assets_test {

// A plain component with authored values.
struct Speed : scene::ComponentOf<Speed> {
    explicit Speed(const assets::AuthoredValues& values)
        : speed(values.Float("speed", 1.0f)), label(values.String("label", "")),
          direction(values.Vector("direction", {1, 0, 0})) {}
    float speed;
    std::string label;
    scene::Vec3 direction;
};

// A behaviour that counts its updates.
struct Spin : scene::ComponentOf<Spin, scene::Behaviour> {
    explicit Spin(const assets::AuthoredValues& values) : turns(values.Int("turns", 0)) {}
    void OnUpdate() override { ++turns; }
    int64_t turns;
};

class ContentFixture : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"content"};
    const std::filesystem::path root = folder.Path();
    assets::ComponentRegistry registry;

    void SetUp() override {
        registry.Add<Speed>("Speed");
        registry.Add<Spin>("Spin");
    }

    void Write(std::string_view relative, std::string_view text) const {
        const std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

} // namespace assets_test
