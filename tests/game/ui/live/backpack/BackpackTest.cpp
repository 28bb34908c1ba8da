/*
 * Checks the backpack window's list of pockets and gifts, the windows its cells open, its button
 * in the main window and the use of an item from there. Tests change the model, through the pocket
 * and gift systems or by setting a gift's fields, and then compare the cells on screen with a list
 * of short descriptions. Cells reads both the scene nodes and the window's item lists, so a
 * mismatch between the two shows up as a failed comparison. The window keeps its list until it is
 * reopened or something rebuilds it, which is why the order of changes and reads matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/CommonConfig.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/AdComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/live/backpack/UIBackPack.h"
#include "game/ui/live/backpack/UIBackpackItemWindows.h"
#include "game/ui/live/backpack/UIGiftInstruction.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/live/LiveWindowsHost.h"

namespace ui {
namespace {

using economy::Pocket;
using production::LiveGift;

constexpr UIWindowId kBackpack = UIWindowId::UIBackPack;
constexpr int32_t kAdTicket = 201;
constexpr int32_t kAlarmClock = 202;
constexpr int32_t kLargeAlarmClock = 203;
constexpr std::string_view kContent = "Panel/E_ScrollView/Viewport/EG_Content";

class Backpack : public ::testing::Test {
protected:
    // The result is dereferenced unchecked, so the id has to be one the backpack has a pocket for;
    // a pocket with nothing in it can still be fetched and filled.
    Pocket& PocketOf(int32_t configId) const {
        return *economy::BackpackComponentSystem::GetChild(live.Component<economy::BackpackComponent>(), configId);
    }
    // Takes the world as an argument so that a test can also reach the gifts of a world that is
    // not the current one.
    static LiveGift& GiftOf(const production::World& world, int32_t configId) {
        const auto& gifts =
            production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(world));
        return *production::LiveGiftComponentSystem::GetChild(gifts, configId);
    }
    LiveGift& CurrentGift(int32_t configId) const {
        return GiftOf(*production::WorldSystem::GetCurrentWorld(live.Scene()), configId);
    }
    // Writes the two fields directly, so count and money can be set apart from each other, as with
    // gifts received whose money is already gone. Nothing here tells an open window of the change.
    static void Receive(LiveGift& gift, double count, double money) {
        gift.count = count;
        gift.collectMoney = money;
    }

    /// The cells under the content rect, in their order: "pocket 202 x3", "gift 1 x2".
    [[nodiscard]] std::vector<std::string> Cells() const {
        const UIBackPack* window = live.Window<UIBackPack>();
        std::vector<std::string> cells;
        const scene::SceneObject& content = live.Node(kBackpack, kContent);
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            const scene::SceneObject& node = content.Child(i);
            // Inactive children are passed over, since the player sees no cell there.
            if (!node.ActiveSelf()) continue;
            // Stays as it is when no item in either list owns the node, so a cell left behind by
            // an earlier build spoils the comparison.
            std::string described = "unknown";
            // An item is matched to its node by address: the transform of its view must be the
            // very child under the content rect. Empty references are skipped.
            for (const auto& cell : window->esBackPackItemList)
                if (cell.Get() && cell.Get()->View()->UITransform() == &node)
                    described = "pocket " + std::to_string(cell.Get()->data.Get()->configId);
            for (const auto& cell : window->esBackPackGiftItemList)
                if (cell.Get() && cell.Get()->View()->UITransform() == &node)
                    described = "gift " + std::to_string(cell.Get()->data.Get()->DocData().Id);
            // Reads the number as drawn, not the model's count, so its shortening is checked too.
            const auto* count = UIFindHelper::FindDeepChild(node, "E_Bg/E_ItemNum")->GetComponent<uikit::Text>();
            cells.push_back(described + " x" + count->GetText());
        }
        return cells;
    }
    std::vector<std::string> Open() {
        live.Show(kBackpack);
        return Cells();
    }

    testing::LiveWindowsHost live;
};

using List = std::vector<std::string>;

TEST_F(Backpack, ListsUsablePocketsInTheirOrderThenTheCurrentWorldsReceivedGifts) {
    EXPECT_EQ(Open(), List{});
    live.Hide(kBackpack);

    // Pockets and gifts are filled in the reverse of the expected order, 203 before 201 and gift 2
    // before gift 1, so a list in order of arrival would fail.
    economy::PocketSystem::Add(PocketOf(kLargeAlarmClock), 1000);
    economy::PocketSystem::Add(PocketOf(kAdTicket), 2);
    Receive(CurrentGift(2), 3, 0); // received, its money already spent elsewhere: still listed
    Receive(CurrentGift(1), 1234, 50);
    // A world other than the current one keeps its gifts out of the list.
    for (const auto& entry :
         production::WorldComponentSystem::GetChildDict(*production::WorldSystem::GetWorldComponent(live.Scene()))
             .dict) {
        const auto* world = static_cast<const production::World*>(entry.value.Get());
        // Should another world's gifts leak in, the list would gain a "gift 3 x5", as gift 3 has
        // nothing in the current world.
        if (world != production::WorldSystem::GetCurrentWorld(live.Scene())) Receive(GiftOf(*world, 3), 5, 10);
    }
    // Gift counts are shortened, 1234 to "1.23K", while a pocket's 1000 is written out in full.
    EXPECT_EQ(Open(), (List{"pocket 201 x2", "pocket 203 x1000", "gift 1 x1.23K", "gift 2 x3"}));

    // Hiding hands every cell back; the next show builds the list as the model then stands.
    live.Hide(kBackpack);
    // The window object can still be fetched after hiding, which lets the test look at its emptied
    // lists.
    EXPECT_TRUE(live.Window<UIBackPack>()->esBackPackItemList.empty());
    EXPECT_TRUE(live.Window<UIBackPack>()->esBackPackGiftItemList.empty());
    // Both tickets are used, so the count reaches 0 and the pocket drops out of the next list.
    economy::PocketSystem::Use(PocketOf(kAdTicket), 2);
    EXPECT_EQ(Open(), (List{"pocket 203 x1000", "gift 1 x1.23K", "gift 2 x3"}));
}

TEST_F(Backpack, AClaimOrAUseRebuildsTheOpenListButAGainDoesNot) {
    economy::PocketSystem::Add(PocketOf(kAlarmClock), 2);
    Receive(CurrentGift(1), 4, 100);
    ASSERT_EQ(Open(), (List{"pocket 202 x2", "gift 1 x4"}));

    // The gain reaches the model but not the open list, which still shows two cells.
    economy::PocketSystem::Add(PocketOf(kAdTicket), 1);
    EXPECT_EQ(Cells(), (List{"pocket 202 x2", "gift 1 x4"}));

    // The claim removes gift 1 and rebuilds the list, and the rebuild also picks up the ticket
    // gained above. No frame runs between the claim and the read, so the new list has to be
    // complete when the call returns.
    production::LiveGiftSystem::ClearSendMoney(CurrentGift(1));
    EXPECT_EQ(Cells(), (List{"pocket 201 x1", "pocket 202 x2"}));

    economy::PocketSystem::Use(PocketOf(kAlarmClock), 2);
    EXPECT_EQ(Cells(), (List{"pocket 201 x1"}));

    // Hidden, a use elsewhere (a ticket spent on a rewarded ad) leaves the window empty.
    live.Hide(kBackpack);
    // The ticket is still in its pocket while the window is hidden, so this use could trigger a
    // rebuild; the list must stay empty until the next show.
    economy::PocketSystem::Use(PocketOf(kAdTicket), 1);
    EXPECT_TRUE(live.Window<UIBackPack>()->esBackPackItemList.empty());
}

TEST_F(Backpack, RebuildsStartedOneAfterAnotherEndWithOneCellEach) {
    economy::PocketSystem::Add(PocketOf(kAlarmClock), 1);
    Receive(CurrentGift(1), 1, 1);
    UIBackPack& window = *live.Show(kBackpack)->GetComponent<UIBackPack>();
    // Forget lets the refresh go on without anyone waiting for it. One is started right after the
    // show and two more back to back a frame later, so that rebuilds may overlap; an older one
    // that went on adding cells would list pocket 202 or gift 1 twice.
    UIBackPackSystem::Refresh(window).Forget();
    live.host.Frames(1);
    UIBackPackSystem::Refresh(window).Forget();
    UIBackPackSystem::Refresh(window).Forget();
    live.host.Frames(2);
    EXPECT_EQ(Cells(), (List{"pocket 202 x1", "gift 1 x1"}));
    // Cells sees active nodes only, so the sizes are checked as well, to catch a second item whose
    // node is hidden or elsewhere.
    EXPECT_EQ(window.esBackPackItemList.size(), 1u);
    EXPECT_EQ(window.esBackPackGiftItemList.size(), 1u);
}

TEST(PocketWindow, IsChosenByTheItemTypeAndTheAdState) {
    struct Case {
        config::ERewardType type;
        bool rewardAdEnabled;
        std::optional<UIWindowId> window;
    };
    // Only the ad ticket depends on the ad state: it opens the instructions while rewarded ads are
    // on and the use window once they are off. The alarm clock opens the use window either way,
    // and types that are not pocket goods give no window.
    const Case cases[] = {
        {config::ERewardType::AdTicket, true, UIWindowId::UIBackpackGoodsInstruction},
        {config::ERewardType::AdTicket, false, UIWindowId::UIBackpackUseGoods},
        {config::ERewardType::AlarmClock, true, UIWindowId::UIBackpackUseGoods},
        {config::ERewardType::AlarmClock, false, UIWindowId::UIBackpackUseGoods},
        {config::ERewardType::Money, true, std::nullopt},
        {config::ERewardType::Gift, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PocketWindow(c.type, c.rewardAdEnabled), c.window)
            << static_cast<int>(c.type) << " " << c.rewardAdEnabled;
}

TEST_F(Backpack, TappingACellOpensItsWindowWithItsPocketOrGift) {
    economy::PocketSystem::Add(PocketOf(kAdTicket), 1);
    Receive(CurrentGift(1), 1, 10);
    ASSERT_EQ(Open(), (List{"pocket 201 x1", "gift 1 x1"}));
    // The index counts all children of the content rect, inactive ones included, unlike Cells. The
    // tap lands on the centre of the cell's first child.
    const auto tapCell = [&](size_t index) {
        const scene::SceneObject& content = live.Node(kBackpack, kContent);
        testsupport::TapAt(live.host.engine,
                           testsupport::ScreenPointIn(live.host.engine, content.Child(index).Child(0), 0.5f, 0.5f));
        live.host.Frames(1);
    };

    tapCell(0);
    ASSERT_TRUE(live.IsShown(UIWindowId::UIBackpackGoodsInstruction));
    // Compares addresses, so the window has to hold the backpack's own pocket and not merely one
    // with the same id.
    EXPECT_EQ(live.Window<UIBackpackGoodsInstruction>()->data.Get(), &PocketOf(kAdTicket));
    live.Hide(UIWindowId::UIBackpackGoodsInstruction);

    tapCell(1);
    ASSERT_TRUE(live.IsShown(UIWindowId::UIGiftInstruction));
    EXPECT_EQ(live.Window<UIGiftInstruction>()->data.Get(), &CurrentGift(1));
    live.Hide(UIWindowId::UIGiftInstruction);

    // Once rewarded ads were removed, the ticket is exchanged in the use window.
    offers::AdComponentSystem::RemoveRewardAd(live.Component<offers::AdComponent>());
    // The same cell of the same open list now leads elsewhere, so the ad state is looked at when
    // the cell is tapped and not when the list is built.
    tapCell(0);
    ASSERT_TRUE(live.IsShown(UIWindowId::UIBackpackUseGoods));
    EXPECT_EQ(live.Window<UIBackpackUseGoods>()->data.Get(), &PocketOf(kAdTicket));
}

// What a case puts into the model, then what the button and its red dot should show. The name is
// printed when a check fails.
struct ButtonCase {
    const char* name;
    bool giftMoney;
    int32_t pocketItems;
    bool active;
    bool redDot;
};

TEST(BackpackButton, ShowsWhileTheBackpackIsActiveWithARedDotForMoneyOrItems) {
    const ButtonCase cases[] = {
        {"nothing yet", false, 0, false, false},
        {"a gift's money, every pocket empty", true, 0, true, true},
        {"an item", false, 1, true, true},
    };
    for (const auto& c : cases) {
        // A new game for each case, since a backpack activated in one would leave the button
        // showing in the next.
        testing::LiveWindowsHost live;
        auto& backpack = live.Component<economy::BackpackComponent>();
        UIMain& main = live.ShowMain();
        if (c.giftMoney) {
            production::World& world = *production::WorldSystem::GetCurrentWorld(live.Scene());
            auto& gifts =
                production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(world));
            production::LiveGiftComponentSystem::GetChild(gifts, 1)->collectMoney = 10;
            // Setting the money field does not activate the backpack, so this case does it by
            // hand. The case with an item has no such call: adding to a pocket is enough there.
            economy::BackpackComponentSystem::FeatureActivate(backpack);
        }
        if (c.pocketItems > 0)
            economy::PocketSystem::Add(*economy::BackpackComponentSystem::GetChild(backpack, kAlarmClock),
                                       c.pocketItems);
        UIMainSystem::RefreshBackpackBtn(main);
        EXPECT_EQ(live.Node(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_BackpackBtn").ActiveInHierarchy(), c.active)
            << c.name;
        // Asks for the dot's own flag, because under a hidden button it would count as inactive in
        // the hierarchy whatever its flag said.
        EXPECT_EQ(live.Node(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_BackpackBtn/E_Button/E_RedDot").ActiveSelf(),
                  c.redDot)
            << c.name;
    }
}

TEST_F(Backpack, APlayerUsesEveryAlarmClockFromTheMainWindow) {
    live.host.model.AcquireEverything(1); // an income for the clock to be worth
    Pocket& clocks = PocketOf(kAlarmClock);
    economy::PocketSystem::Add(clocks, 1);
    UIMain& main = live.ShowMain();
    UIMainSystem::RefreshBackpackBtn(main);
    // Taken before the clock is used, together with the money, to predict the sum. The assertion
    // makes sure that the sum differs from the starting money, or the last check would pass
    // without any payout.
    const double worth = economy::PocketSystem::GetValue(clocks, 1);
    ASSERT_GT(worth, 0);
    const double money = economy::NumericHelper::GetMoney();

    live.Tap(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_BackpackBtn/E_Button");
    ASSERT_EQ(Cells(), (List{"pocket 202 x1"}));
    testsupport::TapAt(
        live.host.engine,
        testsupport::ScreenPointIn(live.host.engine, live.Node(kBackpack, kContent).Child(0).Child(0), 0.5f, 0.5f));
    live.host.Frames(1);
    constexpr UIWindowId kUse = UIWindowId::UIBackpackUseGoods;
    ASSERT_TRUE(live.IsShown(kUse));
    // Only one clock is held, so asking for one more must change nothing: the payout below is
    // still that of a single clock and the count ends at 0, not below.
    live.Tap(kUse, "Panel/MiddleArea/EG_SelectCount/E_AddButton");
    live.Tap(kUse, "Panel/ES_GetBtn/E_GetButton");

    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money + worth);
    EXPECT_EQ(clocks.count, 0);
    EXPECT_FALSE(live.IsShown(kUse));
    // The backpack stayed open under the use window, and using the last clock has emptied its list
    // without a new show.
    EXPECT_EQ(Cells(), List{});
}

} // namespace
} // namespace ui
