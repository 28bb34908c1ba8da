#pragma once

// The loading window: it covers the screen while the game builds (at start-up, and while a reset world is
// rebuilt) with a bar that fills with elapsed engine time, 0.4 of the bar a second from empty at each show;
// the bar shows no real progress. Once shown it asks the engine to put the picture on screen at once,
// since the build that follows may finish inside one frame.
//
// Sections: the window and its view - its nodes - its handler and systems.

#include <array>
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/scene/assets/NodePath.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class UILoading final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UILoading;

    /// Shown, and the bar grows.
    bool isShow = false;
    /// The bar's fill; it keeps growing past 1 while the image shows it full.
    float fillAmount = 0.0f;
};

/// The images of the layout the view binds, in the order of kUILoadingNodes.
enum class UILoadingNode : uint8_t { E_RedBg, E_RedBg_1, E_Light, E_Icon, E_Progress, E_WhiteLight };

inline constexpr std::array<presentation::NodePath, 6> kUILoadingNodes{{
    {"E_RedBg", scene::TypeOf<uikit::Image>(), "Image"},
    {"E_RedBg_1", scene::TypeOf<uikit::Image>(), "Image"},
    {"E_Light", scene::TypeOf<uikit::Image>(), "Image"},
    {"E_Icon", scene::TypeOf<uikit::Image>(), "Image"},
    {"E_Progress", scene::TypeOf<uikit::Image>(), "Image"},
    {"E_WhiteLight", scene::TypeOf<uikit::Image>(), "Image"},
}};

class UILoadingViewComponent final : public framework::Entity {
public:
    scene::ObjectRef uiTransform;
    std::array<scene::Ref<uikit::Image>, kUILoadingNodes.size()> images;

    /// The bound image (null when the layout lacks it).
    [[nodiscard]] uikit::Image* Image(UILoadingNode node) const { return images[static_cast<size_t>(node)].Get(); }
};

/// Takes the window's layout and binds its images.
class UILoadingViewComponentAwakeSystem final : public framework::AwakeSystem<UILoadingViewComponent> {
protected:
    void Awake(UILoadingViewComponent& self) override;
};

/// Grows the bar while the window is shown.
class UILoadingUpdateSystem final : public framework::UpdateSystem<UILoading> {
protected:
    void Update(UILoading& self) override;
};

namespace UILoadingSystem {

/// Starts the bar from empty and shows the picture at once; the context is not used.
async::Task<> ShowWindowAsync(UILoading& self, framework::Entity* contextData);
void HideWindow(UILoading& self);

} // namespace UILoadingSystem

class UILoadingEventHandler final : public AUIEventHandler<UILoading, UILoadingViewComponent> {
public:
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

} // namespace ui
