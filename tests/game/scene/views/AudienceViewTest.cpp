/*
 * Follows audience members from taking a seat through their listening rounds and payments to
 * leaving, with frame counts that place each check before or after a known moment. Auditorium
 * enters world 1 with its seats switched on, and SeatFirstMember unlocks the first seat and waits
 * until its member listens. Round length and gem chance come from altered config rows, so the
 * outcome does not hang on chance. Payment lags behind the end of its round, and several tests
 * stop inside that gap to pause the clock or hide the world.
 */
#include "game/scene/views/AudienceView.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/config/CommonConfig.h"
#include "game/config/WorldConfig.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldIncome.h"
#include "game/scene/views/SitView.h"
#include "game/scene/views/WorldView.h"
#include "tests/support/ConfigTables.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/SceneHost.h"

namespace presentation {
namespace {

namespace SitSystem = production::SitSystem;

// Dividing by 16 ms gives 31.25 frames, so a round ends on its 32nd frame.
constexpr float kRoundSeconds = 0.5f;
// Frames of 16 ms: a round, and the wait of its payment.
constexpr int kRoundFrames = 32;
// This is 400 ms, shorter than a round, so a payment arrives before the next round is over.
constexpr int kPaymentFrames = 25;
// A seat's next member comes only after the tests are over.
constexpr int64_t kNoSpawnMs = 3600 * 1000;

// Rounds of a fixed length, gems at the chance given, and a new member every `spawnMs` on a free seat.
testsupport::FeatureConfig Rounds(float gemChance, int64_t spawnMs = kNoSpawnMs) {
    // Starts from the shipped row and changes just the fields that matter, so the rest of the game
    // runs on its real values.
    config::CommonConfig common = testsupport::ShippedRows<config::TbCommonConfig>().front();
    common.AudienceGemPossibility = gemChance;
    common.AudienceListenBaseTime = kRoundSeconds;
    // Zero takes away the random part of the listening time, which leaves the base time as the
    // exact length.
    common.AudienceListenFloatMul = 0;
    config::DocWorldConfig world = testsupport::ShippedRows<config::TbWorldConfig>().front();
    world.AudienceInterval = spawnMs;
    return testsupport::FeatureConfig().Row<config::TbCommonConfig>(common).Row<config::TbWorldConfig>(world);
}

// World 1 on screen with its seats on; the first seat unlocked brings its first member at the seat.
struct Auditorium {
    explicit Auditorium(float gemChance = 0, int64_t spawnMs = kNoSpawnMs)
        : host(MS_STUDIO_CONTENT, {}, Rounds(gemChance, spawnMs)) {
        host.NewGame();
        // A fixed seed makes the random choices from here on repeat between runs.
        framework::RandomGenerator::Seed(7);
        const auto entered = host.Run(host.EnterWorlds());
        EXPECT_EQ(entered.failure, "");
        // The flag is raised before the event goes out, so its handlers already find the feature
        // active.
        Seats().wrapFeatureComponent->active = true;
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), production::SitFeatureActiveEvent{Seats()});
    }
    [[nodiscard]] production::SitComponent& Seats() const {
        return *host.WorldOf(1).GetComponent<production::SitComponent>();
    }
    [[nodiscard]] production::Sit& First() const {
        production::Sit* first = nullptr;
        // The walk visits all seats and cannot be stopped from inside, so the check keeps the
        // first. The world must have at least one seat, since the result is dereferenced.
        production::SitComponentSystem::ForEachSit(Seats(), [&](production::Sit& sit) {
            if (!first) first = &sit;
        });
        return *first;
    }
    [[nodiscard]] AudienceView* Member() const {
        // The list can hold references to members that are gone, so the first live one is taken;
        // null means nobody is there.
        for (const auto& member : First().audiences) {
            if (member) return member->GetComponent<AudienceView>();
        }
        return nullptr;
    }
    // The first seat unlocked; its member listens `rounds` rounds this stay.
    AudienceView& SeatFirstMember(int32_t rounds) {
        EXPECT_TRUE(SitSystem::AdUnlock(First(), Seats()));
        AudienceView* member = Member();
        EXPECT_NE(member, nullptr);
        // Its walk to the seat is of length 0 and ends on the game timer's next pass.
        for (int frame = 0; frame < 5 && !member->isListen; ++frame)
            host.Frames();
        EXPECT_TRUE(member->isListen);
        // Set once the member listens and before its first round ends, so it replaces the number
        // of rounds the stay began with.
        member->maxCount = rounds;
        return *member;
    }

    // Declared before the host, so the panels and ports exist when it is built and are destroyed
    // after it.
    testsupport::RecordingPanels panels;
    testsupport::RecordingPorts ports;
    testsupport::SceneHost host;
};

TEST(AudienceViews, AMemberPaysEachOfItsRoundsThenLeavesAndIsGone) {
    Auditorium test;
    const double income = production::WorldIncome::GetAudienceIncome(test.host.WorldOf(1));
    ASSERT_GT(income, 0);
    const double before = economy::NumericHelper::GetMoney();
    AudienceView& member = test.SeatFirstMember(3);
    // The reference turns null when the view is disposed. The plain reference above must not be
    // used once the member may have left.
    const framework::EntityRef<AudienceView> view(member);
    EXPECT_EQ(member.finishTime, kRoundSeconds);

    // That is 90 frames. Rounds end near frames 32 and 64 and pay near 57 and 89; the third ends
    // only near 96.
    test.host.Frames(2 * kRoundFrames + kPaymentFrames + 1);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before + 2 * income) << "two rounds paid";
    EXPECT_TRUE(test.First().isUsed);

    // Seven more frames reach 97: the third round is over and the seat is free, but its payment is
    // due near 121.
    test.host.Frames(kRoundFrames - kPaymentFrames);
    EXPECT_FALSE(test.First().isUsed) << "free as soon as the last round ends";
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isListen);
    // Frame 122 is just past the third payment.
    test.host.Frames(kPaymentFrames);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before + 3 * income);

    test.host.Frames(5 * 60);
    EXPECT_FALSE(view) << "walked out and gone";
    // The entry may have been removed or may remain as a dead reference; either is accepted.
    EXPECT_TRUE(test.First().audiences.empty() || !test.First().audiences.front());
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before + 3 * income) << "no more than its rounds";
}

TEST(AudienceViews, TheGemChanceDecidesEveryRoundAndTheIconShowsIt) {
    struct Case {
        float chance;
        bool gems;
    };
    // Chances of 1 and 0 make the draw certain, so the expected icon and payment are fixed for
    // each round.
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        Auditorium test(c.chance);
        const int32_t gems = economy::NumericHelper::GetGem();
        const double money = economy::NumericHelper::GetMoney();
        AudienceView& member = test.SeatFirstMember(3);
        for (int round = 0; round < 3; ++round) {
            // The icon is checked at the start of a round, before its frames run, so the draw must
            // have been made by then.
            EXPECT_EQ(member.gemTransform->ActiveSelf(), c.gems) << c.chance << " round " << round;
            EXPECT_EQ(member.coinTransform->ActiveSelf(), !c.gems) << c.chance << " round " << round;
            test.host.Frames(kRoundFrames);
        }
        // The last round has just ended; these frames let its payment arrive.
        test.host.Frames(kPaymentFrames + 1);
        const int32_t diamonds = economy::NumericalCalculationComponent::Required().AudienceDiamond();
        EXPECT_EQ(economy::NumericHelper::GetGem(), gems + (c.gems ? 3 * diamonds : 0)) << c.chance;
        // Money must grow exactly when the rounds pay coins, so a gem round may not pay both.
        EXPECT_EQ(economy::NumericHelper::GetMoney() > money, !c.gems) << c.chance;
    }
}

TEST(AudienceViews, APausedClockFreezesTheRoundAndThePayment) {
    Auditorium test;
    AudienceView& member = test.SeatFirstMember(3);
    test.host.Frames(kRoundFrames); // one round done, its payment pending
    const double money = economy::NumericHelper::GetMoney();
    const float standing = member.currentTime;
    ASSERT_EQ(member.currentCount, 1);
    framework::TimeScaleComponentSystem::Pause(*framework::TimeScaleComponent::Instance);
    // These 180 frames are 2.88 s, long enough for the pending payment and five more rounds if the
    // clock were running.
    test.host.Frames(3 * 60);
    EXPECT_EQ(member.currentTime, standing);
    EXPECT_EQ(member.currentCount, 1);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money);
    framework::TimeScaleComponentSystem::Restart(*framework::TimeScaleComponent::Instance);
    // Enough for the pending payment but short of the next round's end, so the gain comes from the
    // round finished before the pause.
    test.host.Frames(kPaymentFrames + 1);
    EXPECT_GT(economy::NumericHelper::GetMoney(), money);
}

TEST(AudienceViews, HidingTheWorldDuringAPaymentPaysNothingAndReturnsThePop) {
    Auditorium test;
    test.SeatFirstMember(3);
    test.host.Frames(kRoundFrames);
    const double money = economy::NumericHelper::GetMoney();
    ASSERT_EQ(test.Member()->payments.size(), 1u);
    // Copied before hiding, because the member and its payment list go away with the world's view.
    const scene::ObjectRef pop = test.Member()->payments.front().pop;
    EXPECT_TRUE(test.host.Run(WorldViewSystem::Hide(*test.host.ViewOf(1))).done);
    EXPECT_EQ(test.Member(), nullptr);
    // Runs 960 ms, well past the 400 ms after which the payment would have come.
    test.host.Frames(60);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money);
    // The object must still exist: it is handed back for reuse, not destroyed.
    ASSERT_TRUE(pop);
    EXPECT_FALSE(pop->ActiveSelf()) << "parked in the pool";
}

TEST(AudienceViews, ALongShownWorldKeepsOnlyTheMembersOnScreen) {
    // Uses the shipped interval, so that new members keep coming throughout the test.
    Auditorium test(0, testsupport::ShippedRows<config::TbWorldConfig>().front().AudienceInterval);
    ASSERT_TRUE(SitSystem::AdUnlock(test.First(), test.Seats()));
    test.host.Frames(4 * 60 * 10, 250); // ten minutes
    // The size includes dead references, so the bound also requires that entries of departed
    // members are cleared out.
    EXPECT_LE(test.First().audiences.size(), 2u);
}

TEST(AudienceViews, TheFigureSortsAgainstItsSeatByWorld) {
    struct Case {
        int32_t world;
        SortMoment moment;
        std::optional<int32_t> order;
    };
    // Stands for the seat's own order. In world 3 the figure goes from 9 to 11 as it listens and
    // back to 9, while world 1 ends on a fixed 3 whatever the seat has. An empty result means that
    // the moment gives no order, as in worlds 0 and 4 here.
    constexpr int32_t s = 10;
    const Case cases[] = {
        {1, SortMoment::WalkIn, std::nullopt},
        {1, SortMoment::LastLegIn, s},
        {1, SortMoment::ListenStart, std::nullopt},
        {1, SortMoment::LeaveStart, std::nullopt},
        {1, SortMoment::LastLegOut, 3},
        {2, SortMoment::WalkIn, std::nullopt},
        {2, SortMoment::LastLegIn, std::nullopt},
        {2, SortMoment::ListenStart, s},
        {2, SortMoment::LastLegOut, std::nullopt},
        {3, SortMoment::WalkIn, s - 1},
        {3, SortMoment::LastLegIn, std::nullopt},
        {3, SortMoment::ListenStart, s + 1},
        {3, SortMoment::LeaveStart, s - 1},
        {3, SortMoment::LastLegOut, std::nullopt},
        {4, SortMoment::ListenStart, std::nullopt},
        {0, SortMoment::LastLegIn, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudienceSortingOrder(c.world, c.moment, s), c.order)
            << "world " << c.world << " moment " << static_cast<int>(c.moment);
}

TEST(AudienceViews, RepeatedStartsKeepOneSpawnClockAndOneMember) {
    Auditorium test;
    ASSERT_TRUE(SitSystem::AdUnlock(test.First(), test.Seats()));
    // The constructor has already published this event once, before the unlock, so these come on
    // top of it. They must not start further timers or bring in more members.
    for (int i = 0; i < 3; ++i)
        framework::EntityEventSystem::Instance()->Publish(test.host.Scene(),
                                                          production::SitFeatureActiveEvent{test.Seats()});
    test.host.Frames(2);
    size_t members = 0;
    // Counts live references only, as the list may hold dead ones.
    for (const auto& member : test.First().audiences)
        members += member ? 1u : 0u;
    EXPECT_EQ(members, 1u);
    EXPECT_TRUE(test.First().repeatedTimer);
}

} // namespace
} // namespace presentation
