#pragma once

// The flying-gift tests' game: the four bonuses with durations and values a test can read (and tune), a
// new game that earns 3 a second on the scene host, whose flying-gift views fly the gifts the model sends,
// the windows' notices told, and the gift window's part played by calling the model's claims as the window
// does. The main window's sale collection is counted.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Controls.h"
#include "game/config/CommonConfig.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/scene/views/FlyingObjectView.h"
#include "tests/game/offers/timed/TimedGame.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/FlyingGiftWindow.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TempFolder.h"

namespace offers::testing {

using config::EFlyingObjectType;

constexpr EFlyingObjectType kMoney = EFlyingObjectType::FreeMoney;
constexpr EFlyingObjectType kSpeedUp = EFlyingObjectType::SpeedUp;
constexpr EFlyingObjectType kNotes = EFlyingObjectType::AutomaticCollectionNote;
constexpr EFlyingObjectType kSale = EFlyingObjectType::AutomaticCollection;

constexpr int64_t kSpawnMs = 60'000;     // TbFlyingObjectConfig.FlyingObjectSpawnDuration below
constexpr int64_t kFirstFreeMs = 30'000; // TbCommonConfig.FeatureFirstFreeTime as shipped

/// How long an untapped gift stays on screen as its view plays it: its time in the air, the pause in which
/// it gathers at the centre (whole seconds), then the hop that takes it off the screen.
[[nodiscard]] inline int64_t FlightMs() {
    const auto& common = *economy::LoadedTables().Get<config::TbCommonConfig>();
    const auto ms = [](double seconds) { return static_cast<int64_t>(std::lround(seconds * 1000)); };
    return ms(common.FlyingObjectTotalTime) + ms(std::trunc(common.FlyingObjectWaitTime)) +
           ms(common.FlyingObjectMoveDuration);
}

struct Tuning {
    float speedUpDuration = 90.7f;
    int32_t dailyLimit = 5;
    int64_t spawnMs = kSpawnMs;
};

/// The shipped template of the gift of `type`.
inline config::ConfigString GiftTemplate(EFlyingObjectType type) {
    for (const config::DocFlyingObject& shipped : testsupport::ShippedRows<config::TbFlyingObject>())
        if (shipped.Type == type) return testsupport::TestTexts().Keep(std::string(shipped.PrefabPath.Str()));
    return {};
}

inline config::DocFlyingObject Row(EFlyingObjectType type, int32_t featureId, float duration, float extend,
                                   float value) {
    config::DocFlyingObject row;
    row.Id = static_cast<int32_t>(type);
    row.FeatureId = featureId;
    row.Type = type;
    row.RewardDuration = duration;
    row.ExtendDuration = extend;
    row.RewardValue = value;
    row.PrefabPath = GiftTemplate(type);
    return row;
}

inline testsupport::FeatureConfig FlyingRows(const Tuning& tuning = {}) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbFlyingObject>({Row(kMoney, 10, 60, 30, 120),
                                         Row(kSpeedUp, 14, tuning.speedUpDuration, 30.5f, 1.5f),
                                         Row(kNotes, 19, 10, 5, 0), Row(kSale, 25, 10, 5, 0)});
    config::DocFlyingObjectConfig flying;
    flying.FlyingObjectFeatureId = 10;
    flying.FlyingObjectSpawnDuration = tuning.spawnMs;
    flying.FreeMoneyFirstTimeMul = 30;
    config.Row<config::TbFlyingObjectConfig>(flying);
    config::DocAdConfig ads = testsupport::ShippedRows<config::TbAdConfig>().front();
    ads.RemoveAdCanWatchCount = tuning.dailyLimit;
    config.Row<config::TbAdConfig>(ads);
    return config;
}

using FlyingRecords = testsupport::RecordsOf<FlyingObjectActionStartEvent, FlyingObjectActionStopEvent>;

/// The scene's flying gifts, with every flight's template in the order the model sent them.
class RecordedFlights final : public FlyingObjectViewPort {
public:
    void Load(FlyingObject& bonus, std::string_view prefabPath) override {
        prefabs.emplace_back(prefabPath);
        views_.Load(bonus, prefabPath);
    }
    [[nodiscard]] bool HasView(const FlyingObject& bonus) const override { return views_.HasView(bonus); }

    std::vector<std::string> prefabs;

private:
    presentation::FlyingObjectViewsOfKinds views_;
};

/// The main window's sale button, counted: the main window itself is not on this host.
class CountedSales final : public SaleCollectionPort {
public:
    void OnSaleMoney() override { ++count; }
    int count = 0;
};

/// The timed offers on the scene host: the production host with the ad and timed-offer classes after the
/// model's and the stand-in gift window, the ad bundle on a scripted local service (AdBundleRig). NewGame
/// makes a new game's model and the ad views, as the game entry does.
class FlyingHost {
public:
    FlyingHost(const testsupport::FeatureConfig& config, const framework::ClassList& extra)
        : scene(testsupport::WithGiftWindow(), testsupport::TimedOfferClassesAnd(extra), config),
          bundle(testsupport::AdBundleRig::TestSettings(), folder.Path() / "DevicePreferences.txt") {}

    [[nodiscard]] framework::EntityScene& Scene() const { return scene.Scene(); }
    void NewGame() {
        production.NewGame();
        static_cast<void>(AdViewComponentSystem::AddStep(Scene()));
    }
    /// `ms` of play in frames of `frameMs`, the engine's and the model's.
    void Run(int64_t ms, int64_t frameMs = 250) {
        for (int64_t done = 0; done < ms; done += frameMs)
            scene.Frames(1, frameMs);
    }

    [[nodiscard]] AdComponent& Ads() const { return *Scene().GetComponent<AdComponent>(); }
    [[nodiscard]] AdViewComponent& AdView() const { return *Ads().GetComponent<AdViewComponent>(); }

    testsupport::TempFolder folder{"timed"};
    testsupport::SceneHost scene;
    testsupport::ProductionHost& production = scene.production;
    testsupport::AdBundleRig bundle;
};

inline framework::ClassList FlyingClasses() {
    framework::ClassList classes = testsupport::GiftWindowClasses();
    classes.Append(FlyingRecords::Classes());
    return classes;
}

/// A new game that earns 3 a second, its gifts flown by the scene's views and the windows' notices told.
class FlyingGame {
public:
    explicit FlyingGame(const Tuning& tuning = {})
        : host(FlyingRows(tuning), FlyingClasses()), replacedFlights_(FlyingObjectViews::Install(MakeFlights())),
          replacedSales_(SaleCollection::Install(MakeSales())) {
        testsupport::TestWindows::Reset();
        host.NewGame();
        first = &WorkFirstProducer(host.production);
        Clear();
    }
    ~FlyingGame() {
        FlyingObjectViews::Install(std::move(replacedFlights_));
        SaleCollection::Install(std::move(replacedSales_));
        Clear();
    }
    FlyingGame(const FlyingGame&) = delete;
    FlyingGame& operator=(const FlyingGame&) = delete;
    static void Clear() { FlyingRecords::Clear(); }

    [[nodiscard]] FlyingObjectComponent& Component() const {
        return *host.Scene().GetComponent<FlyingObjectComponent>();
    }
    [[nodiscard]] FlyingObject& Bonus(EFlyingObjectType type) const {
        return *FlyingObjectComponentSystem::GetChild(Component(), type);
    }
    void SwitchOn(EFlyingObjectType type) const {
        FlyingObjectSystem::Activate(Bonus(type), kAnyProducer, kAnyProducer);
    }
    [[nodiscard]] bool InPool(EFlyingObjectType type) const {
        const auto& pool = Component().tempFlyingObjects;
        return std::find(pool.begin(), pool.end(), static_cast<int32_t>(type)) != pool.end();
    }
    [[nodiscard]] bool Reappearing() const {
        return economy::WrapRepeatedTimerSystem::HasTimer(*Component().reappearTimer);
    }
    [[nodiscard]] int32_t Today(EFlyingObjectType type) const { return Bonus(type).dailyTimes->times; }
    [[nodiscard]] int64_t Left(EFlyingObjectType type) const { return Bonus(type).actionTimer->restTime; }
    [[nodiscard]] bool Running(EFlyingObjectType type) const { return FlyingObjectSystem::IsRunning(Bonus(type)); }
    /// The bonus's gift flew and was tapped: it left the pool.
    void Tapped(EFlyingObjectType type) const { FlyingObjectComponentSystem::RemoveTemp(Component(), Bonus(type)); }
    void NewDay() const {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    }

    /// The kinds whose gifts are on screen, in the kinds' order.
    [[nodiscard]] std::vector<EFlyingObjectType> Flying() const {
        std::vector<EFlyingObjectType> types;
        for (EFlyingObjectType type :
             {EFlyingObjectType::FreeMoney, EFlyingObjectType::SpeedUp, EFlyingObjectType::AutomaticCollectionNote,
              EFlyingObjectType::AutomaticCollection})
            if (Bonus(type).GetComponent<presentation::FlyingObjectView>()) types.push_back(type);
        return types;
    }
    /// Presses the button of the gift of `type` while it flies, which ends its flight and opens the gift
    /// window for its bonus. False when no gift of that type is on screen.
    bool Tap(EFlyingObjectType type) const {
        const auto* view = Bonus(type).GetComponent<presentation::FlyingObjectView>();
        scene::SceneObject* gift = view ? view->templateObjTransform.Get() : nullptr;
        scene::SceneObject* node = gift ? gift->Find("Gift/Button") : nullptr;
        auto* button = node ? node->GetComponent<uikit::Button>() : nullptr;
        if (!button) return false;
        button->Press();
        return true;
    }
    /// The bonus the gift window was last shown for.
    [[nodiscard]] framework::Entity* GiftWindow() const { return testsupport::GiftWindowKind(*host.scene.windows); }

    /// The gift window's plain button, then its close.
    void ClaimPlain(EFlyingObjectType type) const {
        FlyingObject& bonus = Bonus(type);
        if (type == kMoney)
            FlyingObjectSystem::ClaimMoneyReward(bonus);
        else
            FlyingObjectSystem::ClaimGetReward(bonus);
        FlyingObjectComponentSystem::StartReappear(Component());
    }
    /// What the gift window's ad button does once the ad has paid.
    void ClaimAfterAd(EFlyingObjectType type) const {
        FlyingObject& bonus = Bonus(type);
        if (type == kMoney)
            FlyingObjectSystem::ClaimMoneyAdReward(bonus);
        else
            FlyingObjectSystem::ClaimActionAdReward(bonus);
        FlyingObjectComponentSystem::StartReappear(Component());
    }

    FlyingHost host;
    production::Producer* first = nullptr;
    RecordedFlights* flights = nullptr;
    CountedSales* sales = nullptr;
    testsupport::AdWindowsDriver windows{host.Scene()};

private:
    std::unique_ptr<FlyingObjectViewPort> MakeFlights() {
        auto made = std::make_unique<RecordedFlights>();
        flights = made.get();
        return made;
    }
    std::unique_ptr<SaleCollectionPort> MakeSales() {
        auto made = std::make_unique<CountedSales>();
        sales = made.get();
        return made;
    }

    std::unique_ptr<FlyingObjectViewPort> replacedFlights_;
    std::unique_ptr<SaleCollectionPort> replacedSales_;
};

} // namespace offers::testing
