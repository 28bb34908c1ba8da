/*
 * Turns the interstitial feature on from producer progress and counts declined offers towards an
 * interstitial. The feature switch gates both paths: without it the loop does not start and
 * declines are not counted. Awake builds the switch, the no-thanks counter and the loop together,
 * while Deserialize rebuilds just the last two around the switch that came back with the save. A
 * break from the loop leaves here as an event; the counter goes straight to the ad view.
 */
#include "game/offers/ads/AdInterstitialComponent.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdViewComponent.h"

namespace offers {

namespace AdInterstitialComponentSystem {

void Activate(AdInterstitialComponent& self, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* feature = self.GetComponent<economy::WrapFeatureComponent>();
    // True just on the call that turns the switch on, so later producer progress does not set a
    // running countdown back to its start. The switch has to be on before the loop's Start, which
    // asks IsFeatureActive itself.
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) return;
    if (AdInterstitialLoopComponent* loop = GetAdInterstitialLoop(self))
        AdInterstitialLoopComponentSystem::Start(*loop);
}

void Show(AdInterstitialComponent& self) {
    PublishOnScene(self, AdInterstitialShowEvent{});
}

AdInterstitialLoopComponent* GetAdInterstitialLoop(const AdInterstitialComponent& self) {
    return self.GetComponent<AdInterstitialLoopComponent>();
}

bool IsFeatureActive(const AdInterstitialComponent& self) {
    const economy::WrapFeatureComponent* feature = self.GetComponent<economy::WrapFeatureComponent>();
    // A missing switch counts as off.
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

AdComponent* GetAdComponent(const AdInterstitialComponent& self) {
    return self.GetParent<AdComponent>();
}

} // namespace AdInterstitialComponentSystem

namespace AdInterstitialCounterComponentSystem {

void Add(AdInterstitialCounterComponent& self) {
    const auto* interstitial = self.GetParent<AdInterstitialComponent>();
    auto* counter = self.GetComponent<economy::WrapCounter>();
    if (!interstitial || !counter || !AdInterstitialComponentSystem::IsFeatureActive(*interstitial)) return;
    // AddCount reports that the limit is reached. With NoThanksCount 3, the first and second
    // declines return false and the third calls the counter's own Show below.
    if (economy::WrapCounterSystem::AddCount(*counter, 1)) Show(self);
}

void AddDeclineOf(const framework::Entity& offer) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(offer);
    const AdComponent* ad = scene ? scene->GetComponent<AdComponent>() : nullptr;
    const AdInterstitialComponent* interstitial = ad ? AdComponentSystem::GetAdInterstitial(*ad) : nullptr;
    if (AdInterstitialCounterComponent* counter =
            interstitial ? interstitial->noThanksAdInterCounterComponent.Get() : nullptr)
        Add(*counter);
}

void Show(AdInterstitialCounterComponent& self) {
    const auto* interstitial = self.GetParent<AdInterstitialComponent>();
    AdComponent* ad = interstitial ? AdInterstitialComponentSystem::GetAdComponent(*interstitial) : nullptr;
    // This path publishes no AdInterstitialShowEvent, so there is no tip countdown and no rest
    // window, and open windows do not hold the ad back. If no ad is loaded, nothing is shown and
    // the count is not given back.
    if (!ad || !AdComponentSystem::IsInterstitialAdEnable(*ad)) return;
    if (AdViewComponent* view = ad->GetComponent<AdViewComponent>()) AdViewComponentSystem::ShowInterstitial(*view);
}

void Reset(AdInterstitialCounterComponent& self) {
    if (auto* counter = self.GetComponent<economy::WrapCounter>()) economy::WrapCounterSystem::ResetCount(*counter);
}

} // namespace AdInterstitialCounterComponentSystem

void FeatureContext::AdInterstitialFeatureActivate(framework::EntityScene& rootScene,
                                                   const economy::ProducerProgress& progress) {
    const AdComponent* ad = rootScene.GetComponent<AdComponent>();
    if (AdInterstitialComponent* interstitial = ad ? AdComponentSystem::GetAdInterstitial(*ad) : nullptr)
        AdInterstitialComponentSystem::Activate(*interstitial, progress.id, progress.level);
}

void AdInterstitialComponentAwakeSystem::Awake(AdInterstitialComponent& self) {
    economy::WrapFeatureComponentFactory::NewComponent(
        self, economy::LoadedTables().Get<config::TbAdConfig>()->AdInterstitialFeatureId);
    self.noThanksAdInterCounterComponent = self.AddChild<AdInterstitialCounterComponent>();
    self.AddComponent<AdInterstitialLoopComponent>();
}

void AdInterstitialComponentDeserializeSystem::Deserialize(AdInterstitialComponent& self) {
    // The switch is not added here because its saved state is already among the components. The
    // new loop stays idle until StartStep or Activate starts it.
    self.noThanksAdInterCounterComponent = self.AddChild<AdInterstitialCounterComponent>();
    self.AddComponent<AdInterstitialLoopComponent>();
}

void AdInterstitialCounterComponentAwakeSystem::Awake(AdInterstitialCounterComponent& self) {
    self.AddComponent<economy::WrapCounter>(economy::LoadedTables().Get<config::TbAdConfig>()->NoThanksCount, true);
}

} // namespace offers
