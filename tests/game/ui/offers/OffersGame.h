#pragma once

// The whole game headless on the shipped content, for the offers' tests across days, starts and taps: one
// data folder and virtual clock that the game is started on again (Restart: a quit, which saves, then a new
// start), the day turned on the real clock as the player's midnight turns it (PassMidnight), the timed
// offers of the current world put in the states a player brings them to, and taps on windows' nodes.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/game/ui/offers/timed/ProducersAtWork.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScreenProbes.h"

namespace ui::testing {

class OffersGame {
public:
    static constexpr int64_t kFrameMs = 50;
    static constexpr int32_t kAdTicket = 201; // the backpack's ad-ticket pocket

    explicit OffersGame(std::string_view name) : sandbox(name) { Start(); }

    /// A start of the game on the sandbox, and two seconds of play.
    void Start() {
        boot.emplace(sandbox);
        Run(2000);
    }
    /// The game quits as the platform would, which saves, and starts again.
    void Restart() {
        boot.reset();
        Start();
    }
    void Run(int64_t ms) { boot->Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }
    /// The real clock to a second before the boundary of the day the game waits for, then two seconds of
    /// play across it. The game's own clocks move by the two seconds only.
    void PassMidnight() {
        const auto* cycle = Scene().GetComponent<economy::TimeCycleComponent>();
        const auto* midnight = cycle ? cycle->GetComponent<economy::DailyMidnightCycleComponent>() : nullptr;
        if (!midnight) throw std::logic_error("the game waits for no midnight");
        sandbox.Clock().Set(midnight->expiredTimestamp - 1000);
        Run(2000);
    }

    [[nodiscard]] static framework::EntityScene& Scene() { return BootedScreen::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return BootedScreen::Windows(); }
    [[nodiscard]] static bool Visible(UIWindowId id) { return BootedScreen::Visible(id); }
    [[nodiscard]] static production::World& Current() { return *BootedScreen::Current(); }
    /// The node at `path` of a loaded window; throws std::invalid_argument when none.
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        return BootedScreen::WindowNode(id, path);
    }
    [[nodiscard]] static bool Shows(UIWindowId id, std::string_view path) { return Node(id, path).ActiveInHierarchy(); }
    [[nodiscard]] static std::string TextOf(UIWindowId id, std::string_view path) {
        return std::string(Node(id, path).GetComponent<uikit::Text>()->GetText());
    }
    /// A finger down and up on the centre of the node, then one frame.
    void Tap(UIWindowId id, std::string_view path) {
        testsupport::TapAt(boot->Engine(), testsupport::ScreenPointIn(boot->Engine(), Node(id, path), 0.5f, 0.5f));
        Run(kFrameMs);
    }
    void Show(UIWindowId id, framework::Entity* context = nullptr) {
        UIComponentSystem::ShowWindow(Windows(), id, context).Forget();
        Run(kFrameMs);
    }

    /// Rewarded ads removed as the store's removal removes them, with their events.
    static void RemoveRewardAds() {
        offers::AdComponentSystem::RemoveRewardAd(*Scene().GetComponent<offers::AdComponent>());
    }
    static void GiveAdTickets(int32_t count) {
        economy::PocketSystem::Add(
            *economy::BackpackComponentSystem::GetChild(*Scene().GetComponent<economy::BackpackComponent>(), kAdTicket),
            count);
    }
    [[nodiscard]] static int32_t AdTickets() {
        return economy::BackpackComponentSystem::GetChild(*Scene().GetComponent<economy::BackpackComponent>(),
                                                          kAdTicket)
            ->count;
    }
    /// The main screen shown again from the model.
    static void RefreshMain() { UIMainSystem::Refresh(*UIComponentSystem::GetWindow<UIMain>(Windows())); }
    /// Lets a running action end in `ms`.
    static void EndIn(economy::WrapRepeatedRestTimer& action, int64_t ms) {
        economy::WrapRepeatedRestTimerSystem::AddRestTime(action, ms - action.restTime);
    }
    [[nodiscard]] static bool Runs(const economy::WrapRepeatedRestTimer* action) {
        return action && economy::WrapRepeatedRestTimerSystem::HasTimer(*action);
    }
    [[nodiscard]] static bool CoolsDown(const economy::WrapRepeatedTimer* timer) {
        return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
    }

    // The timed offers

    [[nodiscard]] static offers::FlyingObject& Flying(config::EFlyingObjectType type) {
        return *offers::FlyingObjectComponentSystem::GetChild(*Scene().GetComponent<offers::FlyingObjectComponent>(),
                                                              type);
    }
    [[nodiscard]] static offers::SpecialAdComponent& SpecialAds() {
        return *Current().GetComponent<offers::SpecialAdComponent>();
    }
    [[nodiscard]] static offers::SpecialAd& Special(config::ESpecialAdType type) {
        return *offers::SpecialAdComponentSystem::GetChildByType(SpecialAds(), type);
    }
    /// The special ad appears on the main screen as its spawn timer makes it appear.
    void ShowSpecial(offers::SpecialAd& ad) {
        offers::SpecialAdComponentSystem::Activate(SpecialAds());
        offers::SpecialAdComponentSystem::Add(SpecialAds(), ad);
        framework::EntityEventSystem::Instance()->Publish(Scene(), offers::SpecialAdSpawnEvent{ad});
        Run(kFrameMs);
    }
    /// The special ad of `type` appears and its free first boost is claimed.
    offers::SpecialAd& BoostSpecial(config::ESpecialAdType type) {
        offers::SpecialAd& ad = Special(type);
        ShowSpecial(ad);
        offers::SpecialAdSystem::ClaimGetReward(ad);
        return ad;
    }
    [[nodiscard]] static offers::SideBarSelectiveFeature& Selective(config::ESideBarSelectiveFeatureType type) {
        auto& component = *Current().GetComponent<offers::SideBarSelectiveFeatureComponent>();
        return *offers::SidebarSelectiveFeatureComponentSystem::GetChild(component, type);
    }
    /// Three producers of world 1 at work and both selective features offered on the main screen.
    void OfferSelective() {
        production::World& world = Current();
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e60, 0});
        production::WorldSystem::UnlockFirstChild(world);
        PutToWork(world, 1, {1, 2});
        PutToWork(world, 2, {3});
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UINewProducerUnlock);
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UIRate);
        for (const auto type :
             {config::ESideBarSelectiveFeatureType::DoubleIncome, config::ESideBarSelectiveFeatureType::ReduceTimes}) {
            offers::SideBarSelectiveFeature& feature = Selective(type);
            feature.featureComponent->active = true;
            economy::WrapRepeatedTimerSystem::Stop(*feature.reappearTimer.Get());
        }
        RefreshMain();
        Run(kFrameMs);
    }
    /// The offered selective feature of `type` (OfferSelective) chooses its producers and its free first
    /// boost is claimed.
    static offers::SideBarSelectiveFeature& BoostSelective(config::ESideBarSelectiveFeatureType type) {
        offers::SideBarSelectiveFeature& feature = Selective(type);
        offers::SideBarSelectiveFeatureSystem::ChooseItems(feature);
        offers::SideBarSelectiveFeatureSystem::ClaimGetReward(feature);
        return feature;
    }
    [[nodiscard]] static offers::SideBarAd& SideBar(config::ESideBarAdType type) {
        return *offers::SideBarAdComponentSystem::GetChild(*Scene().GetComponent<offers::SideBarAdComponent>(), type);
    }

    testsupport::GameSandbox sandbox;
    std::optional<testsupport::GameBoot> boot;
};

} // namespace ui::testing
