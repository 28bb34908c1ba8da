#pragma once

// A headless player for the whole model: it plays through the model's public operations what a player
// would tap, and runs the view drivers that stand in for the scene (ProductionDriver, AudienceDriver,
// AdWindowsDriver, LiveDriver). Make one on the root scene of a running game, once the view handlers are
// listed (GameBoot::WithViewHandlers), and call Frame after every frame of the game and Play as often as a
// player would look at the screen; after a load, make a new one.
//
// A turn of Play, in this order: collect the sale pot; acknowledge what waits for it; move to the most
// recently unlocked world; unlock the next world once its offer is on (saving for it meanwhile); unlock
// the next line and the next producer; buy seats, research and the cheapest level-up; claim achievements,
// battle-pass tasks and the free battle-pass tiers; take one rewarded offer through the ad road when no
// ad is on screen. Play returns how many things it bought, so a caller repeats it until it returns 0.
//
// Sections: the player; the world; purchases; claims; rewarded offers.

#include <cstdint>
#include <limits>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/LiveDriver.h"
#include "tests/support/ProductionDriver.h"

namespace testsupport {

class TestPlayer {
    framework::EntityScene& scene_;

public:
    explicit TestPlayer(framework::EntityScene& rootScene)
        : scene_(rootScene), production(rootScene, {0.5f, true}), windows(rootScene) {
        LiveDriver::LoadAll(rootScene);
    }

    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;

    /// The view clocks move on by `seconds`, unless the game's clocks stand still (an ad on screen).
    void Frame(float seconds) { production.Frame(ClocksStandStill() ? 0.0f : seconds); }

    /// One turn; the number of things bought.
    int Play() {
        production::World* world = production::WorldSystem::GetCurrentWorld(scene_);
        if (!world) return 0;
        Collect(*world);
        Acknowledge(*world);
        world = GoToLastUnlockedWorld(*world);
        int bought = 0;
        const bool saving = SavingForNextWorld();
        if (UnlockNextWorld()) return 1;
        bought += BuyLinesAndProducers(*world);
        if (!saving) {
            bought += BuySeats(*world);
            bought += BuyResearch(*world);
            bought += LevelUpCheapest(*world);
        }
        ClaimAchievements(*world);
        ClaimBattlePass();
        TakeOneRewardedOffer(*world);
        return bought;
    }

    ProductionDriver production;
    ScopedAudienceDriver audience;
    LiveDriver live;
    AdWindowsDriver windows;
    int32_t adsTaken = 0;

private:
    [[nodiscard]] static bool ClocksStandStill() {
        const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
        return scale && scale->isTimePause;
    }

    using Lines = production::ProductionLineComponent;

    // -- The world ------------------------------------------------------------------------------------------

    // The sale button: the pot into the wallet, counted for the achievements.
    void Collect(production::World& world) {
        const double money = production::WorldSystem::ClearMoney(world);
        if (money > 0)
            framework::EntityEventSystem::Instance()->Publish(scene_, production::AddMoneyCheckAchievementEvent{money});
    }

    // Closing the windows that announce what became available.
    static void Acknowledge(production::World& world) {
        AcknowledgeLive(world);
        production::WorldSystem::CheckFirstChildManual(world);
        ForEachProducer(world, [](production::Producer& producer) {
            if (production::ProducerSystem::IsUnlock(producer) && production::ProducerSystem::IsAvailable(producer) &&
                !production::ProducerSystem::IsManualAvailable(producer))
                production::ProducerSystem::ManualAvailable(producer);
        });
    }

    // The live stream, its likes, its gifts and each kind of gift.
    static void AcknowledgeLive(production::World& world) {
        production::LiveComponent* live = production::LiveComponentSystem::Of(world);
        if (!live || !production::LiveComponentSystem::IsUnlock(*live)) return;
        production::LiveComponentSystem::ManualAvailable(*live);
        auto& likes = production::LiveComponentSystem::GetLiveLikeComponent(*live);
        if (production::LiveLikeComponentSystem::IsUnlock(likes))
            production::LiveLikeComponentSystem::ManualAvailable(likes);
        auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(*live);
        if (!production::LiveGiftComponentSystem::IsUnlock(gifts)) return;
        production::LiveGiftComponentSystem::ManualAvailable(gifts);
        for (const auto& child : production::LiveGiftComponentSystem::GetChildDict(gifts).dict) {
            framework::Entity* entity = child.value.Get();
            if (!entity || !framework::IsA<production::LiveGift>(*entity)) continue;
            auto& kind = static_cast<production::LiveGift&>(*entity);
            if (production::LiveGiftSystem::CanManualAvailable(kind)) production::LiveGiftSystem::ManualAvailable(kind);
        }
    }

    // After a load the first world is current again: the player goes back to where it plays.
    production::World* GoToLastUnlockedWorld(production::World& current) {
        production::WorldComponent& worlds = production::WorldSystem::GetWorldComponent(current);
        production::World* last = production::WorldComponentSystem::GetLastUnlockChild(worlds);
        if (!last || last == &current) return &current;
        MoveToLastUnlocked(worlds, &current, *last);
        return last;
    }

    // From `from` to `last`, the most recently unlocked world, with its first line open.
    static void MoveToLastUnlocked(production::WorldComponent& worlds, production::World* from,
                                   production::World& last) {
        if (from) production::WorldSystem::Hide(*from);
        production::WorldComponentSystem::SetLastUnlockAsCurrent(worlds);
        production::WorldSystem::Show(last);
        production::WorldSystem::UnlockFirstChild(last);
    }

    [[nodiscard]] production::World* NextWorldOnOffer() const {
        production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene_);
        if (!worlds) return nullptr;
        production::World* next = production::WorldComponentSystem::GetNextUnlockChild(*worlds);
        if (!next || production::WorldSystem::IsUnlock(*next) ||
            !production::WorldComponentSystem::IsWorldUnlockFeatureActivate(
                *worlds, production::WorldSystem::GetConfigId(*next)))
            return nullptr;
        return next;
    }

    [[nodiscard]] bool SavingForNextWorld() const { return NextWorldOnOffer() != nullptr; }

    // The world unlock window: unlock, move there and open its first line.
    bool UnlockNextWorld() {
        production::World* next = NextWorldOnOffer();
        if (!next || !production::WorldSystem::CanUnlock(*next)) return false;
        production::WorldComponent& worlds = production::WorldSystem::GetWorldComponent(*next);
        production::World* current = production::WorldComponentSystem::GetCurrent(worlds);
        if (!production::WorldComponentSystem::UnlockChild(worlds, production::WorldSystem::GetConfigId(*next)))
            return false;
        MoveToLastUnlocked(worlds, current, *next);
        return true;
    }

    // -- Purchases ------------------------------------------------------------------------------------------

    static int BuyLinesAndProducers(production::World& world) {
        auto& lines = *world.GetComponent<Lines>();
        int bought = 0;
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            const int32_t lineId = line.DocData().Id;
            if (!production::ProductionLineSystem::IsUnlock(line) &&
                production::ProductionLineComponentSystem::CanUnlockChild(lines, lineId))
                bought += production::ProductionLineComponentSystem::UnlockChild(lines, lineId) ? 1 : 0;
            if (!production::ProductionLineSystem::IsUnlock(line)) return;
            auto& producers = production::ProductionLineSystem::GetProducerComponent(line);
            production::ProducerComponentSystem::ForEachProducer(producers, [&](production::Producer& producer) {
                const int32_t id = production::ProducerSystem::GetConfigId(producer);
                if (production::ProducerComponentSystem::CanUnlockChild(producers, id))
                    bought += production::ProducerComponentSystem::UnlockChild(producers, id) ? 1 : 0;
            });
        });
        return bought;
    }

    static int BuySeats(production::World& world) {
        auto* seats = world.GetComponent<production::SitComponent>();
        if (!seats || !production::SitComponentSystem::IsActivate(*seats)) return 0;
        int bought = 0;
        production::SitComponentSystem::ForEachSit(*seats, [&](production::Sit& seat) {
            const int32_t id = seat.DocData().Id;
            if (!production::SitSystem::IsUnlock(seat) && production::SitComponentSystem::CanUnlockChild(*seats, id))
                bought += production::SitSystem::Unlock(seat, *seats) ? 1 : 0;
        });
        return bought;
    }

    // The research window's four cheapest items, bought with money.
    static int BuyResearch(production::World& world) {
        auto* research = world.GetComponent<production::ResearchComponent>();
        const economy::WrapFeatureComponent* feature = research ? research->featureComponent.Get() : nullptr;
        if (!feature || !feature->active) return 0;
        int bought = 0;
        for (const auto& page : research->researchPageDict) {
            production::ResearchPage* live = page.value.Get();
            if (!live) continue;
            const std::vector<framework::EntityRef<production::ResearchItem>> shown = live->childToUpgradeList;
            for (const auto& item : shown) {
                production::ResearchItem* one = item.Get();
                if (one && production::ResearchItemSystem::CanLevelUp(*one, config::CurrencyType::Money))
                    bought += production::ResearchItemSystem::LevelUp(*one, config::CurrencyType::Money) ? 1 : 0;
            }
        }
        return bought;
    }

    // The upgrade window's cheapest level-up among the working producers.
    static int LevelUpCheapest(production::World& world) {
        production::Producer* cheapest = nullptr;
        double cheapestCost = std::numeric_limits<double>::infinity();
        ForEachProducer(world, [&](production::Producer& producer) {
            if (!production::ProducerSystem::IsManualAvailable(producer) ||
                !production::ProducerSystem::CanLevelUp(producer))
                return;
            const double cost = production::ProducerSystem::GetLevelUpCost(producer).doubleValue;
            if (cost < cheapestCost) {
                cheapestCost = cost;
                cheapest = &producer;
            }
        });
        return cheapest && production::ProducerSystem::LevelUp(*cheapest).levelled ? 1 : 0;
    }

    // -- Claims ---------------------------------------------------------------------------------------------

    static void ClaimAchievements(production::World& world) {
        auto* achievements = world.GetComponent<production::AchievementComponent>();
        if (!achievements || !production::AchievementComponentSystem::IsActivate(*achievements)) return;
        std::vector<framework::EntityRef<production::Achievement>> reached;
        for (const auto& child : production::AchievementComponentSystem::GetChildDict(*achievements).dict) {
            framework::Entity* entity = child.value.Get();
            if (entity && framework::IsA<production::Achievement>(*entity))
                reached.emplace_back(static_cast<production::Achievement&>(*entity));
        }
        for (const auto& achievement : reached) {
            if (production::Achievement* live = achievement.Get();
                live && production::AchievementSystem::CanLevelUp(*live))
                production::AchievementSystem::LevelUp(*live);
        }
    }

    // The battle-pass window: a level of every task that reached one, then the free track of every completed
    // tier.
    void ClaimBattlePass() {
        auto* pass = scene_.GetComponent<offers::BattlePassComponent>();
        auto* tasks = scene_.GetComponent<offers::BattlePassTaskComponent>();
        if (!pass || !tasks || !offers::BattlePassComponentSystem::IsActivate(*pass)) return;
        for (const auto& child : offers::BattlePassTaskComponentSystem::GetChildDict(*tasks).dict) {
            framework::Entity* entity = child.value.Get();
            if (!entity || !framework::IsA<offers::BattlePassTask>(*entity)) continue;
            auto& task = static_cast<offers::BattlePassTask&>(*entity);
            if (offers::BattlePassTaskSystem::CanLevelUpByExp(task)) offers::BattlePassTaskSystem::Claim(task);
        }
        for (const auto& child : offers::BattlePassComponentSystem::GetChildDict(*pass).dict) {
            framework::Entity* entity = child.value.Get();
            if (entity && framework::IsA<offers::BattlePass>(*entity))
                offers::BattlePassSystem::GetNormalReward(static_cast<offers::BattlePass&>(*entity));
        }
    }

    // -- Rewarded offers -----------------------------------------------------------------------------------

    // One ad at a time, and only once the ad service has one loaded.
    [[nodiscard]] static bool CanWatchAnAd() { return !ClocksStandStill() && offers::ADSdkWrapper::IsRewardADReady(); }

    void TakeOneRewardedOffer(production::World& world) {
        if (!CanWatchAnAd()) return;
        if (TakeSideBarAd() || TakeSideBarInformation() || TakeProducerAd(world)) ++adsTaken;
    }

    bool TakeProducerAd(production::World& world) {
        production::Producer* offered = nullptr;
        bool catAd = false;
        ForEachProducer(world, [&](production::Producer& producer) {
            if (offered) return;
            if (production::ProducerSystem::IsCatAdOffered(producer)) {
                offered = &producer;
                catAd = true;
            } else if (production::ProducerSystem::IsFiveUpgradeOffered(producer)) {
                offered = &producer;
            }
        });
        if (!offered) return false;
        if (catAd) {
            production::ProducerSystem::ShowCatAd(*offered);
        } else {
            production::ProducerSystem::ShowFiveUpgradeAd(*offered);
        }
        return true;
    }

    // A side-bar boost that is on and neither running nor cooling down.
    bool TakeSideBarAd() {
        auto* boosts = scene_.GetComponent<offers::SideBarAdComponent>();
        if (!boosts) return false;
        for (const auto& child : offers::SideBarAdComponentSystem::GetChildDict(*boosts).dict) {
            framework::Entity* entity = child.value.Get();
            if (!entity || !framework::IsA<offers::SideBarAd>(*entity)) continue;
            auto& ad = static_cast<offers::SideBarAd&>(*entity);
            const economy::WrapFeatureComponent* feature = ad.featureComponent.Get();
            const economy::WrapRepeatedRestTimer* action = ad.actionTimer.Get();
            const economy::WrapRepeatedTimer* reappear = ad.reappearTimer.Get();
            if (!feature || !feature->active || (action && action->hasTimer) ||
                (reappear && economy::WrapRepeatedTimerSystem::HasTimer(*reappear)))
                continue;
            if (offers::SideBarAdSystem::Claim(ad)) return true;
        }
        return false;
    }

    bool TakeSideBarInformation() {
        auto* informations = scene_.GetComponent<offers::SideBarInformationComponent>();
        if (!informations) return false;
        for (const auto& child : informations->Children()) {
            framework::Entity* entity = child.value.get();
            if (entity && framework::IsA<offers::SideBarInformation>(*entity))
                return offers::SideBarInformationSystem::ClaimWithAd(static_cast<offers::SideBarInformation&>(*entity));
        }
        return false;
    }
};

} // namespace testsupport
