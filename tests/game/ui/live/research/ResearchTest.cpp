/*
 * Checks the research window, its gem offer and the research button and reminder on the main
 * window against the money, gems and items of the current world. The fixture switches research on
 * and reads the items by price, so the tests work with whatever prices are configured. Money is
 * set through a helper that also runs a frame, since the windows follow a change of money only as
 * frames pass. Visible rows become short strings of item id and button name, which the tests
 * compare with strings built from the expected items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/GameStatsComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/live/research/ResearchButtons.h"
#include "game/ui/live/research/UIResearch.h"
#include "tests/game/ui/live/LiveWindowsHost.h"

namespace ui {
namespace {

using config::CurrencyType;
using production::ResearchItem;

constexpr UIWindowId kResearch = UIWindowId::UIResearch;
constexpr std::string_view kResearchBtn = "Panel/Bottom/ES_ResearchBtn";
constexpr std::string_view kRedDot = "Panel/Bottom/ES_ResearchBtn/E_ResearchButton/E_ResearchRedDotImage";
constexpr std::string_view kRedDotText =
    "Panel/Bottom/ES_ResearchBtn/E_ResearchButton/E_ResearchRedDotImage/E_ResearchRedDotText";
constexpr std::string_view kTip = "Panel/E_LeftGroup/ES_ResearchTipBtn";
constexpr std::string_view kOption = "Panel/ES_ResearchItemAdditionOption";

// The current world's research, switched on, over the shipped window and main window.
class Research : public ::testing::Test {
protected:
    // Research is on for every test; the gem offer has a feature of its own that a test switches
    // on when it needs it.
    Research() { Feature(ResearchOf().featureComponent, true); }

    production::ResearchComponent& ResearchOf() const {
        return *production::WorldSystem::GetCurrentWorld(live.Scene())->GetComponent<production::ResearchComponent>();
    }
    production::ResearchPage& Page() const {
        return *production::ResearchComponentSystem::GetPage(ResearchOf(),
                                                             static_cast<int32_t>(config::ResearchPageType::One));
    }
    static void Feature(const framework::EntityRef<economy::WrapFeatureComponent>& feature, bool on) {
        feature.Get()->active = on;
    }
    /// The page's items, cheapest first.
    std::vector<ResearchItem*> Items() const {
        // The page is prepared before its children are read, as the tests take index 0 for the
        // cheapest item. The pointers do not own the items.
        production::ResearchPageSystem::PopulateToUpgradeList(Page());
        std::vector<ResearchItem*> items;
        for (const auto& item : Page().childList)
            items.push_back(item.Get());
        return items;
    }
    static double Price(const ResearchItem& item) {
        return production::ResearchItemSystem::GetCostValue(item, CurrencyType::Money).doubleValue;
    }
    void SetMoney(double money) {
        economy::PlayerInfoComponentSystem::SetMoney(live.Component<economy::PlayerInfoComponent>(), money);
        // The frame lets open windows react, so a test can check them right after the call.
        live.host.Frames(1);
    }
    bool Flag(economy::GameStatsType type) const {
        return economy::GameStatsComponentSystem::GetBool(live.Component<economy::GameStatsComponent>(), type);
    }

    /// The shown rows, top to bottom: the item's id and which money button it shows ("101 money", "102 gray").
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const UIResearch* window = live.Window<UIResearch>();
        for (const auto& ref : window->scrollItemResearchInfos) {
            const Scroll_ItemResearchInfo* row = ref.Get();
            const scene::SceneObject* cell = row ? row->UITransform() : nullptr;
            // Rows without an object or with an inactive one are left out, so the result holds
            // only what is on screen.
            if (!cell || !cell->ActiveInHierarchy()) continue;
            rows.push_back(std::to_string(row->research.Get()->DocData().Id) + " " + Shows(*cell, "Panel"));
        }
        return rows;
    }
    /// The option row: "hidden", or its item's id and which gem button it shows ("101 gem", "101 gray").
    std::string Option() const {
        // Checked first, because a hidden option row need not have an item to read an id from.
        if (!live.Active(kResearch, kOption)) return "hidden";
        const scene::SceneObject& row = live.Node(kResearch, std::string(kOption) + "/bg/Item_ResearchInfo");
        const auto* option = live.Window<UIResearch>()
                                 ->GetComponent<UIResearchViewComponent>()
                                 ->ES_ResearchItemAdditionOption()
                                 ->View()
                                 ->Row();
        return std::to_string(option->research.Get()->DocData().Id) + " " + Shows(row, "Panel");
    }
    /// Which of the row's price buttons show: the one price button a pattern leaves.
    static std::string Shows(const scene::SceneObject& cell, std::string_view panel) {
        std::string shown;
        // Both gray buttons give the name "gray", so a result does not tell them apart; the
        // calling method decides which kind is meant. Several visible buttons are joined, as in
        // "money+gem", and so fail a comparison that expects one.
        for (const auto& [path, name] : {std::pair{"ES_MoneyBtn/E_MoneyButton", "money"},
                                         {"ES_MoneyGrayBtn/E_MoneyGrayButton", "gray"},
                                         {"ES_GemBtn/E_GemButton", "gem"},
                                         {"ES_GemGrayBtn/E_GemGrayButton", "gray"},
                                         {"ES_AdBtn/E_AdButton", "ad"}}) {
            const scene::SceneObject* node = UIFindHelper::FindDeepChild(cell, std::string(panel) + "/" + path);
            if (node && node->ActiveInHierarchy()) shown += (shown.empty() ? "" : "+") + std::string(name);
        }
        return shown;
    }
    // Builds the expected text in the same form as Rows() and Option(), for example item 101 and
    // "gray" give "101 gray".
    static std::string Row(const ResearchItem* item, std::string_view shown) {
        return std::to_string(item->DocData().Id) + " " + std::string(shown);
    }
    void TapRowButton(size_t row, std::string_view button) {
        const Scroll_ItemResearchInfo* item = live.Window<UIResearch>()->scrollItemResearchInfos[row].Get();
        const scene::SceneObject* node = UIFindHelper::FindDeepChild(*item->UITransform(), button);
        // Taps the centre of the node as a player would, and the frame after it lets the tap take
        // effect. The row and the button must exist.
        testsupport::TapAt(live.host.engine, testsupport::ScreenPointIn(live.host.engine, *node, 0.5f, 0.5f));
        live.host.Frames(1);
    }

    testing::LiveWindowsHost live;
};

using List = std::vector<std::string>;

TEST_F(Research, ListsTheFourCheapestOpenItemsWithTheMoneyButtonTheyCanPay) {
    const std::vector<ResearchItem*> items = Items();
    ASSERT_GE(items.size(), 6U);
    // The second price must be strictly higher, or money for the first item would also turn the
    // second row's button.
    ASSERT_LT(Price(*items[0]), Price(*items[1]));
    SetMoney(0);
    live.Show(kResearch);
    EXPECT_EQ(Rows(),
              (List{Row(items[0], "gray"), Row(items[1], "gray"), Row(items[2], "gray"), Row(items[3], "gray")}));
    EXPECT_EQ(Option(), "hidden") << "the add-option is off";

    // Money crossing a price while the window is open redraws the list.
    SetMoney(Price(*items[0]));
    EXPECT_EQ(Rows(),
              (List{Row(items[0], "money"), Row(items[1], "gray"), Row(items[2], "gray"), Row(items[3], "gray")}));
}

TEST_F(Research, AMoneyPurchaseDropsTheRowAndTheNextCheapestMovesUp) {
    const std::vector<ResearchItem*> items = Items();
    // Exactly the first price, so the purchase leaves 0 and every remaining row must turn gray.
    SetMoney(Price(*items[0]));
    live.Show(kResearch);

    TapRowButton(0, "Panel/ES_MoneyBtn/E_MoneyButton");
    EXPECT_TRUE(production::ResearchItemSystem::IsMax(*items[0]));
    EXPECT_EQ(live.Component<economy::PlayerInfoComponent>().money, 0);
    // Items 1 to 4 fill the four rows: the bought item is gone and the fifth cheapest has moved
    // into the last place.
    EXPECT_EQ(Rows(),
              (List{Row(items[1], "gray"), Row(items[2], "gray"), Row(items[3], "gray"), Row(items[4], "gray")}));

    // A gray button takes no purchase.
    TapRowButton(0, "Panel/ES_MoneyGrayBtn/E_MoneyGrayButton");
    EXPECT_FALSE(production::ResearchItemSystem::IsMax(*items[1]));
}

TEST_F(Research, TheOptionRowOffersTheCheapestItemForGemsWhileMoneyCannotBuyIt) {
    Feature(ResearchOf().addOptionFeatureComponent, true);
    const std::vector<ResearchItem*> items = Items();
    // With neither gems nor money the offer is still shown, but on its gray button.
    live.SetGems(0);
    SetMoney(0);
    live.Show(kResearch);
    EXPECT_EQ(Option(), Row(items[0], "gray"));

    live.SetGems(1000);
    // Setting the gems runs no frame by itself here, so one is run before the row is read.
    live.host.Frames(1);
    EXPECT_EQ(Option(), Row(items[0], "gem"));

    // Affordable with money, the cheapest item is no longer offered for gems.
    SetMoney(Price(*items[0]));
    EXPECT_EQ(Option(), "hidden");
    // Taking the money away again brings the gem offer back for the purchase below.
    SetMoney(0);

    // Bought with gems, it leaves both the list and the option row.
    const scene::SceneObject& gem =
        live.Node(kResearch, std::string(kOption) + "/bg/Item_ResearchInfo/Panel/ES_GemBtn/E_GemButton");
    testsupport::TapAt(live.host.engine, testsupport::ScreenPointIn(live.host.engine, gem, 0.5f, 0.5f));
    live.host.Frames(1);
    EXPECT_TRUE(production::ResearchItemSystem::IsMax(*items[0]));
    EXPECT_EQ(Rows().front(), Row(items[1], "gray"));
    // The gems left from the 1000 still pay for the next item, so its button is the active one.
    EXPECT_EQ(Option(), Row(items[1], "gem"));
}

TEST_F(Research, EverythingBoughtListsNoRowAndNoOption) {
    Feature(ResearchOf().addOptionFeatureComponent, true);
    // Items() is evaluated once before the loop, so levelling items up does not disturb the walk.
    // The level-up is called directly and needs no money set by the test.
    for (ResearchItem* item : Items())
        production::ResearchItemSystem::DoLevelUp(*item);
    live.Show(kResearch);
    EXPECT_EQ(Rows(), List{});
    EXPECT_EQ(Option(), "hidden");
}

TEST_F(Research, EachShowStartsFreshAndHideDropsTheRows) {
    live.Show(kResearch);
    UIResearch& window = *live.Window<UIResearch>();
    // Kept only as an address, to be compared with the first row after the next show; the row
    // itself is gone once the window hides.
    const Scroll_ItemResearchInfo* first = window.scrollItemResearchInfos.front().Get();
    EXPECT_TRUE(window.isShow);
    live.Hide(kResearch);
    // The window object outlives the hide, which is why its fields can still be read through the
    // same reference.
    EXPECT_FALSE(window.isShow);
    EXPECT_TRUE(window.scrollItemResearchInfos.empty());
    EXPECT_EQ(window.world.Get(), nullptr);

    // Hidden, a change of money rebuilds nothing.
    SetMoney(1e9);
    EXPECT_TRUE(window.scrollItemResearchInfos.empty());

    live.Show(kResearch);
    EXPECT_EQ(window.currentPageType, config::ResearchPageType::One);
    ASSERT_EQ(window.scrollItemResearchInfos.size(), 4U);
    // A different address shows that the rows were built anew and not kept from the first show.
    EXPECT_NE(window.scrollItemResearchInfos.front().Get(), first);
}

// The research button on the main window.
TEST_F(Research, TheButtonShowsOnceTheCheapestItemWasAffordableAndCountsWhatMoneyBuysNow) {
    const std::vector<ResearchItem*> items = Items();
    SetMoney(0);
    live.ShowMain();
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kResearchBtn)) << "never affordable";

    // Pays for the first item and leaves half the price of the second, so buying both is out of
    // reach and the dot counts 1. With prices of 100 and 300 this is 250: after the first purchase
    // 150 remain, short of 300.
    SetMoney(Price(*items[0]) + Price(*items[1]) / 2);
    EXPECT_TRUE(live.Active(UIWindowId::UIMain, kResearchBtn));
    // The flag records that an item was affordable once, so the button can stay when the money
    // drops to 0 below.
    EXPECT_TRUE(Flag(economy::GameStatsType::HasMoneyUpgradeResearch));
    EXPECT_TRUE(live.Active(UIWindowId::UIMain, kRedDot));
    EXPECT_EQ(live.Text(UIWindowId::UIMain, kRedDotText), "1");

    SetMoney(0);
    EXPECT_TRUE(live.Active(UIWindowId::UIMain, kResearchBtn)) << "stays after the money drops";
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kRedDot));

    // Research switched off in the world: hidden.
    Feature(ResearchOf().featureComponent, false);
    // The feature flag is written directly, so a change of money from 0 to 1, with its frame,
    // follows before the button is checked.
    SetMoney(1);
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kResearchBtn));
}

TEST_F(Research, ATapOnTheButtonOpensTheWindowAndStartsTheReminder) {
    // Plenty of money, so the button is there from the first drawing.
    SetMoney(1e12);
    live.ShowMain();
    ASSERT_TRUE(live.Active(UIWindowId::UIMain, kResearchBtn));
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kTip)) << "never tapped: no tip";
    // 200 frames of one second, longer than the countdown of three minutes, so the missing tip is
    // due to the missing tap and not to the time.
    live.host.Frames(200, 1000);
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kTip)) << "never tapped: no tip, even after the countdown";

    live.Tap(UIWindowId::UIMain, std::string(kResearchBtn) + "/E_ResearchButton");
    EXPECT_TRUE(Flag(economy::GameStatsType::HasClickResearchBtn));
    EXPECT_TRUE(live.IsShown(kResearch));
    // The countdown is measured from leaving the window, so the frames below start after this
    // call.
    live.Hide(kResearch);

    // Hidden for three minutes after leaving the window, then shown.
    live.host.Frames(179, 1000);
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kTip));
    live.host.Frames(2, 1000);
    EXPECT_TRUE(live.Active(UIWindowId::UIMain, kTip));

    // Its tap opens the guide, whose close hides the tip and restarts the countdown.
    live.Tap(UIWindowId::UIMain, std::string(kTip) + "/E_ResearchTipBtn");
    ASSERT_TRUE(live.IsShown(UIWindowId::UIGuideResearch));
    live.Tap(UIWindowId::UIGuideResearch, "Panel/ES_CloseBtn1/E_CloseButton");
    EXPECT_FALSE(live.IsShown(UIWindowId::UIGuideResearch));
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kTip));
    // Again 181 seconds, counted from the closing of the guide, which shows that the countdown
    // started over in full.
    live.host.Frames(181, 1000);
    EXPECT_TRUE(live.Active(UIWindowId::UIMain, kTip));

    // Everything bought: hidden at the next refresh and never counting again.
    for (ResearchItem* item : Items())
        production::ResearchItemSystem::DoLevelUp(*item);
    UIMainSystem::RefreshResearchTipBtn(*live.Window<UIMain>());
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kTip));
    // The tip is fetched from its slot on the main window, which still holds it while it is
    // hidden.
    auto* tip = static_cast<ESResearchTipBtn*>(
        live.Window<UIMain>()->GetComponent<UIMainViewComponent>()->Hosted(MainSlot::ResearchTipBtn));
    // Even an explicit restart must leave no timer once there is nothing left to buy.
    ESResearchTipBtnSystem::ReStart(*tip);
    EXPECT_FALSE(economy::WrapRepeatedTimerSystem::HasTimer(*tip->timer.Get()));
}

} // namespace
} // namespace ui
