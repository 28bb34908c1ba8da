#pragma once

// The battle-pass window's two offer panels (the premium pass, the pass-point pack) and its store button:
// what the window asks of them at its load, its show and its refresh. They have no widgets yet, so the
// window's calls change nothing.

namespace ui {

class UIBattlePass;

namespace BattlePassOfferPanels {

void RegisterUIEvent(UIBattlePass& window);
void ShowWindow(UIBattlePass& window);
void Refresh(UIBattlePass& window);

} // namespace BattlePassOfferPanels
} // namespace ui
