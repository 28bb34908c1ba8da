#pragma once

// The side-bar offers' test host: the production host (the world model, its income source and a new
// game's top-level components, so the worlds stand with their per-world components) with the ad and
// side-bar classes registered after the production's as the code loader lists them, the ad bundle on a
// scripted local service and the ad views of the game entry. The tuning is the shipped one with the offer
// tables a test writes out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/AdConfig.h"
#include "game/config/CommonConfig.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/ads/Registration.h"
#include "game/offers/sidebar/Registration.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace offers::testing {

inline const framework::ClassList& SideBarClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        RegisterAdClasses(list, framework::SavedClasses());
        RegisterSideBarClasses(list, framework::SavedClasses());
        return list;
    }();
    return classes;
}

inline framework::ClassList SideBarClassesAnd(const framework::ClassList& extra) {
    framework::ClassList classes = SideBarClasses();
    classes.Append(extra);
    return classes;
}

/// The shipped configuration with the given tuning and rows of the offer tables.
class OfferConfig {
public:
    OfferConfig() {
        ad.SpecialAdSpawnDuration = 120'000;
        ad.SpecialAdMaxCount = 2;
        ad.RemoveAdCanWatchCount = 3;
        common.FeatureFirstFreeTime = 30;
        common.PopupSpecialAdMaxInterval = 5;
    }

    [[nodiscard]] testsupport::FeatureConfig Build() const {
        testsupport::FeatureConfig config;
        config.Row<config::TbAdConfig>(ad);
        config.Row<config::TbCommonConfig>(common);
        if (!sideBarAds.empty()) config.Rows<config::TbSideBarAd>(sideBarAds);
        if (!specialAds.empty()) config.Rows<config::TbSpecialAd>(specialAds);
        if (!selective.empty()) config.Rows<config::TbSideBarSelectiveFeature>(selective);
        if (!informations.empty()) config.Rows<config::TbSideBarInformation>(informations);
        if (informationConfig) config.Row<config::TbSideBarInformationConfig>(*informationConfig);
        return config;
    }

    config::DocAdConfig ad = ShippedRow<config::TbAdConfig>();
    config::CommonConfig common = ShippedRow<config::TbCommonConfig>();
    std::vector<config::DocSideBarAd> sideBarAds;
    std::vector<config::DocSpecialAd> specialAds;
    std::vector<config::DocSideBarSelectiveFeature> selective;
    std::vector<config::DocSideBarInformation> informations;
    std::optional<config::DocSideBarInformationConfig> informationConfig;

private:
    template <class Table> static typename Table::RowType ShippedRow() {
        return testsupport::ShippedRows<Table>().front();
    }
};

class SideBarHost {
public:
    explicit SideBarHost(const OfferConfig& config = {}, const framework::ClassList& extra = {})
        : production(config.Build(), SideBarClassesAnd(extra)),
          bundle(testsupport::AdBundleRig::TestSettings(), folder.Path() / "DevicePreferences.txt") {
        production.NewGame();
        static_cast<void>(AdViewComponentSystem::AddStep(Scene()));
        ad = Scene().GetComponent<AdComponent>();
    }

    [[nodiscard]] framework::EntityScene& Scene() const { return feature.Scene(); }
    /// Runs `ms` of game time in frames of `frameMs`.
    void Run(int64_t ms, int64_t frameMs = 250) {
        for (int64_t done = 0; done < ms; done += frameMs)
            feature.Frame(frameMs);
    }
    /// Long enough for a rewarded ad to load, play and pay out.
    void WatchAd() { Run(7000); }
    void RemoveRewardAds() const { ad->isRemoveReward = true; }

    [[nodiscard]] production::WorldComponent& Worlds() const { return production.Worlds(); }
    [[nodiscard]] production::World& WorldOf(int32_t configId) const { return production.WorldOf(configId); }
    [[nodiscard]] static production::ProductionLine& LineOf(const production::World& world, int32_t lineId) {
        return *production::ProductionLineComponentSystem::GetChild(
            *world.GetComponent<production::ProductionLineComponent>(), lineId);
    }
    [[nodiscard]] static production::Producer& ProducerOf(const production::ProductionLine& line, int32_t id) {
        return *production::ProducerComponentSystem::GetChild(
            production::ProductionLineSystem::GetProducerComponent(line), id);
    }
    /// Makes the producer `id` of the line `lineId` of `world` unlocked, available and acknowledged, with
    /// its line unlocked, as playing would, but without the events that would switch features on.
    static production::Producer& Acknowledge(const production::World& world, int32_t lineId, int32_t id) {
        production::ProductionLine& line = LineOf(world, lineId);
        line.GetComponent<economy::WrapUnlockComponent>()->isUnlock = true;
        production::Producer& producer = ProducerOf(line, id);
        producer.GetComponent<economy::WrapUnlockComponent>()->isUnlock = true;
        producer.GetComponent<economy::AvailableComponent>()->isAvailable = true;
        producer.GetComponent<economy::ManualAvailableComponent>()->isManualAvailable = true;
        return producer;
    }

    testsupport::TempFolder folder{"sidebar"};
    testsupport::ProductionHost production;
    testsupport::FeatureHost& feature = production.feature;
    testsupport::AdBundleRig bundle;
    AdComponent* ad = nullptr;
};

/// The game's money per second as the formulas give it now, over the world model's description.
[[nodiscard]] inline double IncomePerSecond() {
    return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
        economy::NumericalCalculationComponent::Required());
}

/// The design events the ports heard whose names start with `prefix` ("G_special"), in order.
[[nodiscard]] inline std::vector<std::string> DesignEventsNamed(const testsupport::RecordingPorts& ports,
                                                                std::string_view prefix) {
    const std::string request = "TrackDesignEvent " + std::string(prefix);
    std::vector<std::string> events;
    for (const std::string& call : ports.calls)
        if (call.starts_with(request)) events.push_back(call);
    return events;
}

} // namespace offers::testing
