#pragma once

// The battle-pass window's two offer panels (the premium pass, the pass-point pack) and its shop button:
// what the window asks of them at its load, its show and its refresh.

namespace ui {

class UIBattlePass;

namespace BattlePassOfferPanels {

/// Both panels' action buttons; the shop button opens the battle-pass store over the window.
void RegisterUIEvent(UIBattlePass& window);
void ShowWindow(UIBattlePass& window);
void Refresh(UIBattlePass& window);

} // namespace BattlePassOfferPanels
} // namespace ui
