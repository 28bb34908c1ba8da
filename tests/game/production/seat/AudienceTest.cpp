// The audience with its views on the shipped content: members listen, pay and leave; a seat that stops, a world that is
// hidden or reset, or a world list that goes while members listen leaves their views with nothing to touch.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/AudienceView.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"

namespace production {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kLongestListen = 10 * kSecond; // AudienceListenBaseTime 8 s, spread by a quarter
constexpr double kRoundPay = 20;                 // a round's money in world 1 without research

class Audiences : public ::testing::Test {
protected:
    Audiences() {
        framework::RandomGenerator::Seed(3);
        host.NewGame();
        EXPECT_TRUE(host.Run(host.EnterWorlds()).done);
        MarkWallet();
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] SitComponent& Seats() const { return *World1().GetComponent<SitComponent>(); }
    [[nodiscard]] Sit& SeatOf(int32_t id) const { return *SitComponentSystem::GetChild(Seats(), id); }

    /// What the audience paid into the wallet since the last mark: each round pays money or, by chance, gems.
    struct Paid {
        double money = 0;
        int32_t gems = 0;
    };
    void MarkWallet() { mark = {economy::NumericHelper::GetMoney(), economy::NumericHelper::GetGem()}; }
    [[nodiscard]] Paid SinceMark() const {
        return {economy::NumericHelper::GetMoney() - mark.money, economy::NumericHelper::GetGem() - mark.gems};
    }
    /// The rounds the paid amounts make, at world 1's pay of a round.
    [[nodiscard]] static int32_t Rounds(const Paid& paid) {
        const int32_t gemsPerRound = economy::NumericalCalculationComponent::Required().AudienceDiamond();
        return static_cast<int32_t>(paid.money / kRoundPay) + paid.gems / gemsPerRound;
    }

    /// The first seats unlocked, each with a member listening.
    void FillSeats() {
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e9, 0});
        for (const int32_t seat : {1, 2, 3})
            ASSERT_TRUE(SitSystem::Unlock(SeatOf(seat), Seats())) << seat;
        for (const int32_t seat : {1, 2, 3})
            ASSERT_TRUE(SeatOf(seat).isUsed) << seat;
        MarkWallet();
    }

    testsupport::SceneHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    Paid mark;
};

TEST_F(Audiences, AMemberListensPaysItsRoundAndLeavesForTheNextOne) {
    ASSERT_TRUE(SitSystem::Unlock(SeatOf(1), Seats()));
    ASSERT_EQ(SeatOf(1).audiences.size(), 1u);
    const framework::EntityRef<Audience> first = SeatOf(1).audiences.front();
    host.Frames(static_cast<int>(kLongestListen / kSecond), kSecond);
    // One round without research; 20 money in world 1, or gems.
    const Paid paid = SinceMark();
    EXPECT_EQ(Rounds(paid), 1);
    EXPECT_TRUE(paid.money == 0 || paid.gems == 0) << paid.money << " money and " << paid.gems << " gems";
    // Its visit is over: it is gone from the seat, and the spawn clock's next tick brings the next member.
    EXPECT_EQ(first.Get(), nullptr);
    host.Frames(5, kSecond);
    ASSERT_EQ(SeatOf(1).audiences.size(), 1u);
    EXPECT_NE(SeatOf(1).audiences.front().Get(), nullptr);
    EXPECT_TRUE(SeatOf(1).isUsed);
}

TEST_F(Audiences, ASeatShownForHoursHoldsOnlyItsCurrentVisitor) {
    FillSeats();
    constexpr int kHours = 3;
    host.Frames(kHours * 3600, kSecond);
    // One round a visit; a visit lasts at most a listen and an interval.
    EXPECT_GT(Rounds(SinceMark()), 3 * kHours * 3600 / 20);
    // The member who left may still be walking out while the next one walks in; only one of them listens,
    // and nobody who has gone stays behind.
    for (const int32_t seat : {1, 2, 3}) {
        EXPECT_LE(SeatOf(seat).audiences.size(), 2u) << seat;
        int members = 0;
        int listening = 0;
        for (const auto& child : SeatOf(seat).Children()) {
            if (!framework::IsA<Audience>(*child.value)) continue;
            ++members;
            const auto* view = child.value->GetComponent<presentation::AudienceView>();
            listening += view && view->isListen ? 1 : 0;
        }
        EXPECT_LE(members, 2) << seat;
        EXPECT_LE(listening, 1) << seat;
    }
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, HidingTheWorldWhileMembersListenLeavesTheirViewsNothingToPay) {
    FillSeats();
    host.Frames(2, kSecond);
    WorldSystem::Hide(World1());
    host.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    EXPECT_EQ(Rounds(SinceMark()), 0);
    for (const int32_t seat : {1, 2, 3})
        EXPECT_FALSE(SeatOf(seat).isUsed) << seat;
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, SwitchingWorldsWhileMembersListenStopsThemAll) {
    FillSeats();
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 4e7, 0});
    ASSERT_TRUE(WorldComponentSystem::UnlockChild(host.production.Worlds(), 2));
    MarkWallet();
    WorldSystem::Hide(World1());
    ASSERT_TRUE(WorldComponentSystem::SetNextAsCurrent(host.production.Worlds()));
    WorldSystem::Show(host.WorldOf(2));
    host.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    EXPECT_EQ(Rounds(SinceMark()), 0);
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, AWorldResetWhileMembersListenRebuildsTheSeatsUnderThem) {
    host.production.AcquireEverything(1);
    FillSeats();
    host.Frames(2, kSecond);
    const framework::EntityRef<SitComponent> oldSeats(Seats());
    auto reset = WorldSystem::Reset(World1());
    MarkWallet();
    EXPECT_EQ(oldSeats.Get(), nullptr);
    host.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    ASSERT_TRUE(reset.IsCompleted());
    EXPECT_EQ(Rounds(SinceMark()), 0);
    // The new seats are locked: nobody comes.
    EXPECT_FALSE(SitSystem::IsUnlock(SeatOf(1)));
    EXPECT_TRUE(SeatOf(1).audiences.empty());
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, TheWorldListGoingWhileMembersListenLeavesTheirViewsAlone) {
    FillSeats();
    host.Frames(2, kSecond);
    host.Scene().RemoveComponent<WorldComponent>();
    host.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    EXPECT_EQ(Rounds(SinceMark()), 0);
}

} // namespace
} // namespace production
