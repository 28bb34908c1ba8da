/*
 * Boots the battle pass headless and checks its window, its reward cells, its task rows and the
 * main screen's button against the state of the model. Most tests follow one path: put exp, claim
 * flags or pass ownership into the model, show or refresh the window, run some frames, then read
 * nodes, texts and balances back. The order matters, because nodes and rows exist only between
 * Show and Hide, and animated values need their frames before they settle. Claims are made by
 * calling the cells' and rows' handlers directly, so no touch input takes part. gtest builds the
 * fixture anew for each test, so each one boots its own host.
 */
#include "game/ui/battlepass/UIBattlePass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/ui/battlepass/ESBattlePassBtn.h"
#include "game/ui/framework/widgets/ESFlyObj.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/battlepass/BattlePassBoot.h"

namespace ui {
namespace {

using offers::BattlePassComponentSystem::ChildAddExp;
using testing::BattlePassBoot;

// Both counts must match the content the host boots. The tests also take tier ids to run from 1 to
// kTiers without a gap.
constexpr size_t kTiers = 20;
constexpr size_t kTasks = 6;

// The component is dereferenced unchecked, so the tier must carry a WrapLevelComponent.
float RequiredExp(const offers::BattlePass& tier) {
    return tier.GetComponent<economy::WrapLevelComponent>()->totalExp;
}

/// The exp that completes tiers 1 to `last`.
float ExpThrough(int32_t last) {
    // Adds up the cost of each tier from the first on, so a `last` of 3 gives tier 1 + tier 2 +
    // tier 3, and 0 gives 0. The result is a total from an empty pass, not the cost of one tier.
    float sum = 0;
    for (int32_t id = 1; id <= last; ++id)
        sum += RequiredExp(BattlePassBoot::Tier(id));
    return sum;
}

// Searches by the tier's configured id, so callers don't depend on list positions. Entries whose
// reference is empty are skipped. An unknown id throws, which gtest reports as a failure of that
// test. Look the node up again after a new Show, since Hide empties the list.
ESBattlePassRewardItem& NodeOf(const UIBattlePass& window, int32_t tierId) {
    for (const auto& listed : window.esBattlePassRewardItemList)
        if (ESBattlePassRewardItem* node = listed.Get(); node && node->data.Get()->DocData().Id == tierId) return *node;
    throw std::invalid_argument("no node for tier " + std::to_string(tierId));
}

// The same lookup for task rows, by task id.
ESBattlePassTaskItem& RowOf(const UIBattlePass& window, int32_t taskId) {
    for (const auto& listed : window.esBattlePassTaskItemList)
        if (ESBattlePassTaskItem* row = listed.Get(); row && row->data.Get()->DocData().Id == taskId) return *row;
    throw std::invalid_argument("no row for task " + std::to_string(taskId));
}

// A null pointer counts as not shown, so callers can pass a view's node without checking it first.
bool Shown(const scene::Transform* transform) {
    return transform && transform->Owner().ActiveInHierarchy();
}
bool Shown(const scene::Component* component) {
    return component && component->Owner().ActiveInHierarchy();
}

// A missing text reads as "none", so a comparison fails with a readable value and doesn't
// dereference null.
std::string TextOf(const uikit::Text* text) {
    return text ? std::string(text->GetText()) : std::string("none");
}

/// The numbers on the track's nodes, in the track's order.
std::vector<std::string> TrackNumbers() {
    std::vector<std::string> numbers;
    const scene::SceneObject& content = BattlePassBoot::Node(testing::kTrackContent);
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        scene::SceneObject* level = UIFindHelper::FindDeepChild(content.Child(i), "E_NodeIcon/E_LevelText");
        const auto* text = level ? level->GetComponent<uikit::Text>() : nullptr;
        // A child without a label still adds an entry, so the list keeps one entry per child and a
        // mismatch appears at that child's position.
        numbers.push_back(TextOf(text));
    }
    return numbers;
}

// The fixture neither shows the window nor activates the pass. Tests do that themselves, and the
// test of the main screen's button relies on the pass being inactive at its start.
class BattlePassWindow : public ::testing::Test {
protected:
    // Every frame has the same length, so a number of frames stands for a fixed stretch of
    // animation time.
    void Frames(int count) { host.boot.Frames(count, BattlePassBoot::kFrameMs); }
    BattlePassBoot host;
};

TEST_F(BattlePassWindow, EveryShowBuildsOneNodePerTierInChainOrderAndOneRowPerTaskFromThePool) {
    std::vector<std::string> chain;
    for (size_t id = 1; id <= kTiers; ++id)
        chain.push_back(std::to_string(id));
    size_t childrenOfFirstShow = 0;
    // Three rounds, because a node or child left behind by Hide would only show as a surplus from
    // the second Show on.
    for (int cycle = 0; cycle < 3; ++cycle) {
        UIBattlePass& window = host.Show();
        Frames(2);
        EXPECT_EQ(window.esBattlePassRewardItemList.size(), kTiers) << cycle;
        EXPECT_EQ(window.esBattlePassTaskItemList.size(), kTasks) << cycle;
        EXPECT_EQ(TrackNumbers(), chain) << cycle;
        EXPECT_EQ(BattlePassBoot::Node(testing::kTaskContent).ChildCount(), kTasks) << cycle;
        // The first round sets the reference; later rounds must reach the same number of children.
        if (cycle == 0) childrenOfFirstShow = window.Children().Size();
        EXPECT_EQ(window.Children().Size(), childrenOfFirstShow) << cycle;
        host.Hide();
        EXPECT_TRUE(window.esBattlePassRewardItemList.empty());
        EXPECT_TRUE(window.esBattlePassTaskItemList.empty());
        EXPECT_FALSE(window.isShow);
        EXPECT_EQ(BattlePassBoot::Node(testing::kTrackContent).ChildCount(), 0u) << cycle;
        EXPECT_EQ(window.Children().Size(), 0u) << cycle;
    }
}

TEST_F(BattlePassWindow, HalfTheTiersFillTheBarAndScrollTheTrackHalfwayInHalfASecond) {
    // Ten of the twenty tiers are completed, so a bar that counts tiers must stand at 10 / 20 =
    // 0.5.
    ChildAddExp(BattlePassBoot::Pass(), ExpThrough(static_cast<int32_t>(kTiers) / 2));
    Frames(1);
    // Makes sure the two ways of measuring differ in this content. With the share of points below
    // 0.4, a fill of 0.5 can only come from counting tiers.
    ASSERT_LT(offers::BattlePassComponentSystem::GetProgress(BattlePassBoot::Pass()), 0.4f)
        << "the later tiers need more points: half the tiers are less than half the points";
    host.Show();
    const auto* fill =
        BattlePassBoot::Node(std::string(testing::kTrackBar) + "/E_Progress").GetComponent<uikit::Image>();
    const auto* scroll = BattlePassBoot::Node("Panel/Bp/Reward/E_ScrollView").GetComponent<uikit::ScrollRect>();
    // Three frames in, the bar must still be on its way; after nine more, twelve in all, it must
    // have arrived.
    Frames(3);
    EXPECT_LT(fill->FillAmount(), 0.5f);
    Frames(9);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 1e-3f);
    EXPECT_NEAR(const_cast<uikit::ScrollRect*>(scroll)->HorizontalNormalizedPosition(), 0.5f, 1e-2f);
}

TEST_F(BattlePassWindow, TheFillMeetsEachNodeAsItsTierCompletes) {
    UIBattlePass& window = host.Show();
    const auto& fill =
        *BattlePassBoot::Node(std::string(testing::kTrackBar) + "/E_Progress").GetTransformAs<uikit::RectTransform>();
    // ChildAddExp adds to what the pass already has, so only the difference is passed in. For tier
    // 2 that is ExpThrough(2) - ExpThrough(1), the cost of tier 2 alone.
    float granted = 0;
    for (const int32_t tier : {1, 2, 10, 19}) {
        ChildAddExp(BattlePassBoot::Pass(), ExpThrough(tier) - granted);
        granted = ExpThrough(tier);
        Frames(12);
        const uikit::Rect bar = fill.GetRect();
        // The left edge plus the filled share of the width gives the end of the fill in the bar's
        // own space: a bar from -500 with a width of 1000 at progress 0.5 ends at 0.
        // TransformPoint then takes it out of that space, because the node's centre below is
        // measured in another one.
        const float end = fill.TransformPoint({bar.x + bar.width * UIBattlePassSystem::GetProgress(window), 0, 0}).x;
        const auto& node = *NodeOf(window, tier).View()->UITransform()->GetTransformAs<uikit::RectTransform>();
        const float centre = node.TransformPoint({node.GetRect().x + node.GetRect().width / 2, 0, 0}).x;
        EXPECT_NEAR(end, centre, 1.0f) << "tier " << tier << " complete";
    }
}

TEST_F(BattlePassWindow, TheBarFollowsTheTrackAcrossButKeepsItsHeightWhileShown) {
    host.Show();
    Frames(12);
    auto* content = BattlePassBoot::Node(testing::kTrackContent).GetTransformAs<uikit::RectTransform>();
    auto* bar = BattlePassBoot::Node(testing::kTrackBar).GetTransformAs<uikit::RectTransform>();
    const float barY = bar->AnchoredPosition().y;
    // Moves the track on both axes at once, so the checks can tell them apart: the bar must take
    // over the -300 across and ignore the 25 in height.
    content->SetAnchoredPosition({-300, content->AnchoredPosition().y + 25});
    Frames(1);
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, -300);
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, barY);
    host.Hide();
    // With the window hidden the track moves on to -600, and the bar must stay at -300.
    content->SetAnchoredPosition({-600, content->AnchoredPosition().y});
    Frames(1);
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, -300);
}

// The first three fields are the input, the rest the expected cells. In the table below, marks
// follow `claimed`, and highlights need a complete tier that isn't claimed yet, whether or not the
// pass is owned.
struct CellCase {
    bool complete, claimed, owned;
    // The free cell, then the pass cell.
    bool freeMark, freeHighlight;
    // The lock shows while the pass isn't owned, and the button is interactable once it is, even
    // on an incomplete tier. A complete, unclaimed tier without the pass therefore shows both lock
    // and highlight.
    bool passMark, passLock, passHighlight, passInteractable;
};

TEST_F(BattlePassWindow, CellsShowTheirTiersStateAndThePremiumPass) {
    const CellCase cases[] = {
        {false, false, false, false, false, false, true, false, false},
        {false, false, true, false, false, false, false, false, true},
        {true, false, false, false, true, false, true, true, false},
        {true, false, true, false, true, false, false, true, true},
        {true, true, false, true, false, true, true, false, false},
        {true, true, true, true, false, true, false, false, true},
    };
    // Completes tier 1 and leaves tier 2 incomplete, so each case gets its `complete` by choosing
    // between the two tiers.
    ChildAddExp(BattlePassBoot::Pass(), ExpThrough(1));
    UIBattlePass& window = host.Show();
    Frames(2);
    for (const CellCase& c : cases) {
        const int32_t id = c.complete ? 1 : 2;
        offers::BattlePass& tier = BattlePassBoot::Tier(id);
        // The flags are written straight into the model, without a claim, so the window has to be
        // refreshed by hand before the cells are read.
        tier.hasGainNormalReward = tier.hasGainHighReward = c.claimed;
        BattlePassBoot::SetPassOwned(c.owned);
        UIBattlePassSystem::Refresh(window);
        auto* node = NodeOf(window, id).View();
        auto* free = node->ES_FreeReward()->View();
        auto* pass = node->ES_PassReward()->View();
        const std::string label = std::to_string(c.complete) + std::to_string(c.claimed) + std::to_string(c.owned);
        EXPECT_EQ(Shown(free->EG_AlreadyGain()), c.freeMark) << label;
        EXPECT_EQ(Shown(free->E_Highlight()), c.freeHighlight) << label;
        EXPECT_EQ(Shown(pass->EG_AlreadyGain()), c.passMark) << label;
        EXPECT_EQ(Shown(pass->EG_Lock()), c.passLock) << label;
        EXPECT_EQ(Shown(pass->E_Highlight()), c.passHighlight) << label;
        EXPECT_EQ(pass->E_RewardButton()->Interactable(), c.passInteractable) << label;
        tier.hasGainNormalReward = tier.hasGainHighReward = false;
    }
}

TEST_F(BattlePassWindow, ClaimingAFreeGemRewardCreditsItOnceAndMarksTheCell) {
    ChildAddExp(BattlePassBoot::Pass(), ExpThrough(1));
    UIBattlePass& window = host.Show();
    Frames(2);
    ESFreeReward& cell = *NodeOf(window, 1).View()->ES_FreeReward();
    const int32_t count = offers::BattlePassSystem::GetNormalDocReward(BattlePassBoot::Tier(1)).Count;
    const int32_t before = economy::NumericHelper::GetGem();
    ESFreeRewardSystem::OnBtn(cell);
    EXPECT_EQ(economy::NumericHelper::GetGem(), before + count);
    EXPECT_TRUE(Shown(cell.View()->EG_AlreadyGain()));
    EXPECT_FALSE(Shown(cell.View()->E_Highlight()));
    // A second press on the claimed cell must add nothing: from 100 gems and a reward of 20, both
    // checks expect 120.
    ESFreeRewardSystem::OnBtn(cell);
    EXPECT_EQ(economy::NumericHelper::GetGem(), before + count);
}

TEST_F(BattlePassWindow, AnItemRewardFliesOneIconToTheBackpackSpotThatGoesWhenItLands) {
    ChildAddExp(BattlePassBoot::Pass(), ExpThrough(3));
    UIBattlePass& window = host.Show();
    Frames(2);
    // The content has to give an item here, not a currency; otherwise the icon counted below would
    // not be the one this test is about.
    ASSERT_EQ(offers::BattlePassSystem::GetNormalDocReward(BattlePassBoot::Tier(3)).Type,
              config::ERewardType::AdTicket);
    ESFreeRewardSystem::OnBtn(*NodeOf(window, 3).View()->ES_FreeReward());
    Frames(1);
    // Counts the flying icons among the window's children, skipping empty references.
    const auto icons = [&window] {
        size_t n = 0;
        for (const auto& [id, child] : window.Children())
            if (child && framework::IsA<ESFlyObj>(*child)) ++n;
        return n;
    };
    EXPECT_EQ(icons(), 1u);
    host.Hide(); // the icon still lands
    Frames(16);
    EXPECT_EQ(icons(), 0u);
}

TEST_F(BattlePassWindow, ClaimingATaskGrantsTheShownListAndShowsTheNextLevel) {
    offers::BattlePassTask& task = BattlePassBoot::Task(1);
    auto* level = task.GetComponent<economy::WrapLevelComponent>();
    // Two more than the ten the first level needs. The claim must carry the surplus over, so the
    // text goes from "12/10" to "2/" and the next level's total.
    level->exp = 12;
    UIBattlePass& window = host.Show();
    Frames(2);
    ESBattlePassTaskItem& row = RowOf(window, 1);
    auto* view = row.View();
    ASSERT_EQ(level->totalExp, 10);
    EXPECT_EQ(TextOf(view->E_ProgressText()), "12/10");
    EXPECT_TRUE(Shown(view->ES_GetBtn()->View()->E_GetButton()));
    EXPECT_FALSE(Shown(view->ES_GrayGetBtn()->View()->E_GetButton()));
    // Summed before the claim, because GetLevelReward answers for the task's current level and the
    // claim moves it to the next.
    int32_t shownCoins = 0;
    for (const config::DocReward& reward : offers::BattlePassTaskSystem::GetLevelReward(task))
        if (reward.Type == config::ERewardType::MusicalCoin) shownCoins += reward.Count;
    const int32_t coins = economy::NumericHelper::GetMusicalCoin();
    ESBattlePassTaskItemSystem::OnGet(row);
    Frames(2);
    EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(), coins + shownCoins);
    EXPECT_EQ(level->level, 2);
    EXPECT_EQ(TextOf(view->E_ProgressText()), "2/" + std::to_string(static_cast<int>(level->totalExp)));
    EXPECT_FALSE(Shown(view->ES_GetBtn()->View()->E_GetButton()));
    EXPECT_TRUE(Shown(view->ES_GrayGetBtn()->View()->E_GetButton()));
    std::vector<std::string> cells, expected;
    for (const auto& cell : row.itemList)
        cells.push_back(TextOf(cell.Get()->View()->E_RewardNumber()));
    // Read after the claim, so this is the second level's list, which the row must now show.
    for (const config::DocReward& reward : offers::BattlePassTaskSystem::GetLevelReward(task))
        expected.push_back(std::to_string(reward.Count));
    EXPECT_EQ(cells, expected);
    // Counts the nodes themselves as well, so cells of the previous level left in the group would
    // be noticed.
    EXPECT_EQ(view->EG_RewardGroup()->Owner().ChildCount(), expected.size());
}

TEST_F(BattlePassWindow, ATaskAtItsLastLevelShowsOnlyTheMaxMarker) {
    auto* level = BattlePassBoot::Task(2).GetComponent<economy::WrapLevelComponent>();
    // Set before Show, so the row is built with the task already at its last level.
    level->level = level->maxLevel;
    UIBattlePass& window = host.Show();
    Frames(2);
    auto* view = RowOf(window, 2).View();
    EXPECT_TRUE(Shown(view->ES_MaxBtn()->View()->E_MaxButton()));
    EXPECT_FALSE(Shown(view->ES_GetBtn()->View()->E_GetButton()));
    EXPECT_FALSE(Shown(view->ES_GrayGetBtn()->View()->E_GetButton()));
}

TEST_F(BattlePassWindow, RefreshEventsDoNothingBeforeTheFirstShowAndLeaveAHiddenWindowEmpty) {
    auto& events = *framework::EntityEventSystem::Instance();
    // Published at three moments: before a window exists, where none may be created; while it is
    // shown, where the nodes may not double; and after Hide, where the lists must stay empty.
    const auto publishAll = [&events] {
        auto& scene = BattlePassBoot::Scene();
        events.Publish(scene, offers::BattlePassAddExpEvent{});
        events.Publish(scene, offers::BattlePassLevelUpEvent{BattlePassBoot::Tier(1)});
        events.Publish(scene, offers::BattlePassPurchaseEvent{});
        events.Publish(scene, offers::BattlePassTaskAddExpEvent{});
        events.Publish(scene, offers::BattlePassTaskLevelUpEvent{BattlePassBoot::Task(1)});
        events.Publish(scene, economy::GemRefreshEvent{5});
        events.Publish(scene, economy::MusicalCoinRefreshEvent{5});
    };
    publishAll();
    Frames(1);
    EXPECT_EQ(BattlePassBoot::Window(), nullptr);
    UIBattlePass& window = host.Show();
    Frames(2);
    publishAll();
    Frames(1);
    EXPECT_EQ(window.esBattlePassRewardItemList.size(), kTiers);
    host.Hide();
    publishAll();
    Frames(1);
    EXPECT_TRUE(window.esBattlePassRewardItemList.empty());
    EXPECT_TRUE(window.esBattlePassTaskItemList.empty());
}

TEST_F(BattlePassWindow, TheLevelUpOfATierPunchesOnlyItsNode) {
    UIBattlePass& window = host.Show();
    // Lets the opening animation run out first, so that the exp added next is what sets the node
    // moving.
    Frames(12);
    ChildAddExp(BattlePassBoot::Pass(), ExpThrough(1));
    Frames(2);
    // Finds the node again on each call and reads its icon's current scale.
    const auto scaleOf = [&window](int32_t id) {
        return NodeOf(window, id).View()->E_NodeIcon()->Owner().GetTransform().LocalScale().x;
    };
    EXPECT_NE(scaleOf(1), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(2), 1.0f);
    // Ten frames after the level-up the punch must be over and the scale back at 1.
    Frames(8);
    EXPECT_NEAR(scaleOf(1), 1.0f, 1e-4f);
}

// The dot is expected for a waiting free reward, for a ready task, or for a waiting high reward
// when the pass is owned. A high reward without the pass gives no dot.
struct DotCase {
    bool freeWaiting, highWaiting, owned, taskReady, dot;
};

TEST_F(BattlePassWindow, TheMainScreensButtonShowsOnceActiveWithADotWhileSomethingCanBeClaimed) {
    UIMain& main = *UIComponentSystem::GetWindow<UIMain>(BattlePassBoot::Windows());
    const scene::SceneObject& button =
        BattlePassBoot::Node(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_BattlePassBtn");
    const scene::SceneObject& dot =
        BattlePassBoot::Node(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_BattlePassBtn/E_BattlePassButton/E_RedDot");
    // Checked before Activate, since the button must stay hidden until the pass is active.
    UIMainSystem::RefreshBattlePassBtn(main);
    EXPECT_FALSE(button.ActiveSelf());
    BattlePassBoot::Activate();
    UIMainSystem::RefreshBattlePassBtn(main);
    EXPECT_TRUE(button.ActiveSelf());

    // Tier 1 has to be complete, or its unclaimed rewards would not count as claimable in the
    // cases below.
    ChildAddExp(BattlePassBoot::Pass(), ExpThrough(1));
    Frames(1);
    const DotCase cases[] = {
        {false, false, false, false, false}, {true, false, false, false, true}, {false, true, false, false, false},
        {false, true, true, false, true},    {false, false, true, true, true},  {false, false, false, true, true},
    };
    offers::BattlePass& tier = BattlePassBoot::Tier(1);
    auto* task = BattlePassBoot::Task(1).GetComponent<economy::WrapLevelComponent>();
    for (const DotCase& c : cases) {
        // The model stores what has been gained and the cases say what is still waiting, hence the
        // negation.
        tier.hasGainNormalReward = !c.freeWaiting;
        tier.hasGainHighReward = !c.highWaiting;
        BattlePassBoot::SetPassOwned(c.owned);
        // Exp equal to the total is already enough for a claim, so the ready case sits exactly on
        // the limit.
        task->exp = c.taskReady ? task->totalExp : 0;
        UIMainSystem::RefreshBattlePassBtn(main);
        EXPECT_EQ(dot.ActiveSelf(), c.dot) << c.freeWaiting << c.highWaiting << c.owned << c.taskReady;
    }
}

} // namespace
} // namespace ui
