#pragma once

// The booted game of the timed offers' window tests: the windows' claim buttons and texts, the rewarded ads
// removed or played to their payment, the declines counted for the interstitials, the design events sent.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/game/ui/offers/timed/DesignEvents.h"

namespace ui::testing {

class OfferScreen : public BootedScreen {
public:
    static constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
    static constexpr std::string_view kAd = "Panel/ES_AdBtn/E_AdButton";
    static constexpr int64_t kAdMs = 10000;
    static constexpr int64_t kDeclineReadyMs = 2500;
    static constexpr int64_t kFirstFreeMs = 30'000; // FeatureFirstFreeTime as shipped

    explicit OfferScreen(std::string_view name) : BootedScreen(name) {}

    [[nodiscard]] static bool Shows(UIWindowId id, std::string_view path) {
        return WindowNode(id, path).ActiveInHierarchy();
    }
    [[nodiscard]] static std::string TextOf(UIWindowId id, std::string_view path) {
        return WindowNode(id, path).GetComponent<uikit::Text>()->GetText();
    }
    static void RemoveRewardAds() {
        offers::AdComponentSystem::RemoveRewardAd(*Scene().GetComponent<offers::AdComponent>());
    }
    [[nodiscard]] static offers::AdInterstitialComponent& Interstitial() {
        return *offers::AdComponentSystem::GetAdInterstitial(*Scene().GetComponent<offers::AdComponent>());
    }
    /// The declines counted towards the next interstitial.
    [[nodiscard]] static int32_t Declined() {
        return Interstitial().noThanksAdInterCounterComponent->GetComponent<economy::WrapCounter>()->currentCount;
    }
    /// Taps the ad button of window `id` and lets the ad play to its payment.
    void ClaimByAd(UIWindowId id) {
        for (int64_t waited = 0; !offers::ADSdkWrapper::IsRewardADReady() && waited < kAdMs; waited += kFrameMs)
            Run(kFrameMs);
        TapWindow(id, kAd);
        for (int64_t waited = 0; Visible(id) && waited < kAdMs; waited += kFrameMs)
            Run(kFrameMs);
    }
    void Run(int64_t ms) { boot.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }

    RecordingDesignEvents recording;
    DesignEvents* events = recording.events;
};

} // namespace ui::testing
