#pragma once

// The loading window: it covers the screen while the game builds (at start-up, and while a reset world is
// rebuilt) with a bar that fills with elapsed engine time, 0.4 of the bar a second from empty at each show;
// the bar shows no real progress. Once shown it asks the engine to put the picture on screen at once,
// since the build that follows may finish inside one frame.
//
// Sections: the window and its view - its nodes - its handler and systems.

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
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

class UILoadingViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_RedBg{this, "E_RedBg"};
    ENode<uikit::Image> E_RedBg_1{this, "E_RedBg_1"};
    ENode<uikit::Image> E_Light{this, "E_Light"};
    ENode<uikit::Image> E_Icon{this, "E_Icon"};
    ENode<uikit::Image> E_Progress{this, "E_Progress"};
    ENode<uikit::Image> E_WhiteLight{this, "E_WhiteLight"};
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
