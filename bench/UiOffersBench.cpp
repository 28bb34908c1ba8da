// What the offers' widgets of the main screen add to the game's frame while they all run: the countdowns of
// the three timed bonuses, the four special ads and the two selective features, and the bars of the two
// side-bar boosts, against the same frame with none of them on screen (three producers at work in both). Every case
// counts the heap allocations of one frame ("allocs"), which must be none once the texts stand. The game's own frame
// (the model's and the views' updates) without the engine's drawing; on a new game of the shipped content, headless.

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/BaselineReporter.h"
#include "engine/platform/Log.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/Singleton.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/offers/timed/ProducersAtWork.h"
#include "tests/support/GameBoot.h"

namespace {

constexpr int64_t kFrameMs = 50;

using ui::MainSlot;
constexpr MainSlot kOfferSlots[] = {
    MainSlot::FlyingObjectSpeedUpCountDown,
    MainSlot::FlyingObjectAutoCollectCountDown,
    MainSlot::FlyingObjectAutoBigNotesCountDown,
    MainSlot::SpecialAdSuperAdvertise,
    MainSlot::SpecialAdEasyLike,
    MainSlot::SpecialAdHotLive,
    MainSlot::SpecialAdConductor,
    MainSlot::SideBarAdDoubleSpeed,
    MainSlot::SideBarAdDoubleIncome,
    MainSlot::SideBarSelectFeatureCrazy,
    MainSlot::SideBarSelectFeatureReduce,
};

framework::EntityScene& Scene() {
    return testsupport::GameBoot::Scene();
}

void RunTimedBonuses() {
    auto& bonuses = *Scene().GetComponent<offers::FlyingObjectComponent>();
    for (const config::EFlyingObjectType type :
         {config::EFlyingObjectType::SpeedUp, config::EFlyingObjectType::AutomaticCollection,
          config::EFlyingObjectType::AutomaticCollectionNote})
        offers::FlyingObjectSystem::ClaimActionAdReward(*offers::FlyingObjectComponentSystem::GetChild(bonuses, type));
}

void RunSpecialAds(production::World& world) {
    auto& ads = *world.GetComponent<offers::SpecialAdComponent>();
    offers::SpecialAdComponentSystem::Activate(ads);
    for (const config::ESpecialAdType type :
         {config::ESpecialAdType::SuperAdvertise, config::ESpecialAdType::EasyLike, config::ESpecialAdType::HotLive,
          config::ESpecialAdType::SeniorConductor}) {
        offers::SpecialAd& ad = *offers::SpecialAdComponentSystem::GetChildByType(ads, type);
        offers::SpecialAdComponentSystem::Add(ads, ad);
        framework::EntityEventSystem::Instance()->Publish(Scene(),
                                                          offers::SpecialAdSpawnEvent{framework::EntityRef(ad)});
        offers::SpecialAdSystem::ClaimGetReward(ad);
    }
}

void RunSideBarAds() {
    auto& boosts = *Scene().GetComponent<offers::SideBarAdComponent>();
    for (const config::ESideBarAdType type :
         {config::ESideBarAdType::DoubleSpeed, config::ESideBarAdType::DoubleIncome}) {
        offers::SideBarAd& ad = *offers::SideBarAdComponentSystem::GetChild(boosts, type);
        ad.featureComponent.Get()->active = true;
        offers::SideBarAdSystem::StartAction(ad);
    }
}

// Three producers to choose from, in both cases.
void PutProducersToWork(production::World& world) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e60, 0});
    production::WorldSystem::UnlockFirstChild(world);
    ui::testing::PutToWork(world, 1, {1, 2});
    ui::testing::PutToWork(world, 2, {3});
}

void RunSelectiveFeatures(production::World& world) {
    auto& features = *world.GetComponent<offers::SideBarSelectiveFeatureComponent>();
    for (const config::ESideBarSelectiveFeatureType type :
         {config::ESideBarSelectiveFeatureType::DoubleIncome, config::ESideBarSelectiveFeatureType::ReduceTimes}) {
        offers::SideBarSelectiveFeature& feature =
            *offers::SidebarSelectiveFeatureComponentSystem::GetChild(features, type);
        feature.featureComponent->active = true;
        offers::SideBarSelectiveFeatureSystem::ChooseItems(feature);
        offers::SideBarSelectiveFeatureSystem::ClaimGetReward(feature);
    }
}

void Measure(benchmark::State& state, bool offersRunning) {
    testsupport::GameSandbox sandbox("offers-bench");
    testsupport::GameBoot boot(sandbox);
    boot.Frames(40, kFrameMs);
    production::World& world = *production::WorldSystem::GetCurrentWorld(Scene());
    PutProducersToWork(world);
    if (offersRunning) {
        RunTimedBonuses();
        RunSpecialAds(world);
        RunSideBarAds();
        RunSelectiveFeatures(world);
        ui::UIMain& main = *ui::UIComponentSystem::GetWindow<ui::UIMain>(*Scene().GetComponent<ui::UIComponent>());
        for (const ui::MainSlot slot : kOfferSlots)
            ui::UIMainSystem::RefreshHosted(main, slot);
    }
    boot.Frames(2, kFrameMs); // the texts are written once; the frames measured below find them standing
    bench::CountAllocations(state, [] {
        framework::Game::Update();
        framework::Game::LateUpdate();
    });
}

BENCHMARK_CAPTURE(Measure, FrameWithEveryOfferRunning, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, FrameWithNoOffers, false)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    return bench::RunWithBaselines(argc, argv, {{"Measure/FrameWithEveryOfferRunning", "Measure/FrameWithNoOffers"}});
}
