#pragma once

// The main screen in the states a player reaches, built on a booted game by the model's calls: a world made
// current (the worlds before it unlocked), its lines built up to a stage, and everything the main window can
// show at once switched on: every feature, the seats, the live stream with its likes and gifts, the banks,
// the turntable, the timed bonuses running, the special ads and side-bar offers shown, the side-bar
// informations and the tips of the left column. In world 1 before it is built the first-use flags stay unset,
// so that the tutorial's fingers show; elsewhere the player has tapped everything once, so the reminders show.

#include <cstdint>
#include <functional>
#include <utility>

#include "game/economy/BackpackComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/seat/Sit.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/live/LiveGifts.h"
#include "game/ui/live/research/ResearchButtons.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/WorldSwitch.h"
#include "game/ui/offers/turntable/TurntableButtons.h"

namespace testsupport {

/// How far a world is built: nothing yet, its first lines, or every line and producer.
enum class WorldStage { NewGame, TwoLines, Built };

class MainScreenStates {
public:
    // The shipped gifts: the first a normal one, the seventh a high-level one; and the pickups of a world.
    static constexpr int32_t kNormalGift = 1;
    static constexpr int32_t kHighGift = 7;
    static constexpr int kPickups = 3;
    // A tenth of the way a frame: after these the camera stands within a fraction of a pixel of its frame.
    static constexpr int kCameraGlideFrames = 60;

    /// `frames(n)` runs n frames of the booted game.
    explicit MainScreenStates(framework::EntityScene& scene, std::function<void(int)> frames)
        : scene_(scene), frames_(std::move(frames)) {}

    /// World `id` current at `stage`, with everything on.
    void Reach(int32_t id, WorldStage stage) {
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e60, 0});
        production::WorldComponent& worlds = *production::WorldSystem::GetWorldComponent(scene_);
        for (int32_t before = 1; before < id; ++before) {
            production::World& world = *production::WorldComponentSystem::GetChild(worlds, before);
            Build(world, 4);
            production::WorldComponentSystem::UnlockChild(worlds, before + 1);
            // As the next world's arrow switches: the shown world's view hides, the next one's is built and shown.
            ui::WorldSwitch::Run(scene_, [](production::WorldComponent& all) {
                production::WorldComponentSystem::SetNextAsCurrent(all);
            });
            for (int frame = 0; frame < 100 && ui::WorldSwitch::IsRunning(scene_); ++frame)
                frames_(1);
        }
        production::World& world = *production::WorldComponentSystem::GetCurrent(worlds);
        if (stage != WorldStage::NewGame) Build(world, stage == WorldStage::TwoLines ? 2 : 4);
        const bool tutorial = id == 1 && stage != WorldStage::Built;
        if (!tutorial) TapEverythingOnce();
        SwitchEverythingOn(world);
        ShowMainAgain();
        // The camera glides to the frame of the line the world is at: the player sees the screen once it stands.
        frames_(kCameraGlideFrames);
        FillLeftColumn(world);
        SendGifts(world);
        PlacePickups(world);
        frames_(10);
        CloseTheOtherWindows();
    }

private:
    /// The first `lines` lines of `world` with every producer at work.
    static void Build(production::World& world, int lines) {
        production::WorldSystem::UnlockFirstChild(world);
        auto& component = *world.GetComponent<production::ProductionLineComponent>();
        int built = 0;
        production::ProductionLineComponentSystem::ForEachLine(component, [&](production::ProductionLine& line) {
            if (built++ >= lines) return;
            if (!production::ProductionLineSystem::IsUnlock(line))
                production::ProductionLineComponentSystem::UnlockChild(component, line.DocData().Id);
            if (!production::ProductionLineSystem::IsAvailable(line))
                production::ProductionLineSystem::OnAdAvailable(line);
            production::ProductionLineSystem::ManualAvailable(line);
            auto& producers = production::ProductionLineSystem::GetProducerComponent(line);
            production::ProducerComponentSystem::ForEachProducer(producers, [&](production::Producer& producer) {
                if (!production::ProducerSystem::IsUnlock(producer))
                    production::ProducerComponentSystem::UnlockChild(producers, producer.DocData().Id);
                if (!production::ProducerSystem::IsAvailable(producer))
                    production::ProducerSystem::OnAdAvailable(producer);
                production::ProducerSystem::ManualAvailable(producer);
            });
        });
    }

    void TapEverythingOnce() {
        auto& stats = *scene_.GetComponent<economy::GameStatsComponent>();
        for (int32_t flag = 0; flag <= static_cast<int32_t>(economy::GameStatsType::HasClickUnlockProductionLineBtn);
             ++flag)
            economy::GameStatsComponentSystem::SetBool(stats, static_cast<economy::GameStatsType>(flag));
    }

    static void SwitchFeaturesOn(framework::Entity& entity) {
        if (auto* feature = dynamic_cast<economy::WrapFeatureComponent*>(&entity)) feature->active = true;
        for (const auto& child : entity.Children())
            SwitchFeaturesOn(*child.value);
        for (const auto& component : entity.Components())
            SwitchFeaturesOn(*component.value);
    }

    void SwitchEverythingOn(production::World& world) {
        SwitchFeaturesOn(scene_);
        auto* events = framework::EntityEventSystem::Instance();
        auto& seats = *world.GetComponent<production::SitComponent>();
        events->Publish(scene_, production::SitFeatureActiveEvent{framework::EntityRef(seats)});

        production::LiveComponent& live = *production::LiveComponentSystem::Of(world);
        if (!production::LiveComponentSystem::IsUnlock(live)) production::LiveComponentSystem::Unlock(live);
        production::LiveComponentSystem::ManualAvailable(live);
        auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(live);
        if (!production::LiveGiftComponentSystem::IsUnlock(gifts)) production::LiveGiftComponentSystem::Unlock(gifts);
        production::LiveGiftComponentSystem::ManualAvailable(gifts);
        auto& likes = production::LiveComponentSystem::GetLiveLikeComponent(live);
        if (!production::LiveLikeComponentSystem::IsUnlock(likes)) production::LiveLikeComponentSystem::Unlock(likes);
        production::LiveLikeComponentSystem::ManualAvailable(likes);

        scene_.GetComponent<offers::TurntableComponent>()->hasUnlock = true;
        scene_.GetComponent<offers::DiamondBankComponent>()->isUnlock = true;
        scene_.GetComponent<production::AutoLikeComponent>()->isActive = true;
        scene_.GetComponent<economy::BackpackComponent>()->active = true;

        auto& bonuses = *scene_.GetComponent<offers::FlyingObjectComponent>();
        for (const config::EFlyingObjectType type :
             {config::EFlyingObjectType::SpeedUp, config::EFlyingObjectType::AutomaticCollection,
              config::EFlyingObjectType::AutomaticCollectionNote})
            offers::FlyingObjectSystem::ClaimActionAdReward(
                *offers::FlyingObjectComponentSystem::GetChild(bonuses, type));

        auto& ads = *world.GetComponent<offers::SpecialAdComponent>();
        offers::SpecialAdComponentSystem::Activate(ads);
        // As many as the side bar shows at once.
        for (const config::ESpecialAdType type :
             {config::ESpecialAdType::EasyLike, config::ESpecialAdType::SeniorConductor}) {
            offers::SpecialAd& ad = *offers::SpecialAdComponentSystem::GetChildByType(ads, type);
            offers::SpecialAdComponentSystem::Add(ads, ad);
            events->Publish(scene_, offers::SpecialAdSpawnEvent{framework::EntityRef(ad)});
        }
    }

    [[nodiscard]] ui::UIMain& Main() const {
        return *ui::UIComponentSystem::GetWindow<ui::UIMain>(*scene_.GetComponent<ui::UIComponent>());
    }

    void ShowMainAgain() {
        auto& windows = *scene_.GetComponent<ui::UIComponent>();
        ui::UIComponentSystem::HideWindow(windows, ui::UIWindowId::UIMain);
        static_cast<void>(ui::UIComponentSystem::ShowWindow(windows, ui::UIWindowId::UIMain));
        frames_(2);
    }

    /// The informations the side bar holds at most, the new gifts' tips and the two reminders, their waits over.
    void FillLeftColumn(production::World& world) {
        auto& informations = *scene_.GetComponent<offers::SideBarInformationComponent>();
        offers::SideBarInformationComponentSystem::Spawn(informations);
        offers::SideBarInformationComponentSystem::Spawn(informations);
        offers::SideBarInformationComponentSystem::SpawnCommon(informations);
        ui::UIMain& main = Main();
        auto& gifts =
            production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(world));
        int tips = 0;
        for (const auto& entry : gifts.Children())
            if (framework::IsA<production::LiveGift>(*entry.value) && tips++ < 2)
                ui::UIMainSystem::CreateNewGiftUnlockTip(main, entry.value.get());
        auto* view = main.GetComponent<ui::UIMainViewComponent>();
        if (auto* tip = view->Hosted(ui::MainSlot::ResearchTipBtn))
            ui::ESResearchTipBtnSystem::Stop(static_cast<ui::ESResearchTipBtn&>(*tip));
        if (auto* tip = view->Hosted(ui::MainSlot::TurnTableTipBtn))
            ui::ESTurnTableTipBtnSystem::Stop(static_cast<ui::ESTurnTableTipBtn&>(*tip));
    }

    /// A bubble of a normal gift and one of a high-level gift in the gift lane.
    void SendGifts(production::World& world) {
        auto& gifts =
            production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(world));
        auto* area = Main().GetComponent<ui::UIMainViewComponent>()->Hosted(ui::MainSlot::LiveGift);
        for (const auto& [id, count] : {std::pair{kNormalGift, 3}, std::pair{kHighGift, 1}})
            ui::ESLiveGiftSystem::CreateGiftItem(static_cast<ui::ESLiveGift&>(*area),
                                                 *production::LiveGiftComponentSystem::GetChild(gifts, id), count);
    }

    /// Every pickup of the world's pool placed in its scene.
    static void PlacePickups(production::World& world) {
        auto& pickups = *world.GetComponent<offers::RewardInEnvironmentComponent>();
        for (int spawn = 0; spawn < kPickups; ++spawn)
            offers::RewardInEnvironmentComponentSystem::Spawn(pickups);
    }

    /// Every window but the main window and the currency bar closed, the pop-ups queued behind them too.
    void CloseTheOtherWindows() {
        auto& windows = *scene_.GetComponent<ui::UIComponent>();
        for (bool closed = true; closed;) {
            closed = false;
            for (size_t i = 0; i < ui::kWindows.size(); ++i) {
                const auto id = static_cast<ui::UIWindowId>(i);
                if (id == ui::UIWindowId::UIMain || id == ui::UIWindowId::UICurrencyBar ||
                    !ui::UIComponentSystem::IsWindowInVisible(windows, id))
                    continue;
                ui::UIComponentSystem::HideWindow(windows, id);
                closed = true;
            }
            frames_(2);
        }
    }

    framework::EntityScene& scene_;
    std::function<void(int)> frames_;
};

} // namespace testsupport
