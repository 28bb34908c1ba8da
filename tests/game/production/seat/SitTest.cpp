/*
 * Checks how audience seats are priced, unlocked in order, filled, emptied and saved, using a
 * small seat table and an audience view that seats people at once. Each test starts from a new
 * game, acts through the seat and seat-list systems, and then reads the wallet, the recorded
 * events, the seats' own member lists and the view's log of loads. Time passes only when a test
 * runs frames, so a seat's clock can be followed to the millisecond. The fixture lends its view to
 * the shared audience port and gives the earlier one back at the end.
 */
#include "game/production/seat/SitSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/production/seat/AudienceViewPort.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"

namespace production {
namespace {

using config::CurrencyType;
using testsupport::Recorded;

constexpr int64_t kInterval = 5000; // TbWorldConfig.AudienceInterval as shipped

// The ids double as positions in the chain, so they must stay consecutive from 1: SeatRow takes id
// - 1 as the predecessor, which gives the first seat 0.
enum Seat : int32_t { kFree = 1, kMoney = 2, kGems = 3, kSpecial = 4, kPriceless = 5 };

config::DocSit SeatRow(int32_t id, int32_t nextId, bool isNormal, CurrencyType costType, int32_t cost, int32_t unit) {
    config::DocSit row;
    row.Id = id;
    row.PreId = id - 1;
    row.NextId = nextId;
    row.WorldId = 1;
    row.IsNormal = isNormal;
    row.CostType = costType;
    row.UnlockCost = cost;
    row.UnlockCostUnit = unit;
    return row;
}

// A price is cost x 10 ^ unit, so 15 with unit 1 is 150. The chain ends at kPriceless with a next
// id of 0, and kSpecial is the one seat that is not normal.
testsupport::FeatureConfig SeatRows() {
    testsupport::FeatureConfig config;
    config.Rows<config::TbSit>({SeatRow(kFree, kMoney, true, CurrencyType::None, 0, 0),
                                SeatRow(kMoney, kGems, true, CurrencyType::Money, 15, 1),
                                SeatRow(kGems, kSpecial, true, CurrencyType::Gem, 15, 1),
                                SeatRow(kSpecial, kPriceless, false, CurrencyType::Money, 0, 0),
                                SeatRow(kPriceless, 0, true, CurrencyType::Gem, 3, 10)});
    return config;
}

// The audience view as a test sees it: every member it was asked to load, loaded at once; a member leaves
// only when the test says so.
class LoadedMembers final : public AudienceViewPort {
public:
    // There is no await before co_return, so the member is logged and the load finished within the
    // call; tests can count members without running a frame.
    async::Task<> Load(Audience& audience, bool isSitUnlock) override {
        members.emplace_back(audience);
        arrivingOnUnlock.push_back(isSitUnlock);
        co_return;
    }
    // Entries are not taken out when a member goes: the size counts the loads since the test
    // began, and a reference to a removed member reads as null.
    std::vector<framework::EntityRef<Audience>> members;
    std::vector<bool> arrivingOnUnlock;
};

using SeatRecords = testsupport::RecordsOf<SitUnlockEvent, SitFeatureActiveEvent>;

class Seats : public ::testing::Test {
protected:
    // The records are cleared after NewGame, so events raised while the game is set up don't enter
    // the counts. The raw pointer is taken before the move, because ownership passes to the port.
    Seats() {
        host.NewGame();
        SeatRecords::Clear();
        auto installed = std::make_unique<LoadedMembers>();
        view = installed.get();
        replaced = AudienceViews::Install(std::move(installed));
    }
    ~Seats() override {
        // Runs before the host member is destroyed, so the host is torn down with the earlier port
        // back in place. From here on view must not be used.
        AudienceViews::Install(std::move(replaced));
        SeatRecords::Clear();
    }

    [[nodiscard]] World& First() const { return host.WorldOf(1); }
    [[nodiscard]] SitComponent& List() const { return *First().GetComponent<SitComponent>(); }
    [[nodiscard]] Sit& SeatOf(int32_t id) const { return *SitComponentSystem::GetChild(List(), id); }
    // A member who has left still counts until it is removed from the list, so this is not the
    // number of people sitting.
    [[nodiscard]] size_t Members(int32_t id) const { return SeatOf(id).audiences.size(); }

    testsupport::ProductionHost host{SeatRows(), SeatRecords::Classes()};
    LoadedMembers* view = nullptr;
    std::unique_ptr<AudienceViewPort> replaced;
};

TEST_F(Seats, PricesFollowTheCostType) {
    struct Case {
        int32_t seat;
        config::CurrencyInfo cost;
    };
    // The seat with cost type None is expected as zero money, not as a currency of its own.
    const Case cases[] = {{kFree, {CurrencyType::Money, 0, 0}},
                          {kMoney, {CurrencyType::Money, 150, 0}},
                          {kGems, {CurrencyType::Gem, 0, 150}},
                          // 3 x 10 ^ 10 gems are more than a gem count holds.
                          {kPriceless, {CurrencyType::Gem, 0, std::numeric_limits<int32_t>::max()}}};
    for (const Case& c : cases)
        EXPECT_EQ(SitSystem::GetUnlockCost(SeatOf(c.seat)), c.cost) << c.seat;
}

// The new game already holds some money but no gems, so money is compared with a reading taken
// beforehand and gems with a plain number.
TEST_F(Seats, ASeatUnlocksInChainOrderForItsPrice) {
    economy::NumericHelper::AddCurrency({CurrencyType::Money, 1'000, 0});
    economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, 1'000});
    // Whatever the wallet holds, a seat waits for its predecessor.
    EXPECT_FALSE(SitComponentSystem::CanUnlockChild(List(), kMoney));
    EXPECT_TRUE(SitComponentSystem::CanUnlockChild(List(), kFree));

    const double money = economy::NumericHelper::GetMoney();
    ASSERT_TRUE(SitSystem::Unlock(SeatOf(kFree), List()));
    ASSERT_TRUE(SitSystem::Unlock(SeatOf(kMoney), List()));
    ASSERT_TRUE(SitSystem::Unlock(SeatOf(kGems), List()));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), money - 150);
    EXPECT_EQ(economy::NumericHelper::GetGem(), 1'000 - 150);
    // The free seat raises its event like the paid ones.
    EXPECT_EQ(Recorded<SitUnlockEvent>().size(), 3u);

    // A second unlock, paid or free, changes nothing and tells nobody.
    EXPECT_FALSE(SitSystem::Unlock(SeatOf(kMoney), List()));
    EXPECT_FALSE(SitSystem::AdUnlock(SeatOf(kMoney), List()));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), money - 150);
    EXPECT_EQ(Recorded<SitUnlockEvent>().size(), 3u);
}

TEST_F(Seats, AnUnaffordableSeatStaysLocked) {
    ASSERT_TRUE(SitSystem::Unlock(SeatOf(kFree), List()));
    // The advertisement opens the predecessor without payment, so the missing 150 gems are the one
    // thing that holds kGems back.
    ASSERT_TRUE(SitSystem::AdUnlock(SeatOf(kMoney), List()));
    EXPECT_FALSE(SitComponentSystem::CanUnlockChild(List(), kGems));
    EXPECT_FALSE(SitSystem::Unlock(SeatOf(kGems), List()));
    EXPECT_FALSE(SitSystem::IsUnlock(SeatOf(kGems)));
    EXPECT_EQ(Recorded<SitUnlockEvent>().size(), 2u);
}

TEST_F(Seats, ANormalSeatUnlockedInAShownWorldGetsAMemberAtOnceAndTheNextOneIntervalAfterItLeft) {
    WorldSystem::Show(First());
    ASSERT_TRUE(SitSystem::Unlock(SeatOf(kFree), List()));
    ASSERT_EQ(Members(kFree), 1u);
    // True marks a member brought by the unlock itself; one brought by the seat's clock is logged
    // as false.
    EXPECT_EQ(view->arrivingOnUnlock, std::vector<bool>{true});

    // A tick while the member sits makes nobody and arms the next tick.
    host.feature.Frames(5, kInterval / 5);
    EXPECT_EQ(Members(kFree), 1u);
    // The seat is freed just after a tick at 5000 ms. Four frames of 1000 ms bring nobody, and the
    // fifth completes the next interval and seats the second member.
    SitSystem::Leave(SeatOf(kFree));
    host.feature.Frames(4, kInterval / 5);
    EXPECT_EQ(Members(kFree), 1u);
    host.feature.Frame(kInterval / 5);
    EXPECT_EQ(Members(kFree), 2u);
    EXPECT_EQ(view->arrivingOnUnlock, (std::vector<bool>{true, false}));
}

TEST_F(Seats, HidingTheWorldRemovesEveryMemberAndShowingItAgainRefillsTheSeats) {
    // Unlocking is enough to fill these seats; the test does not call Show first.
    ASSERT_TRUE(SitSystem::AdUnlock(SeatOf(kFree), List()));
    ASSERT_TRUE(SitSystem::AdUnlock(SeatOf(kMoney), List()));
    ASSERT_TRUE(SitSystem::AdUnlock(SeatOf(kGems), List()));
    ASSERT_TRUE(SitSystem::AdUnlock(SeatOf(kSpecial), List()));
    ASSERT_EQ(view->members.size(), 4u);

    WorldSystem::Hide(First());
    for (const auto& member : view->members)
        EXPECT_EQ(member.Get(), nullptr);
    for (const int32_t seat : {kFree, kMoney, kGems, kSpecial}) {
        EXPECT_EQ(Members(seat), 0u) << seat;
        EXPECT_FALSE(SeatOf(seat).isUsed) << seat;
    }
    // Three whole intervals pass while the world is hidden, and the load count stays at 4, so the
    // clocks bring nobody in that time.
    host.feature.Frames(3, kInterval);
    EXPECT_EQ(view->members.size(), 4u);

    // The special seat at once; the normal ones one interval later.
    WorldSystem::Show(First());
    EXPECT_EQ(Members(kSpecial), 1u);
    EXPECT_EQ(Members(kFree), 0u);
    host.feature.Frame(kInterval);
    for (const int32_t seat : {kFree, kMoney, kGems, kSpecial})
        EXPECT_EQ(Members(seat), 1u) << seat;
}

TEST_F(Seats, TheSeatsFeatureStartsTheCurrentWorldsSeatsWhenItTurnsOn) {
    ASSERT_TRUE(SitSystem::AdUnlock(SeatOf(kSpecial), List()));
    // The seat is stopped first so that turning the feature on has something to start again.
    SitSystem::Stop(SeatOf(kSpecial));
    ASSERT_FALSE(SitComponentSystem::IsActivate(List()));
    // TbFeature row 2: producer 1 at level 3.
    EXPECT_FALSE(SitComponentSystem::Activate(List(), 1, 2));
    // Level 2 was one short; level 3 meets the row. The repeated call below returns false and
    // raises no second event.
    EXPECT_TRUE(SitComponentSystem::Activate(List(), 1, 3));
    EXPECT_EQ(Recorded<SitFeatureActiveEvent>().size(), 1u);
    EXPECT_EQ(Members(kSpecial), 1u);
    EXPECT_FALSE(SitComponentSystem::Activate(List(), 1, 3));
    EXPECT_EQ(Recorded<SitFeatureActiveEvent>().size(), 1u);
}

// The timer is armed even for a locked seat, but its ticks load nobody: 15 seconds give no member.
TEST_F(Seats, ALockedSeatRunsItsClockButGetsNobody) {
    WorldSystem::Show(First());
    host.feature.Frames(3, kInterval);
    EXPECT_EQ(view->members.size(), 0u);
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*SeatOf(kFree).repeatedTimer.Get()));
}

TEST_F(Seats, ASavedSeatListKeepsItsUnlocksAndSwitchAndNoMembers) {
    ASSERT_TRUE(SitSystem::AdUnlock(SeatOf(kFree), List()));
    ASSERT_TRUE(SitComponentSystem::Activate(List(), 1, 3));
    ASSERT_EQ(Members(kFree), 1u);

    // SeatOf and List look their objects up on each call, so the checks below read the loaded
    // entities and not those from before the save.
    host.feature.RoundTrip<WorldComponent>();
    EXPECT_TRUE(SitSystem::IsUnlock(SeatOf(kFree)));
    EXPECT_FALSE(SitSystem::IsUnlock(SeatOf(kMoney)));
    EXPECT_TRUE(SitComponentSystem::IsActivate(List()));
    EXPECT_EQ(Members(kFree), 0u);
    EXPECT_FALSE(SeatOf(kFree).isUsed);
    // The link to the predecessor has to be there after a load too, since the unlock order depends
    // on it.
    EXPECT_EQ(SeatOf(kMoney).GetComponent<economy::ConfigIdComponent>()->preConfigId, kFree);
    // Asks that the list and the seat give the same answer, without fixing which answer it is.
    EXPECT_TRUE(SitComponentSystem::CanUnlockChild(List(), kMoney) == SitSystem::CanUnlock(SeatOf(kMoney)));
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
