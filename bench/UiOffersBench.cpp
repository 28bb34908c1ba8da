// What the offers add to the game's frame while they all run: the countdowns of the three timed bonuses, the
// four special ads and the two selective features, the bars of the two side-bar boosts, and the store shown
// with its first-charge package counting down, against the same frame with none of them on screen (three
// producers at work in both). The game's own frame (the model's and the views' updates) without the engine's
// drawing; on a new game of the shipped content, headless.
//
// The whole frame also pays for what the running bonuses make the game do (notes produced faster, collected
// and sold each second), which allocates. The offers' widgets alone, their per-frame systems, must make no
// heap allocation, whether their texts stand or the offers' timers run down a frame a step, which rewrites
// each text once a second: the program fails when they do. Every case counts the heap allocations of one
// step ("allocs"). The measured frames stay within the shortest offer (a first free use), so that every offer
// runs to the last of them.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/BaselineReporter.h"
#include "engine/platform/Log.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/Singleton.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/timed/ESFlyingObjectCountDown.h"
#include "game/ui/offers/timed/ESSideBarAd.h"
#include "game/ui/offers/timed/ESSideBarSelectFeature.h"
#include "game/ui/offers/timed/ESSpecialAD.h"
#include "game/ui/store/ESFirstPurchasePack.h"
#include "game/ui/store/StoreRefreshHandlers.h"
#include "game/ui/store/UIInGameStore.h"
#include "tests/game/ui/offers/timed/ProducersAtWork.h"
#include "tests/support/GameBoot.h"

namespace {

constexpr int64_t kFrameMs = 50;
// 25 s of game time: the first free use of a bonus lasts 30.
constexpr benchmark::IterationCount kFrames = 500;

using economy::WrapRepeatedRestTimer;
using ui::MainSlot;

// The per-frame system of one offer widget, as the frame runs it.
template <class System> void RunUpdate(framework::Entity& widget) {
    static System system;
    system.Run(widget);
}

struct OfferWidget {
    MainSlot slot;
    void (*update)(framework::Entity& widget);
};
constexpr OfferWidget kOfferWidgets[] = {
    {MainSlot::FlyingObjectSpeedUpCountDown, &RunUpdate<ui::ESFlyingObjectCountDownUpdateSystem>},
    {MainSlot::FlyingObjectAutoCollectCountDown, &RunUpdate<ui::ESFlyingObjectCountDownUpdateSystem>},
    {MainSlot::FlyingObjectAutoBigNotesCountDown, &RunUpdate<ui::ESFlyingObjectCountDownUpdateSystem>},
    {MainSlot::SpecialAdSuperAdvertise, &RunUpdate<ui::ESSpecialADUpdateSystem>},
    {MainSlot::SpecialAdEasyLike, &RunUpdate<ui::ESSpecialADUpdateSystem>},
    {MainSlot::SpecialAdHotLive, &RunUpdate<ui::ESSpecialADUpdateSystem>},
    {MainSlot::SpecialAdConductor, &RunUpdate<ui::ESSpecialADUpdateSystem>},
    {MainSlot::SideBarAdDoubleSpeed, &RunUpdate<ui::ESSideBarAdUpdateSystem>},
    {MainSlot::SideBarAdDoubleIncome, &RunUpdate<ui::ESSideBarAdUpdateSystem>},
    {MainSlot::SideBarSelectFeatureCrazy, &RunUpdate<ui::ESSideBarSelectFeatureUpdateSystem>},
    {MainSlot::SideBarSelectFeatureReduce, &RunUpdate<ui::ESSideBarSelectFeatureUpdateSystem>},
};

framework::EntityScene& Scene() {
    return testsupport::GameBoot::Scene();
}

void RunTimedBonuses(std::vector<WrapRepeatedRestTimer*>& timers) {
    auto& bonuses = *Scene().GetComponent<offers::FlyingObjectComponent>();
    for (const config::EFlyingObjectType type :
         {config::EFlyingObjectType::SpeedUp, config::EFlyingObjectType::AutomaticCollection,
          config::EFlyingObjectType::AutomaticCollectionNote}) {
        offers::FlyingObject& bonus = *offers::FlyingObjectComponentSystem::GetChild(bonuses, type);
        offers::FlyingObjectSystem::ClaimActionAdReward(bonus);
        timers.push_back(bonus.actionTimer.Get());
    }
}

void RunSpecialAds(production::World& world, std::vector<WrapRepeatedRestTimer*>& timers) {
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
        timers.push_back(ad.actionTimer.Get());
    }
}

void RunSideBarAds(std::vector<WrapRepeatedRestTimer*>& timers) {
    auto& boosts = *Scene().GetComponent<offers::SideBarAdComponent>();
    for (const config::ESideBarAdType type :
         {config::ESideBarAdType::DoubleSpeed, config::ESideBarAdType::DoubleIncome}) {
        offers::SideBarAd& ad = *offers::SideBarAdComponentSystem::GetChild(boosts, type);
        ad.featureComponent.Get()->active = true;
        offers::SideBarAdSystem::StartAction(ad);
        timers.push_back(ad.actionTimer.Get());
    }
}

// Three producers to choose from, in both cases.
void PutProducersToWork(production::World& world) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e60, 0});
    production::WorldSystem::UnlockFirstChild(world);
    ui::testing::PutToWork(world, 1, {1, 2});
    ui::testing::PutToWork(world, 2, {3});
}

void RunSelectiveFeatures(production::World& world, std::vector<WrapRepeatedRestTimer*>& timers) {
    auto& features = *world.GetComponent<offers::SideBarSelectiveFeatureComponent>();
    for (const config::ESideBarSelectiveFeatureType type :
         {config::ESideBarSelectiveFeatureType::DoubleIncome, config::ESideBarSelectiveFeatureType::ReduceTimes}) {
        offers::SideBarSelectiveFeature& feature =
            *offers::SidebarSelectiveFeatureComponentSystem::GetChild(features, type);
        feature.featureComponent->active = true;
        offers::SideBarSelectiveFeatureSystem::ChooseItems(feature);
        offers::SideBarSelectiveFeatureSystem::ClaimGetReward(feature);
        timers.push_back(feature.actionTimer.Get());
    }
}

void RunFirstChargePack(std::vector<WrapRepeatedRestTimer*>& timers) {
    auto* package = offers::InGameStoreComponentSystem::GetFamily<offers::FirstChargePackageComponent>(Scene());
    if (!package) return;
    offers::FirstChargePackageComponentSystem::StartAction(*package);
    timers.push_back(package->actionTimer.Get());
    ui::UIComponentSystem::ShowWindow(*Scene().GetComponent<ui::UIComponent>(), ui::UIWindowId::UIInGameStore).Forget();
}

ui::UIMain& Main() {
    return *ui::UIComponentSystem::GetWindow<ui::UIMain>(*Scene().GetComponent<ui::UIComponent>());
}

// The game booted, three producers at work, and every offer running on the main screen or none; the texts
// written once, so that what is measured finds them standing.
class Studio {
public:
    explicit Studio(bool offersRunning) : sandbox_("offers-bench"), boot_(sandbox_) {
        boot_.Frames(40, kFrameMs);
        production::World& world = *production::WorldSystem::GetCurrentWorld(Scene());
        PutProducersToWork(world);
        if (offersRunning) {
            RunTimedBonuses(timers_);
            RunSpecialAds(world, timers_);
            RunSideBarAds(timers_);
            RunSelectiveFeatures(world, timers_);
            RunFirstChargePack(timers_);
            for (const OfferWidget& widget : kOfferWidgets)
                ui::UIMainSystem::RefreshHosted(Main(), widget.slot);
        }
        boot_.Frames(2, kFrameMs);
    }

    /// The action timers of the running offers.
    [[nodiscard]] const std::vector<WrapRepeatedRestTimer*>& Timers() const { return timers_; }

    /// Every offer started still runs.
    [[nodiscard]] bool EveryOfferRuns() const {
        for (const WrapRepeatedRestTimer* timer : timers_)
            if (!timer || !economy::WrapRepeatedRestTimerSystem::HasTimer(*timer)) return false;
        return true;
    }

private:
    testsupport::GameSandbox sandbox_;
    testsupport::GameBoot boot_;
    std::vector<WrapRepeatedRestTimer*> timers_;
};

void Frame(benchmark::State& state, bool offersRunning) {
    const Studio studio(offersRunning);
    bench::CountAllocations(state, [] {
        framework::Game::Update();
        framework::Game::LateUpdate();
    });
    if (!studio.EveryOfferRuns()) state.SkipWithError("an offer ended within the measured frames");
}

void OfferWidgets(benchmark::State& state, bool timersRunDown) {
    const Studio studio(true);
    std::vector<std::pair<framework::Entity*, void (*)(framework::Entity&)>> widgets;
    auto* view = Main().GetComponent<ui::UIMainViewComponent>();
    for (const OfferWidget& widget : kOfferWidgets)
        widgets.emplace_back(view ? view->Hosted(widget.slot) : nullptr, widget.update);
    ui::UIInGameStore* store = ui::StoreRefresh::FindStore(Scene());
    widgets.emplace_back(store ? ui::UIInGameStoreSystem::FixedWidget(*store, ui::StoreFixed::FirstPurchasePack)
                               : nullptr,
                         &RunUpdate<ui::ESFirstPurchasePackUpdateSystem>);
    for (const auto& [widget, update] : widgets) {
        if (widget) continue;
        state.SkipWithError("an offer widget is missing");
        return;
    }
    bench::CountAllocations(state, [&] {
        // The timers tick by the second; a frame's share of it makes a text change every twentieth step.
        if (timersRunDown)
            for (WrapRepeatedRestTimer* timer : studio.Timers())
                if (timer) timer->restTime -= kFrameMs;
        for (const auto& [widget, update] : widgets)
            update(*widget);
    });
    if (!studio.EveryOfferRuns()) state.SkipWithError("an offer ended within the measured frames");
}

BENCHMARK_CAPTURE(Frame, WithEveryOfferRunning, true)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(Frame, WithNoOffers, false)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(OfferWidgets, TextsStanding, false)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(OfferWidgets, TimersRunningDown, true)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    // The names Google Benchmark gives cases of a fixed iteration count.
    const std::string counted = "/iterations:" + std::to_string(kFrames);
    // The frame with every offer running within 0.1 ms; the offers' widgets allocate nothing.
    return bench::RunWithGoals(
        argc, argv,
        {bench::Microseconds("Frame/WithEveryOfferRunning" + counted, bench::AtMost(100)),
         bench::TimeOver("Frame/WithEveryOfferRunning" + counted, "Frame/WithNoOffers" + counted, bench::AtMost(15)),
         bench::CounterOf("OfferWidgets/TextsStanding" + counted, "allocs", bench::AtMost(0)),
         bench::CounterOf("OfferWidgets/TimersRunningDown" + counted, "allocs", bench::AtMost(0))});
}
