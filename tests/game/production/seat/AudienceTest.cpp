// The audience with its headless views (the audience driver) on the shipped content: members listen, pay
// and leave; a seat that stops, a world that is hidden or reset, or a world list that goes while members
// listen leaves their views with nothing to touch.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/ProductionDriver.h"
#include "tests/support/ProductionHost.h"

namespace production {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kLongestListen = 10 * kSecond; // AudienceListenBaseTime 8 s, spread by a quarter

class Audiences : public ::testing::Test {
protected:
    Audiences() {
        framework::RandomGenerator::Seed(3);
        host.NewGame();
        WorldSystem::Show(World1());
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] SitComponent& Seats() const { return *World1().GetComponent<SitComponent>(); }
    [[nodiscard]] Sit& SeatOf(int32_t id) const { return *SitComponentSystem::GetChild(Seats(), id); }
    [[nodiscard]] testsupport::AudienceDriver& Views() const { return *audience.driver; }

    /// The first seats unlocked, each with a member listening.
    void FillSeats() {
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e9, 0});
        for (const int32_t seat : {1, 2, 3})
            ASSERT_TRUE(SitSystem::Unlock(SeatOf(seat), Seats())) << seat;
        for (const int32_t seat : {1, 2, 3})
            ASSERT_TRUE(SeatOf(seat).isUsed) << seat;
    }

    testsupport::ScopedAudienceDriver audience;
    testsupport::ProductionHost host{{}, testsupport::ViewHandlers()};
};

TEST_F(Audiences, AMemberListensPaysItsRoundAndLeavesForTheNextOne) {
    ASSERT_TRUE(SitSystem::Unlock(SeatOf(1), Seats()));
    ASSERT_EQ(SeatOf(1).audiences.size(), 1u);
    const framework::EntityRef<Audience> first = SeatOf(1).audiences.front();
    host.feature.Frames(static_cast<int>(kLongestListen / kSecond), kSecond);
    // One round without research; 20 money in world 1, or a gem.
    EXPECT_EQ(Views().roundsPaid, 1);
    EXPECT_EQ(Views().membersLeft, 1);
    EXPECT_EQ(Views().moneyPaid + Views().gemRounds * 20, 20);
    // Its visit is over: it is gone from the seat, and the spawn clock's next tick brings the next member.
    EXPECT_EQ(first.Get(), nullptr);
    host.feature.Frames(5, kSecond);
    ASSERT_EQ(SeatOf(1).audiences.size(), 1u);
    EXPECT_NE(SeatOf(1).audiences.front().Get(), nullptr);
    EXPECT_TRUE(SeatOf(1).isUsed);
}

TEST_F(Audiences, ASeatShownForHoursHoldsOnlyItsCurrentVisitor) {
    FillSeats();
    constexpr int kHours = 3;
    host.feature.Frames(kHours * 3600, kSecond);
    EXPECT_GT(Views().membersLeft, 3 * kHours * 3600 / 20); // a visit lasts at most a listen and an interval
    for (const int32_t seat : {1, 2, 3}) {
        EXPECT_LE(SeatOf(seat).audiences.size(), 1u) << seat;
        int members = 0;
        for (const auto& child : SeatOf(seat).Children())
            members += framework::IsA<Audience>(*child.value) ? 1 : 0;
        EXPECT_LE(members, 1) << seat;
    }
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, HidingTheWorldWhileMembersListenLeavesTheirViewsNothingToPay) {
    FillSeats();
    host.feature.Frames(2, kSecond);
    WorldSystem::Hide(World1());
    host.feature.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    EXPECT_EQ(Views().roundsPaid, 0);
    EXPECT_EQ(Views().membersLeft, 0);
    for (const int32_t seat : {1, 2, 3})
        EXPECT_FALSE(SeatOf(seat).isUsed) << seat;
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, SwitchingWorldsWhileMembersListenStopsThemAll) {
    FillSeats();
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 4e7, 0});
    ASSERT_TRUE(WorldComponentSystem::UnlockChild(host.Worlds(), 2));
    WorldSystem::Hide(World1());
    ASSERT_TRUE(WorldComponentSystem::SetNextAsCurrent(host.Worlds()));
    WorldSystem::Show(host.WorldOf(2));
    host.feature.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    EXPECT_EQ(Views().roundsPaid, 0);
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, AWorldResetWhileMembersListenRebuildsTheSeatsUnderThem) {
    host.AcquireEverything(1);
    FillSeats();
    host.feature.Frames(2, kSecond);
    const framework::EntityRef<SitComponent> oldSeats(Seats());
    auto reset = WorldSystem::Reset(World1());
    EXPECT_EQ(oldSeats.Get(), nullptr);
    host.feature.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    ASSERT_TRUE(reset.IsCompleted());
    EXPECT_EQ(Views().roundsPaid, 0);
    // The new seats are locked: nobody comes.
    EXPECT_FALSE(SitSystem::IsUnlock(SeatOf(1)));
    EXPECT_TRUE(SeatOf(1).audiences.empty());
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Audiences, TheWorldListGoingWhileMembersListenLeavesTheirViewsAlone) {
    FillSeats();
    host.feature.Frames(2, kSecond);
    host.Scene().RemoveComponent<WorldComponent>();
    host.feature.Frames(3 * static_cast<int>(kLongestListen / kSecond), kSecond);
    EXPECT_EQ(Views().roundsPaid, 0);
}

} // namespace
} // namespace production
