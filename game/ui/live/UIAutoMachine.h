#pragma once

// The auto-like machine's level-up window: the level now and the next with their like intervals, and the
// gem level-up (its gray twin while the gems are short); at the maximum level only the maximum group shows.
// It follows the gem balance while it is loaded.

#include <string>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

class UIAutoMachine final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIAutoMachine;

    framework::EntityRef<production::AutoLikeComponent> data;
};

class UIAutoMachineViewComponent final : public UIView {
public:
    ENode<uikit::RectTransform> EG_Upgrade{this, "Panel/EG_Upgrade"};
    ENode<uikit::RectTransform> EG_MAX{this, "Panel/EG_MAX"};
    ESNode<ESGemBtn> ES_GemBtn{this, "Panel/EG_Upgrade/ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "Panel/EG_Upgrade/ES_GemGrayBtn"};
    ENode<uikit::Text> E_NowLevel{this, "Panel/EG_Upgrade/NowLevel/E_NowLevel"};
    ENode<uikit::Text> E_NextLevel{this, "Panel/EG_Upgrade/NextLevel/E_NextLevel"};
    ENode<uikit::Text> E_NowLike{this, "Panel/EG_Upgrade/NowLevel/E_NowLike"};
    ENode<uikit::Text> E_NextLike{this, "Panel/EG_Upgrade/NextLevel/E_NextLike"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_BigImage{this, "Panel/E_BigImage"};
    ENode<uikit::Image> E_Arrow{this, "Panel/EG_Upgrade/E_Arrow"};
    ENode<uikit::Text> E_Desc{this, "Panel/EG_Upgrade/E_Desc"};
    ENode<uikit::Text> E_MaxDesc{this, "Panel/EG_MAX/E_MaxDesc"};
    ESNode<ESMaxBtn> ES_MaxBtn{this, "Panel/EG_MAX/ES_MaxBtn"};
};

/// A like interval of `ms` milliseconds as the window writes it: seconds without trailing zeros ("2.5", "3").
[[nodiscard]] std::string AutoLikeIntervalText(int64_t ms);

namespace UIAutoMachineSystem {
/// The gem button's one action is OnGem; the close button hides the window.
void RegisterUIEvent(UIAutoMachine& self);
/// A machine context becomes `data`, then Refresh; any other context changes nothing.
async::Task<> ShowWindowAsync(UIAutoMachine& self, framework::Entity* contextData);
void Refresh(UIAutoMachine& self);
/// Levels the machine up when it can (paying the gems), then Refresh; nothing otherwise.
void OnGem(UIAutoMachine& self);
void OnClose(UIAutoMachine& self);
} // namespace UIAutoMachineSystem

class UIAutoMachineEventHandler final : public AUIEventHandler<UIAutoMachine, UIAutoMachineViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// Redraws the loaded window at every gem change, so its buttons follow what the player can pay.
class GemRefreshEventUIAutoMachineRefresh final : public framework::AEvent<economy::GemRefreshEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::GemRefreshEvent a) override;
};

} // namespace ui
