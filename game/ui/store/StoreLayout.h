#pragma once

// What the store's layout must hold besides the nodes its view binds, read by the window and checked by
// content-check: the four tab toggles, members of one toggle group, and the group of each list family with
// its slots (the family's widgets take the group's children from the first slot on, by position).

#include <array>
#include <cstddef>
#include <string_view>

#include "game/ui/store/StoreWidgets.h"

namespace ui::StoreLayout {

inline constexpr std::string_view kToggleGroup = "Panel/ToggleGroup";
/// In StoreTab order.
inline constexpr std::array<std::string_view, 4> kTabToggles{
    "Panel/ToggleGroup/E_PackageToggle", "Panel/ToggleGroup/E_DiamondToggle", "Panel/ToggleGroup/E_DecorateToggle",
    "Panel/ToggleGroup/E_PropStoreToggle"};

struct ListPlace {
    StoreList list;
    std::string_view group;
    /// The child the family's first item takes; the children before it belong to a fixed widget.
    std::size_t firstSlot;
    std::size_t slots;
};

/// In StoreList order.
inline constexpr std::array<ListPlace, StoreListWidgets::kSize> kListPlaces{{
    {StoreList::GemTrade, "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage/EG_GemTrade/EG_GemTradeGroup", 1, 6},
    {StoreList::MusicalCoinTrade,
     "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage/EG_YueQiBiBoost/EG_MusicalCoiniGroup", 1, 3},
    {StoreList::ProductionLine,
     "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_ConductorPack/EG_ConductorGroup", 0, 3},
    {StoreList::GiftPackage, "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_GiftPack/EG_GiftGroup", 0, 3},
    {StoreList::AdTicket, "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage/EG_OtherPack/EG_AdTicketGroup", 1, 3},
    {StoreList::AlarmClockTrade,
     "Panel/E_ScrollView/Viewport/EG_Content/EG_YueQiBiMaiDaoJu/EG_AlarmClock/EG_AlarmClockGroup", 0, 3},
    {StoreList::PropTrade, "Panel/E_ScrollView/Viewport/EG_Content/EG_YueQiBiMaiDaoJu/EG_OtherProps/EG_OtherPropGroup",
     0, 3},
}};

[[nodiscard]] constexpr const ListPlace& PlaceOf(StoreList list) {
    return kListPlaces[static_cast<std::size_t>(list)];
}

} // namespace ui::StoreLayout
