// The offers while the day turns and the game's state changes under them: an open turntable across the
// player's midnight or an ad removal, and every timed boost running across midnight.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/TimedOfferConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/timed/Turntable.h"
#include "game/ui/offers/turntable/UILuckyTurntable.h"
#include "tests/game/ui/offers/OffersGame.h"

namespace ui {
namespace {

using config::EFlyingObjectType;
using config::ESideBarAdType;
using config::ESideBarSelectiveFeatureType;
using config::ESpecialAdType;

// Two table-driven tests act on a started OffersGame through its model and read the outcome from
// both model and screen. The first writes the turntable's used spins, opens the window, applies
// the change while it stays open, then taps the button. The second claims a boost, crosses
// midnight and plays out what is left of its action timer. Both assert the state before the
// change, so a later result cannot come from a setup that never took hold.
constexpr UIWindowId kWheel = UIWindowId::UILuckyTurntable;
constexpr std::string_view kGet = "EG_Content/Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "EG_Content/Panel/ES_AdBtn/E_AdButton";
constexpr std::string_view kCount = "EG_Content/Panel/E_CountText";
constexpr std::string_view kRing = "EG_Content/Panel/EG_Turntable/EG_TurntableItemList";

const config::DocTurntableConfig& WheelConfig() {
    return *economy::LoadedTables().Get<config::TbTurntableConfig>();
}

enum class Change : uint8_t { Midnight, RewardedAdsRemoved };
// How far dailyTimes is filled before the window opens: to DailyFreeTimes, or to DailyMaxTimes.
enum class Spun : uint8_t { TheFreeSpins, EverySpin };

TEST(OpenTurntable, TheButtonItShowsAfterMidnightOrAnAdRemovalSpinsAndItsCountIsTheDays) {
    struct Case {
        const char* name;
        Spun spun;
        Change change;
    };
    // The ad removal is tried only with spins left, because it leaves dailyTimes alone and so
    // could not give a spin back after the last one.
    const Case cases[] = {
        {"midnight, the free spins used", Spun::TheFreeSpins, Change::Midnight},
        {"midnight, every spin used", Spun::EverySpin, Change::Midnight},
        {"rewarded ads removed, the free spins used", Spun::TheFreeSpins, Change::RewardedAdsRemoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::OffersGame game("open-turntable");
        const int32_t max = WheelConfig().DailyMaxTimes;
        ASSERT_GT(max, WheelConfig().DailyFreeTimes) << "some spins of the day take an ad";
        offers::TurntableComponent& turntable = *game.Scene().GetComponent<offers::TurntableComponent>();
        offers::TurntableComponentSystem::Unlock(turntable);
        // Set before the window is shown, so that it opens already without a free spin and the
        // later change has to reach an open window.
        turntable.dailyTimes = c.spun == Spun::EverySpin ? max : WheelConfig().DailyFreeTimes;
        game.Show(kWheel);
        auto& wheel = *UIComponentSystem::GetWindow<UILuckyTurntable>(game.Windows());
        // Pins the spin to the shortest duration, so the run after the tap can be computed from
        // RotationMinTime.
        wheel.drawDuration = [](float min, float) { return min; };
        ASSERT_FALSE(game.Shows(kWheel, kGet)) << "no free spin is left before the change";

        if (c.change == Change::Midnight) {
            game.PassMidnight();
        } else {
            game.RemoveRewardAds();
            // RemoveRewardAds plays no frame itself, while PassMidnight already includes two
            // seconds of play.
            game.Run(testing::OffersGame::kFrameMs);
        }
        // A new day counts from none; the removal leaves today's spins as they were.
        const int32_t spun = c.change == Change::Midnight ? 0 : turntable.dailyTimes;
        EXPECT_TRUE(game.Shows(kWheel, kGet));
        EXPECT_FALSE(game.Shows(kWheel, kAd));
        // The text is spins left over the day's maximum: with a maximum of 5 and 1 spin used it
        // reads 4/5 after the removal, and 5/5 after midnight.
        EXPECT_EQ(game.TextOf(kWheel, kCount), std::to_string(max - spun) + "/" + std::to_string(max));

        game.Tap(kWheel, kGet);
        EXPECT_TRUE(wheel.isRunning) << "the button shown spins";
        EXPECT_EQ(turntable.dailyTimes, spun + 1);
        game.Run(static_cast<int64_t>(WheelConfig().RotationMinTime * 1000) + 100);
        if (spun == 0) {
            const float angle = game.Node(kWheel, kRing).GetTransform().LocalRotation().ToEulerDegrees().z;
            // The ring may have made whole turns, and remainder folds the angle to the nearest
            // multiple of 360: 359.995 becomes -0.005 and passes, where a plain modulo would leave
            // it far from 0.
            EXPECT_NEAR(std::remainder(angle, 360.0f), 0.0f, 0.01f) << "the day's first spin lands on entry 0";
        }
    }
}

enum class Boost : uint8_t { SpecialAd, SelectiveFeature, SideBarAd, FlyingGift };

TEST(BoostsAcrossMidnight, ARunningBoostKeepsItsCountdownToItsEndAndEndsAsAnyBoostEnds) {
    struct Case {
        const char* name;
        Boost boost;
        std::string_view widget;             // on the main screen
        std::string_view countDown;          // under the widget
        std::optional<UIWindowId> extension; // offered at the end
    };
    const Case cases[] = {
        {"special ad", Boost::SpecialAd, "Panel/E_LeftGroup/ES_SpecialAdSuperAdvertise", "E_SpecialAdsEffect",
         UIWindowId::UISpecialAdExtend},
        {"selective feature", Boost::SelectiveFeature, "Panel/E_LeftGroup/ES_SideBarSelectFeatureCrazy", "EG_TimeInfo",
         UIWindowId::UISideBarSelectFeaturerExtend},
        {"side-bar ad", Boost::SideBarAd, "Panel/EG_RightGroup/ES_SideBarAdDoubleSpeed", "EG_TimeInfo", std::nullopt},
        {"flying gift", Boost::FlyingGift, "Panel/E_LeftGroup/ES_FlyingObjectSpeedUpCountDown", "E_CountDown",
         UIWindowId::UIFlyingObjectGiftExtend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::OffersGame game("boosts-across-midnight");
        economy::WrapRepeatedRestTimer* action = nullptr;
        switch (c.boost) {
        case Boost::SpecialAd:
            action = game.BoostSpecial(ESpecialAdType::SuperAdvertise).actionTimer.Get();
            break;
        case Boost::SelectiveFeature:
            // Puts three producers to work first, since BoostSelective chooses its items before it
            // claims.
            game.OfferSelective();
            action = game.BoostSelective(ESideBarSelectiveFeatureType::DoubleIncome).actionTimer.Get();
            break;
        case Boost::SideBarAd: {
            offers::SideBarAd& ad = game.SideBar(ESideBarAdType::DoubleSpeed);
            ad.featureComponent->active = true;
            offers::SideBarAdSystem::ClaimAdReward(ad);
            action = ad.actionTimer.Get();
            break;
        }
        case Boost::FlyingGift: {
            offers::FlyingObject& gift = game.Flying(EFlyingObjectType::SpeedUp);
            offers::FlyingObjectSystem::ClaimActionAdReward(gift);
            action = gift.actionTimer.Get();
            break;
        }
        }
        // The claims above change the model without playing a frame afterwards, so one is played
        // before the screen is read.
        game.Run(testing::OffersGame::kFrameMs);
        const std::string countDown = std::string(c.widget) + "/" + std::string(c.countDown);
        ASSERT_TRUE(game.Shows(UIWindowId::UIMain, countDown)) << "the boost runs";

        // Only the real clock jumps; the boost's rest should shrink by about the two seconds
        // played, not by the hours skipped.
        game.PassMidnight();
        EXPECT_TRUE(testing::OffersGame::Runs(action));
        EXPECT_TRUE(game.Shows(UIWindowId::UIMain, countDown)) << "the countdown stays to the boost's end";

        // Run drops a part frame: a rest of 12345 ms plus 1000 gives 266 frames, or 13300 ms, so
        // the extra second also covers the rounding.
        game.Run(action->restTime + 1000);
        EXPECT_FALSE(game.Shows(UIWindowId::UIMain, countDown));
        if (c.extension) {
            EXPECT_TRUE(game.Visible(*c.extension)) << "the ended boost is offered its extension";
        }
    }
}

} // namespace
} // namespace ui
