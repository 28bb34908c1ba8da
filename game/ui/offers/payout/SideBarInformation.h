#pragma once

// The side-bar informations: small money gifts the model spawns, each shown as an entry in the main screen's
// left column. The entry loads its own look (its row's template) and opens the information's window, where
// the player takes the gift: the base amount by declining, or the base amount times the row's multiplier
// after a rewarded ad (at once while rewarded ads are removed). The window has no other way out; the model
// keeps the information until the window hands it back. Amounts follow the income at the moment they are
// shown and again at the claim.
//
// Sections: the entry - the window.

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Controls.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/offers/payout/PayoutSupport.h"

namespace ui {

// -- The entry ----------------------------------------------------------------------------------------------

class ESSideBarInformationViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_Button{this, "E_Button"};
};

/// A child of the main window, made by its left column for one information.
class ESSideBarInformation final : public framework::Entity, public framework::IDestroy {
public:
    framework::EntityRef<offers::SideBarInformation> data;
    /// The instance of the row's template it loaded, which it owns and releases when it goes.
    scene::ObjectRef obj;
};

namespace ESSideBarInformationSystem {

/// Binds `information`, instantiates its row's template under `parent`, binds the view on it and listens on
/// its button. An entry disposed before its instance arrives releases it on arrival.
async::Task<> Load(ESSideBarInformation& self, offers::SideBarInformation& information, scene::SceneObject* parent);
/// Opens the information's window; once the window shows it, the entry leaves the main window's list and
/// goes. A click while the window shows another information does nothing, and the entry stays.
void OnBtn(ESSideBarInformation& self);

} // namespace ESSideBarInformationSystem

class ESSideBarInformationDestroySystem final : public framework::DestroySystem<ESSideBarInformation> {
protected:
    void Destroy(ESSideBarInformation& self) override;
};

// -- The window ---------------------------------------------------------------------------------------------

class UISideBarInformationViewComponent final : public PayoutWindowView {
public:
    /// The base amount; the icons fly from it, shown or not.
    ESNode<ESMoneyText> ES_MoneyTextInformation{this, "Panel/MiddleArea/ES_MoneyTextInformation"};
    ESNode<ESAdCurrencyValueBtn> ES_AdCurrencyValueBtnInformation{this, "Panel/ES_AdCurrencyValueBtnInformation"};
    /// The ad amount's claim while rewarded ads are removed.
    ESNode<ESMoneyBtn> ES_MoneyBtnInformation{this, "Panel/ES_MoneyBtnInformation"};
    ESNode<ESNoThanksBtn> ES_NoThanksBtn{this, "Panel/ES_NoThanksBtn"};
};

class UISideBarInformation final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UISideBarInformation;
    static constexpr int32_t kFlyingIcons = 10;
    static constexpr std::string_view kAdCaptionKey = "讯息界面/免费广告按钮";

    framework::EntityRef<offers::SideBarInformation> data;
};

namespace UISideBarInformationSystem {

/// The ad button and the money button claim the ad amount; the decline button counts one no-thanks and
/// hides the window, then takes the base amount.
void RegisterUIEvent(UISideBarInformation& self);
/// An information becomes `data`, the old picture goes, the decline button fades in and Refresh starts; any
/// other context leaves the window as it was.
async::Task<> ShowWindowAsync(UISideBarInformation& self, framework::Entity* contextData);
/// The amounts as they stand now, the claim buttons by whether rewarded ads are on, the multiplier, then
/// the picture, then the title and description.
async::Task<> Refresh(UISideBarInformation& self);
/// Pays the base amount (computed now), then closes.
void OnGetReward(UISideBarInformation& self, offers::SideBarInformation& information);
/// The ad amount through the model's rewarded claim; once granted, the money sound, the analytics event with
/// the row's type, and the close.
void OnGetAdReward(UISideBarInformation& self);
/// The icons fly, the information is handed back (unless the model's claim did), the window hides.
void OnClose(UISideBarInformation& self);

} // namespace UISideBarInformationSystem

class UISideBarInformationEventHandler final
    : public AUIEventHandler<UISideBarInformation, UISideBarInformationViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
