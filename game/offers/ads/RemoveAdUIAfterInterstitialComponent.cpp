/*
 * Adds each closed interstitial to a WrapCounter attached at awake and, when that counter reports
 * a wrap while the parent AdComponent still has interstitials enabled, opens the ad-removal
 * window.
 */
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"

#include "game/economy/WindowPort.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/offers/ads/AdComponent.h"

namespace offers {

namespace RemoveAdUIAfterInterstitialComponentSystem {

void Add(RemoveAdUIAfterInterstitialComponent& self) {
    auto* counter = self.GetComponent<economy::WrapCounter>();
    // AddCount runs before CanShow, so a closing is counted even while interstitials are off;
    // testing CanShow first would freeze the count during that time.
    if (counter && economy::WrapCounterSystem::AddCount(*counter, 1) && CanShow(self)) ShowPurchaseUI(self);
}

bool CanShow(const RemoveAdUIAfterInterstitialComponent& self) {
    const auto* ad = self.GetParent<AdComponent>();
    return ad && AdComponentSystem::IsInterstitialAdEnable(*ad);
}

void ShowPurchaseUI(RemoveAdUIAfterInterstitialComponent&) {
    static_cast<void>(economy::Windows::Get().ShowWindow(economy::WindowType::UIAdRemove, nullptr));
}

} // namespace RemoveAdUIAfterInterstitialComponentSystem

void RemoveAdUIAfterInterstitialComponentAwakeSystem::Awake(RemoveAdUIAfterInterstitialComponent& self) {
    self.AddComponent<economy::WrapCounter>(
        economy::LoadedTables().Get<config::TbCommonConfig>()->AdInterstitialShowUICount, true);
}

} // namespace offers
