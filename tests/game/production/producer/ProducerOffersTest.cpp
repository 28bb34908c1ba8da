// The producer's two advertisement offers and its share of the game's income.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/world/RewardedAdPort.h"
#include "tests/game/production/producer/ProducerFixture.h"
#include "tests/support/RecordingPorts.h"

namespace production {
namespace {

using namespace producertest;

// -- The cat-ad and five-level offers -------------------------------------------------------------------

// The rewarded-ad road as a test sees it: every request by placement; the reward comes when the test says.
class RecordedAds final : public RewardedAdPort {
public:
    void ShowRewarded(std::string_view placement, std::function<void()> onRewarded) override {
        placements.emplace_back(placement);
        pending = std::move(onRewarded);
    }
    void Reward() { std::exchange(pending, {})(); }
    [[nodiscard]] bool IsRewardAdEnable() const override { return enabled; }

    std::vector<std::string> placements;
    std::function<void()> pending;
    bool enabled = true;
};

class Offers : public Producers {
protected:
    Offers() : replaced(RewardedAds::Install(std::make_unique<RecordedAds>())) {
        ads = static_cast<RecordedAds*>(&RewardedAds::Get());
    }
    ~Offers() override { RewardedAds::Install(std::move(replaced)); }

    testsupport::RecordingPorts ports;
    std::unique_ptr<RewardedAdPort> replaced;
    RecordedAds* ads = nullptr;
};

TEST_F(Offers, TenLevelUpsOpenTheCatAdOfferWhichAddsACatOrClosesAfterAMinute) {
    Producer& first = Working();
    // Without the line's cat-ad switch (TbFeature row 11: producer 5, level 1) nothing is counted.
    for (int i = 0; i < 10; ++i)
        ProducerSystem::CountLevelUpForCatAd(first);
    EXPECT_EQ(first.totalLevelUp, 0);
    ASSERT_TRUE(ProducerComponentSystem::ActivateProducerCatAdFeature(ListOf(1), 5, 1));

    for (int i = 0; i < 9; ++i)
        ProducerSystem::CountLevelUpForCatAd(first);
    EXPECT_FALSE(ProducerSystem::IsCatAdOffered(first));
    ProducerSystem::CountLevelUpForCatAd(first);
    EXPECT_TRUE(ProducerSystem::IsCatAdOffered(first));
    // While it is open, level-ups do not count.
    ProducerSystem::CountLevelUpForCatAd(first);
    EXPECT_EQ(first.totalLevelUp, 10);

    // Not taken: it closes after CatAdTimerDuration and the count starts again.
    host.feature.Frames(60, kSecond);
    EXPECT_FALSE(ProducerSystem::IsCatAdOffered(first));
    EXPECT_EQ(first.totalLevelUp, 0);

    for (int i = 0; i < 10; ++i)
        ProducerSystem::CountLevelUpForCatAd(first);
    ASSERT_TRUE(ProducerSystem::IsCatAdOffered(first));
    ProducerSystem::ShowCatAd(first);
    EXPECT_EQ(ads->placements, std::vector<std::string>{"cat_ad_reward"});
    EXPECT_EQ(ProducerSystem::GetPeopleCount(first), 1);
    ads->Reward();
    EXPECT_EQ(ProducerSystem::GetPeopleCount(first), 2);
    EXPECT_FALSE(ProducerSystem::IsCatAdOffered(first));
    EXPECT_EQ(first.totalLevelUp, 0);
    EXPECT_EQ(ports.calls, std::vector<std::string>{"TrackDesignEvent cat_add_ad:1:1"});
    // A closed offer shows no advertisement.
    ProducerSystem::ShowCatAd(first);
    EXPECT_EQ(ads->placements.size(), 1u);
}

TEST_F(Offers, TheFiveLevelOfferGivesFiveLevelsThenHidesForItsWait) {
    Producer& first = Working();
    economy::NumericHelper::CostCurrency({CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
    // From CanAdUpgradeLevel 5, while the next level cannot be paid.
    LevelTo(first, 4);
    EXPECT_FALSE(ProducerSystem::IsFiveUpgradeOffered(first));
    LevelTo(first, 5);
    ASSERT_TRUE(ProducerSystem::IsFiveUpgradeOffered(first));
    Give(1e6);
    EXPECT_FALSE(ProducerSystem::IsFiveUpgradeOffered(first));
    economy::NumericHelper::CostCurrency({CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});

    ProducerSystem::ShowFiveUpgradeAd(first);
    EXPECT_EQ(ads->placements, std::vector<std::string>{"producer_upgrade_five_level_ad_reward"});
    ads->Reward();
    EXPECT_EQ(ProducerSystem::GetLevel(first), 10);
    EXPECT_EQ(ports.calls, std::vector<std::string>{"TrackDesignEvent five_level_upgrade_ad:1:5"});
    EXPECT_FALSE(ProducerSystem::IsFiveUpgradeOffered(first));
    host.feature.Frames(299, kSecond);
    EXPECT_FALSE(ProducerSystem::IsFiveUpgradeOffered(first));
    host.feature.Frame(kSecond);
    EXPECT_TRUE(ProducerSystem::IsFiveUpgradeOffered(first));

    // At the top level the free levels stop; the wait still starts.
    LevelTo(first, 38);
    ProducerSystem::ShowFiveUpgradeAd(first);
    ads->Reward();
    EXPECT_EQ(ProducerSystem::GetLevel(first), 40);
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*first.fiveUpgradeAdTimer.Get()));
}

// These offers exist only as ads: with rewarded ads removed they are never offered, and asking shows nothing.
TEST_F(Offers, WithRewardedAdsRemovedNeitherAdOfferIsOfferedNorShown) {
    Producer& first = Working();
    ASSERT_TRUE(ProducerComponentSystem::ActivateProducerCatAdFeature(ListOf(1), 5, 1));
    for (int i = 0; i < 10; ++i)
        ProducerSystem::CountLevelUpForCatAd(first);
    economy::NumericHelper::CostCurrency({CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
    LevelTo(first, 5);
    ASSERT_TRUE(ProducerSystem::IsCatAdOffered(first));
    ASSERT_TRUE(ProducerSystem::IsFiveUpgradeOffered(first));

    ads->enabled = false;
    const int32_t cats = ProducerSystem::GetPeopleCount(first);
    struct Case {
        const char* offer;
        bool (*offered)(const Producer&);
        void (*show)(Producer&);
    };
    const Case cases[] = {{"cat ad", &ProducerSystem::IsCatAdOffered, &ProducerSystem::ShowCatAd},
                          {"five levels", &ProducerSystem::IsFiveUpgradeOffered, &ProducerSystem::ShowFiveUpgradeAd}};
    for (const Case& c : cases) {
        EXPECT_FALSE(c.offered(first)) << c.offer;
        c.show(first);
        EXPECT_TRUE(ads->placements.empty()) << c.offer;
    }
    EXPECT_EQ(ProducerSystem::GetPeopleCount(first), cats);
    EXPECT_EQ(ProducerSystem::GetLevel(first), 5);
}

// -- Income --------------------------------------------------------------------------------------------------

TEST_F(Producers, TheGamesIncomeCountsAcknowledgedProducersOfUnlockedLinesAndWorlds) {
    const auto& calculation = economy::NumericalCalculationComponent::Required();
    const auto perSecond = [&] {
        return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(calculation);
    };
    EXPECT_EQ(perSecond(), 0);
    Producer& first = Working();
    // Producer 1 at level 1: an item of 3 a second.
    EXPECT_EQ(perSecond(), 3);
    EXPECT_EQ(ProducerIncome::GetTotalIncomeInSecondPerWorld(host.WorldOf(1)), 3);
    Give(1e6);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ListOf(1), 2));
    EXPECT_EQ(perSecond(), 3);
    // Two cats make twice as much.
    ProducerSystem::AdAddPeople(first);
    EXPECT_EQ(perSecond(), 6);
    // World 2 is locked: its producers do not count, whatever their state.
    WorldComponentSystem::SetNextAsCurrent(host.Worlds());
    WorldSystem::UnlockFirstChild(host.WorldOf(2));
    ProducerSystem::ManualAvailable(ProducerOf(5, 11, 2));
    EXPECT_EQ(perSecond(), 6);
}

} // namespace
} // namespace production
