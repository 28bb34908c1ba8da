#pragma once

// The main window's two ways into the upgrade window: the upgrade button on the bottom shelf, present once
// the player has something to level, with a red dot while any upgrade or unlock is affordable; and the
// new-line button, shown while the first producer of the newest line can be bought, which opens the window
// scrolled to its bottom, where that line's rows stand. Both teach themselves with fingers on first use.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/main/GuideFinger.h"

namespace ui {

class ESUpgradeBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_UpgradeBtn{this, "E_UpgradeBtn"};
    ENode<uikit::Image> E_RedDotImage{this, "E_UpgradeBtn/E_RedDotImage"};
    ENode<uikit::Image> E_FingerGuide{this, "E_FingerGuide"};
    ENode<uikit::Image> E_UpgradeBtnImage{this, "E_UpgradeBtn"};
    ENode<uikit::Text> E_RedDotText{this, "E_UpgradeBtn/E_RedDotImage/E_RedDotText"};
    ENode<uikit::Image> E_Icon{this, "E_UpgradeBtn/E_Icon"};
};

class ESUpgradeBtn final : public UIWidget<ESUpgradeBtnViewComponent> {
public:
    GuideFinger beginnerGuideFingerView;  // the first open
    GuideFinger beginnerGuideFingerView1; // the second open
};

namespace ESUpgradeBtnSystem {

void RegisterUIEvent(ESUpgradeBtn& self);
/// Refreshes; the context is not used.
void ShowWindow(ESUpgradeBtn& self, framework::Entity* contextData);
/// Shown once the window was opened, or after the first sale while the first producer can level; the red
/// dot while anything of the world's production can be levelled or bought; both fingers.
void Refresh(ESUpgradeBtn& self);
void RefreshGuide(ESUpgradeBtn& self);
void RefreshGuide1(ESUpgradeBtn& self);
/// The first or the second open flag (a third open sets none), the camera's offset for the window, then
/// the window, not waited for.
void OpenUpgrade(ESUpgradeBtn& self);

} // namespace ESUpgradeBtnSystem

class ESNewProductionLineUnlockInfoViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_NewProductionLineUnlockInfoButton{this, "E_NewProductionLineUnlockInfoButton"};
    ENode<uikit::RectTransform> EG_Guide{this, "E_NewProductionLineUnlockInfoButton/EG_Guide"};
    ENode<uikit::Image> E_RedDot{this, "E_NewProductionLineUnlockInfoButton/E_RedDot"};
};

class ESNewProductionLineUnlockInfo final : public UIWidget<ESNewProductionLineUnlockInfoViewComponent> {
public:
    GuideFinger beginnerGuideFingerView;
};

namespace ESNewProductionLineUnlockInfoSystem {

void RegisterUIEvent(ESNewProductionLineUnlockInfo& self);
/// Refreshes; the context is not used.
void ShowWindow(ESNewProductionLineUnlockInfo& self, framework::Entity* contextData);
/// Shown while the first producer of the world's most recently unlocked line can be bought, with its
/// finger until the first tap; hidden without such a line.
void Refresh(ESNewProductionLineUnlockInfo& self);
void RefreshGuide(ESNewProductionLineUnlockInfo& self);
/// Opens the upgrade window and, once it is shown, scrolls it to the bottom; the camera stays. Nothing in a
/// world with no unlocked line.
void OnNew(ESNewProductionLineUnlockInfo& self);

} // namespace ESNewProductionLineUnlockInfoSystem
} // namespace ui
