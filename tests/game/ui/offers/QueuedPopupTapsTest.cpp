// Two timed offers ending together offer their extensions one after the other, the second coming up under the
// finger that answered the first: a double tap answers the first only, and the second takes taps once it has
// been in sight for a moment.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/main/windows/ShowOrQueue.h"
#include "tests/game/ui/offers/OffersGame.h"

namespace ui {
namespace {

using config::EFlyingObjectType;
using config::ESideBarSelectiveFeatureType;
using config::ESpecialAdType;

constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "Panel/ES_AdBtn/E_AdButton";

enum class Family : uint8_t { FlyingGift, SpecialAd, SelectiveFeature };
enum class Claim : uint8_t { GetWithAdsRemoved, AdTicket };

struct Case {
    Family family;
    Claim claim;
    int framesBetween; // after the first tap's own frame
};

std::string Describe(const Case& c) {
    const char* families[] = {"flying gifts", "special ads", "selective features"};
    return std::string(families[static_cast<size_t>(c.family)]) +
           (c.claim == Claim::AdTicket ? ", ad tickets" : ", ads removed") + ", taps " +
           std::to_string((c.framesBetween + 1) * testing::OffersGame::kFrameMs) + " ms apart";
}

// The game with two offers of one family whose actions end together, and the first extension in sight; its
// claim by the get button once rewarded ads are removed, or by the ad button paid with one of two tickets.
class QueuedExtensions : public testing::OffersGame {
public:
    QueuedExtensions(Family family, Claim claim) : OffersGame("queued-extensions"), family_(family) {
        if (claim == Claim::GetWithAdsRemoved) {
            RemoveRewardAds();
        } else {
            GiveAdTickets(2);
        }
        switch (family) {
        case Family::FlyingGift:
            for (const auto type : {EFlyingObjectType::SpeedUp, EFlyingObjectType::AutomaticCollection})
                offers::FlyingObjectSystem::ClaimActionAdReward(Flying(type));
            break;
        case Family::SpecialAd:
            for (const auto type : {ESpecialAdType::SuperAdvertise, ESpecialAdType::EasyLike})
                BoostSpecial(type);
            break;
        case Family::SelectiveFeature:
            OfferSelective();
            for (const auto type :
                 {ESideBarSelectiveFeatureType::DoubleIncome, ESideBarSelectiveFeatureType::ReduceTimes})
                BoostSelective(type);
            break;
        }
        EndIn(*Action(0), 1000);
        EndIn(*Action(1), 1000);
        Run(1500);
    }

    [[nodiscard]] UIWindowId Popup() const {
        switch (family_) {
        case Family::FlyingGift:
            return UIWindowId::UIFlyingObjectGiftExtend;
        case Family::SpecialAd:
            return UIWindowId::UISpecialAdExtend;
        case Family::SelectiveFeature:
            return UIWindowId::UISideBarSelectFeaturerExtend;
        }
        return UIWindowId::UIFlyingObjectGiftExtend;
    }

private:
    /// `look` on offer `i` of the two, in the order their pop-ups come.
    template <class Look> auto OnOffer(int i, Look look) const {
        switch (family_) {
        case Family::FlyingGift:
            return look(Flying(i == 0 ? EFlyingObjectType::SpeedUp : EFlyingObjectType::AutomaticCollection));
        case Family::SpecialAd:
            return look(Special(i == 0 ? ESpecialAdType::SuperAdvertise : ESpecialAdType::EasyLike));
        case Family::SelectiveFeature:
            break;
        }
        return look(
            Selective(i == 0 ? ESideBarSelectiveFeatureType::DoubleIncome : ESideBarSelectiveFeatureType::ReduceTimes));
    }
    [[nodiscard]] economy::WrapRepeatedRestTimer* Action(int i) const {
        return OnOffer(i, [](const auto& offer) { return offer.actionTimer.Get(); });
    }

public:
    /// Whether offer `i` claimed its extension.
    [[nodiscard]] bool Extended(int i) const {
        return OnOffer(i, [](const auto& offer) { return offer.alreadyExtendTime; });
    }

private:
    Family family_;
};

TEST(QueuedPopupTaps, ADoubleTapExtendsTheFirstOfferOnlyAndTheNextOneTakesTapsAMomentLater) {
    for (const Family family : {Family::FlyingGift, Family::SpecialAd, Family::SelectiveFeature}) {
        for (const Claim claim : {Claim::GetWithAdsRemoved, Claim::AdTicket}) {
            for (const int framesBetween : {0, 1}) {
                const Case c{family, claim, framesBetween};
                SCOPED_TRACE(Describe(c));
                QueuedExtensions game(family, claim);
                const UIWindowId popup = game.Popup();
                const std::string_view button = claim == Claim::AdTicket ? kAd : kGet;
                ASSERT_TRUE(game.Visible(popup));
                ASSERT_TRUE(game.Shows(popup, button));

                game.Tap(popup, button);
                game.Run(framesBetween * testing::OffersGame::kFrameMs);
                game.Tap(popup, button);
                EXPECT_TRUE(game.Extended(0));
                EXPECT_FALSE(game.Extended(1)) << "the second offer was answered unseen";
                EXPECT_TRUE(game.Visible(popup)) << "the second offer waits for its answer";
                if (claim == Claim::AdTicket) {
                    EXPECT_EQ(game.AdTickets(), 1);
                }

                game.Run(static_cast<int64_t>(kQueuedHoldMs));
                game.Tap(popup, button);
                EXPECT_TRUE(game.Extended(1)) << "a moment later the second offer takes its tap";
                EXPECT_FALSE(game.Visible(popup));
                if (claim == Claim::AdTicket) {
                    EXPECT_EQ(game.AdTickets(), 0);
                }
            }
        }
    }
}

} // namespace
} // namespace ui
