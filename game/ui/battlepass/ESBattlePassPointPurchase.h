#pragma once

// The pass-point pack, the battle-pass window's second offer panel: shown only once the premium pass is
// owned, sold through the purchase road a limited number of times in the whole game, and only while some
// tier can still take the points. The gray button stands in when nothing is left to buy or nothing would
// take the points.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {

class ESBattlePassPointPurchaseViewComponent final : public UIView {
public:
    ESNode<ESRealCurrencyBtn> ES_RealCurrencyBtn{this, "ES_RealCurrencyBtn"};
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "ES_GrayGetBtn"};
    ENode<uikit::Text> E_LimitText{this, "E_LimitText"};
    ENode<uikit::Image> E_PassGoldRedBg{this, "E_PassGoldRedBg"};
    ENode<uikit::Image> E_PassGoldWhiteBg{this, "E_PassGoldRedBg/E_PassGoldWhiteBg"};
    ENode<uikit::Image> E_BgLightStore{this, "E_BgLightStore"};
    ENode<uikit::Text> E_Desc{this, "E_Desc"};
    ENode<uikit::Image> E_BattlePassPoint{this, "E_Desc/E_BattlePassPoint"};
    ENode<uikit::Image> E_PassIcon{this, "E_PassIcon"};
    ENode<uikit::Text> E_Title{this, "E_Title"};
};

class ESBattlePassPointPurchase final : public UIWidget<ESBattlePassPointPurchaseViewComponent> {
public:
    framework::EntityRef<offers::BattlePassPointPurchase> data;
};

namespace ESBattlePassPointPurchaseSystem {

/// The action button buys the pack; once per load of the battle-pass window.
void RegisterUIEvent(ESBattlePassPointPurchase& self);
/// Binds the scene's pack, then Refresh; the context is not used.
void ShowWindow(ESBattlePassPointPurchase& self, framework::Entity* contextData);
/// Hidden while the pass is not owned; otherwise the action button while a grant is left, the gray button
/// while none is or every tier is complete, and "left/MaxTimes".
void Refresh(ESBattlePassPointPurchase& self);

} // namespace ESBattlePassPointPurchaseSystem
} // namespace ui
