/*
 * Checks how a reward row turns into a change of the wallet, an item in the backpack, an event or
 * a call to a registered grant. GetReward handles a single row; GetRewards runs a list in order
 * and then publishes one RewardsEvent. Fake grants and event recorders write to one shared
 * Sequence, so the order across both can be compared. A kind whose grant is missing, or an item
 * without a pocket, leaves an error in the log and nothing in the Sequence.
 */
#include "game/economy/RewardHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/BackpackComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RewardGrants.h"
#include "game/economy/WalletEvents.h"
#include "tests/support/EconomyHost.h"

namespace economy {
namespace {

using config::DocReward;
using config::ERewardType;

/// One line per thing that happened, across grants and events, in order.
std::vector<std::string>& Sequence() {
    // A function-local static, because the grants are plain function pointers and cannot carry a
    // reference to a fixture. It outlives each test and has to be cleared by the next.
    static std::vector<std::string> sequence;
    return sequence;
}

/// Stands in for the owner of a kind the economy does not grant (worlds, the battle pass, live streams).
template <ERewardType Kind> void RecordGrant(framework::EntityScene&, const DocReward& reward) {
    // A Star reward of 2 becomes "Star 2", so the count handed to the grant is checked as well as
    // the kind.
    Sequence().push_back(std::string(RewardGrants::Name(Kind)) + " " + std::to_string(reward.Count));
}

// Writes only the event's class name. What the event carries is left to the checks on the wallet
// and backpack.
template <class T> class RecordInSequence final : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene&, T) override {
        Sequence().push_back(std::string(framework::TypeOf<T>().ShortName()));
        co_return;
    }
};

framework::ClassList Recorders(bool withOwnerFakes) {
    framework::ClassList classes;
    classes.AddEvent<RecordInSequence<MoneyRefreshEvent>>();
    classes.AddEvent<RecordInSequence<GemRefreshEvent>>();
    classes.AddEvent<RecordInSequence<MusicalCoinRefreshEvent>>();
    classes.AddEvent<RecordInSequence<PocketGainItemEvent>>();
    classes.AddEvent<RecordInSequence<GiftRewardEvent>>();
    classes.AddEvent<RecordInSequence<UnlockGiftRewardEvent>>();
    classes.AddEvent<RecordInSequence<RewardsEvent>>();
    // Without the fakes these four slots stay empty, which is how the tests reach the path for a
    // missing grant.
    if (withOwnerFakes) {
        auto& grants = classes.Slots<RewardGrants>();
        grants.Fill(ERewardType::Star, &RecordGrant<ERewardType::Star>);
        grants.Fill(ERewardType::PassPoints, &RecordGrant<ERewardType::PassPoints>);
        grants.Fill(ERewardType::AudieceLimit, &RecordGrant<ERewardType::AudieceLimit>);
        grants.Fill(ERewardType::AutoLikeMachine, &RecordGrant<ERewardType::AutoLikeMachine>);
    }
    return classes;
}

DocReward Reward(ERewardType type, int32_t count, int32_t id = 0) {
    DocReward reward;
    reward.Id = id;
    reward.Type = type;
    reward.Count = count;
    return reward;
}

// The flag reaches the host through the class list, so it has to be chosen at construction; a
// derived fixture turns the fakes off that way.
class Rewards : public ::testing::Test {
protected:
    explicit Rewards(bool withOwnerFakes = true) : economy(Recorders(withOwnerFakes)) {
        // Runs after the components were added, so anything published during the setup is dropped
        // too.
        Sequence().clear();
        wallet.money = 0;
    }

    testsupport::EconomyHost economy;
    GameStatsComponent& stats = economy.Scene().AddComponent<GameStatsComponent>();
    PlayerInfoComponent& wallet = economy.Scene().AddComponent<PlayerInfoComponent>();
    BackpackComponent& backpack = economy.Scene().AddComponent<BackpackComponent>();
};

// One row for each kind, with everything it may change. Columns that should stay 0 matter as much
// as the others, since they catch a reward paid into the wrong place.
TEST(RewardKinds, EachKindGrantsWhatItsOwnerGives) {
    struct Case {
        DocReward reward;
        std::vector<std::string> sequence;
        double money;
        int32_t gem, musicalCoin, adTickets, shortClocks, longClocks;
    };
    // An AdTicket lands in pocket 201 although its row says 999, so its id is ignored, while an
    // AlarmClock uses its id as the pocket: 203 raises only the long clocks. None, Prop, GemPig,
    // RandomGift and the undefined 99 change nothing.
    const Case cases[] = {
        {Reward(ERewardType::None, 5), {}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::Money, 5), {"MoneyRefreshEvent"}, 5, 0, 0, 0, 0, 0},
        {Reward(ERewardType::Gem, 7), {"GemRefreshEvent"}, 0, 7, 0, 0, 0, 0},
        {Reward(ERewardType::Prop, 5), {}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::Gift, 3, 4), {"GiftRewardEvent"}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::AdTicket, 3, 999), {"PocketGainItemEvent"}, 0, 0, 0, 3, 0, 0},
        {Reward(ERewardType::MusicalCoin, 9), {"MusicalCoinRefreshEvent"}, 0, 0, 9, 0, 0, 0},
        {Reward(ERewardType::AlarmClock, 2, 203), {"PocketGainItemEvent"}, 0, 0, 0, 0, 0, 2},
        {Reward(ERewardType::Star, 2), {"Star 2"}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::PassPoints, 40), {"PassPoints 40"}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::GemPig, 5), {}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::UnlockGift, 1, 6), {"UnlockGiftRewardEvent"}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::AudieceLimit, 100), {"AudieceLimit 100"}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::AutoLikeMachine, 1), {"AutoLikeMachine 1"}, 0, 0, 0, 0, 0, 0},
        {Reward(ERewardType::RandomGift, 5), {}, 0, 0, 0, 0, 0, 0},
        {Reward(static_cast<ERewardType>(99), 5), {}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new economy for each row, so that balances and pockets start from 0 and do not add up
        // over the table.
        testsupport::EconomyHost fresh(Recorders(true));
        fresh.Scene().AddComponent<GameStatsComponent>();
        auto& freshWallet = fresh.Scene().AddComponent<PlayerInfoComponent>();
        freshWallet.money = 0;
        auto& freshBackpack = fresh.Scene().AddComponent<BackpackComponent>();
        // Cleared once the components are in place, so only what GetReward causes is compared.
        Sequence().clear();
        RewardHelper::GetReward(fresh.Scene(), c.reward);
        const std::string what = std::to_string(static_cast<int32_t>(c.reward.Type));
        EXPECT_EQ(Sequence(), c.sequence) << what;
        EXPECT_EQ(freshWallet.money, c.money) << what;
        EXPECT_EQ(freshWallet.gem, c.gem) << what;
        EXPECT_EQ(freshWallet.musicalCoin, c.musicalCoin) << what;
        // All three pockets are read in every row, even for rewards that give no item, so they
        // have to exist from the moment the backpack is added.
        EXPECT_EQ(BackpackComponentSystem::GetChild(freshBackpack, 201)->count, c.adTickets) << what;
        EXPECT_EQ(BackpackComponentSystem::GetChild(freshBackpack, 202)->count, c.shortClocks) << what;
        EXPECT_EQ(BackpackComponentSystem::GetChild(freshBackpack, 203)->count, c.longClocks) << what;
        // Kinds that grant nothing are silent by design of the table. An error is kept for a grant
        // or a pocket that is missing.
        EXPECT_TRUE(fresh.host.log->errors.empty()) << what;
    }
}

TEST_F(Rewards, AListIsGrantedInOrderAndAnnouncedOnceAfterwards) {
    const std::vector<DocReward> list{Reward(ERewardType::Money, 50), Reward(ERewardType::Gem, 3),
                                      Reward(ERewardType::Star, 2)};
    RewardHelper::GetRewards(economy.Scene(), list);
    // The announcement comes once, after the last grant, so its listeners see the wallet with the
    // whole list paid.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"MoneyRefreshEvent", "GemRefreshEvent", "Star 2", "RewardsEvent"}));
    EXPECT_EQ(wallet.money, 50);
    EXPECT_EQ(wallet.gem, 3);
}

TEST_F(Rewards, APropChangesNothingAndIsStillAnnounced) {
    // The announcement belongs to the list and not to its effects: it is sent even though no row
    // changed anything.
    RewardHelper::GetRewards(economy.Scene(), std::vector<DocReward>{Reward(ERewardType::Prop, 4)});
    EXPECT_EQ(Sequence(), std::vector<std::string>{"RewardsEvent"});
    EXPECT_EQ(wallet.money, 0);
}

TEST_F(Rewards, FirstMoneySetsTheStatisticsFlag) {
    // Read before the reward to show that the flag is set by the grant and not by the setup.
    EXPECT_FALSE(GameStatsComponentSystem::GetBool(stats, GameStatsType::HasGotMoney));
    RewardHelper::GetReward(economy.Scene(), Reward(ERewardType::Money, 5));
    EXPECT_EQ(wallet.money, 5);
    EXPECT_TRUE(GameStatsComponentSystem::GetBool(stats, GameStatsType::HasGotMoney));
}

TEST_F(Rewards, AnItemForAPocketThatDoesNotExistIsLoggedNotGranted) {
    // Unlike an AdTicket, an AlarmClock takes its pocket from the id, and there is none numbered
    // 999.
    RewardHelper::GetReward(economy.Scene(), Reward(ERewardType::AlarmClock, 2, 999));
    EXPECT_EQ(economy.host.log->errors,
              std::vector<std::string>{"no backpack pocket for reward AlarmClock 999, count 2 not granted"});
    // Neither the gain event nor the red dot may appear, or the player would be pointed to an item
    // that never arrived.
    EXPECT_TRUE(Sequence().empty());
    EXPECT_FALSE(BackpackComponentSystem::HasRedDot(backpack));
}

class RewardsBeforeTheirOwners : public Rewards {
protected:
    RewardsBeforeTheirOwners() : Rewards(false) {}
};

TEST_F(RewardsBeforeTheirOwners, AKindWithoutItsGrantIsLoggedNeverDroppedSilently) {
    // Money stands last on purpose: it is paid only if the four failing rows before it do not end
    // the loop.
    const std::vector<DocReward> list{Reward(ERewardType::Star, 2), Reward(ERewardType::PassPoints, 40),
                                      Reward(ERewardType::AudieceLimit, 100), Reward(ERewardType::AutoLikeMachine, 1),
                                      Reward(ERewardType::Money, 5)};
    RewardHelper::GetRewards(economy.Scene(), list);
    EXPECT_EQ(economy.host.log->errors, (std::vector<std::string>{
                                            "no grant for reward type Star, count 2 not granted",
                                            "no grant for reward type PassPoints, count 40 not granted",
                                            "no grant for reward type AudieceLimit, count 100 not granted",
                                            "no grant for reward type AutoLikeMachine, count 1 not granted",
                                        }));
    // The rows that failed left only log entries. The rest of the list was granted and the
    // announcement still followed.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"MoneyRefreshEvent", "RewardsEvent"}));
}

} // namespace
} // namespace economy
