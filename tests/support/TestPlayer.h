#pragma once

// A headless player for the whole model: it plays through the model's public operations what a player
// would tap, and plays the ad windows' part (AdWindowsDriver); production, the audience, the live stream's
// and the flying gifts' clocks run in the game's own views, and the player taps every rare note they show. Make
// one on the root scene of a running game, and call Frame after every frame of the game and Play as often as a
// player would look at the screen; after a load, make a new one.
//
// A turn of Play, in this order: collect the sale pot; acknowledge what waits for it; move to the most
// recently unlocked world; unlock the next world once its offer is on (saving for it meanwhile); unlock
// the next line and the next producer; buy seats, research and the cheapest level-up; claim achievements,
// battle-pass tasks and the free battle-pass tiers; claim the live stream's gifts and like rewards and start
// its free number-one run; with gems, level the conductor, reset a producer at its top level and replace
// each producer's item once (the free replacement); reset the last world once everything in it is unlocked;
// take one rewarded offer through the ad road when no ad is on screen (a side-bar boost, a side-bar
// information through its entry and window, a producer's cat ad or five levels, the get-stars offer). Play returns how
// many things it bought, so a caller repeats it until it returns 0; `done` counts what it did of the rest.
//
// Sections: the player; the world; purchases; claims; the live stream; gems and resets; rewarded offers.

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/NoteViewPort.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/RewardedAdPort.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/payout/SideBarInformation.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/PlayerMoves.h"
#include "tests/support/WorldProducers.h"

namespace testsupport {

class TestPlayer {
    framework::EntityScene& scene_;

public:
    explicit TestPlayer(framework::EntityScene& rootScene) : scene_(rootScene), windows(rootScene) {}

    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;

    /// Taps the rare notes on screen.
    void Frame() const { TapRareNotes(); }

    /// One turn; the number of things bought.
    int Play() {
        production::World* world = production::WorldSystem::GetCurrentWorld(scene_);
        if (!world) return 0;
        Collect(*world);
        Acknowledge(*world);
        world = PlayerMoves::GoToLastUnlockedWorld(*world);
        int bought = 0;
        const bool saving = SavingForNextWorld();
        if (PlayerMoves::UnlockNextWorld(scene_)) return 1;
        bought += BuyLinesAndProducers(*world);
        if (!saving) {
            bought += BuySeats(*world);
            bought += BuyResearch(*world);
            bought += LevelUpCheapest(*world);
        }
        ClaimAchievements(*world);
        ClaimBattlePass();
        PlayLiveStream(*world);
        SpendGems(*world);
        ResetLastWorld(*world);
        TakeOneRewardedOffer(*world);
        return bought;
    }

    /// What the player did besides buying, over the life of this player.
    struct Done {
        int32_t giftClaims = 0;
        int32_t likeRewards = 0;
        int32_t numberOneRuns = 0;
        int32_t conductorLevels = 0;
        int32_t producerResets = 0;
        int32_t worldResets = 0;
        int32_t itemReplacements = 0;
        int32_t catAds = 0;
        int32_t getStars = 0;

        Done& operator+=(const Done& more) {
            giftClaims += more.giftClaims;
            likeRewards += more.likeRewards;
            numberOneRuns += more.numberOneRuns;
            conductorLevels += more.conductorLevels;
            producerResets += more.producerResets;
            worldResets += more.worldResets;
            itemReplacements += more.itemReplacements;
            catAds += more.catAds;
            getStars += more.getStars;
            return *this;
        }
    };

    AdWindowsDriver windows;
    int32_t adsTaken = 0;
    Done done;

private:
    std::optional<async::Task<bool>> reset_; // a world reset under way

    [[nodiscard]] static bool ClocksStandStill() {
        const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
        return scale && scale->isTimePause;
    }

    using Lines = production::ProductionLineComponent;

    void TapRareNotes() const {
        production::World* world = production::WorldSystem::GetCurrentWorld(scene_);
        if (!world) return;
        const std::vector<framework::EntityRef<economy::Item>> notes = world->itemQueue;
        for (const framework::EntityRef<economy::Item>& note : notes) {
            economy::Item* item = note.Get();
            if (item && production::NoteViews::Get().HasView(*item)) production::NoteViews::Get().Tap(*item).Forget();
        }
    }

    // -- The world ------------------------------------------------------------------------------------------

    void Collect(production::World& world) { PlayerMoves::Collect(scene_, world); }

    static void Acknowledge(production::World& world) {
        AcknowledgeLive(world);
        PlayerMoves::AcknowledgeProducers(world);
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

    [[nodiscard]] bool SavingForNextWorld() const { return PlayerMoves::NextWorldOnOffer(scene_) != nullptr; }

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
        if (!cheapest || !production::ProducerSystem::LevelUp(*cheapest).levelled) return 0;
        // The upgrade row counts its level-ups toward the cat-ad offer.
        production::ProducerSystem::CountLevelUpForCatAd(*cheapest);
        return 1;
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

    // -- The live stream ------------------------------------------------------------------------------------

    // The gift window's claims, the like rewards window and the number-one window's free run.
    void PlayLiveStream(production::World& world) {
        production::LiveComponent* stream = production::LiveComponentSystem::Of(world);
        if (!stream || !production::LiveComponentSystem::IsUnlock(*stream)) return;
        auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(*stream);
        if (production::LiveGiftComponentSystem::IsUnlock(gifts)) {
            for (const auto& child : production::LiveGiftComponentSystem::GetChildDict(gifts).dict) {
                framework::Entity* entity = child.value.Get();
                if (!entity || !framework::IsA<production::LiveGift>(*entity)) continue;
                auto& kind = static_cast<production::LiveGift&>(*entity);
                if (!production::LiveGiftSystem::CanGetReward(kind)) continue;
                production::LiveGiftSystem::ClearSendMoney(kind);
                ++done.giftClaims;
            }
            if (!gifts.firstTimeFreeAction && production::LiveGiftComponentSystem::StartNumberOneAction(gifts))
                ++done.numberOneRuns;
        }
        auto& likes = production::LiveComponentSystem::GetLiveLikeComponent(*stream);
        for (const auto& child : production::LiveLikeComponentSystem::GetChildDict(likes).dict) {
            framework::Entity* entity = child.value.Get();
            if (!entity || !framework::IsA<production::LiveLike>(*entity)) continue;
            auto& level = static_cast<production::LiveLike&>(*entity);
            if (!production::LiveLikeSystem::GetReward(level)) continue;
            const config::DocLiveLike& row = level.DocData();
            economy::NumericHelper::AddCurrency(
                {row.RewardType, static_cast<double>(row.RewardValue), row.RewardValue});
            ++done.likeRewards;
        }
    }

    // -- Gems and resets ------------------------------------------------------------------------------------

    // The conductor card, the producers' reset window at their top level, and the item window's free first
    // replacement of every working producer.
    void SpendGems(production::World& world) {
        if (auto* conductor = world.GetComponent<production::ProductionLineConductor>();
            conductor && production::ProductionLineConductorSystem::CanLevelUp(*conductor) &&
            production::ProductionLineConductorSystem::LevelUp(*conductor))
            ++done.conductorLevels;
        ForEachProducer(world, [&](production::Producer& producer) {
            if (!production::ProducerSystem::IsManualAvailable(producer)) return;
            const auto& level = *producer.GetComponent<economy::WrapLevelComponent>();
            if (level.level >= level.maxLevel && production::ProducerSystem::CanResetStar(producer) &&
                production::ProducerSystem::CanReset(producer) && production::ProducerSystem::Reset(producer))
                ++done.producerResets;
            // The item window opens with a note and offers its item: a shiny note of the producer's own.
            auto* list = producer.GetComponent<production::ProductionListComponent>();
            const auto& notes = producer.DocData().RareItemIdList;
            if (!list || list->replaceTimes > 0 || notes.empty()) return;
            production::ProductionListComponentSystem::Replace(*list, notes.front());
            ++done.itemReplacements;
        });
    }

    // The world reset widget, in the last world once everything in it is unlocked. The reset rebuilds the
    // world while its handlers run; the player looks on, and counts it once it is through.
    void ResetLastWorld(production::World& world) {
        if (reset_ && reset_->IsCompleted()) {
            if (std::move(*reset_).operator co_await().await_resume()) ++done.worldResets;
            reset_.reset();
        }
        production::WorldComponent& worlds = production::WorldSystem::GetWorldComponent(world);
        if (reset_ || production::WorldComponentSystem::GetCurrentNext(worlds) ||
            production::WorldSystem::GetReset(world) > 0 || !production::WorldSystem::CanReset(world))
            return;
        reset_ = production::WorldSystem::Reset(world);
    }

    // -- Rewarded offers -----------------------------------------------------------------------------------

    // One ad at a time, and only once the ad service has one loaded.
    [[nodiscard]] static bool CanWatchAnAd() { return !ClocksStandStill() && offers::ADSdkWrapper::IsRewardADReady(); }

    void TakeOneRewardedOffer(production::World& world) {
        if (!CanWatchAnAd()) return;
        if (TakeSideBarAd() || TakeSideBarInformation() || TakeProducerAd(world) || TakeGetStars(world)) ++adsTaken;
    }

    // The upgrade window's get-stars offer: shown while its switch is on and its wait is over.
    bool TakeGetStars(production::World& world) {
        const economy::WrapFeatureComponent* feature = world.uiUpgradeGetStarsFeatureComponent.Get();
        const economy::WrapRepeatedTimer* wait = world.getStarsRepeatedTimer.Get();
        if (!feature || !feature->active || (wait && economy::WrapRepeatedTimerSystem::HasTimer(*wait))) return false;
        const framework::EntityRef<production::World> shown(world);
        production::RewardedAds::Get().ShowRewarded(
            economy::LoadedTables().Get<config::TbAdEventConfig>()->GetStarAdReward, [shown] {
                if (production::World* target = shown.Get()) production::WorldSystem::AdAddStar(*target);
            });
        ++done.getStars;
        return true;
    }

    // A cat ad before the five-level offer: the five levels are offered to every producer that cannot pay
    // its next level, the cats only for a minute after ten level-ups.
    bool TakeProducerAd(production::World& world) {
        production::Producer* catAd = nullptr;
        production::Producer* fiveLevels = nullptr;
        ForEachProducer(world, [&](production::Producer& producer) {
            if (!catAd && production::ProducerSystem::IsCatAdOffered(producer)) catAd = &producer;
            if (!fiveLevels && production::ProducerSystem::IsFiveUpgradeOffered(producer)) fiveLevels = &producer;
        });
        if (catAd) {
            production::ProducerSystem::ShowCatAd(*catAd);
            ++done.catAds;
            return true;
        }
        if (!fiveLevels) return false;
        production::ProducerSystem::ShowFiveUpgradeAd(*fiveLevels);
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

    // A side-bar information is taken from its entry on the main screen, the only way a player has: the tap
    // opens its window, which takes the entry off the side bar, and the window's claim runs the ad road.
    bool TakeSideBarInformation() {
        auto* screens = scene_.GetComponent<ui::UIComponent>();
        ui::UIMain* main = screens ? ui::UIComponentSystem::GetWindow<ui::UIMain>(*screens) : nullptr;
        if (!main) return false;
        ui::ESSideBarInformation* entry = nullptr;
        for (const auto& child : main->Children()) {
            auto* candidate = framework::IsA<ui::ESSideBarInformation>(*child.value)
                                  ? static_cast<ui::ESSideBarInformation*>(child.value.get())
                                  : nullptr;
            if (candidate && candidate->data) {
                entry = candidate;
                break;
            }
        }
        // The tap comes once the walk is over: a window that shows at once disposes the entry.
        if (entry) ui::ESSideBarInformationSystem::OnBtn(*entry);
        auto* window = ui::UIComponentSystem::GetWindow<ui::UISideBarInformation>(*screens);
        if (!window || !window->data ||
            !ui::UIComponentSystem::IsWindowInVisible(*screens, ui::UISideBarInformation::kWindowId))
            return false;
        ui::UISideBarInformationSystem::OnGetAdReward(*window);
        return true;
    }
};

} // namespace testsupport
