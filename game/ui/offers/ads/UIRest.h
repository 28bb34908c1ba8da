#pragma once

// The rest break before an interstitial: a pop-up that pays the player HaveARestRewardValue gems for a rest
// and shows an interstitial on the way out when one can be shown, either at the press of its open-ad button
// or when its own countdown of HaveARestDuration runs out; its get button pays and closes it without an ad.
// The interstitial loop's spawn timer stands still from the break's opening until it closes. Every way out
// pays once: the countdown is stopped first and the window hidden last.

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"

namespace ui {

/// The gem amount beside the reward icon: the layout's own text, which must match HaveARestRewardValue.
inline constexpr std::string_view kRestGemCountPath = "Panel/E_RewardIcon/E_GemCount";

class UIRest final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIRest;
    static constexpr int32_t kFlyingGems = 5;

    float duration = 0;   // s, the countdown's length
    float countTime = 0;  // s counted so far
    bool isStart = false; // the countdown runs
};

class UIRestViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Panel/E_Desc"};
    ENode<uikit::Image> E_RewardIcon{this, "Panel/E_RewardIcon"};
    ENode<uikit::Text> E_GemCount{this, kRestGemCountPath};
    ENode<uikit::Button> E_OpenAdBtn{this, "Panel/E_OpenAdBtn"};
    ENode<uikit::Image> E_OpenAdBtnImage{this, "Panel/E_OpenAdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
};

namespace UIRestSystem {

/// The get button's one action is OnGet; the open-ad button adds OnOpenAd.
void RegisterUIEvent(UIRest& self);
/// Stops the interstitial loop's spawn timer (when there is a loop), then Refresh; the context is not used.
async::Task<> ShowWindowAsync(UIRest& self, framework::Entity* contextData);
/// Shows the open-ad button exactly when an interstitial can be shown, and starts the countdown from 0.
void Refresh(UIRest& self);
/// An interstitial is ready (asked first) and interstitials are on.
[[nodiscard]] bool CanShowInterstitialAD(const UIRest& self);
/// Stops the countdown, asks for the interstitial when one can be shown, then OnGet.
void OnOpenAd(UIRest& self);
/// Stops the countdown, pays the gems with their flying icons and the money sound, then OnClose.
void OnGet(UIRest& self);
/// Restarts the interstitial loop's spawn timer in full (when there is a loop), then hides the break.
void OnClose(UIRest& self);

} // namespace UIRestSystem

/// Counts the break down on the scaled frame time while it runs; at its end the open-ad button goes and
/// OnOpenAd follows.
class UIRestUpdateSystem final : public framework::UpdateSystem<UIRest> {
protected:
    void Update(UIRest& self) override;
};

class UIRestEventHandler final : public AUIEventHandler<UIRest, UIRestViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
