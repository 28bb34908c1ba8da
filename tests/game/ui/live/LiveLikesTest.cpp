/*
 * Tests the like side of the main window: the event handlers bound to it, the like panel and the
 * tap combo. Published events reach the hosted widgets, whose effects appear as active children
 * under fixed nodes; the tests count those children or read their labels. A finger-down in the
 * combo band first arms the combo, and later ones in time raise comboCount and, once the likes are
 * acknowledged, the total as well. Most checks compare a reading before a step with one after it,
 * so the order of reading and stepping matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "game/config/CommonConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/scene/device/InputViewComponent.h"
#include "game/ui/live/ESLiveGiftRank.h"
#include "game/ui/live/LiveLikes.h"
#include "game/ui/live/LiveStreamBindings.h"
#include "game/ui/main/MainBindings.h"
#include "tests/game/ui/live/LiveStreamHost.h"
#include "tests/support/LogCapture.h"

namespace ui {
namespace {

using testing::LiveStreamHost;

// The shipped main window with the current world's likes unlocked and, unless told, acknowledged.
class Likes : public ::testing::Test {
protected:
    // The touch input publishes every finger-down, and the rest break's view keeps the open windows, as
    // they do from the game's entry on.
    Likes() {
        live.Scene().AddComponent<presentation::InputViewComponent>();
        static_cast<void>(offers::AdViewComponentSystem::AddStep(live.Scene()));
    }

    [[nodiscard]] production::LiveLikeComponent& LikeChain() const { return *CurrentLiveLikes(*live.main); }
    // Passing false stops between the two stages, with the likes unlocked but not acknowledged, a
    // state in which the panel stays hidden and taps add no likes.
    void OpenLikes(bool acknowledge = true) {
        production::LiveLikeComponentSystem::Unlock(LikeChain());
        if (acknowledge) production::LiveLikeComponentSystem::ManualAvailable(LikeChain());
        UIMainSystem::Refresh(*live.main);
    }
    [[nodiscard]] int32_t TotalLikes() const { return production::LiveLikeComponentSystem::GetTotalLikes(LikeChain()); }
    [[nodiscard]] ESLikeCombo& Combo() const { return live.Hosted<ESLikeCombo>(MainSlot::LikeCombo); }
    [[nodiscard]] ESLiveLike& Panel() const { return live.Hosted<ESLiveLike>(MainSlot::LiveLike); }

    /// A point of the bare screen (no control under it) at the height `fy` of the screen.
    [[nodiscard]] input::ScreenPoint Bare(float fy) {
        // The height is given as a fraction of the screen, the same measure as the ComboArea band.
        // The tests use 0.45 as a point inside that band.
        const uikit::Vec2 size = live.host.engine.Ui().ScreenSize();
        return {size.x * 0.5f, size.y * fy};
    }
    void TapAt(input::ScreenPoint point) {
        testsupport::TapAt(live.host.engine, point);
        live.host.Frames(1);
    }
    /// The shown children of a node of the main window: the pooled emoji and popups under it.
    [[nodiscard]] std::vector<std::string> Shown(std::string_view path) const {
        std::vector<std::string> shown;
        const scene::SceneObject& node = live.Node(UIWindowId::UIMain, path);
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            const scene::SceneObject* child = &node.Child(i);
            // Inactive children are skipped, so an emoji or popup that was put away but still
            // hangs under the node is not counted.
            if (!child->ActiveSelf()) continue;
            // A child without a text falls back to its name, so emoji can be counted and popups
            // compared by their label with the same helper.
            const auto* label = child->GetComponentInChildren<uikit::Text>();
            shown.push_back(label ? std::string(label->GetText()) : child->Name());
        }
        return shown;
    }
    [[nodiscard]] size_t ShownCount(std::string_view path) const { return Shown(path).size(); }

    static constexpr std::string_view kComboText = "Panel/ES_LikeCombo/EG_ComboText";
    static constexpr std::string_view kComboEmoji = "Panel/ES_LikeCombo/EG_ComboEmoji";
    static constexpr std::string_view kWave = "Panel/ES_LiveLike/E_liveLikeBtn/E_Icon";
    static constexpr std::string_view kRising = "Panel/EG_Live/E_AutoLikeEffect";

    LiveStreamHost live;
};

// -- The bindings ----------------------------------------------------------------------------------------------

TEST_F(Likes, ASentGiftMakesOneBubbleAfterTheBackpackButtonHeardOfIt) {
    size_t bubbles = 0;
    framework::EntityEventSystem::Instance()->Publish(live.Scene(), production::SendLiveGiftEvent{live.Gift(1), 3});
    // No frame is run after the publish, so the bubble must exist by the time Publish returns. The
    // cast picks out the gift items among whatever else the gift area hosts.
    for (const auto& [id, child] : live.Hosted<ESLiveGift>(MainSlot::LiveGift).Children())
        if (dynamic_cast<ESGiftItem*>(child.get())) ++bubbles;
    EXPECT_EQ(bubbles, 1u);

    const auto handlers =
        framework::EntityEventSystem::Instance()->HandlerTypesOf(framework::TypeOf<production::SendLiveGiftEvent>());
    const auto at = [&](std::string_view name) {
        return std::ranges::find_if(handlers, [&](const auto* type) { return type->ShortName() == name; });
    };
    const auto button = at("SendLiveGiftEventUIMainBackpackBtnRefresh");
    const auto bubble = at("SendLiveGiftEventUIMainRefresh");
    // Both handlers must be found before their positions are compared. A missing bubble handler
    // would give end(), which lies behind every found position and would let the order check pass.
    ASSERT_NE(button, handlers.end());
    ASSERT_NE(bubble, handlers.end());
    EXPECT_LT(button, bubble);
}

TEST_F(Likes, TheStartAndTheStopOfNumberOneGiveTheTopGiftersNewFaces) {
    const std::vector<std::pair<std::string, std::function<void()>>> events = {
        {"start",
         [&] {
             framework::EntityEventSystem::Instance()->Publish(live.Scene(), production::NumberOneActionStartEvent{});
         }},
        {"stop",
         [&] {
             framework::EntityEventSystem::Instance()->Publish(live.Scene(),
                                                               production::NumberOneActionStopEvent{live.Gifts()});
         }},
    };
    ESLiveGiftRankViewComponent& rank = *live.Hosted<ESLiveGiftRank>(MainSlot::LiveGiftRank).View();
    for (const auto& [name, publish] : events) {
        // The placeholder key is written before each event, so a face that was not set again is
        // noticed even if the new draw happens to match the face shown earlier.
        for (uikit::Image* avatar : {rank.E_RankThree(), rank.E_RankTwo(), rank.E_Icon()})
            avatar->SetSpriteKey("none");
        publish();
        for (uikit::Image* avatar : {rank.E_RankThree(), rank.E_RankTwo(), rank.E_Icon()})
            EXPECT_NE(avatar->SpriteKey(), "none") << name;
    }
}

TEST_F(Likes, ALikeBatchPlaysThePanelsWaveAndTheRisingEmoji) {
    OpenLikes();
    framework::EntityEventSystem::Instance()->Publish(live.Scene(), production::LiveLikeAddEvent{3});
    live.Run(LiveStreamHost::kFrameMs);
    EXPECT_EQ(ShownCount(kWave), 1u);
    EXPECT_GE(ShownCount(kRising), 1u);
    live.Run(420);
    // A batch of 3 starts with one emoji in the first frame and has all three on screen 420 ms
    // later. They come one after another, which is why the two counts differ.
    EXPECT_EQ(ShownCount(kWave), 3u);
    // Each emoji of the wave is back in the pool 1000 ms after it came.
    live.Run(1000);
    EXPECT_EQ(ShownCount(kWave), 0u);
}

TEST_F(Likes, DisposingThePanelEndsItsWaveAndHandsBackNothingLater) {
    OpenLikes();
    ESLiveLike& panel = Panel();
    // Five emoji are asked for, but the panel is disposed after the first. The 2000 ms that follow
    // leave time for the others to appear and for the first one's 1000 ms to end, and neither may
    // happen.
    ESLiveLikeSystem::LikeEffect(panel, 5);
    live.Run(LiveStreamHost::kFrameMs);
    scene::SceneObject& icon = live.Node(UIWindowId::UIMain, kWave);
    ASSERT_EQ(ShownCount(kWave), 1u);
    panel.Dispose();
    live.Run(2000);
    // The one shown stays where it was; no further emoji came.
    EXPECT_EQ(icon.ChildCount(), 1u);
}

TEST(LikeBatch, WhileTheMainWindowWasNeverShownDoesNothingAndLogsNothing) {
    testing::LiveWindowsHost host;
    // Starts capturing after the host is built, so messages from its set-up do not count against
    // the event.
    const testsupport::LogCapture log;
    framework::EntityEventSystem::Instance()->Publish(host.Scene(), production::LiveLikeAddEvent{4});
    host.host.Frames(100, 10);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(host.Window<UIMain>(), nullptr);
}

TEST_F(Likes, AFingerDownReachesTheComboOnlyWhileNoOtherWindowIsOpen) {
    OpenLikes();
    live.Show(UIWindowId::UICurrencyBar);
    TapAt(Bare(0.45f));
    EXPECT_TRUE(Combo().startCombo) << "the main window and the currency bar hold no tap back";
    // Disarms the combo, otherwise the flag left by the first tap would still be set when the
    // blocked tap is checked.
    ESLikeComboSystem::Reset(Combo());

    live.Show(UIWindowId::UILiveNumberOne, &live.Gifts());
    TapAt(Bare(0.45f));
    EXPECT_FALSE(Combo().startCombo);
    // The same tap counts again once the window is hidden, which shows that the open window held
    // it back and not its position.
    live.Hide(UIWindowId::UILiveNumberOne);
    TapAt(Bare(0.45f));
    EXPECT_TRUE(Combo().startCombo);
}

// -- The like panel --------------------------------------------------------------------------------------------

TEST_F(Likes, ThePanelShowsOnlyWhileTheLikesAreUnlockedAndAcknowledged) {
    const std::string_view panel = "Panel/ES_LiveLike";
    EXPECT_FALSE(live.MainShows(panel));
    // Walks through three states: locked, unlocked, and acknowledged. Only the last may show the
    // panel, and its level and reward are then those of the chain's top level.
    OpenLikes(false);
    EXPECT_FALSE(live.MainShows(panel));
    production::LiveLikeComponentSystem::ManualAvailable(LikeChain());
    UIMainSystem::Refresh(*live.main);
    ASSERT_TRUE(live.MainShows(panel));
    const production::LiveLike& top = *production::LiveLikeComponentSystem::GetTopLiveLike(LikeChain());
    EXPECT_EQ(live.MainText("Panel/ES_LiveLike/E_liveLikeBtn/LevelBg/E_Level"), std::to_string(top.DocData().Id));
    EXPECT_EQ(live.MainText("Panel/ES_LiveLike/E_liveLikeBtn/PriseBg/E_PriseNum"),
              std::to_string(top.DocData().RewardValue));
}

// -- The tap combo ---------------------------------------------------------------------------------------------

TEST_F(Likes, AComboArmsOnItsFirstTapAndEachFurtherTapWithinTheIntervalAddsOneLike) {
    OpenLikes();
    const float interval = Combo().comboInterval;
    ASSERT_GT(interval, 0.0f);
    struct Step {
        const char* what;
        float waitSeconds;
        int32_t likesAdded;
    };
    // With an interval of 1 s the waits are 0, 0.5, 0.5, 1.5 and 0.5 s. The first tap and the one
    // after 1.5 s only arm the combo, while the others add one like each, so the likes come to 3
    // in all.
    const std::vector<Step> steps = {
        {"the first tap only arms", 0, 0}, {"half an interval later", interval / 2, 1},
        {"and again", interval / 2, 1},    {"after a pause longer than the interval it arms again", interval * 1.5f, 0},
        {"then counts", interval / 2, 1},
    };
    for (const Step& step : steps) {
        live.Run(static_cast<int64_t>(step.waitSeconds * 1000));
        // Both readings are taken after the wait, so emoji that went back to the pool during it do
        // not upset the difference, which is unsigned for the emoji.
        const int32_t before = TotalLikes();
        const size_t emoji = ShownCount(kComboEmoji);
        TapAt(Bare(0.45f));
        EXPECT_EQ(TotalLikes() - before, step.likesAdded) << step.what;
        EXPECT_EQ(ShownCount(kComboEmoji) - emoji, static_cast<size_t>(step.likesAdded)) << step.what;
    }
}

TEST_F(Likes, TapsOnTheBandsBoundsOrOnAButtonDoNotCount) {
    OpenLikes();
    const auto& band = economy::LoadedTables().Get<config::TbCommonConfig>()->ComboArea;
    ASSERT_EQ(band.size(), 2u);
    // The combo is armed first. Without this the next tap would only arm it, and a count still at
    // 0 would say nothing about the bounds.
    TapAt(Bare(0.45f));
    ASSERT_TRUE(Combo().startCombo);
    const int32_t before = TotalLikes();
    for (const float bound : {band[0], band[1]}) {
        // The bounds themselves are outside the band. They go straight to OnCombo, so the values
        // tested are exact and no control or open window can decide the outcome.
        const input::ScreenPoint at = Bare(bound);
        ESLikeComboSystem::OnCombo(Combo(), {at.x, at.y});
    }
    live.Tap(UIWindowId::UIMain, "Panel/ES_LiveLike/E_liveLikeBtn");
    live.Hide(UIWindowId::UILiveLikes);
    EXPECT_EQ(TotalLikes(), before);
    EXPECT_EQ(Combo().comboCount, 0);
}

// The first tap arms and the second raises comboCount to 1 and shows its emoji, while the total of
// likes stays at 0 until they are acknowledged.
TEST_F(Likes, LikesNotYetAcknowledgedShowTheComboButAddNoLike) {
    OpenLikes(false);
    TapAt(Bare(0.45f));
    TapAt(Bare(0.45f));
    EXPECT_EQ(TotalLikes(), 0);
    EXPECT_EQ(Combo().comboCount, 1);
    EXPECT_EQ(ShownCount(kComboEmoji), 1u);
}

TEST_F(Likes, TheMilestonesComeInTheListsOrderThenInHundredsCatchingUp) {
    OpenLikes();
    ESLikeCombo& combo = Combo();
    // Armed by hand so that the first of the 300 calls already counts. Otherwise it would only
    // arm, the count would stop at 299 and the last popup would be missed.
    combo.startCombo = true;
    std::vector<std::pair<int32_t, std::string>> popups;
    const input::ScreenPoint at = Bare(0.45f);
    for (int32_t count = 1; count <= 300; ++count) {
        const size_t before = ShownCount(kComboText);
        ESLikeComboSystem::OnCombo(combo, {at.x, at.y});
        live.host.Frames(1, 0);
        const std::vector<std::string> shown = Shown(kComboText);
        // A popup is recorded only when the number shown has grown, together with the count that
        // brought it. The last child is taken to be the newest one.
        if (shown.size() > before) popups.emplace_back(combo.comboCount, shown.back());
    }
    // The popup for 200 is expected twice, at count 200 and again at 201, and nothing more comes
    // until 300. The pairs keep the count beside the label because the two differ at 201.
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {10, "Combo ×10"},   {30, "Combo ×30"},   {50, "Combo ×50"},   {100, "Combo ×100"},
        {150, "Combo ×150"}, {200, "Combo ×200"}, {201, "Combo ×200"}, {300, "Combo ×300"},
    };
    EXPECT_EQ(popups, expected);
}

TEST(ComboBand, HoldsOnlyPointsStrictlyInsideTwoFractions) {
    struct Case {
        std::vector<float> band;
        float y;
        bool inside;
    };
    // On a height of 1000 the fractions 0.2 and 0.8 put the bounds at 200 and 800. 500 is inside,
    // and both bounds are out. A list that does not have exactly two entries holds no point: {0.1,
    // 0.5, 0.9} refuses 300 although it lies between the first two.
    const std::vector<Case> cases = {
        {{0.2f, 0.8f}, 500, true},  {{0.2f, 0.8f}, 200, false}, {{0.2f, 0.8f}, 800, false},
        {{0.2f, 0.8f}, 100, false}, {{0.2f, 0.8f}, 900, false}, {{}, 500, false},
        {{0.5f}, 500, false},       {{0.5f}, 600, false},       {{0.1f, 0.5f, 0.9f}, 300, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InComboBand(c.band, 1000, c.y), c.inside) << c.band.size() << " fractions, y " << c.y;
}

} // namespace
} // namespace ui
