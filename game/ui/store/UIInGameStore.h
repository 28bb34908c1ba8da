#pragma once

// The in-game store: one scrolling sheet with three pages chosen by tabs (packages; gems and musical coins;
// the musical-coin props). It builds one list widget per item of seven store families when it is first
// loaded, each on a slot of its group found by child position; its fixed widgets come into being on first
// use. While it is shown the currency bar stands above it. The offer widgets themselves are the families'
// (StoreWidgets.h).
//
// Sections: the window and its view - systems - the lifecycle handler.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/store/StoreLayout.h"
#include "game/ui/store/StoreWidgets.h"

namespace ui {

// The window and its view

class UIInGameStoreViewComponent;

class UIInGameStore final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIInGameStore;

    /// The list widgets by family (StoreList), children of this entity, each showing its `data` item.
    std::array<std::vector<framework::EntityRef<framework::Entity>>, StoreListWidgets::kSize> lists;

    [[nodiscard]] UIInGameStoreViewComponent* View() const { return GetComponent<UIInGameStoreViewComponent>(); }
};

class UIInGameStoreViewComponent final : public UIView {
public:
    ENode<uikit::Toggle> E_PackageToggle{this, StoreLayout::kTabToggles[0]};
    ENode<uikit::Toggle> E_DiamondToggle{this, StoreLayout::kTabToggles[1]};
    ENode<uikit::Toggle> E_DecorateToggle{this, StoreLayout::kTabToggles[2]};
    ENode<uikit::Toggle> E_PropStoreToggle{this, StoreLayout::kTabToggles[3]};
    ENode<uikit::Image> E_SelectPackage{this, "Panel/标签/Package/E_SelectPackage"};
    ENode<uikit::Image> E_SelectDiamond{this, "Panel/标签/Diamond/E_SelectDiamond"};
    ENode<uikit::Image> E_SelectDecorate{this, "Panel/标签/Decorate/E_SelectDecorate"};
    ENode<uikit::Image> E_SelectPropStore{this, "Panel/标签/PropStore/E_SelectPropStore"};
    ENode<uikit::ScrollRect> E_ScrollView{this, "Panel/E_ScrollView"};
    ENode<uikit::RectTransform> EG_Content{this, "Panel/E_ScrollView/Viewport/EG_Content"};
    ENode<uikit::RectTransform> EG_PackagesPage{this, "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage"};
    ENode<uikit::RectTransform> EG_RemoveAds{this,
                                             "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_RemoveAds"};
    ENode<uikit::RectTransform> EG_ConductorPack{
        this, "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_ConductorPack"};
    ENode<uikit::RectTransform> EG_ConductorGroup{this, StoreLayout::PlaceOf(StoreList::ProductionLine).group};
    ENode<uikit::RectTransform> EG_GiftPack{this, "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_GiftPack"};
    ENode<uikit::RectTransform> EG_GiftGroup{this, StoreLayout::PlaceOf(StoreList::GiftPackage).group};
    ENode<uikit::RectTransform> EG_AdTicketGroup{this, StoreLayout::PlaceOf(StoreList::AdTicket).group};
    ENode<uikit::RectTransform> EG_Other{
        this, "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_OtherPack/EG_Other"};
    ENode<uikit::RectTransform> EG_DiamondPage{this, "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage"};
    ENode<uikit::RectTransform> EG_GemTradeGroup{this, StoreLayout::PlaceOf(StoreList::GemTrade).group};
    ENode<uikit::RectTransform> EG_YueQiBiBoost{
        this, "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage/EG_YueQiBiBoost"};
    ENode<uikit::RectTransform> EG_MusicalCoiniGroup{this, StoreLayout::PlaceOf(StoreList::MusicalCoinTrade).group};
    ENode<uikit::RectTransform> EG_YueQiBiMaiDaoJu{this, "Panel/E_ScrollView/Viewport/EG_Content/EG_YueQiBiMaiDaoJu"};
    ENode<uikit::RectTransform> EG_AlarmClockGroup{this, StoreLayout::PlaceOf(StoreList::AlarmClockTrade).group};
    ENode<uikit::RectTransform> EG_OtherPropGroup{this, StoreLayout::PlaceOf(StoreList::PropTrade).group};

    /// The fixed widgets made so far, children of this view (StoreFixed order).
    std::array<framework::EntityRef<framework::Entity>, StoreFixedWidgets::kSize> fixedWidgets;
    /// The sheet's scroll, so that a new one replaces it.
    tween::Tween scrollTween;
};

/// The tabs; the Decorate tab has no page of its own.
enum class StoreTab : uint8_t { Package, Diamond, Decorate, PropStore };

// Systems

namespace UIInGameStoreSystem {

/// Builds the list widgets: each item of each family on its group's child (first slot + its position).
void InitWindow(UIInGameStore& store);
/// The widgets' input, then the four tabs' listeners.
void RegisterUIEvent(UIInGameStore& store);
/// Shows every widget, lifts the currency bar, refreshes and opens the packages page at the top.
async::Task<> ShowWindowAsync(UIInGameStore& store, framework::Entity* contextData);
/// The groups whose offers the model has now, the fixed widgets' refresh and the layout rebuilt.
void Refresh(UIInGameStore& store);
/// Hides the gift packages and the first-charge pack and lowers the currency bar.
void HideWindow(UIInGameStore& store);

void PackageToggleValueChanged(UIInGameStore& store, bool isOn);
void DiamondToggleValueChanged(UIInGameStore& store, bool isOn);
void DecorateToggleValueChanged(UIInGameStore& store, bool isOn);
void PropStoreToggleValueChanged(UIInGameStore& store, bool isOn);
/// Opens `tab`'s page (its handler, switched on) and sets the four toggles to match, telling nobody.
void ShowTab(UIInGameStore& store, StoreTab tab);
/// Scrolls the sheet to its top over 0.3 s.
void SetScrollRect(UIInGameStore& store);
/// Scrolls the sheet to `position` (1 the top, 0 the bottom) over `seconds`, replacing the scroll under way.
void ScrollTo(UIInGameStore& store, float position, float seconds);

/// The fixed widget of `slot`, made on first use; null while its slot is empty.
framework::Entity* FixedWidget(UIInGameStore& store, StoreFixed slot);
/// The refresh of the fixed widget of `slot` alone, when its family has one.
void RefreshFixed(UIInGameStore& store, StoreFixed slot);
/// The refresh of every widget of `list`, in list order, when its family has one.
void RefreshList(UIInGameStore& store, StoreList list);

} // namespace UIInGameStoreSystem

// The lifecycle handler

class UIInGameStoreEventHandler final : public IAUIEventHandler {
public:
    void OnInitWindowData(UIWindow& uiWindow) override;
    async::Task<> OnInitComponentAsync(UIWindow& uiWindow) override;
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
    void BeforeUnload(UIWindow& uiWindow) override;
    /// The model asks for it when the store's offers changed while it is shown.
    void OnRefreshWindow(UIWindow& uiWindow) override;
};

} // namespace ui
