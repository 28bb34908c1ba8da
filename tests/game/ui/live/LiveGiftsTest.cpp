/*
 * Drives the gift bubbles of the live stream through a simulated main window and checks them
 * against the object pools, the generator's queue and the animator states. A normal bubble waits
 * in normalGiftQueue, fades and goes back to its pool; a high bubble stays out of that queue,
 * fills a bar and clears existHighGift when it fades or is tapped. Time moves on with live.Run, in
 * milliseconds, so an expectation depends on the sum of the runs before it. Bubbles whose disposal
 * is checked are held through an EntityRef, which turns false once the entity is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/config/L10NHelper.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/StringFormat.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/UIHighGift.h"
#include "tests/game/ui/live/LiveStreamHost.h"

namespace ui {
namespace {

using testing::LiveStreamHost;

// Gift ids passed to live.Bubble and live.Gift. Two different high gifts are needed to tell which
// one the high gift window is showing.
constexpr int32_t kNormalGift = 1;
constexpr int32_t kHighGift = 7;
constexpr int32_t kOtherHighGift = 8;
constexpr std::string_view kLive = "Panel/EG_Live/ES_Live";
constexpr std::string_view kGiftArea = "Panel/EG_Live/ES_LiveGift";
constexpr std::string_view kRank = "Panel/EG_Live/ES_LiveGiftRank";

// Counts the objects lying in the pool under a key. A key with no stack yet counts as 0, so a test
// may ask before anything has been handed back.
size_t Parked(const LiveStreamHost& live, std::string_view key) {
    const auto& pools = live.Component<presentation::SceneObjectPoolContainer>().pools;
    const auto stack = pools.find(key);
    return stack == pools.end() ? 0 : stack->second.size();
}

size_t Queued(const LiveStreamHost& live) {
    return live.generator->normalGiftQueue.size();
}

// Compares the address of the queued widget, not the gift id, so two bubbles of the same gift are
// told apart.
bool InQueue(const LiveStreamHost& live, const ESGiftItem& bubble) {
    return std::ranges::any_of(live.generator->normalGiftQueue,
                               [&](const presentation::GiftBubble& queued) { return queued.widget.Get() == &bubble; });
}

// -- The live panel and the gift area --------------------------------------------------------------------------

TEST(LivePanels, EachShowsExactlyWhileItsPartOfTheCurrentStreamIsOpen) {
    // The false leaves the stream closed, so the three panels start hidden and each later change
    // comes from the calls below.
    LiveStreamHost live({}, false);
    EXPECT_FALSE(live.MainShows(kLive));
    EXPECT_FALSE(live.MainShows(kGiftArea));
    EXPECT_FALSE(live.MainShows(kRank));

    // Unlocking the stream acknowledges it.
    production::LiveComponentSystem::Unlock(live.Live());
    UIMainSystem::RefreshLive(*live.main);
    EXPECT_TRUE(live.MainShows(kLive));
    EXPECT_FALSE(live.MainShows(std::string(kLive) + "/E_Live/E_Arrow"));
    EXPECT_EQ(live.MainText("Panel/EG_Live/ES_Live/E_Live/E_AudienceNum"),
              economy::NumberUnitConversion::ToUnit(live.Live().liveAudienceCount, 1000, 3));
    // The expected text is formatted from the language table and the current rate instead of being
    // spelled out, so it follows a change of either. value_or keeps a missing entry from throwing
    // at this point.
    const std::string perMinute = framework::StringFormat::Format(
        config::L10NHelper::GetTextByLanguage("主界面/直播每分钟增加人数").value_or(""),
        std::to_string(production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(live.Live())));
    EXPECT_EQ(live.MainText("Panel/EG_Live/ES_Live/E_Live/E_AudiencePerMin"), perMinute);

    // The guard covers gifts that are open already at this point. Either way the refresh below
    // meets gifts that are unlocked but still unacknowledged, the state in which both gift panels
    // must stay hidden.
    if (!production::LiveGiftComponentSystem::IsUnlock(live.Gifts()))
        production::LiveGiftComponentSystem::Unlock(live.Gifts());
    UIMainSystem::RefreshLive(*live.main);
    EXPECT_FALSE(live.MainShows(kGiftArea)) << "gifts unlocked but not yet acknowledged";
    EXPECT_FALSE(live.MainShows(kRank));

    // The acknowledgement alone brings up both panels: nothing but it and the refresh lies between
    // the hidden and the shown checks.
    production::LiveGiftComponentSystem::ManualAvailable(live.Gifts());
    UIMainSystem::RefreshLive(*live.main);
    EXPECT_TRUE(live.MainShows(kGiftArea));
    EXPECT_TRUE(live.MainShows(kRank));
}

// -- Normal bubbles --------------------------------------------------------------------------------------------

class GiftBubbles : public ::testing::Test {
protected:
    // Built anew for each test, which is why the tests can expect exact pool and queue counts such
    // as 1 and 0.
    LiveStreamHost live;
};

// The runs add up to a timeline: Shown at 2970 ms, Fade at 3000, risen by 150 at 3500, still alive
// at 3980 and disposed by 4010. A change to one run shifts every check after it.
TEST_F(GiftBubbles, ANormalBubbleInitsFadesAfterThreeSecondsAndIsBackInThePoolAfterFour) {
    framework::EntityRef<ESGiftItem> bubble(live.Bubble(kNormalGift, 3));
    EXPECT_EQ(LiveStreamHost::State(*bubble), "Init");
    EXPECT_TRUE(InQueue(live, *bubble));
    EXPECT_EQ(live.Text(UIWindowId::UIMain, "Panel/EG_Live/ES_LiveGift/E_LiveNormalGift/ES_GiftItem/E_GiftCount"),
              "X3");
    // The starting height is read before any time runs, because the rise is checked relative to it
    // and the bubble's place in the area is not fixed here.
    const scene::SceneObject* object = bubble->obj.Get();
    const float y = object->GetTransform().LocalPosition().y;

    live.Run(2970);
    EXPECT_EQ(LiveStreamHost::State(*bubble), "Shown");
    live.Run(30);
    EXPECT_EQ(LiveStreamHost::State(*bubble), "Fade");
    live.Run(500);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, y + 150) << "it rises as it fades";

    // This is 980 ms into the fade, so the bubble must still exist. The ASSERT ends the test if it
    // went early, since the check after the next 30 ms would then prove nothing about the time of
    // disposal.
    live.Run(480);
    ASSERT_TRUE(bubble);
    live.Run(30);
    EXPECT_FALSE(bubble) << "disposed 1000 ms after its fade began";
    EXPECT_EQ(Parked(live, "ES_GiftItem"), 1u);
    EXPECT_EQ(Queued(live), 0u);
}

TEST_F(GiftBubbles, APausedGameHoldsANormalBubble) {
    framework::EntityRef<ESGiftItem> bubble(live.Bubble(kNormalGift));
    framework::TimeScaleComponent& clock = *framework::TimeScaleComponent::Instance;
    framework::TimeScaleComponentSystem::Pause(clock);
    // Ten seconds under pause are more than three times the 3000 ms wait, yet no fade may come.
    // After the restart the bubble fades within 3000 ms, as none of its wait was used up during
    // the pause.
    live.Run(10000);
    ASSERT_TRUE(bubble);
    EXPECT_NE(LiveStreamHost::State(*bubble), "Fade");
    framework::TimeScaleComponentSystem::Restart(clock);
    live.Run(3000);
    EXPECT_EQ(LiveStreamHost::State(*bubble), "Fade");
}

TEST_F(GiftBubbles, PastTheMaximumTheOldestBubbleFadesOnceAndTheOthersStay) {
    const int32_t maximum = economy::LoadedTables().Get<config::TbLiveConfig>()->LiveGiftMaxCount;
    ASSERT_EQ(maximum, 4);
    std::vector<framework::EntityRef<ESGiftItem>> bubbles;
    // Makes five bubbles for a maximum of 4. The loop runs no time itself, so the fade of index 0
    // comes from the count and not from the end of its own wait.
    for (int32_t i = 0; i < maximum + 1; ++i)
        bubbles.emplace_back(live.Bubble(kNormalGift));
    EXPECT_EQ(LiveStreamHost::State(*bubbles[0]), "Fade");
    for (size_t i = 1; i < bubbles.size(); ++i)
        EXPECT_NE(LiveStreamHost::State(*bubbles[i]), "Fade") << i;

    // The oldest's own wait ends during its fade: nothing more happens to it, and no other bubble fades.
    live.Run(1000);
    EXPECT_FALSE(bubbles[0]);
    // Five bubbles entered the queue and only the oldest left it, so 4 remain.
    EXPECT_EQ(Queued(live), static_cast<size_t>(maximum));
    for (size_t i = 1; i < bubbles.size(); ++i)
        EXPECT_NE(LiveStreamHost::State(*bubbles[i]), "Fade") << i;
}

TEST_F(GiftBubbles, ABubbleDisposedWhileItWaitsNeitherFadesNorMoves) {
    ESGiftItem& bubble = live.Bubble(kNormalGift);
    // Fetched before Dispose, because the bubble must not be used afterwards while its object
    // lives on in the pool.
    scene::SceneObject* object = bubble.obj.Get();
    bubble.Dispose();
    EXPECT_EQ(Parked(live, "ES_GiftItem"), 1u) << "its object goes back at once";
    const float y = object->GetTransform().LocalPosition().y;
    // Covers the whole 3000 ms wait and the 1000 ms fade the bubble would have had. Anything still
    // pending would show on the pooled object as a move, a Fade state or a second entry in the
    // pool.
    live.Run(5000);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, y);
    EXPECT_EQ(object->GetComponent<anim::Animator>()->CurrentStateName() == "Fade", false);
    EXPECT_EQ(Parked(live, "ES_GiftItem"), 1u) << "handed back once";
    EXPECT_TRUE(live.host.Errors().empty()) << (live.host.Errors().empty() ? "" : live.host.Errors().front());
}

// The newer bubble is faded twice while the older one is still queued ahead of it. If the second
// request took out whatever entry was left, the queue would end up empty, so both its size and the
// remaining widget are checked.
TEST_F(GiftBubbles, TwoFadeRequestsForOneBubbleTakeOneEntryOutOfTheQueue) {
    ESGiftItem& first = live.Bubble(kNormalGift);
    ESGiftItem& second = live.Bubble(kNormalGift);
    const presentation::GiftBubble bubble{framework::EntityRef<framework::Entity>(second), second.obj};
    presentation::LiveGiftComponentViewSystem::FadeGift(*live.generator, bubble);
    presentation::LiveGiftComponentViewSystem::FadeGift(*live.generator, bubble);
    live.Run(1000);
    ASSERT_EQ(Queued(live), 1u);
    EXPECT_EQ(live.generator->normalGiftQueue.front().widget.Get(), &first);
}

TEST_F(GiftBubbles, TheSenderIsAnyRowOfTheTableAndTheGiftKeepsTheLastOnesSender) {
    // A fixed seed makes the 120 draws the same on each run. If the draw left out the last row,
    // the set would end one short of the table's row count.
    framework::RandomGenerator::Seed(7);
    const auto rows = economy::LoadedTables().Get<config::TbGiftSender>().DataList();
    std::set<int32_t> drawn;
    for (int i = 0; i < 120; ++i) {
        ESGiftItem& bubble = live.Bubble(kNormalGift);
        // Read straight after the bubble is made, since the next bubble of the same gift replaces
        // the sender kept on the gift.
        const config::DocGiftSender* sender = live.Gift(kNormalGift).senderData;
        ASSERT_NE(sender, nullptr);
        drawn.insert(sender->Id);
        EXPECT_EQ(
            live.Text(UIWindowId::UIMain, "Panel/EG_Live/ES_LiveGift/E_LiveNormalGift/ES_GiftItem/E_CharacterName"),
            sender->SenderName.Str());
        // Keeps one bubble in the area at a time, so the path above finds the current one and the
        // maximum of 4 is not reached.
        bubble.Dispose();
    }
    EXPECT_EQ(drawn.size(), rows.size()) << "the last row too";
}

TEST_F(GiftBubbles, ANewBubbleLiesInsideTheGiftArea) {
    ESGiftItem& bubble = live.Bubble(kNormalGift);
    const scene::SceneObject& area = live.Node(UIWindowId::UIMain, kGiftArea);
    const auto centre = testsupport::ScreenPointIn(live.host.engine, *bubble.obj.Get(), 0.5f, 0.5f);
    const auto low = testsupport::ScreenPointIn(live.host.engine, area, 0.0f, 0.0f);
    const auto high = testsupport::ScreenPointIn(live.host.engine, area, 1.0f, 1.0f);
    // The corners are ordered with min and max, so the check holds whichever way the screen axes
    // run. Only the bubble's centre has to lie inside; its edges may reach beyond the area.
    EXPECT_GE(centre.x, std::min(low.x, high.x));
    EXPECT_LE(centre.x, std::max(low.x, high.x));
    EXPECT_GE(centre.y, std::min(low.y, high.y));
    EXPECT_LE(centre.y, std::max(low.y, high.y));
}

TEST_F(GiftBubbles, ATapOnANormalBubbleDoesNothing) {
    framework::EntityRef<ESGiftItem> bubble(live.Bubble(kNormalGift));
    // Unlike a high bubble's tap, this one must neither dispose the bubble nor open the window.
    ESGiftItemSystem::OnGiftBtn(*bubble);
    EXPECT_TRUE(bubble);
    EXPECT_FALSE(live.IsShown(UIWindowId::UIHighGift));
}

// -- High bubbles ----------------------------------------------------------------------------------------------

constexpr std::string_view kHighBubble = "Panel/EG_Live/ES_LiveGift/E_HighLevelGift/ES_HighGiftItem";

float Bar(const ESGiftItem& bubble) {
    return bubble.View()->E_ProgressBar()->FillAmount();
}

TEST_F(GiftBubbles, AHighBubblesBarFillsOverItsDurationThenItFadesAndTheNextHighGiftMayCome) {
    ASSERT_FLOAT_EQ(ESGiftItemSystem::Duration(), 8.0f);
    // Set by hand, so that the later false can only come from the bubble's own fade.
    live.generator->existHighGift = true;
    framework::EntityRef<ESGiftItem> bubble(live.Bubble(kHighGift));
    EXPECT_FALSE(live.MainShows(std::string(kHighBubble) + "/E_GiftCount"));
    EXPECT_FALSE(InQueue(live, *bubble));
    live.Run(3990);
    // 3990 of 8000 ms give 0.49875, which is 0.00125 below one half and so within the tolerance of
    // 0.002. The next run brings the total to 8010 ms, just past the end of the bar.
    EXPECT_NEAR(Bar(*bubble), 0.5f, 0.002f);
    EXPECT_TRUE(live.generator->existHighGift);
    live.Run(4020);
    EXPECT_EQ(LiveStreamHost::State(*bubble), "Fade");
    EXPECT_FALSE(live.generator->existHighGift);
    live.Run(1000);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(Parked(live, "ES_HighGiftItem"), 1u);
}

TEST_F(GiftBubbles, APausedGameHoldsTheHighBar) {
    framework::EntityRef<ESGiftItem> bubble(live.Bubble(kHighGift));
    live.Run(2000);
    // The bar is compared with its own reading before the pause, which does not depend on the
    // exact duration or on frame rounding.
    const float bar = Bar(*bubble);
    framework::TimeScaleComponent& clock = *framework::TimeScaleComponent::Instance;
    framework::TimeScaleComponentSystem::Pause(clock);
    live.Run(4000);
    EXPECT_FLOAT_EQ(Bar(*bubble), bar);
    framework::TimeScaleComponentSystem::Restart(clock);
}

TEST(HighBubble, ABarOfNoLengthIsFullAndEndsOnItsFirstFrame) {
    // The duration comes from the configuration given to the host when it is built, so this test
    // makes its own host instead of using the fixture. Dividing the elapsed time by 0 would not
    // give 1, so a length of zero needs its own result: full, and fading at once.
    LiveStreamHost live(testing::LiveConfigWith([](config::DocLiveConfig& c) { c.ESGiftItemDuration = 0; }));
    live.generator->existHighGift = true;
    framework::EntityRef<ESGiftItem> bubble(live.Bubble(kHighGift));
    live.Run(LiveStreamHost::kFrameMs);
    ASSERT_TRUE(bubble);
    EXPECT_FLOAT_EQ(Bar(*bubble), 1.0f);
    EXPECT_EQ(LiveStreamHost::State(*bubble), "Fade");
    EXPECT_FALSE(live.generator->existHighGift);
}

TEST_F(GiftBubbles, ATappedHighBubbleOpensTheHighGiftWindowForItsGiftAndGoesAtOnce) {
    live.generator->existHighGift = true;
    framework::EntityRef<ESGiftItem> bubble(live.Bubble(kHighGift));
    // Goes through the real button instead of calling the handler. The checks follow without a run
    // of the 1000 ms fade, so the bubble must be disposed and pooled by the tap itself.
    live.Tap(UIWindowId::UIMain, std::string(kHighBubble) + "/E_BGButton");
    EXPECT_FALSE(bubble);
    EXPECT_EQ(Parked(live, "ES_HighGiftItem"), 1u);
    EXPECT_FALSE(live.generator->existHighGift);
    ASSERT_TRUE(live.IsShown(UIWindowId::UIHighGift));
    EXPECT_EQ(live.Window<UIHighGift>()->data.Get(), &live.Gift(kHighGift));
}

TEST_F(GiftBubbles, AHighBubbleTappedWhileTheWindowShowsAnotherGiftWaitsForIt) {
    // Gift 7 takes the window first. The tap for gift 8 must not replace it: the window still
    // holds gift 7 a frame later, and gift 8 appears only after OnGet has finished with the first.
    ESGiftItemSystem::OnGiftBtn(live.Bubble(kHighGift));
    live.Run(LiveStreamHost::kFrameMs);
    ESGiftItemSystem::OnGiftBtn(live.Bubble(kOtherHighGift));
    live.Run(LiveStreamHost::kFrameMs);
    EXPECT_EQ(live.Window<UIHighGift>()->data.Get(), &live.Gift(kHighGift));

    UIHighGiftSystem::OnGet(*live.Window<UIHighGift>());
    live.Run(LiveStreamHost::kFrameMs);
    ASSERT_TRUE(live.IsShown(UIWindowId::UIHighGift));
    EXPECT_EQ(live.Window<UIHighGift>()->data.Get(), &live.Gift(kOtherHighGift));
}

} // namespace
} // namespace ui
