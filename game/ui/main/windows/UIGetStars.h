#pragma once

// The window that gives the current world a batch of stars, which producers' resets need: for a rewarded
// ad while rewarded ads are on, else for a plain tap, counted by the world's daily star counter. Either way
// the stars' reappear timer starts, the upgrade window below is brought up to date and the window closes.
// The upgrade window's header opens it.

#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

/// Where the layout writes the stars a claim gives.
inline constexpr std::string_view kGetStarsNumberPath = "Panel/MiddleArea/E_NumberText";

class UIGetStars final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIGetStars;
};

class UIGetStarsViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Image> E_StarImage{this, "Panel/MiddleArea/E_StarImage"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    /// The stars a claim gives, as the layout writes it.
    ENode<uikit::Text> E_NumberText{this, kGetStarsNumberPath};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
};

namespace UIGetStarsSystem {

/// OnClose follows the close button's click; OnAdGetStars and OnGetStars are the two claim buttons' only
/// actions.
void RegisterUIEvent(UIGetStars& self);
/// Refresh; the context is not used.
async::Task<> ShowWindowAsync(UIGetStars& self, framework::Entity* contextData);
/// The ad button while rewarded ads are on, else the get button.
void Refresh(UIGetStars& self);
/// The stars for a plain tap, counted as a daily use; refused (the window closes) once the day's uses are
/// spent.
void OnGetStars(UIGetStars& self);
/// The stars for a rewarded ad, not counted; an ad not watched to the end leaves the window open.
void OnAdGetStars(UIGetStars& self);
void OnClose(UIGetStars& self);

} // namespace UIGetStarsSystem

class UIGetStarsEventHandler final : public AUIEventHandler<UIGetStars, UIGetStarsViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
