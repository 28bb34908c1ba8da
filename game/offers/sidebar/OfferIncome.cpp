/*
 * Answers the income formulas by looking an offer up by type and asking whether it runs right now.
 * The four fillers fetch the component that holds the offers, and the helpers above them turn one
 * offer into a boost: true with its value, or an empty boost. Nothing is cached here, so a boost
 * lasts only as long as the offer's own state says so.
 */
#include "game/offers/sidebar/OfferIncome.h"

#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/production/producer/Producer.h"

namespace offers::OfferIncome {
namespace {

economy::TimedBoost SideBarBoost(const SideBarAdComponent* component, config::ESideBarAdType type) {
    // A missing component, ad or timer all collapse into null, so one test below covers them
    // together with a timer that is not running.
    const SideBarAd* ad = component ? SideBarAdComponentSystem::GetChild(*component, type) : nullptr;
    const economy::WrapRepeatedRestTimer* timer = ad ? ad->actionTimer.Get() : nullptr;
    if (!timer || !economy::WrapRepeatedRestTimerSystem::HasTimer(*timer)) return {};
    return {true, ad->DocData().RewardValue};
}

economy::TimedBoost SpecialBoost(const production::World& world, config::ESpecialAdType type) {
    const auto* component = world.GetComponent<SpecialAdComponent>();
    const SpecialAd* ad = component ? SpecialAdComponentSystem::GetChildByType(*component, type) : nullptr;
    if (!ad || !SpecialAdSystem::IsRunning(*ad)) return {};
    // The value comes from the system here, not straight from the row as for the other two kinds.
    return {true, SpecialAdSystem::GetValue(*ad)};
}

economy::TimedBoost SelectiveBoost(const SideBarSelectiveFeatureComponent* component,
                                   config::ESideBarSelectiveFeatureType type, const production::Producer& producer) {
    const SideBarSelectiveFeature* feature =
        component ? SidebarSelectiveFeatureComponentSystem::GetChild(*component, type) : nullptr;
    if (!feature || !SideBarSelectiveFeatureSystem::IsTakeEffect(*feature, producer)) return {};
    return {true, feature->DocData().RewardValue};
}

} // namespace

void FillScene(const framework::EntityScene& rootScene, economy::SceneIncomeTerms& scene) {
    const auto* component = rootScene.GetComponent<SideBarAdComponent>();
    // Both terms are assigned even when no ad runs, so a boost left from an earlier fill is
    // overwritten.
    scene.sideBarDoubleIncome = SideBarBoost(component, config::ESideBarAdType::DoubleIncome);
    scene.sideBarDoubleSpeed = SideBarBoost(component, config::ESideBarAdType::DoubleSpeed);
}

void FillWorld(const production::World& world, economy::WorldIncomeTerms& terms) {
    terms.seniorConductor = SpecialBoost(world, config::ESpecialAdType::SeniorConductor);
}

void FillProducer(const production::World& world, const framework::Entity& producer,
                  economy::ProducerIncomeTerms& terms) {
    // Must come before the unchecked cast below; for another kind of entity both terms keep what
    // they held.
    if (!framework::IsA<production::Producer>(producer)) return;
    const auto& self = static_cast<const production::Producer&>(producer);
    const auto* component = world.GetComponent<SideBarSelectiveFeatureComponent>();
    terms.selectiveDoubleIncome = SelectiveBoost(component, config::ESideBarSelectiveFeatureType::DoubleIncome, self);
    terms.selectiveReduceTimes = SelectiveBoost(component, config::ESideBarSelectiveFeatureType::ReduceTimes, self);
}

void FillLive(const production::World& world, economy::LiveIncomeTerms& terms) {
    terms.superAdvertise = SpecialBoost(world, config::ESpecialAdType::SuperAdvertise);
    terms.hotLive = SpecialBoost(world, config::ESpecialAdType::HotLive);
}

} // namespace offers::OfferIncome
