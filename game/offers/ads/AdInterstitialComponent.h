#pragma once

// The interstitial machinery under AdComponent: the switch that producer progress turns on, the loop that
// counts down to a rest break, and the no-thanks counter that shows an interstitial every few declined ad
// offers. Only the switch is saved; the loop and the counter start afresh with every start of the game.

#include <cstdint>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

class AdComponent;
class AdInterstitialLoopComponent;

/// Counts declined ad offers up to TbAdConfig.NoThanksCount, then starts again at 0. Not saved.
class AdInterstitialCounterComponent final : public framework::Entity {};

class AdInterstitialComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 3003;

    framework::EntityRef<AdInterstitialCounterComponent> noThanksAdInterCounterComponent; // a child
};

namespace AdInterstitialComponentSystem {

/// Offers a producer's row id and level to the interstitial switch; on the call that turns it on, starts
/// the loop.
void Activate(AdInterstitialComponent& self, int32_t id, int32_t value);
/// A rest break is due: publishes AdInterstitialShowEvent.
void Show(AdInterstitialComponent& self);
[[nodiscard]] AdInterstitialLoopComponent* GetAdInterstitialLoop(const AdInterstitialComponent& self);
[[nodiscard]] bool IsFeatureActive(const AdInterstitialComponent& self);
[[nodiscard]] AdComponent* GetAdComponent(const AdInterstitialComponent& self);

} // namespace AdInterstitialComponentSystem

namespace AdInterstitialCounterComponentSystem {

/// One more declined offer, counted while the interstitial feature is on; the NoThanksCount-th shows an
/// interstitial.
void Add(AdInterstitialCounterComponent& self);
/// Shows an interstitial when one is loaded, unless interstitials are removed.
void Show(AdInterstitialCounterComponent& self);
/// Back to 0; every ad notification does this.
void Reset(AdInterstitialCounterComponent& self);
/// The player declined an ad offer of the scene of `offer`: Add on the scene's no-thanks counter; nothing
/// without one.
void AddDeclineOf(const framework::Entity& offer);

} // namespace AdInterstitialCounterComponentSystem

namespace FeatureContext {

/// The interstitial step of the feature activation.
void AdInterstitialFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureContext

class AdInterstitialComponentAwakeSystem final : public framework::AwakeSystem<AdInterstitialComponent> {
protected:
    void Awake(AdInterstitialComponent& self) override;
};

class AdInterstitialComponentDeserializeSystem final : public framework::DeserializeSystem<AdInterstitialComponent> {
protected:
    void Deserialize(AdInterstitialComponent& self) override;
};

class AdInterstitialCounterComponentAwakeSystem final : public framework::AwakeSystem<AdInterstitialCounterComponent> {
protected:
    void Awake(AdInterstitialCounterComponent& self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::AdInterstitialComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
