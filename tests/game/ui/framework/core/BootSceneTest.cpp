// The scene "Game" as the window draws it: the windows' five layers in their order, the world through the
// camera marked main, and points of a window converted to the screen as the UI takes them.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using testsupport::Rgba;

// One window on each layer, nested squares from the largest (Under) to the smallest (Other): where the layers
// draw in their order, each shows as a ring around the next.
struct LayerWindow {
    UIWindowId id;
    const char* key;
    const char* colour;
    int size;
};
constexpr LayerWindow kLayers[] = {
    {UIWindowId::UIAchievement, "UI_Achievement", "#C03030", 1000}, // scripted onto the Under layer
    {UIWindowId::UIGetStars, "UI_GetStars", "#30C030", 800},
    {UIWindowId::UIInGameStore, "UI_InGameStore", "#3030C0", 600},
    {UIWindowId::UIRest, "UI_Rest", "#C0C030", 400},
    {UIWindowId::UIWorldUnlock, "UI_WorldUnlock", "#30C0C0", 200},
};

class BootScene : public ::testing::Test {
protected:
    BootScene() {
        testsupport::TestWindows::Reset();
        // The Under layer's own window, the currency bar, is the game's; a test window stands on it.
        testsupport::TestWindows::Script(UIWindowId::UIAchievement).layer = static_cast<int>(UIWindowType::Under);
        for (const LayerWindow& window : kLayers)
            content.Add(window.key, std::string("ui/") + window.key + ".json",
                        testsupport::TestLayout(window.key, window.colour, 0, 0, window.size));
    }

    testsupport::ContentCopy content{"boot-scene"};
};

TEST_F(BootScene, AWindowOnEachLayerDrawsInTheLayersOrder) {
    testsupport::PresentationHost host(
        content.Path(),
        testsupport::TestWindowClasses<UIWindowId::UIAchievement, UIWindowId::UIGetStars, UIWindowId::UIInGameStore,
                                       UIWindowId::UIRest, UIWindowId::UIWorldUnlock>());
    UIComponent& windows = host.AddWindowManager();
    testsupport::WindowCapture window;
    window.Start(host.engine);
    // Shown from the top layer down, so that only the layers can put them in order.
    for (auto it = std::rbegin(kLayers); it != std::rend(kLayers); ++it)
        static_cast<void>(UIComponentSystem::ShowWindow(windows, it->id));
    window.Step();
    window.Capture();

    const scene::SceneObject& smallest =
        *UIComponentSystem::GetWindow(windows, UIWindowId::UIWorldUnlock)->UITransform();
    for (size_t layer = 0; layer < std::size(kLayers); ++layer) {
        const scene::SceneObject& panel =
            *UIComponentSystem::GetWindow(windows, kLayers[layer].id)->UITransform()->Find("Panel");
        // Inside this layer's square, outside the next one's (near the bottom left corner, clear of the close
        // buttons at the top right).
        const input::ScreenPoint ring = testsupport::ScreenPointIn(host.engine, panel, 0.05f, 0.05f);
        EXPECT_TRUE(window.At(ring).Near(Rgba::Of(kLayers[layer].colour)))
            << kLayers[layer].key << ": " << window.At(ring);
    }
    const input::ScreenPoint centre = testsupport::ScreenPointIn(host.engine, *smallest.Find("Panel"), 0.3f, 0.3f);
    EXPECT_TRUE(window.At(centre).Near(Rgba::Of(kLayers[4].colour))) << window.At(centre);
}

TEST_F(BootScene, TheWorldIsDrawnThroughTheMainCameraWhereverTheUserInterfaceCameraStands) {
    // The user-interface camera first in the scene, and a gold coin where the main camera looks.
    nlohmann::json scene = nlohmann::json::parse(content.Read("scenes/Game.json"));
    nlohmann::json& global = scene["children"][0];
    const nlohmann::json mainCamera = global["children"][0]["transform"]["position"];
    nlohmann::json& uiRoot = global["children"][1];
    nlohmann::json uiCamera = uiRoot["children"][0];
    uiRoot["children"].erase(0);
    global["children"].insert(global["children"].begin(), uiCamera);
    global["components"][0]["values"]["uiCam"] = "UICamera";
    nlohmann::json coinNode = nlohmann::json::parse(R"({"name": "Coin",
        "transform": {"type": "Transform", "position": [0, 0, 0], "scale": [5, 5, 1]},
        "components": [{"type": "SpriteRenderer", "values": {"sprite": "T_钱"}}]})");
    coinNode["transform"]["position"] = {mainCamera[0], mainCamera[1], 0};
    scene["children"].push_back(coinNode);
    content.Write("scenes/Game.json", scene.dump());

    testsupport::PresentationHost host(content.Path());
    testsupport::WindowCapture window;
    window.Start(host.engine);
    window.Step();
    window.Capture();
    // Left of the dollar sign on the coin, which is five sprites wide at the screen's centre.
    const Rgba coin = window.At({495.0f, 960.0f});
    EXPECT_TRUE(coin.Near(Rgba::Of("#FFC43D"), 12)) << "the coin's gold: " << coin;
}

TEST_F(BootScene, APointOfAWindowConvertedWithoutACameraLandsOnItsNode) {
    testsupport::PresentationHost host(content.Path(), testsupport::TestWindowClasses<UIWindowId::UIRest>());
    UIComponent& windows = host.AddWindowManager();
    static_cast<void>(UIComponentSystem::ShowWindow(windows, UIWindowId::UIRest));
    const scene::SceneObject& panel =
        *UIComponentSystem::GetWindow(windows, UIWindowId::UIRest)->UITransform()->Find("Panel");
    for (const auto& [fx, fy] : {std::pair{0.5f, 0.5f}, std::pair{0.1f, 0.1f}, std::pair{0.1f, 0.7f}}) {
        const input::ScreenPoint point = testsupport::ScreenPointIn(host.engine, panel, fx, fy);
        const uikit::UiSystem::Hit hit = host.engine.Ui().HitTest({point.x, point.y});
        ASSERT_NE(hit.graphic, nullptr) << fx << ", " << fy;
        EXPECT_EQ(&hit.graphic->Owner(), &panel) << fx << ", " << fy;
        EXPECT_EQ(hit.camera, nullptr);
    }
}

} // namespace
} // namespace ui
