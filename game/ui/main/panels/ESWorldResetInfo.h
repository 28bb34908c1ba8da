#pragma once

// A world's reset offer, on its view's world-space canvas: shown once everything in the world is built, with
// the reset's cost on the pay button, or on its gray twin while the reset is refused. A reset rebuilds the
// world's view, and this panel with it.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/world/World.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"

namespace ui {

class ESWorldResetInfoViewComponent final : public UIView {
public:
    ESNode<ESMoneyUnlockBtn> ES_MoneyUnlockBtn{this, "ES_MoneyUnlockBtn"};
    ESNode<ESMoneyUnlockGrayBtn> ES_MoneyUnlockGrayBtn{this, "ES_MoneyUnlockGrayBtn"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Text> E_Desc{this, "E_Desc"};
};

class ESWorldResetInfo final : public UIWidget<ESWorldResetInfoViewComponent> {
public:
    framework::EntityRef<production::World> data;
    /// A reset this panel started runs; it ends with the panel, or (refused) with this set back.
    bool isResetting = false;
};

namespace ESWorldResetInfoSystem {

void RegisterUIEvent(ESWorldResetInfo& self);
/// A world context becomes `data`, then Refresh; any other context changes nothing.
void ShowWindow(ESWorldResetInfo& self, framework::Entity* contextData);
/// The panel shown exactly while everything in the world is built; the pay button or its gray twin, both
/// with the cost, whether the panel shows or not.
void Refresh(ESWorldResetInfo& self);
/// Hides the upgrade window, then starts the world's reset without awaiting it; a tap while a reset runs
/// does nothing.
void OnUnlock(ESWorldResetInfo& self);

} // namespace ESWorldResetInfoSystem
} // namespace ui
