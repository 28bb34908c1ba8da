#pragma once

// The sale button: shows the current world's sale pot and collects it into the wallet when tapped (or on
// each tick of the automatic collection). Its picture grows in three steps with the sales waiting in the
// pot, and two fingers teach the first and the second tap.

#include <limits>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/main/GuideFinger.h"

namespace ui {

class ESSaleBtnViewComponent final : public UIView {
public:
    /// Shown once the first money ever came in.
    ENode<uikit::Button> E_SaleButton{this, "E_SaleButton"};
    ESNode<ESMoneyText> ES_MoneyText{this, "E_SaleButton/ES_MoneyText"};
    ENode<uikit::Image> E_StateOne{this, "E_SaleButton/E_StateOne"};
    ENode<uikit::Image> E_StateTwo{this, "E_SaleButton/E_StateTwo"};
    ENode<uikit::Image> E_StateThree{this, "E_SaleButton/E_StateThree"};
    /// Where both fingers point from.
    ENode<uikit::Image> E_Guide{this, "E_Guide"};
    ENode<uikit::Image> E_SaleButtonImage{this, "E_SaleButton"};
    ENode<uikit::Text> E_GetText{this, "E_SaleButton/E_GetText"};
};

class ESSaleBtn final : public UIWidget<ESSaleBtnViewComponent> {
public:
    GuideFinger beginnerGuideFingerView;  // the first tap
    GuideFinger beginnerGuideFingerView1; // the second tap
    /// The pot the text shows, so that an unchanged pot is not written again.
    double shownMoney = std::numeric_limits<double>::quiet_NaN();
};

/// Which fill picture shows for `saleTimes` sales and the three steps: 0 for none, else 1 to 3. At most one
/// ever shows, whatever order the steps come in.
[[nodiscard]] int SaleBtnState(int32_t saleTimes, int32_t one, int32_t two, int32_t three);

namespace ESSaleBtnSystem {

void RegisterUIEvent(ESSaleBtn& self);
/// Refreshes; the context is not used.
void ShowWindow(ESSaleBtn& self, framework::Entity* contextData);
/// The button once money ever came in, the pot, both fingers and the fill picture.
void Refresh(ESSaleBtn& self);
void RefreshGuide(ESSaleBtn& self);
void RefreshGuide1(ESSaleBtn& self);
void RefreshState(ESSaleBtn& self);
/// Collects the pot: the tap flags (the second only once the first was set), the pot into the wallet, and
/// for a pot that held money the refresh, the money burst, five flying coins, the money sound and
/// AddMoneyCheckAchievementEvent with the amount.
void OnSale(ESSaleBtn& self);

} // namespace ESSaleBtnSystem
} // namespace ui
