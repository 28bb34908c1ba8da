#pragma once

// A running scene with its UI on a 1080x1920 screen, and helpers that build rect nodes by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {

inline constexpr uikit::Vec2 kScreen{1080.0f, 1920.0f};

struct Placement {
    uikit::Vec2 anchorMin{0.5f, 0.5f};
    uikit::Vec2 anchorMax{0.5f, 0.5f};
    uikit::Vec2 size{100.0f, 100.0f};
    uikit::Vec2 position;
    uikit::Vec2 pivot{0.5f, 0.5f};
};

/// Anchored to the parent's centre, `size` big, `position` from it.
inline Placement At(uikit::Vec2 position, uikit::Vec2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, size, position};
}

/// Filling the parent.
inline Placement Stretch() {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {}};
}

inline void ExpectNear(uikit::Vec2 actual, uikit::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class UiFixture : public ::testing::Test {
protected:
    camera::Screen screen{{1080, 1920}};
    scene::Scene scene{"Game"};
    uikit::UiSystem ui{scene, screen};

    scene::SceneObject& Node(const std::string& name, scene::SceneObject* parent, const Placement& p = {}) {
        auto rect = std::make_unique<uikit::RectTransform>();
        rect->SetAnchors(p.anchorMin, p.anchorMax);
        rect->SetPivot(p.pivot);
        rect->SetSizeDelta(p.size);
        rect->SetAnchoredPosition(p.position);
        return scene.CreateObject(name, std::move(rect), parent);
    }

    static uikit::RectTransform& RectOf(scene::SceneObject& node) {
        return *node.GetTransformAs<uikit::RectTransform>();
    }

    /// A root canvas covering the screen.
    scene::SceneObject& ScreenCanvas(const std::string& name, int32_t sortingOrder = 0) {
        scene::SceneObject& node = Node(name, nullptr);
        node.AddComponent<uikit::Canvas>().SetSortingOrder(sortingOrder);
        ui.Refresh();
        return node;
    }
};

} // namespace ui_test
