#pragma once

// The countdown before an interstitial: a bar that empties and a counter of whole seconds stepping down to 0
// over the tip's duration (the interstitial view component's uiTipDuration), after which the tip hides
// itself. The model's interstitial view component opens it, and hides it early when another window opens.

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class UIAdInterstitialTip final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIAdInterstitialTip;

    /// Counts the tip's showings, so that a countdown only ever hides the showing that started it.
    int32_t showing = 0;
};

class UIAdInterstitialTipViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_Progress{this, "E_AdInterstitialTip/E_Progress"};
    ENode<uikit::Text> E_Countdown{this, "E_AdInterstitialTip/E_Countdown"};
    ENode<uikit::Image> E_ProgressBg{this, "E_AdInterstitialTip/E_ProgressBg"};

    /// The running showing's bar and counter, stopped when the tip is shown again.
    tween::Tween fillTween;
    tween::Tween countTween;
};

namespace UIAdInterstitialTipSystem {

/// Starts ShowTip without waiting for it; the context is not used.
async::Task<> ShowWindowAsync(UIAdInterstitialTip& self, framework::Entity* contextData);
/// The countdown of d = uiTipDuration ms: the bar full, then emptied linearly over d / 1000 s and the
/// counter stepping from d / 1000 whole seconds to 0 over the same time (both on the tween clock); after d ms
/// of unscaled game time the tip hides, unless it was hidden and shown again meanwhile.
async::Task<> ShowTip(UIAdInterstitialTip& self);
/// Holds the bar and the counter while the game is paused (an ad plays), as the tip's wait holds.
void SetTweensTimeScale(UIAdInterstitialTip& self, float scale);

} // namespace UIAdInterstitialTipSystem

// The tween clock does not stop with the game's clocks: the tip's own tweens follow the game's pause.
class TimeScalePauseEventUIAdInterstitialTipRefresh final : public framework::AEvent<framework::TimeScalePauseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, framework::TimeScalePauseEvent event) override;
};
class TimeScaleRestartEventUIAdInterstitialTipRefresh final
    : public framework::AEvent<framework::TimeScaleRestartEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, framework::TimeScaleRestartEvent event) override;
};

class UIAdInterstitialTipEventHandler final
    : public AUIEventHandler<UIAdInterstitialTip, UIAdInterstitialTipViewComponent> {
public:
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
