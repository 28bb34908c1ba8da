#pragma once

// The side-bar offers' test host: the feature host with the production, ad and side-bar classes registered
// after the economy's as the code loader lists them, the ad bundle on a scripted local service, a new game's
// top-level components (so the worlds stand with their per-world components), the income calculation and
// the ad views of the game entry. The tuning is the shipped one with the offer tables a test writes out.
//
// ModelIncome is the world source a test installs to read the income formulas over the model: it describes
// the scene's worlds, lines and producers and lets OfferIncome add the offers' boosts, as the game's
// composer of the world source does.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/config/AdConfig.h"
#include "game/config/CommonConfig.h"
#include "game/config/json/ConfigJson.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/economy/income/IncomeWorlds.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/ads/Registration.h"
#include "game/offers/sidebar/OfferIncome.h"
#include "game/offers/sidebar/Registration.h"
#include "game/production/Registration.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProductionLine.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/FeatureHost.h"
#include "tests/support/TempFolder.h"

namespace offers::testing {

inline const framework::ClassList& SideBarClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        production::RegisterClasses(list, framework::SavedClasses());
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

/// The rows of a table as shipped.
template <class Table> std::vector<typename Table::RowType> Shipped() {
    return config::json::RowsFromSource<Table>(testsupport::ShippedConfigSources().find(Table::FileName)->second);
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
    template <class Table> static typename Table::RowType ShippedRow() { return Shipped<Table>().front(); }
};

class SideBarHost {
public:
    explicit SideBarHost(const OfferConfig& config = {}, const framework::ClassList& extra = {})
        : feature(config.Build(), SideBarClassesAnd(extra)),
          bundle(testsupport::AdBundleRig::TestSettings(), folder.Path() / "DevicePreferences.txt") {
        framework::Save& save = framework::SaveComponentSystem::CreateSave(*feature.saves, 1000);
        framework::EntityEventSystem::Instance()->Slots<framework::TopLevelComponents>().ForEach(
            [&](framework::TopLevelSlot, const framework::EnsureTopLevel* ensure) {
                if (ensure) (*ensure)(Scene(), save);
            });
        Scene().AddComponent<economy::NumericalCalculationComponent>();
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

    [[nodiscard]] production::WorldComponent& Worlds() const {
        return *production::WorldSystem::GetWorldComponent(Scene());
    }
    [[nodiscard]] production::World& WorldOf(int32_t configId) const {
        return *production::WorldComponentSystem::GetChild(Worlds(), configId);
    }
    [[nodiscard]] static production::ProductionLine& LineOf(const production::World& world, int32_t lineId) {
        const auto& dict = *world.GetComponent<production::ProductionLineComponent>()
                                ->GetComponent<economy::ConfigIdChildDictComponent>();
        return *static_cast<production::ProductionLine*>(economy::ConfigIdChildDictComponentSystem::Get(dict, lineId));
    }
    [[nodiscard]] static production::Producer& ProducerOf(const production::ProductionLine& line, int32_t id) {
        const auto& dict =
            *line.GetComponent<production::ProducerComponent>()->GetComponent<economy::ConfigIdChildDictComponent>();
        return *static_cast<production::Producer*>(economy::ConfigIdChildDictComponentSystem::Get(dict, id));
    }
    /// Makes the producer `id` of the line `lineId` of `world` unlocked, available and acknowledged, with
    /// its line unlocked, as playing would.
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
    testsupport::FeatureHost feature;
    testsupport::AdBundleRig bundle;
    AdComponent* ad = nullptr;
};

/// The income formulas over the model's worlds, with the offers' boosts filled in by OfferIncome.
class ModelIncome final : public economy::IIncomeWorlds {
public:
    ModelIncome() = default;

    [[nodiscard]] economy::GameIncome Describe(const framework::EntityScene& rootScene) override {
        producers_.clear();
        lines_.clear();
        worlds_.clear();
        economy::GameIncome game;
        OfferIncome::FillScene(rootScene, game.scene);
        const production::WorldComponent* list = production::WorldSystem::GetWorldComponent(rootScene);
        if (!list) return game;
        const config::DocWorldConfig& worldConfig = *economy::LoadedTables().Get<config::TbWorldConfig>();
        production::WorldComponentSystem::ForEachWorld(*list, [&](production::World& world) {
            std::vector<economy::LineIncome> lines;
            const auto* lineList = world.GetComponent<production::ProductionLineComponent>();
            for (const auto& entry : lineList->GetComponent<economy::ConfigIdChildDictComponent>()->dict) {
                const auto& line = static_cast<const production::ProductionLine&>(*entry.value.Get());
                producers_.push_back(Producers(line));
                lines.push_back(
                    {{line.GetComponent<economy::WrapUnlockComponent>()->isUnlock, 0, 0}, producers_.back()});
            }
            lines_.push_back(std::move(lines));
            economy::WorldIncome described;
            described.unlocked = production::WorldSystem::IsUnlock(world);
            described.terms.worldMul = economy::WorldMulValue(worldConfig, production::WorldSystem::GetConfigId(world),
                                                              production::WorldSystem::GetReset(world));
            OfferIncome::FillWorld(world, described.terms);
            described.lines = lines_.back();
            worlds_.push_back(described);
        });
        game.worlds = worlds_;
        return game;
    }

private:
    static std::vector<economy::ProducerIncomeTerms> Producers(const production::ProductionLine& line) {
        std::vector<economy::ProducerIncomeTerms> terms;
        for (const auto& entry : line.GetComponent<production::ProducerComponent>()
                                     ->GetComponent<economy::ConfigIdChildDictComponent>()
                                     ->dict) {
            const auto& producer = static_cast<const production::Producer&>(*entry.value.Get());
            economy::ProducerIncomeTerms term;
            term.unlocked = producer.GetComponent<economy::WrapUnlockComponent>()->isUnlock;
            term.manualAvailable = economy::FeatureGroup::IsManualAvailable(producer);
            term.floor = producer.DocData().Floor;
            term.productionActionCount = producer.DocData().ProductionActionCount;
            term.level = producer.GetComponent<economy::WrapLevelComponent>()->level;
            term.reset = producer.GetComponent<economy::WrapResetComponent>()->reset;
            term.cats = producer.GetComponent<production::ProducerPeopleComponent>()->count;
            if (const auto* list = producer.GetComponent<production::ProductionListComponent>()) {
                term.itemReplacePriceIncrease = list->itemReplacePriceIncrease;
                term.chosenItemPriceIncrease = list->chosenItemPriceIncrease;
            }
            OfferIncome::FillProducer(producer, term);
            terms.push_back(term);
        }
        return terms;
    }

    std::vector<std::vector<economy::ProducerIncomeTerms>> producers_;
    std::vector<std::vector<economy::LineIncome>> lines_;
    std::vector<economy::WorldIncome> worlds_;
};

/// Installs ModelIncome while it lives; the source installed before comes back when it goes.
class ModelIncomeSource {
public:
    ModelIncomeSource() : replaced_(economy::IncomeWorlds::Install(std::make_unique<ModelIncome>())) {}
    ~ModelIncomeSource() { economy::IncomeWorlds::Install(std::move(replaced_)); }
    ModelIncomeSource(const ModelIncomeSource&) = delete;
    ModelIncomeSource& operator=(const ModelIncomeSource&) = delete;

    /// The game's money per second as the formulas give it now.
    [[nodiscard]] static double PerSecond() {
        return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
            economy::NumericalCalculationComponent::Required());
    }

private:
    std::unique_ptr<economy::IIncomeWorlds> replaced_;
};

} // namespace offers::testing
