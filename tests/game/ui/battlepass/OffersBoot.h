#pragma once

// The battle pass switched on in the whole game headless, for the tests of its offers: taps on the real
// windows, the texts and switches they show, the reward popup's list, the currency icons in the air and the
// player's purse.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/ui/framework/windows/UIReward.h"
#include "tests/game/ui/battlepass/BattlePassBoot.h"
#include "tests/support/ScreenProbes.h"

namespace ui::testing {

inline constexpr std::string_view kPanelBuy = "Panel/Bp/ES_BattlePassPurchase/ES_RealCurrencyBtn/E_RealCurrencyButton";
inline constexpr std::string_view kPanel = "Panel/Bp/ES_BattlePassPurchase";
inline constexpr std::string_view kPointPanel = "Panel/Bp/ES_BattlePassPointPurchase";
inline constexpr std::string_view kShop = "Panel/ES_BpShopBtn/E_ShopButton";
inline constexpr std::string_view kOfferBuy = "Panel/ES_RealCurrencyBtn/E_RealCurrencyButton";
inline constexpr std::string_view kClose = "Panel/ES_CloseBtn/E_CloseButton";
inline constexpr std::string_view kPacks = "Panel/EG_BPGiftPack";
inline constexpr std::string_view kPointAd = "Panel/EG_BPAdGiftPack/ES_BattlePassPointAdItem";
inline constexpr std::string_view kCoinAd = "Panel/EG_BPAdGiftPack/ES_BattlePassMusicalCoinAdItem";

class OffersBoot : public BattlePassBoot {
public:
    OffersBoot() { Activate(); }
    explicit OffersBoot(std::filesystem::path content) : BattlePassBoot(std::move(content)) { Activate(); }

    void Frames(int count) { boot.Frames(count, kFrameMs); }
    void Run(int64_t ms) { boot.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }
    /// A finger down and up on the centre of the node, then one frame.
    void Tap(const scene::SceneObject& node) {
        testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(boot.Engine(), node, 0.5f, 0.5f));
        Frames(1);
    }
    void Tap(UIWindowId id, std::string_view path) { Tap(Node(id, path)); }
    /// The battle-pass window, then its shop.
    void OpenStore() {
        Show();
        Tap(UIWindowId::UIBattlePass, kShop);
    }

    [[nodiscard]] static bool Visible(UIWindowId id) { return UIComponentSystem::IsWindowInVisible(Windows(), id); }
    [[nodiscard]] static bool Shown(UIWindowId id, std::string_view path) { return Node(id, path).ActiveInHierarchy(); }
    [[nodiscard]] static std::string TextAt(UIWindowId id, std::string_view path) {
        const auto* text = Node(id, path).GetComponent<uikit::Text>();
        return text ? std::string(text->GetText()) : std::string("no text");
    }
    [[nodiscard]] static economy::PlayerInfoComponent& Purse() {
        return *Scene().GetComponent<economy::PlayerInfoComponent>();
    }
    /// The counts of the rewards the open reward popup lists, and whether it doubles them.
    struct PopupList {
        std::vector<int32_t> counts;
        bool doubled = false;
    };
    [[nodiscard]] static PopupList Popup() {
        PopupList list;
        const UIReward* popup = UIComponentSystem::GetWindow<UIReward>(Windows());
        const UIRewardImportData* data = popup ? popup->importData.Get() : nullptr;
        if (!data || !Visible(UIWindowId::UIReward)) return list;
        for (const config::DocReward& reward : data->RewardList)
            list.counts.push_back(reward.Count);
        list.doubled = data->IsDouble;
        return list;
    }
    /// The icons of the pool key `key` in the air.
    [[nodiscard]] static size_t Flying(std::string_view key) {
        size_t icons = 0;
        const scene::SceneObject* layer = Windows().OtherRoot.Get();
        for (size_t i = 0; layer && i < layer->ChildCount(); ++i)
            if (layer->Child(i).Name().starts_with(key) && layer->Child(i).ActiveSelf()) ++icons;
        return icons;
    }
};

} // namespace ui::testing
