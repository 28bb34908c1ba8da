#pragma once

// A seat's unlock panel, on its view's world-space canvas: shown while the seat is locked, the seats are on
// and the seat before it in the row is unlocked. A money seat is bought with money (a gray twin while the
// player cannot pay); any other seat is given for a rewarded ad while rewarded ads are on, else bought with
// gems. A purchase refreshes every seat of the world, so the next seat's panel comes up in the same pass.

#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/seat/Sit.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"

namespace ui {

class ESSitUnlockInfoViewComponent final : public UIView {
public:
    ESNode<ESMoneyBtn> ES_MoneyBtn{this, "ES_MoneyBtn"};
    ESNode<ESMoneyGrayBtn> ES_MoneyGrayBtn{this, "ES_MoneyGrayBtn"};
    ESNode<ESGemBtn> ES_GemBtn{this, "ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "ES_GemGrayBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "ES_AdBtn"};
};

class ESSitUnlockInfo final : public UIWidget<ESSitUnlockInfoViewComponent> {
public:
    framework::EntityRef<production::Sit> data;
};

namespace ESSitUnlockInfoSystem {

/// OnMoney becomes the only action of the money and the gem button, OnAD of the ad button.
void RegisterUIEvent(ESSitUnlockInfo& self);
/// A seat context becomes `data`, then Refresh; any other context changes nothing.
void ShowWindow(ESSitUnlockInfo& self, framework::Entity* contextData);
/// Visibility, the one way to pay and its price.
void Refresh(ESSitUnlockInfo& self);
/// Buys the seat in its own currency; the money sound only when the purchase went through.
void OnMoney(ESSitUnlockInfo& self);
/// The seat for free, after a rewarded ad.
void OnAD(ESSitUnlockInfo& self);

} // namespace ESSitUnlockInfoSystem
} // namespace ui
