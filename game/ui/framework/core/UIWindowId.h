/*
 * Ties each window to a name and a layer through one constexpr table indexed by the numeric value
 * of its id. Lookups go from id to row without a search, so the order of the ids and the order of
 * the rows are one contract. Names serve two further uses: the layout key is cut from them, and
 * they are copied into a slot list for the handler table. Adding a window means an id and a row at
 * the same position, with the array's size raised by one.
 */
#pragma once

// The game's windows: one id per window class, in one table with the layer each is shown on. A window's
// layout asset is keyed by its name with an underscore after the leading "UI" ("UIMain" has "UI_Main"),
// but for UISpecialAd, whose layout is "UI_SpecialAD".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

/// The layer a window is shown on; a later layer draws above an earlier one.
enum class UIWindowType : int32_t { Under, Normal, Fixed, PopUp, Other };
// Equals the number of UIWindowType values, Under (0) to Other (4), and is written by hand, so a
// layer added to the enum needs this raised with it.
inline constexpr size_t kLayerCount = 5;

// Values run from 0 without gaps because none is set explicitly, and each is the row index into
// kWindows. An id put in the middle shifts those after it, so its row must go in at the same
// place. UIWorldUnlock stays last: the size check uses it as the highest id.
enum class UIWindowId : uint8_t {
    UIAchievement,
    UIAdInterstitialTip,
    UIAdNotReady,
    UIAdRemove,
    UIAutoMachine,
    UIBackPack,
    UIBackpackGoodsInstruction,
    UIBackpackUseGoods,
    UIBattlePass,
    UIBattlePassStore,
    UICurrencyBar,
    UICurrencyNotEnough,
    UIDiamondPig,
    UIFlyingObjectGift,
    UIFlyingObjectGiftExtend,
    UIGetClock,
    UIGetStars,
    UIGiftInstruction,
    UIGuideResearch,
    UIGuideSpin,
    UIHighGift,
    UIIllustrated,
    UIInGameStore,
    UILikeInstruction,
    UILiveInstruction,
    UILiveLikes,
    UILiveNumberOne,
    UILiveNumberOneExtend,
    UILoading,
    UILuckyTurntable,
    UIMain,
    UINewGift,
    UINewProducerUnlock,
    UIOfflineRevenue,
    UIPiggyBank,
    UIPopularityGift,
    UIProducerReset,
    UIPurchaseBp,
    UIRandomGiftReward,
    UIRankInstruction,
    UIRate,
    UIReplaceItem,
    UIResearch,
    UIRest,
    UIReward,
    UIRewardInEnvironment,
    UISetting,
    UIShowReplaceItem,
    UISideBarInformation,
    UISideBarSelectFeaturerExtend,
    UISideBarSelectiveFeature,
    UISpecialAd,
    UISpecialAdExtend,
    UIUnlockConductor,
    UIUpgrade,
    UIWorldUnlock,
};

struct UIWindowInfo {
    std::string_view name;
    UIWindowType layer;
};

inline constexpr std::array<UIWindowInfo, 56> kWindows{{
    {"UIAchievement", UIWindowType::Normal},
    {"UIAdInterstitialTip", UIWindowType::Normal},
    {"UIAdNotReady", UIWindowType::Other},
    {"UIAdRemove", UIWindowType::Normal},
    {"UIAutoMachine", UIWindowType::Normal},
    {"UIBackPack", UIWindowType::Normal},
    {"UIBackpackGoodsInstruction", UIWindowType::Normal},
    {"UIBackpackUseGoods", UIWindowType::Normal},
    {"UIBattlePass", UIWindowType::Normal},
    {"UIBattlePassStore", UIWindowType::Normal},
    {"UICurrencyBar", UIWindowType::Under},
    {"UICurrencyNotEnough", UIWindowType::Fixed},
    {"UIDiamondPig", UIWindowType::Normal},
    {"UIFlyingObjectGift", UIWindowType::PopUp},
    {"UIFlyingObjectGiftExtend", UIWindowType::PopUp},
    {"UIGetClock", UIWindowType::Normal},
    {"UIGetStars", UIWindowType::Normal},
    {"UIGiftInstruction", UIWindowType::Normal},
    {"UIGuideResearch", UIWindowType::Normal},
    {"UIGuideSpin", UIWindowType::Normal},
    {"UIHighGift", UIWindowType::Normal},
    {"UIIllustrated", UIWindowType::Normal},
    {"UIInGameStore", UIWindowType::Fixed},
    {"UILikeInstruction", UIWindowType::PopUp},
    {"UILiveInstruction", UIWindowType::Normal},
    {"UILiveLikes", UIWindowType::Normal},
    {"UILiveNumberOne", UIWindowType::Normal},
    {"UILiveNumberOneExtend", UIWindowType::PopUp},
    {"UILoading", UIWindowType::Normal},
    {"UILuckyTurntable", UIWindowType::Normal},
    {"UIMain", UIWindowType::Normal},
    {"UINewGift", UIWindowType::PopUp},
    {"UINewProducerUnlock", UIWindowType::Fixed},
    {"UIOfflineRevenue", UIWindowType::Normal},
    {"UIPiggyBank", UIWindowType::Normal},
    {"UIPopularityGift", UIWindowType::Normal},
    {"UIProducerReset", UIWindowType::Normal},
    {"UIPurchaseBp", UIWindowType::Normal},
    {"UIRandomGiftReward", UIWindowType::Other},
    {"UIRankInstruction", UIWindowType::PopUp},
    {"UIRate", UIWindowType::Normal},
    {"UIReplaceItem", UIWindowType::Normal},
    {"UIResearch", UIWindowType::Normal},
    {"UIRest", UIWindowType::PopUp},
    {"UIReward", UIWindowType::Other},
    {"UIRewardInEnvironment", UIWindowType::Normal},
    {"UISetting", UIWindowType::Normal},
    {"UIShowReplaceItem", UIWindowType::Normal},
    {"UISideBarInformation", UIWindowType::Normal},
    {"UISideBarSelectFeaturerExtend", UIWindowType::PopUp},
    {"UISideBarSelectiveFeature", UIWindowType::Normal},
    {"UISpecialAd", UIWindowType::Normal},
    {"UISpecialAdExtend", UIWindowType::PopUp},
    {"UIUnlockConductor", UIWindowType::Normal},
    {"UIUpgrade", UIWindowType::Normal},
    {"UIWorldUnlock", UIWindowType::Other},
}};

// UIWorldUnlock is 55, so a size of 56 passes. The check compares the array's size only; matching
// names to ids row by row is left to whoever edits the table.
static_assert(kWindows.size() == static_cast<size_t>(UIWindowId::UIWorldUnlock) + 1, "one row per window");

// The id is used as an index with no range check, so it must be one of the enumerators.
// UIAdNotReady is 2 and gives the third row, on layer Other.
[[nodiscard]] constexpr const UIWindowInfo& InfoOf(UIWindowId id) {
    return kWindows[static_cast<size_t>(id)];
}
[[nodiscard]] constexpr std::string_view WindowName(UIWindowId id) {
    return InfoOf(id).name;
}
[[nodiscard]] constexpr UIWindowType LayerOf(UIWindowId id) {
    return InfoOf(id).layer;
}

/// The key of the window's layout asset.
[[nodiscard]] std::string LayoutKey(UIWindowId id);

/// The window names in id order, as the window handler table names its slots.
struct UIWindowNames {
    // Filled at compile time by a lambda called on the spot, since the loop needs a mutable array
    // first. The views point at the table's string literals, so nothing here owns or copies text.
    static constexpr std::array<std::string_view, kWindows.size()> kSlots = [] {
        std::array<std::string_view, kWindows.size()> names{};
        for (size_t i = 0; i < kWindows.size(); ++i)
            names[i] = kWindows[i].name;
        return names;
    }();
};

} // namespace ui
