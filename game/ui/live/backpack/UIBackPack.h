#pragma once

// The backpack window and its two kinds of cells: one cell per pocket that holds items, in the backpack's
// pocket order, then one per gift kind of the current world that received gifts since its last claim. Each
// show rebuilds the list from the model; a pocket cell opens the item's window, a gift cell the gift's
// claim. Cells are pooled nodes, handed back when the list is cleared (at hide and at every rebuild). The
// window changes nothing itself: the claims and uses of the windows it opens publish the model's events,
// and those rebuild the list.
//
// Sections: the cells - the window - the refresh handlers.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/SharedRecords.h"
#include "game/economy/BackpackComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The cells

/// The nodes of both kinds of cell.
class ESBackPackCellViewComponent : public UIView {
public:
    /// A tap opens the item's window.
    ENode<uikit::Button> E_Bg{this, "E_Bg"};
    ENode<uikit::Image> E_BgImage{this, "E_Bg"};
    ENode<uikit::Image> E_ItemImg{this, "E_Bg/E_ItemImg"};
    ENode<uikit::Text> E_ItemNum{this, "E_Bg/E_ItemNum"};
};
class ESBackPackItemViewComponent final : public ESBackPackCellViewComponent {};
class ESBackPackGiftItemViewComponent final : public ESBackPackCellViewComponent {};

/// A pocket's cell.
class ESBackPackItem final : public UIWidget<ESBackPackItemViewComponent> {
public:
    using Data = economy::Pocket;
    framework::EntityRef<economy::Pocket> data;
};

/// A gift kind's cell.
class ESBackPackGiftItem final : public UIWidget<ESBackPackGiftItemViewComponent> {
public:
    using Data = production::LiveGift;
    framework::EntityRef<production::LiveGift> data;
};

/// The operations of a cell kind W (ESBackPackItem, ESBackPackGiftItem).
template <class W> struct BackPackCellSystem {
    /// Makes OnBtn the cell's only tap listener: a reused node keeps no earlier cell's action.
    static void RegisterUIEvent(W& self);
    /// Binds a context of the cell's kind, sets its sprite, then Refresh; any other context: nothing.
    static void ShowWindow(W& self, framework::Entity* contextData);
    /// The count in its short form.
    static void Refresh(W& self);
    /// Opens the window of the bound pocket or gift, fire and forget.
    static void OnBtn(W& self);
};
using ESBackPackItemSystem = BackPackCellSystem<ESBackPackItem>;
using ESBackPackGiftItemSystem = BackPackCellSystem<ESBackPackGiftItem>;

/// The window a pocket's cell opens: the read-only instruction for an ad ticket while rewarded ads play,
/// the use window for an ad ticket once they were removed and for an alarm clock; none for other kinds.
[[nodiscard]] std::optional<UIWindowId> PocketWindow(config::ERewardType type, bool rewardAdEnabled);

// The window

class UIBackPack final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIBackPack;

    std::vector<framework::EntityRef<ESBackPackItem>> esBackPackItemList;
    std::vector<framework::EntityRef<ESBackPackGiftItem>> esBackPackGiftItemList;
    /// Counts the list's clears, so that a rebuild still waiting for a cell when another clears the list
    /// stops: the window ends with the cells of the last rebuild only.
    int32_t listVersion = 0;
};

class UIBackPackViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    /// The parent of every cell, in creation order.
    ENode<uikit::RectTransform> EG_Content{this, "Panel/E_ScrollView/Viewport/EG_Content"};
    ENode<uikit::ScrollRect> E_ScrollView{this, "Panel/E_ScrollView"};
    ENode<uikit::Image> E_ScrollViewImage{this, "Panel/E_ScrollView"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIBackPackSystem {
void RegisterUIEvent(UIBackPack& self);
/// Starts Refresh without waiting for it; the context is not used.
async::Task<> ShowWindowAsync(UIBackPack& self, framework::Entity* contextData);
/// Load, then every cell's Refresh in list order; fire and forget.
async::Task<> Refresh(UIBackPack& self);
/// Rebuilds the cells from the model while the window's node is active; nothing while it is hidden.
async::Task<> Load(UIBackPack& self);
/// Hands every cell back to the pool, pocket cells first.
void Clear(UIBackPack& self);
void OnClose(UIBackPack& self);
} // namespace UIBackPackSystem

class UIBackPackEventHandler final : public AUIEventHandler<UIBackPack, UIBackPackViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

// The refresh handlers: a claim or a use rebuilds the list of a loaded window.

class LiveGiftClearMoneyEventUIBackpackRefresh final : public framework::AEvent<production::LiveGiftClearMoneyEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveGiftClearMoneyEvent a) override;
};

/// Only while the window is shown: a ticket spent on a rewarded ad elsewhere leaves a hidden list alone.
class PocketUseEventUIBackpackRefresh final : public framework::AEvent<economy::PocketUseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::PocketUseEvent a) override;
};

} // namespace ui
