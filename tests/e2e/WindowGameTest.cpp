// Runs the real game in its desktop window on a virtual X display (tests/e2e/with-xvfb), on the real
// clock, with a data folder of its own per case; sound goes to SDL's dummy device. The window is drawn by
// SDL's software renderer, as on a machine without a GPU: no GPU driver is loaded, whose libraries, gone by
// the time the leak checker of the sanitizer build looks, would leave it unable to tell their allocations
// from ours.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "tests/e2e/SaveFileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {
namespace fs = std::filesystem;

using e2e::Bytes;
using e2e::ReadBytes;

// A PNG's width and height from its header chunk.
std::pair<uint32_t, uint32_t> PngSize(const Bytes& png) {
    const auto word = [&png](size_t at) {
        return static_cast<uint32_t>(png.at(at)) << 24 | static_cast<uint32_t>(png.at(at + 1)) << 16 |
               static_cast<uint32_t>(png.at(at + 2)) << 8 | static_cast<uint32_t>(png.at(at + 3));
    };
    return {word(16), word(20)};
}

class WindowGame : public ::testing::Test {
protected:
    /// Runs `shell` on a display of its own and returns its exit status; in it, $GAME is music-studio and
    /// $DATA this case's data folder.
    int Run(const std::string& shell) const {
        std::ostringstream command;
        command << "SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 GAME='"
                << MS_TEST_PATH(MS_STUDIO_EXECUTABLE).string() << "' DATA='" << data_.string() << "' '"
                << MS_TEST_PATH(MS_WITH_XVFB).string() << "' sh -c '" << shell << "' 2>/dev/null";
        return e2e::ShellStatus(command.str());
    }

    [[nodiscard]] fs::path SavePath() const { return e2e::SaveFileIn(data_); }
    [[nodiscard]] std::string Log() const { return e2e::LogIn(data_); }

    testsupport::TempFolder folder_{"e2e-window"};
    const fs::path base_ = folder_.Path();
    const fs::path data_ = base_ / "data";
    const fs::path shot_ = base_ / "start-up.png";
};

TEST_F(WindowGame, AStaleDisplayEndsTheRunAtOnceSoThatItCanRunHeadless) {
    // A DISPLAY left behind by a session that has gone: no X server answers on it.
    const std::string command = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:55 SDL_AUDIODRIVER=dummy '" +
                                MS_TEST_PATH(MS_STUDIO_EXECUTABLE).string() + "' --data-dir '" + data_.string() +
                                "' --frames 600 2>/dev/null";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(e2e::ShellStatus(command), 69) << Log();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed.count(), 5.0) << "it does not run its frames unseen first";
    EXPECT_NE(Log().find("no display to open the window on"), std::string::npos) << Log();
    EXPECT_TRUE(ReadBytes(SavePath()).empty()) << "nothing ran, so nothing was saved";
}

TEST_F(WindowGame, TheFontsShipWithTheContentUnderTheirKeys) {
    const Bytes references = ReadBytes(MS_TEST_PATH(MS_STUDIO_CONTENT) / "references.json");
    const std::string map(references.begin(), references.end());
    for (const char* entry : {R"("Font": "fonts/Cjk.ttc")", R"("Font_Latin": "fonts/Latin.ttf")"})
        EXPECT_NE(map.find(entry), std::string::npos) << entry;
    for (const char* file : {"fonts/Cjk.ttc", "fonts/Latin.ttf"})
        EXPECT_GT(fs::file_size(MS_TEST_PATH(MS_STUDIO_CONTENT) / file), 100'000u) << file;
}

TEST_F(WindowGame, TheWindowRunsItsFramesAndQuittingSaves) {
    ASSERT_EQ(Run(R"("$GAME" --data-dir "$DATA" --frames 20)"), 0) << Log();
    EXPECT_NE(Log().find("window run ended after 20 frames"), std::string::npos) << Log();
    EXPECT_FALSE(ReadBytes(SavePath()).empty());
}

TEST_F(WindowGame, TheWindowDrawsWithSoftwareWhereTheOpenGlDrawsOnTheProcessorUnlessOneIsNamed) {
    // Xvfb's OpenGL, where it has one, is Mesa's, drawn on the processor. Its libraries are loaded and gone by
    // the time the sanitizers' leak checker looks, which then cannot tell their allocations from ours.
    struct Case {
        const char* environment;
        const char* drawsWith;
    };
    const Case cases[] = {
        {"env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION", "software"},
        {"SDL_RENDER_DRIVER=opengl", "opengl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        fs::remove_all(data_);
        ASSERT_EQ(Run(std::string("ASAN_OPTIONS=detect_leaks=0 ") + c.environment +
                      R"( "$GAME" --data-dir "$DATA" --frames 20)"),
                  0)
            << Log();
        if (std::string_view(c.drawsWith) == "opengl" &&
            Log().find("the window draws with SDL's software renderer") != std::string::npos)
            GTEST_SKIP() << "no OpenGL on this display";
        EXPECT_NE(Log().find(std::string("the window draws with SDL's ") + c.drawsWith + " renderer"),
                  std::string::npos)
            << Log();
    }
}

TEST_F(WindowGame, AQuitSignalEndsTheRunAsThePlatformWouldAndSaves) {
    // The signal is sent once the game runs (its log says so): on a loaded machine the start-up can take seconds.
    ASSERT_EQ(
        Run(R"("$GAME" --data-dir "$DATA" & game=$!; for i in $(seq 300); do grep -qs "the game is running" "$DATA/music-studio.log" && break; sleep 0.1; done; kill -TERM $game; wait $game)"),
        0)
        << Log();
    EXPECT_NE(Log().find("window run ended after"), std::string::npos) << Log();
    EXPECT_FALSE(ReadBytes(SavePath()).empty());
}

TEST_F(WindowGame, AScreenshotOfTheStartUpShowsTheLoadingWindowGone) {
    ASSERT_EQ(Run(R"("$GAME" --data-dir "$DATA" --frames 30 --screenshot )" + shot_.string()), 0) << Log();
    const Bytes png = ReadBytes(shot_);
    ASSERT_GT(png.size(), 24u) << Log();
    EXPECT_EQ(PngSize(png), (std::pair<uint32_t, uint32_t>{1080, 1920}));
    EXPECT_NE(Log().find("screenshot of frame 30 written to " + shot_.string()), std::string::npos) << Log();
    EXPECT_EQ(Log().find("no window UIMain"), std::string::npos) << "the main window is shown at start-up";
    // The loading window's red (tools/content-gen/style.py) covered the whole screen; the world's art has only
    // spots of it (the hearts of its posters).
    const assets::Sprite shot = assets::DecodePng(png, "start-up", shot_.string());
    int red = 0;
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
        red += std::abs(shot.rgba[i] - 0xD8) < 8 && std::abs(shot.rgba[i + 1] - 0x34) < 8 &&
               std::abs(shot.rgba[i + 2] - 0x3F) < 8;
    EXPECT_LT(red, 1080 * 1920 / 100);
}

// A point of a sprite drawn in world 1, and where it lands on a new game's screen: where the scene's main
// camera stands and how much it frames, and where the sprite's node stands in its template, are read from the
// content. `u`, `v` is the point in the sprite, from its top left corner.
struct Probe {
    const char* shows;
    const char* sprite;   // its file in the content folder
    const char* nodeFile; // the template that draws it
    std::vector<const char*> path;
    float u, v;
};

// The node at `path` of a template's JSON tree, below its root.
const nlohmann::json& NodeAt(const nlohmann::json& root, const std::vector<const char*>& path) {
    const nlohmann::json* node = &root;
    for (const char* name : path) {
        const nlohmann::json* found = nullptr;
        for (const nlohmann::json& child : node->at("children"))
            if (child.at("name") == name) found = &child;
        if (!found) throw std::invalid_argument(std::string("no node ") + name);
        node = found;
    }
    return *node;
}

/// Where a node of a template stands (its template's root included) and the scale it is drawn at.
struct Placed {
    float x = 0, y = 0, scale = 1;
};
Placed Placement(const nlohmann::json& root, const std::vector<const char*>& path) {
    Placed placed;
    const auto add = [&](const nlohmann::json& node) {
        const nlohmann::json transform = node.value("transform", nlohmann::json::object());
        const nlohmann::json at = transform.value("position", nlohmann::json::array({0, 0, 0}));
        placed.x += at[0].get<float>() * placed.scale;
        placed.y += at[1].get<float>() * placed.scale;
        placed.scale *= transform.value("scale", nlohmann::json::array({1, 1, 1}))[0].get<float>();
    };
    add(root);
    for (size_t depth = 1; depth <= path.size(); ++depth)
        add(NodeAt(root, {path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth)}));
    return placed;
}

TEST_F(WindowGame, AScreenshotOfANewGameShowsWorldOneWithItsLinesLocked) {
    ASSERT_EQ(Run(R"("$GAME" --data-dir "$DATA" --frames 30 --screenshot )" + shot_.string()), 0) << Log();
    const assets::Sprite shot = assets::DecodePng(ReadBytes(shot_), "start-up", shot_.string());
    const fs::path content = MS_TEST_PATH(MS_STUDIO_CONTENT);
    const auto json = [&](const std::string& file) { return nlohmann::json::parse(std::ifstream(content / file)); };
    const nlohmann::json scene = json("scenes/Game.json");
    const nlohmann::json& camera = NodeAt(scene, {"Global", "MainCamera"});
    const float cameraX = camera["transform"]["position"][0].get<float>();
    const float cameraY = camera["transform"]["position"][1].get<float>();
    const float pixelsPerUnit = 960.0f / camera["components"][0]["values"]["orthographicSize"].get<float>();
    const Probe probes[] = {
        {"the garage door of world 1's backdrop",
         "sprites/scene/world/backdrop_1.png",
         "templates/Prefab_World_1.json",
         {"环境", "Backdrop"},
         0.5f,
         0.1f},
        {"the brick wall between lines 1 and 2",
         "sprites/scene/world/backdrop_1.png",
         "templates/Prefab_World_1.json",
         {"环境", "Backdrop"},
         0.4f,
         0.42f},
        {"the body of line 1's padlock",
         "sprites/scene/line/padlock.png",
         "templates/Prefab_Line_01.json",
         {"未解锁", "Padlock"},
         0.32f,
         0.73f},
        {"the grey belt of line 1, between two unlit bulbs",
         "sprites/scene/line/belt_locked.png",
         "templates/Prefab_Line_01.json",
         {"未解锁", "Belt"},
         0.055f,
         0.5625f},
    };
    for (const Probe& probe : probes) {
        const assets::Sprite sprite = assets::DecodePng(ReadBytes(content / probe.sprite), probe.shows, probe.sprite);
        const nlohmann::json tree = json(probe.nodeFile);
        const Placed at = Placement(tree, probe.path);
        const nlohmann::json& renderer = NodeAt(tree, probe.path)["components"][0]["values"];
        const float spritePixelsPerUnit = renderer.value("pixelsPerUnit", 100.0f) / at.scale;
        const auto pixel = [](const assets::Sprite& image, int x, int y) {
            return &image
                        .rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
        };
        const uint8_t* expected = pixel(sprite, static_cast<int>(probe.u * static_cast<float>(sprite.width)),
                                        static_cast<int>(probe.v * static_cast<float>(sprite.height)));
        ASSERT_EQ(expected[3], 255) << probe.shows << ": the probe must stand on an opaque point of the sprite";
        const float worldX = at.x + (probe.u - 0.5f) * static_cast<float>(sprite.width) / spritePixelsPerUnit;
        const float worldY = at.y + (0.5f - probe.v) * static_cast<float>(sprite.height) / spritePixelsPerUnit;
        const int screenX = static_cast<int>(540.0f + (worldX - cameraX) * pixelsPerUnit);
        const int screenY = static_cast<int>(960.0f - (worldY - cameraY) * pixelsPerUnit);
        const uint8_t* seen = pixel(shot, screenX, screenY);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(seen[channel], expected[channel], 12)
                << probe.shows << " at (" << screenX << ", " << screenY << "), channel " << channel;
    }
}

TEST_F(WindowGame, ADamagedSaveKeepsTheWindowOnItsReasonAndStaysUntouched) {
    const Bytes damaged = {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00};
    fs::create_directories(data_);
    std::ofstream(SavePath(), std::ios::binary).write(reinterpret_cast<const char*>(damaged.data()), 7);
    // The notice stays up: the run ends only when the frames asked for are shown.
    EXPECT_EQ(Run(R"("$GAME" --data-dir "$DATA" --frames 40 --screenshot )" + shot_.string()), 2) << Log();
    EXPECT_EQ(ReadBytes(SavePath()), damaged);
    EXPECT_NE(Log().find("screenshot of frame 40"), std::string::npos) << Log();
    EXPECT_NE(Log().find("[error]"), std::string::npos) << Log();
}

} // namespace
