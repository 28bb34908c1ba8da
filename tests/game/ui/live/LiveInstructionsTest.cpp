/*
 * Follows the unlocking of likes, gifts and the stream itself from the moment a part opens to the
 * close of its instruction pop-up. Unlocking likes or gifts puts a tip button in the left group of
 * the main window, and tapping it removes the tip and opens the pop-up. The get button there
 * acknowledges the part, and only then do its panels show. The steps take effect over a frame, so
 * the tests run one after an unlock or a tap before they look at the windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/ui/live/LiveInstructions.h"
#include "game/ui/live/LiveLikes.h"
#include "tests/game/ui/live/LiveStreamHost.h"

namespace ui {
namespace {

using testing::LiveStreamHost;

// The main window with the stream acknowledged and its gifts and likes still locked, with the like view the
// world's view would give the likes.
class Instructions : public ::testing::Test {
protected:
    // The stream is unlocked and acknowledged first, so that the tests change only the gifts and
    // likes. The like view is attached before any test unlocks the likes, because its timer is
    // what later shows that the likes have started. The pointer is borrowed; the view belongs to
    // the likes.
    Instructions() : live({}, false) {
        production::LiveComponentSystem::Unlock(live.Live());
        production::LiveComponentSystem::ManualAvailable(live.Live());
        likeView = &Likes().AddComponent<presentation::LiveLikeComponentView>();
        UIMainSystem::Refresh(*live.main);
    }
    [[nodiscard]] production::LiveLikeComponent& Likes() const {
        return production::LiveComponentSystem::GetLiveLikeComponent(live.Live());
    }
    // Looks at the direct children whether they are active or not, so false means that the tip has
    // left the group and has not merely been hidden.
    [[nodiscard]] bool LeftGroupHolds(std::string_view name) const {
        const scene::SceneObject& group = live.Node(UIWindowId::UIMain, "Panel/E_LeftGroup");
        for (size_t i = 0; i < group.ChildCount(); ++i)
            if (group.Child(i).Name() == name) return true;
        return false;
    }
    void TapTip(std::string_view name) {
        live.Tap(UIWindowId::UIMain, "Panel/E_LeftGroup/" + std::string(name) + "/E_Button");
        live.Run(LiveStreamHost::kFrameMs);
    }

    LiveStreamHost live;
    presentation::LiveLikeComponentView* likeView = nullptr;
};

TEST_F(Instructions, TheLikeTipOpensItsInstructionWhoseGetButtonShowsThePanelAndStartsTheLikes) {
    production::LiveLikeComponentSystem::Unlock(Likes());
    live.Run(LiveStreamHost::kFrameMs);
    ASSERT_TRUE(LeftGroupHolds("ES_LiveLikeTipBtn"));

    TapTip("ES_LiveLikeTipBtn");
    EXPECT_TRUE(live.IsShown(UIWindowId::UILikeInstruction));
    EXPECT_FALSE(LeftGroupHolds("ES_LiveLikeTipBtn")) << "the tip goes before the pop-up is closed";
    EXPECT_FALSE(live.MainShows("Panel/ES_LiveLike"));

    live.Tap(UIWindowId::UILikeInstruction, "Panel/ES_GetBtn/E_GetButton");
    live.Run(LiveStreamHost::kFrameMs);
    EXPECT_FALSE(live.IsShown(UIWindowId::UILikeInstruction));
    EXPECT_TRUE(production::LiveLikeComponentSystem::IsManualAvailable(Likes()));
    EXPECT_TRUE(live.MainShows("Panel/ES_LiveLike"));
    // The timer reference must hold before timerId can be read, hence the ASSERT. An id of 0 is
    // taken to mean that no timer has been started.
    ASSERT_TRUE(likeView->timer);
    EXPECT_NE(likeView->timer->timerId, 0) << "the like generator runs";
}

TEST_F(Instructions, TheGiftTipEndsWithTheGiftAreaTheRankPanelAndNumberOneOnScreen) {
    production::LiveGiftComponentSystem::Unlock(live.Gifts());
    live.Run(LiveStreamHost::kFrameMs);
    ASSERT_TRUE(LeftGroupHolds("ES_LiveGiftTipBtn"));

    TapTip("ES_LiveGiftTipBtn");
    EXPECT_TRUE(live.IsShown(UIWindowId::UIRankInstruction));
    EXPECT_FALSE(LeftGroupHolds("ES_LiveGiftTipBtn"));

    live.Tap(UIWindowId::UIRankInstruction, "Panel/ES_GetBtn/E_GetButton");
    live.Run(LiveStreamHost::kFrameMs);
    EXPECT_FALSE(live.IsShown(UIWindowId::UIRankInstruction));
    // One acknowledgement must bring up three widgets in two parts of the main window; the
    // widget's path is printed to tell which of them is missing.
    for (const std::string_view widget :
         {"Panel/EG_Live/ES_LiveGift", "Panel/EG_Live/ES_LiveGiftRank", "Panel/EG_RightUpperBar/ES_NumberOneBtn"})
        EXPECT_TRUE(live.MainShows(widget)) << widget;
}

// Research opens the stream of world 1 with its instruction; the stream is acknowledged already, so the close
// only hides.
TEST(LiveInstruction, ResearchUnlockingTheFirstWorldsStreamShowsItsInstruction) {
    // Uses a host of its own because the fixture's constructor has already unlocked and
    // acknowledged the stream, which would leave the research nothing to do.
    LiveStreamHost live({}, false);
    production::LiveComponentSystem::CheckUnlockByResearch(live.Scene(), config::ResearchItemType::UnlockLive);
    live.Run(LiveStreamHost::kFrameMs);
    ASSERT_TRUE(live.IsShown(UIWindowId::UILiveInstruction));
    EXPECT_TRUE(production::LiveComponentSystem::IsManualAvailable(live.Live()));

    live.Tap(UIWindowId::UILiveInstruction, "Panel/ES_GetBtn/E_GetButton");
    live.Run(LiveStreamHost::kFrameMs);
    EXPECT_FALSE(live.IsShown(UIWindowId::UILiveInstruction));
    EXPECT_TRUE(production::LiveComponentSystem::IsManualAvailable(live.Live()));
}

TEST_F(Instructions, ASecondCloseOnlyHides) {
    production::LiveGiftComponentSystem::Unlock(live.Gifts());
    int acknowledgements = 0;
    for (int show = 0; show < 2; ++show) {
        live.Show(UIWindowId::UIRankInstruction, &live.Gifts());
        // Read anew in each round, so only a change from false to true made by this tap is
        // counted. The first round adds 1; in the second the gifts are already acknowledged and it
        // adds 0, which gives the expected total of 1.
        const bool before = production::LiveGiftComponentSystem::IsManualAvailable(live.Gifts());
        live.Tap(UIWindowId::UIRankInstruction, "Panel/ES_GetBtn/E_GetButton");
        acknowledgements += !before && production::LiveGiftComponentSystem::IsManualAvailable(live.Gifts()) ? 1 : 0;
        EXPECT_FALSE(live.IsShown(UIWindowId::UIRankInstruction));
    }
    EXPECT_EQ(acknowledgements, 1);
}

} // namespace
} // namespace ui
