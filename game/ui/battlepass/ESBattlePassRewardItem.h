#pragma once

// A tier of the battle pass on the reward track: the node icon with the tier's number, the free cell with
// the tier's normal reward and the pass cell with its high reward. A cell claims through the model and then
// shows where the reward went: gems and musical coins fly into the currency bar, items into the window's
// backpack spot. The pass cell lies under a lock while the premium pass is not owned; the lock opens the
// premium-pass offer.
//
// Sections: the cells - the node.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

// The cells

class ESFreeRewardViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_RewardButton{this, "E_FreeRewardButton"};
    ENode<uikit::Image> E_RewardButtonImage{this, "E_FreeRewardButton"};
    ENode<uikit::Image> E_Icon{this, "E_FreeRewardButton/E_Icon"};
    ENode<uikit::Text> E_Count{this, "E_FreeRewardButton/E_Count"};
    ENode<uikit::Image> E_Highlight{this, "E_FreeRewardButton/E_FreeReward"};
    ENode<uikit::RectTransform> EG_AlreadyGain{this, "EG_AlreadyGain"};
};

class ESPassRewardViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_RewardButton{this, "E_PassRewardButton"};
    ENode<uikit::Image> E_RewardButtonImage{this, "E_PassRewardButton"};
    ENode<uikit::Image> E_Icon{this, "E_PassRewardButton/E_Icon"};
    ENode<uikit::Text> E_Count{this, "E_PassRewardButton/E_Count"};
    ENode<uikit::Image> E_Highlight{this, "E_PassRewardButton/E_PassReward"};
    ENode<uikit::RectTransform> EG_AlreadyGain{this, "EG_AlreadyGain"};
    ENode<uikit::RectTransform> EG_Lock{this, "EG_Lock"};
    ENode<uikit::Button> E_LockBtn{this, "EG_Lock/E_LockBtn"};
    ENode<uikit::Image> E_LockBtnImage{this, "EG_Lock/E_LockBtn"};
    ENode<uikit::Image> E_LockIcon{this, "EG_Lock/E_LockBtn/E_LockIcon"};
};

/// The cell of a tier's normal reward, open to anyone once the tier is complete.
class ESFreeReward final : public UIWidget<ESFreeRewardViewComponent> {
public:
    framework::EntityRef<offers::BattlePass> data;
};

/// The cell of a tier's high reward, for the owner of the premium pass.
class ESPassReward final : public UIWidget<ESPassRewardViewComponent> {
public:
    framework::EntityRef<offers::BattlePass> data;
};

/// The operations of a cell W (ESFreeReward, ESPassReward).
template <class W> struct BattlePassRewardCellSystem {
    /// Makes OnBtn the claim button's only listener (and OnLockBtn the lock's, on the pass cell): a reused
    /// node keeps no earlier cell's action.
    static void RegisterUIEvent(W& self);
    /// Binds a tier context, puts the reward's sprite on the icon, then Refresh; any other context: nothing.
    static void ShowWindow(W& self, framework::Entity* contextData);
    /// The claimed mark, the highlight while the reward waits, the count; on the pass cell the lock and the
    /// claim button's interactability follow the premium pass.
    static void Refresh(W& self);
    /// Claims the reward when the model allows it, flies it where it went, then Refresh.
    static void OnBtn(W& self);
};
using ESFreeRewardSystem = BattlePassRewardCellSystem<ESFreeReward>;
using ESPassRewardSystem = BattlePassRewardCellSystem<ESPassReward>;

namespace ESPassRewardLock {
/// Opens the premium-pass offer, fire and forget.
void OnLockBtn(ESPassReward& self);
} // namespace ESPassRewardLock

// The node

class ESBattlePassRewardItemViewComponent final : public UIView {
public:
    ESNode<ESFreeReward> ES_FreeReward{this, "ES_FreeReward"};
    ESNode<ESPassReward> ES_PassReward{this, "ES_PassReward"};
    ENode<uikit::Image> E_NodeIcon{this, "E_NodeIcon"};
    ENode<uikit::Text> E_LevelText{this, "E_NodeIcon/E_LevelText"};
};

class ESBattlePassRewardItem final : public UIWidget<ESBattlePassRewardItemViewComponent> {
public:
    framework::EntityRef<offers::BattlePass> data;
    /// The tier's place in the chain from 0, which decides its place on the track.
    size_t chainIndex = 0;
};

namespace ESBattlePassRewardItemSystem {

void RegisterUIEvent(ESBattlePassRewardItem& self);
/// Binds a tier context and shows both cells with it, then Refresh; any other context: nothing.
void ShowWindow(ESBattlePassRewardItem& self, framework::Entity* contextData);
/// The tier's row id on the node icon, then both cells.
void Refresh(ESBattlePassRewardItem& self);
/// Punches the node icon: the tier has just completed.
void Play(ESBattlePassRewardItem& self);

} // namespace ESBattlePassRewardItemSystem
} // namespace ui
