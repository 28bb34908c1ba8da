#pragma once

// The settings window: three switches, music, sound effects and vibration, each writing its flag of the
// saved settings the moment it changes (the flags reach the disk with the next save). Music also tells the
// music layers (SettingMusicEvent); sound and vibration are read by every sound and pulse as it plays.
// Opening the window only shows the flags: it writes none and tells nobody.

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

class UISetting final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UISetting;
};

class UISettingViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Toggle> E_MusicSettingToggle{this, "Panel/MiddleArea/E_MusicSettingToggle"};
    ENode<uikit::Text> E_MusicText{this, "Panel/MiddleArea/E_MusicSettingToggle/E_MusicText"};
    ENode<uikit::Toggle> E_SoundSettingToggle{this, "Panel/MiddleArea/E_SoundSettingToggle"};
    ENode<uikit::Text> E_SoundText{this, "Panel/MiddleArea/E_SoundSettingToggle/E_SoundText"};
    ENode<uikit::Toggle> E_VibrationSettingToggle{this, "Panel/MiddleArea/E_VibrationSettingToggle"};
    ENode<uikit::Text> E_VibrationText{this, "Panel/MiddleArea/E_VibrationSettingToggle/E_VibrationText"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
};

namespace UISettingSystem {

/// The three switches' listeners, in the order music, sound, vibration, and the close button's hide.
void RegisterUIEvent(UISetting& self);
/// Binds the close button and shows the saved flags on the switches, without their listeners.
async::Task<> ShowWindowAsync(UISetting& self, framework::Entity* contextData);
/// Sets musicOn, then publishes SettingMusicEvent (data: switched off), not waiting for its handlers.
void OnMusic(UISetting& self, bool b);
void OnSound(UISetting& self, bool b);
void OnVibration(UISetting& self, bool b);

} // namespace UISettingSystem

class UISettingEventHandler final : public AUIEventHandler<UISetting, UISettingViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
