#pragma once

// A new game booted headless on the shipped content with the lines of the first world built (an income to
// pay from), for the tests of the pay-out windows: what their nodes show, taps on them, the ads they wait
// for, the icons they fly and the design events they send.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/game/ui/offers/timed/DesignEvents.h"

namespace ui::testing {

class PayoutBoot : public BootedScreen {
public:
    static constexpr int64_t kAdMs = 10000;
    static constexpr int64_t kDeclineReadyMs = 2500;

    /// With every line built but the producer `spared`; with `build` false, nothing built and no income.
    explicit PayoutBoot(std::string_view name, int32_t spared = 0, bool build = true) : BootedScreen(name) {
        if (build) Build(spared);
        boot.Frames(2, kFrameMs);
    }

    /// Builds every line of the first world but the producer `spared`, and empties the wallet: what the
    /// windows pay must show against it.
    static void Build(int32_t spared = 0) {
        BuildEverything(*Current(), spared);
        economy::NumericHelper::CostCurrency({config::CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
    }

    void Advance(int64_t ms) { boot.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }

    static void RemoveRewardAds() {
        offers::AdComponentSystem::RemoveRewardAd(*Scene().GetComponent<offers::AdComponent>());
    }
    [[nodiscard]] static double Income() {
        return production::ProducerIncome::GetTotalIncomeInSecondPerWorld(*Current());
    }
    [[nodiscard]] static double Money() { return economy::NumericHelper::GetMoney(); }
    [[nodiscard]] static int32_t Gems() { return economy::NumericHelper::GetGem(); }

    [[nodiscard]] static bool Shows(UIWindowId id, std::string_view path) {
        return WindowNode(id, path).ActiveInHierarchy();
    }
    [[nodiscard]] static std::string TextOf(UIWindowId id, std::string_view path) {
        return WindowNode(id, path).GetComponent<uikit::Text>()->GetText();
    }
    /// Opens `id` for `context` as its button would, and lets a frame pass.
    void Open(UIWindowId id, framework::Entity* context) {
        UIComponentSystem::ShowWindow(Windows(), id, context).Forget();
        boot.Frames(1, kFrameMs);
    }
    /// Taps `path` once a rewarded ad is ready, and lets the ad play to its payment.
    void TapAd(UIWindowId id, std::string_view path) {
        for (int64_t waited = 0; !offers::ADSdkWrapper::IsRewardADReady() && waited < kAdMs; waited += kFrameMs)
            Advance(kFrameMs);
        TapWindow(id, path);
        for (int64_t waited = 0; Visible(id) && waited < kAdMs; waited += kFrameMs)
            Advance(kFrameMs);
    }

    /// The icons of `prefix` ("UIFlyMoney", "UIFlyGem") flying on the layer `layer`.
    [[nodiscard]] static size_t IconsFlying(UIWindowType layer, std::string_view prefix) {
        scene::SceneObject* root = UIComponentSystem::GetTargetRoot(Windows(), layer);
        size_t icons = 0;
        for (size_t i = 0; root && i < root->ChildCount(); ++i) {
            const scene::SceneObject& child = root->Child(i);
            if (child.ActiveSelf() && child.Name().starts_with(prefix)) ++icons;
        }
        return icons;
    }
    [[nodiscard]] static size_t MoneyIconsFlying() { return IconsFlying(UIWindowType::Normal, "UIFlyMoney"); }
    [[nodiscard]] static size_t GemIconsFlying() { return IconsFlying(UIWindowType::Other, "UIFlyGem"); }

    /// How many design events named `name` (a TbDesignEventConfig value) were sent, with any parameters.
    [[nodiscard]] size_t Sent(std::string_view name) const {
        const std::string event = "ms_" + std::string(name);
        const std::vector<std::string>& sent = design.events->sent;
        return static_cast<size_t>(std::count_if(sent.begin(), sent.end(), [&event](const std::string& one) {
            return one == event || one.starts_with(event + ":");
        }));
    }
    /// Whether `name` was sent with the one parameter `value`.
    [[nodiscard]] bool SentWith(std::string_view name, int32_t value) const {
        const std::string event = "ms_" + std::string(name) + ":" + std::to_string(value);
        const std::vector<std::string>& sent = design.events->sent;
        return std::find(sent.begin(), sent.end(), event) != sent.end();
    }

    RecordingDesignEvents design;
};

/// The short money text of `v` in the money picture, as the windows write amounts.
[[nodiscard]] inline std::string ShortMoney(double v) {
    return RichTextHelper::GetMoneyFormat(economy::NumberUnitConversion::ToUnit(v, 1000, 3));
}

} // namespace ui::testing
