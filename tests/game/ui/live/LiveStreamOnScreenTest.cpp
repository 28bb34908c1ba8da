/*
 * Draws the main window and the live stream's pop-up windows and compares colours at chosen points
 * with the expected ones. The fixture builds the host over an open stream, starts the renderer on
 * the host's engine and runs a second of game time. Each test then brings a window up by taps or
 * direct calls and runs frames so that its animation settles. Draw has to come before At, which
 * reads a point given as fractions of a node's area. Some pictures are captured without a colour
 * check.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "game/offers/ads/AdViewComponent.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/scene/device/InputViewComponent.h"
#include "game/ui/live/ESLiveGiftRank.h"
#include "game/ui/live/LiveLikes.h"
#include "tests/game/ui/live/LiveStreamHost.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using testing::LiveStreamHost;

// The live stream's widgets and windows drawn by the window's renderer, probed at their nodes. With
// MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for a person to look at.
class LiveStreamOnScreen : public ::testing::Test {
protected:
    LiveStreamOnScreen() {
        static_cast<void>(offers::AdViewComponentSystem::AddStep(live.Scene()));
        window.Start(live.host.engine);
        live.Show(UIWindowId::UICurrencyBar);
        live.Run(1000);
    }

    void Draw(const char* name) {
        window.Step();
        window.Capture(name);
    }
    // The fractions run across and along the node, and the defaults of 0.5 give its centre; tests
    // pass others to keep clear of text or icons lying over the colour they check.
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx = 0.5f, float fy = 0.5f) {
        return window.At(testsupport::ScreenPointIn(live.host.engine, live.Node(id, path), fx, fy));
    }

    // Declared ahead of the bundle, whose preferences file lies inside it: members are built in
    // this order and destroyed in reverse, so the folder outlives its user.
    testsupport::TempFolder folder{"live-on-screen"};
    testsupport::AdBundleRig bundle{testsupport::AdBundleRig::TestSettings(), folder.Path() / "prefs.txt"};
    LiveStreamHost live;
    testsupport::WindowCapture window;
};

const testsupport::Rgba kGold = testsupport::Rgba::Of("#FFC43D");
const testsupport::Rgba kPink = testsupport::Rgba::Of("#F27BA0");

TEST_F(LiveStreamOnScreen, TheMainWindowShowsTheAudienceTheBubblesAndTheTopGifters) {
    // The gift view lifts the bubbles on screen for each new one.
    for (const auto& [gift, count] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 1}}) {
        // Run before each new bubble, this moves the ones still queued up by 150. If all stay
        // queued, the first ends 300 above its start, the second 150 and the third where it was
        // made.
        for (const presentation::GiftBubble& queued : live.generator->normalGiftQueue) {
            scene::Transform& transform = queued.root->GetTransform();
            transform.SetLocalPosition(transform.LocalPosition() + scene::Vec3{0, 150, 0});
        }
        live.Bubble(gift, count);
        live.Run(300);
    }
    // Gift 7 fills the separate high gift slot, whose progress bar is checked below; gifts 1 to 3
    // make the ordinary bubbles.
    live.Bubble(7);
    live.Run(2000);
    Draw("UI_Main_Live.png");
    constexpr std::string_view kHigh = "Panel/EG_Live/ES_LiveGift/E_HighLevelGift/ES_HighGiftItem/E_BGButton";
    EXPECT_TRUE(At(UIWindowId::UIMain, std::string(kHigh) + "/E_ProgressBar", 0.1f, 0.5f).Near(kGold, 40));
}

TEST_F(LiveStreamOnScreen, TheNumberOneWindowsAndTheHighGiftWindow) {
    live.Tap(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_NumberOneBtn/E_NumberOneBtn");
    live.Run(3000);
    Draw("UI_LiveNumberOne.png");
    EXPECT_TRUE(At(UIWindowId::UILiveNumberOne, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f)
                    .Near(testsupport::Rgba::Of("#4CC77A"), 24));
    live.Hide(UIWindowId::UILiveNumberOne);

    // Shown directly with the gift component as its context, which spares the test running a whole
    // action down to its end.
    live.Show(UIWindowId::UILiveNumberOneExtend, &live.Gifts());
    live.Run(3000);
    Draw("UI_LiveNumberOneExtend.png");
    live.Hide(UIWindowId::UILiveNumberOneExtend);

    ESGiftItemSystem::OnGiftBtn(live.Bubble(7));
    live.Run(500);
    Draw("UI_HighGift.png");
    EXPECT_TRUE(live.IsShown(UIWindowId::UIHighGift));
}

TEST_F(LiveStreamOnScreen, TheLikePanelItsComboTheLikeRewardsAndTheInstructions) {
    live.Scene().AddComponent<presentation::InputViewComponent>();
    production::LiveLikeComponent& likes = production::LiveComponentSystem::GetLiveLikeComponent(live.Live());
    production::LiveLikeComponentSystem::Unlock(likes);
    live.Run(LiveStreamHost::kFrameMs);
    live.Show(UIWindowId::UILikeInstruction, &likes);
    live.Run(1000);
    Draw("UI_LikeInstruction.png");
    EXPECT_TRUE(At(UIWindowId::UILikeInstruction, "Panel/E_Picture", 0.42f, 0.5f).Near(kPink, 30));
    live.Tap(UIWindowId::UILikeInstruction, "Panel/ES_GetBtn/E_GetButton");
    live.Run(1000);

    ESLiveLikeSystem::LikeEffect(live.Hosted<ESLiveLike>(MainSlot::LiveLike), 3);
    const uikit::Vec2 size = live.host.engine.Ui().ScreenSize();
    // Twelve taps 100 ms apart take 1.2 seconds, close enough together to be drawn as one run of
    // likes.
    for (int tap = 0; tap < 12; ++tap) {
        testsupport::TapAt(live.host.engine, {size.x * 0.5f, size.y * 0.45f});
        live.Run(100);
    }
    Draw("UI_Main_Likes.png");
    EXPECT_TRUE(At(UIWindowId::UIMain, "Panel/ES_LiveLike/E_liveLikeBtn/LevelBg", 0.3f, 0.45f).Near(kPink, 30));

    live.Tap(UIWindowId::UIMain, "Panel/ES_LiveLike/E_liveLikeBtn");
    live.Run(1000);
    // An assertion rather than an expectation, so that no picture is written under this name when
    // the tap failed to open the window.
    ASSERT_TRUE(live.IsShown(UIWindowId::UILiveLikes));
    Draw("UI_LiveLikes.png");
    live.Hide(UIWindowId::UILiveLikes);

    // Each window is paired with the entity it is opened on: the stream itself for the live
    // instructions, its gift component for the rank instructions.
    const std::array<std::tuple<UIWindowId, framework::Entity*, const char*>, 2> instructions{{
        {UIWindowId::UILiveInstruction, &live.Live(), "UI_LiveInstruction.png"},
        {UIWindowId::UIRankInstruction, &live.Gifts(), "UI_RankInstruction.png"},
    }};
    for (const auto& [id, context, picture] : instructions) {
        live.Show(id, context);
        live.Run(1000);
        Draw(picture);
        live.Hide(id);
    }
}

} // namespace
} // namespace ui
