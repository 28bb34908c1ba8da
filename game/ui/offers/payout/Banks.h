#pragma once

// The two savings banks' main-screen buttons and windows. A button shows its bank's fill (a red dot and the
// full mark once it is full) and opens the bank's window; the window shows what the bank holds and pays it
// out: the piggy bank's money plainly or, multiplied, after a rewarded ad; the diamond bank's gems plainly.
// The banks, their steps and their timers are the model's (Banks.h of the offers); the buttons and windows
// keep only the bank they show, and a take-out pays what the bank holds at the tap, not what was shown.
//
// Sections: the piggy-bank button - the piggy-bank window - the diamond-bank button - the diamond-bank
// window - the main screen's refresh.

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/timed/Banks.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/GuideFinger.h"
#include "game/ui/main/MainBindings.h"
#include "game/ui/offers/payout/PayoutSupport.h"

namespace ui {

// -- The piggy-bank button ------------------------------------------------------------------------------------

class ESPiggyBankBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_PiggybanButton{this, "E_PiggybanButton"};
    ENode<uikit::Image> E_PiggybanButtonImage{this, "E_PiggybanButton"};
    ESNode<ESProgressBar> ES_ProgressBar{this, "E_PiggybanButton/ES_ProgressBar"};
    ENode<uikit::Image> E_RedDot{this, "E_PiggybanButton/E_RedDot"};
    ENode<uikit::Image> E_Progress_Max{this, "E_PiggybanButton/E_Progress_Max"};
    ENode<uikit::RectTransform> EG_Guide{this, "E_PiggybanButton/EG_Guide"};
};

class ESPiggyBankBtn final : public UIWidget<ESPiggyBankBtnViewComponent> {
public:
    /// The scene's bank, bound by the main screen's show.
    framework::EntityRef<offers::PiggyBankComponent> data;
    GuideFinger beginnerGuideFingerView;
};

namespace ESPiggyBankBtnSystem {

void RegisterUIEvent(ESPiggyBankBtn& self);
/// A piggy bank becomes `data` and the button refreshes; any other context does nothing.
void ShowWindow(ESPiggyBankBtn& self, framework::Entity* contextData);
/// Visible while the feature is on; the fill; the red dot and the full mark once full; the finger.
void Refresh(ESPiggyBankBtn& self);
/// The finger while the feature is on and the button was never clicked.
void RefreshGuide(ESPiggyBankBtn& self);
/// The first click sets the button's flag (the finger goes for good); every click opens the bank's window.
void OnBtn(ESPiggyBankBtn& self);

} // namespace ESPiggyBankBtnSystem

// -- The bank windows' common nodes -------------------------------------------------------------------------

/// The nodes both bank windows have; they leave the title, picture and description as the layout has them.
class BankWindowView : public PayoutWindowView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    /// The inactive look of an empty bank; it has no action.
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "Panel/ES_GrayGetBtn"};
    ESNode<ESProgressBar> ES_ProgressBar{this, "Panel/ES_ProgressBar"};
    ENode<uikit::Image> E_Progress_Max{this, "Panel/E_Progress_Max"};
};

// -- The piggy-bank window ------------------------------------------------------------------------------------

class UIPiggyBankViewComponent final : public BankWindowView {
public:
    ESNode<ESAdCurrencyValueBtn> ES_AdCurrencyValueBtn{this, "Panel/ES_AdCurrencyValueBtn"};
    ESNode<ESMoneyText> ES_MoneyText{this, "Panel/ES_MoneyText"};
};

class UIPiggyBank final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIPiggyBank;
    static constexpr int32_t kFlyingIcons = 10;
    static constexpr std::string_view kAdCaptionKey = "金猪界面/广告免费";

    framework::EntityRef<offers::PiggyBankComponent> data;
};

namespace UIPiggyBankSystem {

/// Close, the free take-out and the ad take-out.
void RegisterUIEvent(UIPiggyBank& self);
/// A piggy bank becomes `data` (any other context keeps the last one), then Refresh.
async::Task<> ShowWindowAsync(UIPiggyBank& self, framework::Entity* contextData);
/// The fill and full mark, the savings, the ad amount and its multiplier, and the take-out buttons: the
/// free one once a step was saved, the ad one as well while rewarded ads are on.
void Refresh(UIPiggyBank& self);
/// Pays the savings, empties the bank and closes.
void OnGet(UIPiggyBank& self);
/// After a rewarded ad: pays the savings times the multiplier, empties the bank and closes.
void OnAdGet(UIPiggyBank& self);
void OnClose(UIPiggyBank& self);

} // namespace UIPiggyBankSystem

class UIPiggyBankEventHandler final : public AUIEventHandler<UIPiggyBank, UIPiggyBankViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// -- The diamond-bank button --------------------------------------------------------------------------------

class ESDiamondPigBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_DiamondPigButton{this, "E_DiamondPigButton"};
    ENode<uikit::Image> E_DiamondPigButtonImage{this, "E_DiamondPigButton"};
    ESNode<ESProgressBar> ES_ProgressBar{this, "E_DiamondPigButton/ES_ProgressBar"};
    ENode<uikit::Image> E_RedDot{this, "E_DiamondPigButton/E_RedDot"};
    ENode<uikit::Image> E_Progress_Max{this, "E_DiamondPigButton/E_Progress_Max"};
};

class ESDiamondPigBtn final : public UIWidget<ESDiamondPigBtnViewComponent> {
public:
    framework::EntityRef<offers::DiamondBankComponent> data;
};

namespace ESDiamondPigBtnSystem {

void RegisterUIEvent(ESDiamondPigBtn& self);
/// A diamond bank becomes `data` and the button refreshes; any other context does nothing.
void ShowWindow(ESDiamondPigBtn& self, framework::Entity* contextData);
/// Visible once the bank is unlocked; the fill; the red dot and the full mark once full.
void Refresh(ESDiamondPigBtn& self);
void OnBtn(ESDiamondPigBtn& self);

} // namespace ESDiamondPigBtnSystem

// -- The diamond-bank window --------------------------------------------------------------------------------

class UIDiamondPigViewComponent final : public BankWindowView {
public:
    ESNode<ESGemText> ES_GemText{this, "Panel/ES_GemText"};
    /// "steps saved/steps at most".
    ENode<uikit::Text> E_Count{this, "Panel/E_Count"};
};

class UIDiamondPig final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIDiamondPig;
    static constexpr int32_t kFlyingIcons = 5;

    framework::EntityRef<offers::DiamondBankComponent> data;
};

namespace UIDiamondPigSystem {

void RegisterUIEvent(UIDiamondPig& self);
async::Task<> ShowWindowAsync(UIDiamondPig& self, framework::Entity* contextData);
/// The fill and full mark, the gems, the take-out buttons and the steps.
void Refresh(UIDiamondPig& self);
/// Pays the gems, empties the bank and closes.
void TakeOut(UIDiamondPig& self);
void OnClose(UIDiamondPig& self);

} // namespace UIDiamondPigSystem

class UIDiamondPigEventHandler final : public AUIEventHandler<UIDiamondPig, UIDiamondPigViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// -- The main screen's refresh ------------------------------------------------------------------------------

/// The piggy bank started or stopped saving: the main window's button shows it.
class PiggyBankStartSpawnUIMainRefresh final
    : public MainRefresh<offers::PiggyBankSpawn, &OnMain<&UIMainSystem::RefreshPiggyBankBtn>> {};

} // namespace ui
