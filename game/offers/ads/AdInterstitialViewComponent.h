#pragma once

// The rest break as the windows see it. When the loop runs out, a tip window counts down and then the rest
// window opens (the rest window offers gems and, when one is loaded, an interstitial). A break never opens
// over another window: one that falls due, or whose countdown is interrupted, while any window other than
// the main window, the tip and the currency bar is open waits, and opens the rest window directly once the
// last such window closes. Not saved: a component of AdComponent from the game's entry on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace offers {

class AdInterstitialViewComponent final : public framework::Entity {
public:
    bool prepareToShow = false; // a rest break is due
    std::vector<std::string> openedOtherUIList;
    std::vector<std::string> filterUIList; // windows that never hold a break back
    bool isCountering = false;             // the tip countdown runs
    std::optional<async::CancellationToken> counteringCancellationToken;
    int32_t uiTipDuration = 0; // ms, TbAdConfig.AdInterstitialUITipDuration
};

namespace AdInterstitialViewComponentSystem {

/// Starts the tip countdown, unless interstitials are removed, no break is due, another window is open or
/// a countdown runs already; when it is not interrupted, RealShow follows.
void Show(AdInterstitialViewComponent& self);
/// Opens the rest window, when no other window is open, a break is due and interstitials are on.
void RealShow(AdInterstitialViewComponent& self);
/// The rest window's interstitial: shown when one is loaded; otherwise the game's clocks and the loop are
/// restarted and the no-thanks count is cleared, as after an ad.
void RealShowInterstitial(AdInterstitialViewComponent& self);
void AddOpenedUI(AdInterstitialViewComponent& self, std::string_view windowName);
void RemoveOpenedUI(AdInterstitialViewComponent& self, std::string_view windowName);
[[nodiscard]] inline bool CheckHasOpenUI(const AdInterstitialViewComponent& self) {
    return !self.openedOtherUIList.empty();
}

} // namespace AdInterstitialViewComponentSystem

class AdInterstitialViewComponentAwakeSystem final : public framework::AwakeSystem<AdInterstitialViewComponent> {
protected:
    void Awake(AdInterstitialViewComponent& self) override;
};

} // namespace offers
