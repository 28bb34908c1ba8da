#pragma once

// The offer widgets the store window holds, as slot tables its families fill from their registration
// files: the list widgets, one per item of a store family, bound by child position in their group, and the
// fixed widgets, one per layout node. The window knows where each sits and when it is registered, shown,
// refreshed and hidden, but not what it is; a slot nobody filled makes nothing and its node stays as the
// layout has it.
//
//     fixed.Fill(StoreFixed::NewbiePack,
//                StoreWidgetOf<ESNewbiePack>({.registerUIEvent = &ESNewbiePackSystem::RegisterUIEvent,
//                                             .showWindow = &ESNewbiePackSystem::ShowWindow,
//                                             .refresh = &ESNewbiePackSystem::Refresh}));
//     lists.Fill(StoreList::GemTrade, StoreListWidgetOf<ESGemTradePurchaseItem>({...}));
//
// A list widget W names the item it shows: `using ItemType = offers::GemTradePurchaseItem;` and a member
// `framework::EntityRef<ItemType> data`.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SlotTable.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/ViewNodes.h"

namespace ui {

/// What the window can do with one of its widgets; each operation may be absent (the widget has none).
struct StoreWidget {
    /// Makes the widget, a child of `parent`, with its view bound to `node` (null when the layout lacks it).
    framework::Entity& (*add)(framework::Entity& parent, scene::SceneObject* node) = nullptr;
    /// Sets a list widget's item; null for a fixed widget.
    void (*setData)(framework::Entity& widget, framework::Entity& item) = nullptr;
    /// The nodes the widget's view binds below its own, for content-check.
    const ViewNodes& (*nodes)() = nullptr;
    std::function<void(framework::Entity&)> registerUIEvent;
    std::function<void(framework::Entity&, framework::Entity*)> showWindow;
    std::function<void(framework::Entity&)> refresh;
    std::function<void(framework::Entity&)> hideWindow;
};

/// A widget W's operations, as its family writes them (functions taking the W).
template <class W> struct StoreWidgetOperations {
    void (*registerUIEvent)(W&) = nullptr;
    void (*showWindow)(W&, framework::Entity*) = nullptr;
    void (*refresh)(W&) = nullptr;
    void (*hideWindow)(W&) = nullptr;
};

/// The table entry of a fixed widget W.
template <class W> [[nodiscard]] StoreWidget StoreWidgetOf(StoreWidgetOperations<W> operations) {
    const auto as = [](framework::Entity& widget) -> W& { return static_cast<W&>(widget); };
    StoreWidget entry;
    entry.add = [](framework::Entity& parent, scene::SceneObject* node) -> framework::Entity& {
        return AddWidget<W>(parent, node);
    };
    entry.nodes = &NodesOf<typename W::ViewType>;
    if (auto* run = operations.registerUIEvent) entry.registerUIEvent = [as, run](framework::Entity& w) { run(as(w)); };
    if (auto* run = operations.showWindow)
        entry.showWindow = [as, run](framework::Entity& w, framework::Entity* context) { run(as(w), context); };
    if (auto* run = operations.refresh) entry.refresh = [as, run](framework::Entity& w) { run(as(w)); };
    if (auto* run = operations.hideWindow) entry.hideWindow = [as, run](framework::Entity& w) { run(as(w)); };
    return entry;
}

/// The table entry of a list widget W, which shows one W::ItemType.
template <class W> [[nodiscard]] StoreWidget StoreListWidgetOf(StoreWidgetOperations<W> operations) {
    StoreWidget entry = StoreWidgetOf<W>(operations);
    entry.setData = [](framework::Entity& widget, framework::Entity& item) {
        static_cast<W&>(widget).data =
            framework::EntityRef<typename W::ItemType>(static_cast<typename W::ItemType&>(item));
    };
    return entry;
}

/// The list widgets, in the order the window builds, registers and shows them.
enum class StoreList : uint8_t {
    GemTrade,
    MusicalCoinTrade,
    ProductionLine,
    GiftPackage,
    AdTicket,
    AlarmClockTrade,
    PropTrade,
};

struct StoreListNames {
    static constexpr std::array<std::string_view, 7> kSlots{
        "ESGemTradePurchaseItem", "ESMusicalCoinTradePurchaseItem", "ESProductionLinePurchaseItem", "ESGiftPackageItem",
        "ESAdTicketPurchaseItem", "ESAlarmClockTradePurchaseItem",  "ESPropTradePurchaseItem",
    };
};

using StoreListWidgets = framework::SlotTable<StoreList, StoreWidget, StoreListNames>;

/// The fixed widgets, in the order the window registers them.
enum class StoreFixed : uint8_t {
    CloseBtn,
    PermanentlyAdRemove,
    RemoveInterstitialAd,
    RemoveRewardAd,
    GemTradeAdItem,
    MusicalCoinTradeAdItem,
    NewbiePack,
    FirstPurchasePack,
    RandomGiftPurchaseItem,
};

/// Each fixed widget's name is the path of its node under the window's root.
struct StoreFixedNames {
    static constexpr std::array<std::string_view, 9> kSlots{
        "Panel/ES_CloseBtn",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_RemoveAds/ES_PermanentlyAdRemove",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_RemoveAds/ES_RemoveInterstitialAd",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_RemoveAds/ES_RemoveRewardAd",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage/EG_GemTrade/EG_GemTradeGroup/ES_GemTradeAdItem",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage/EG_YueQiBiBoost/EG_MusicalCoiniGroup/"
        "ES_MusicalCoinTradeAdItem",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_OtherPack/EG_AdTicketGroup/ES_NewbiePack",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_OtherPack/EG_Other/ES_FirstPurchasePack",
        "Panel/E_ScrollView/Viewport/EG_Content/EG_YueQiBiMaiDaoJu/EG_OtherProps/EG_OtherPropGroup/"
        "ES_RandomGiftPurchaseItem",
    };
};

using StoreFixedWidgets = framework::SlotTable<StoreFixed, StoreWidget, StoreFixedNames>;

} // namespace ui
