#pragma once

// The main screen's way into the battle pass: a button shown while the battle pass is switched on, with a
// red dot while a tier reward or a task level waits to be claimed.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESBattlePassBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_BattlePassButton{this, "E_BattlePassButton"};
    ENode<uikit::Image> E_RedDot{this, "E_BattlePassButton/E_RedDot"};
    ENode<uikit::Image> E_BattlePassButtonImage{this, "E_BattlePassButton"};
};

class ESBattlePassBtn final : public UIWidget<ESBattlePassBtnViewComponent> {
public:
    framework::EntityRef<offers::BattlePassComponent> data;
};

namespace ESBattlePassBtnSystem {

void RegisterUIEvent(ESBattlePassBtn& self);
/// Binds the scene's battle pass, then Refresh; the context is not used.
void ShowWindow(ESBattlePassBtn& self, framework::Entity* contextData);
/// The whole widget while the battle pass is on; the red dot while a tier or a task can be claimed.
void Refresh(ESBattlePassBtn& self);
/// Opens the battle-pass window, without waiting for it.
void OnBtn(ESBattlePassBtn& self);

} // namespace ESBattlePassBtnSystem
} // namespace ui
