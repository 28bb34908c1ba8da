/*
 * Checks the window that lists the like levels and pays out their rewards. LikeRewards builds a
 * host whose likes are unlocked and acknowledged, and gives the tests the chain's levels, the
 * window and its rows. The levels' hasGetReward flags are the shared state: they decide where the
 * list scrolls to, whether a claim pays and whether the main window's red dot is lit. The window
 * does its scrolling in the time run after it is shown, so tests must let that time pass before
 * reading the position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/economy/NumericHelper.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/ui/live/UILiveLikes.h"
#include "tests/game/ui/live/LiveStreamHost.h"

namespace ui {
namespace {

using testing::LiveStreamHost;

// The like rewards window over the current world's chain, its likes unlocked and acknowledged.
class LikeRewards {
public:
    // The table rows have to be in the configuration by now, since the host is built from it
    // before the likes are unlocked. The refresh comes last so that the main window starts with
    // the acknowledged state.
    explicit LikeRewards(const testsupport::FeatureConfig& config = {}) : live(config) {
        production::LiveLikeComponentSystem::Unlock(Chain());
        production::LiveLikeComponentSystem::ManualAvailable(Chain());
        UIMainSystem::Refresh(*live.main);
    }

    [[nodiscard]] production::LiveLikeComponent& Chain() const { return *CurrentLiveLikes(*live.main); }
    // Collects borrowed pointers in the order of the chain's dictionary; the chain keeps
    // ownership. Tests rely on this order when they treat index i as the i-th level and front() as
    // the level behind row 0.
    [[nodiscard]] std::vector<production::LiveLike*> Levels() const {
        std::vector<production::LiveLike*> levels;
        for (auto& entry : production::LiveLikeComponentSystem::GetChildDict(Chain()).dict)
            levels.push_back(static_cast<production::LiveLike*>(entry.value.Get()));
        return levels;
    }
    UILiveLikes& Open() {
        live.Show(UIWindowId::UILiveLikes, &Chain());
        live.Run(500);
        return *live.Window<UILiveLikes>();
    }
    [[nodiscard]] float ScrollPosition() const {
        return live.Node(UIWindowId::UILiveLikes, "Panel/E_ScrollView")
            .GetComponent<uikit::ScrollRect>()
            ->VerticalNormalizedPosition();
    }
    // at() throws on an index beyond the rows instead of reading past them. The row belongs to the
    // window, so the reference is good only while that row lives.
    [[nodiscard]] ESLiveLikeItem& Row(UILiveLikes& window, size_t i) const { return *window.items.at(i).Get(); }

    LiveStreamHost live;
};

TEST(LikeRewardsWindow, ScrollsToTheFirstLevelWhoseRewardWaits) {
    struct Case {
        const char* what;
        bool (*claimed)(size_t i, size_t n);
        float (*position)(size_t n, float before);
    };
    // The position is 1 at the top and falls with the index of the waiting level. Both computed
    // cases fit 1 - i/n: index 0 gives 1, and the last of 4 levels gives 1 - 3/4 = 0.25, which is
    // 1/n. With nothing left to claim the list must stay where it was.
    const std::vector<Case> cases = {
        {"the first unclaimed", [](size_t, size_t) { return false; }, [](size_t, float) { return 1.0f; }},
        {"only the last unclaimed", [](size_t i, size_t n) { return i + 1 < n; },
         [](size_t n, float) { return 1.0f / static_cast<float>(n); }},
        {"all claimed", [](size_t, size_t) { return true; }, [](size_t, float before) { return before; }},
    };
    for (const Case& c : cases) {
        LikeRewards rewards;
        const std::vector<production::LiveLike*> levels = rewards.Levels();
        // With fewer than three levels the first and the last unclaimed level would hardly differ
        // as cases.
        ASSERT_GT(levels.size(), 2u);
        for (size_t i = 0; i < levels.size(); ++i)
            levels[i]->hasGetReward = c.claimed(i, levels.size());
        // Open() is not used here, because the position has to be read between showing the window
        // and the 500 ms in which it scrolls.
        rewards.live.Show(UIWindowId::UILiveLikes, &rewards.Chain());
        const float before = rewards.ScrollPosition();
        rewards.live.Run(500);
        EXPECT_EQ(rewards.live.Window<UILiveLikes>()->items.size(), levels.size()) << c.what;
        EXPECT_NEAR(rewards.ScrollPosition(), c.position(levels.size(), before), 1e-4f) << c.what;
    }
}

TEST(LikeRewardsWindow, AClaimGrantsTheRewardInItsOwnCurrencyOnce) {
    for (const config::CurrencyType type : {config::CurrencyType::Gem, config::CurrencyType::Money}) {
        // Every row gets the same currency, so the outcome does not depend on what the shipped
        // table gives the first level. The other currency must then stay unchanged.
        std::vector<config::DocLiveLike> rows = testsupport::ShippedRows<config::TbLiveLike>();
        for (config::DocLiveLike& row : rows)
            row.RewardType = type;
        testsupport::FeatureConfig config;
        config.Rows<config::TbLiveLike>(rows);
        LikeRewards rewards(config);
        production::LiveLike& first = *rewards.Levels().front();
        UILiveLikes& window = rewards.Open();
        ESLiveLikeItem& row = rewards.Row(window, 0);

        const double moneyBefore = economy::NumericHelper::GetMoney();
        const int32_t gemsBefore = economy::NumericHelper::GetGem();
        // Calls the handler directly on a level that is still locked, so the refusal has to come
        // from the handler itself and not from a button that cannot be pressed.
        ESLiveLikeItemSystem::GetReward(row);
        EXPECT_EQ(economy::NumericHelper::GetMoney(), moneyBefore) << "a locked level grants nothing";
        EXPECT_EQ(economy::NumericHelper::GetGem(), gemsBefore);

        ASSERT_TRUE(production::LiveLikeSystem::Unlock(first, rewards.Chain()));
        // The red dot is read only after this refresh. It must be lit before the claim, otherwise
        // finding it off at the end would prove nothing.
        UIMainSystem::Refresh(*rewards.live.main);
        EXPECT_TRUE(rewards.live.MainShows("Panel/ES_LiveLike/E_liveLikeBtn/E_RedDot"));
        // The second tap must pay nothing: for a reward of 20 the balance may rise by 20, not by
        // 40.
        for (int tap = 0; tap < 2; ++tap)
            rewards.live.Tap(UIWindowId::UILiveLikes,
                             "Panel/E_ScrollView/Viewport/E_Content/ES_LiveLikeItem/EG_Prise/E_RewardBtn");
        const int32_t value = first.DocData().RewardValue;
        const bool money = type == config::CurrencyType::Money;
        EXPECT_EQ(economy::NumericHelper::GetMoney() - moneyBefore, money ? value : 0);
        EXPECT_EQ(economy::NumericHelper::GetGem() - gemsBefore, money ? 0 : value);
        EXPECT_TRUE(first.hasGetReward);
        EXPECT_TRUE(rewards.live.Active(UIWindowId::UILiveLikes,
                                        "Panel/E_ScrollView/Viewport/E_Content/ES_LiveLikeItem/E_Finish"));
        EXPECT_FALSE(rewards.live.MainShows("Panel/ES_LiveLike/E_liveLikeBtn/E_RedDot"))
            << "nothing else waits, so the main window's red dot is off";
    }
}

TEST(LikeRewardsWindow, EveryReopenShowsOneRowPerLevel) {
    LikeRewards rewards;
    const size_t levels = rewards.Levels().size();
    for (int open = 0; open < 3; ++open) {
        UILiveLikes& window = rewards.Open();
        // The rows held by the window and the children of the content node are both counted. A row
        // left behind by an earlier opening would raise the second count even if the first were
        // right.
        EXPECT_EQ(window.items.size(), levels);
        EXPECT_EQ(rewards.live.Node(UIWindowId::UILiveLikes, "Panel/E_ScrollView/Viewport/E_Content").ChildCount(),
                  levels);
        rewards.live.Hide(UIWindowId::UILiveLikes);
    }
}

} // namespace
} // namespace ui
