#include "game/ui/battlepass/BattlePassOfferPanels.h"

namespace ui::BattlePassOfferPanels {

void RegisterUIEvent(UIBattlePass&) {}
void ShowWindow(UIBattlePass&) {}
void Refresh(UIBattlePass&) {}

} // namespace ui::BattlePassOfferPanels
