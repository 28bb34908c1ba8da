#pragma once

// The tip that tells the player no rewarded ad is ready, opened by the model instead of an ad. It has no
// buttons; its message is the layout's own, and it hides itself 2000 ms of unscaled game time after it
// appeared.

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class UIAdNotReady final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIAdNotReady;
    static constexpr double kShowMs = 2000;

    /// Counts the tip's showings, so that a wait only ever hides the showing that started it.
    int32_t showing = 0;
};

class UIAdNotReadyViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_TextBg{this, "Bg/E_TextBg"};
    ENode<uikit::Text> E_TipText{this, "Bg/E_TextBg/E_TipText"};
};

namespace UIAdNotReadySystem {

/// Starts Show without waiting for it; the context is not used.
async::Task<> ShowWindowAsync(UIAdNotReady& self, framework::Entity* contextData);
/// Waits kShowMs on the unscaled game clock, then hides the tip unless it was hidden (and perhaps shown
/// again) meanwhile.
async::Task<> Show(UIAdNotReady& self);

} // namespace UIAdNotReadySystem

class UIAdNotReadyEventHandler final : public AUIEventHandler<UIAdNotReady, UIAdNotReadyViewComponent> {
public:
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
