/*
 * Drives the backpack's item windows through a windows host and checks what they show against what
 * they pay. A test stocks a pocket or a gift, shows a window with a pointer to it, taps nodes by
 * path, then compares the texts, the live buttons and the money, gem and item counts. The
 * UseWindow fixture carries the tests that choose a count, while the two instruction windows have
 * plain tests with their own host. Stocking has to come before the show, because the expected
 * texts and buttons depend on the counts at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/CommonConfig.h"
#include "game/config/L10NHelper.h"
#include "game/config/LiveConfig.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/live/backpack/UIBackPack.h"
#include "game/ui/live/backpack/UIBackpackItemWindows.h"
#include "game/ui/live/backpack/UIGiftInstruction.h"
#include "tests/game/ui/live/LiveWindowsHost.h"

namespace ui {
namespace {

using economy::Pocket;

constexpr int32_t kAdTicket = 201;
constexpr int32_t kAlarmClock = 202;
constexpr UIWindowId kUse = UIWindowId::UIBackpackUseGoods;

// The id has to be one the backpack has a child for, as the pointer is dereferenced directly. The
// reference is to the backpack's own pocket, so later changes of its count are seen through it.
Pocket& PocketOf(const testing::LiveWindowsHost& live, int32_t configId) {
    return *economy::BackpackComponentSystem::GetChild(live.Component<economy::BackpackComponent>(), configId);
}

// Goes from the current world to its live component, then to the gift list and the child with this
// id. The gift is the world's own, so tests can write its count and collected amount in place.
production::LiveGift& CurrentGift(const testing::LiveWindowsHost& live, int32_t configId) {
    production::World& world = *production::WorldSystem::GetCurrentWorld(live.Scene());
    const auto& gifts =
        production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(world));
    return *production::LiveGiftComponentSystem::GetChild(gifts, configId);
}

class UseWindow : public ::testing::Test {
protected:
    // The items are added to what the pocket already holds, so a second call on the same pocket
    // stacks. The window gets a pointer to the pocket itself, not a number, and can follow later
    // changes of its count.
    void Open(int32_t configId, int32_t items) {
        economy::PocketSystem::Add(PocketOf(live, configId), items);
        live.Show(kUse, &PocketOf(live, configId));
    }
    void Tap(std::string_view path) { live.Tap(kUse, path); }
    /// The controls shown now: the count, then which of add, subtract and use are live ("+", "-", "use").
    [[nodiscard]] std::string State() const {
        std::string state = live.Text(kUse, "Panel/MiddleArea/EG_SelectCount/E_NumberGrid/E_numberText");
        // Each control has a live node and a gray twin, and only the live one adds its name to the
        // string. Both or neither showing fails the expectation without ending the test, so the
        // string is still built and compared.
        const auto pair = [&](std::string_view on, std::string_view gray, const char* name) {
            const bool shown = live.Active(kUse, on);
            EXPECT_NE(shown, live.Active(kUse, gray)) << name << ": exactly one of the pair shows";
            if (shown) state += std::string(" ") + name;
        };
        pair("Panel/MiddleArea/EG_SelectCount/E_AddButton", "Panel/MiddleArea/EG_SelectCount/E_AddGray", "+");
        pair("Panel/MiddleArea/EG_SelectCount/E_SubtractBtn", "Panel/MiddleArea/EG_SelectCount/E_SubtractGray", "-");
        pair("Panel/ES_GetBtn/E_GetButton", "Panel/ES_GrayGetBtn/E_GetButton", "use");
        return state;
    }
    static constexpr std::string_view kAdd = "Panel/MiddleArea/EG_SelectCount/E_AddButton";
    static constexpr std::string_view kSubtract = "Panel/MiddleArea/EG_SelectCount/E_SubtractBtn";
    static constexpr std::string_view kUseButton = "Panel/ES_GetBtn/E_GetButton";

    testing::LiveWindowsHost live;
};

TEST_F(UseWindow, TheCountRunsFromZeroToThePocketsCountOneTapAtATime) {
    // With three clocks the plus stays live at 0, 1 and 2 and goes gray at 3. Minus and use are
    // live from 1 on. The first step has an empty path and therefore reads the window as it
    // opened, without a tap.
    Open(kAlarmClock, 3);
    struct Step {
        std::string_view tap;
        const char* state;
    };
    const Step steps[] = {
        {{}, "0 +"}, {kAdd, "1 + - use"}, {kAdd, "2 + - use"}, {kAdd, "3 - use"}, {kSubtract, "2 + - use"}};
    for (const auto& step : steps) {
        if (!step.tap.empty()) Tap(step.tap);
        EXPECT_EQ(State(), step.state) << step.tap;
    }

    // Every show starts again from nothing chosen.
    live.Hide(kUse);
    live.Show(kUse, &PocketOf(live, kAlarmClock));
    EXPECT_EQ(State(), "0 +");
}

TEST_F(UseWindow, ThePreviewShowsTheWorthInTheRowsValueType) {
    live.host.model.AcquireEverything(1);
    Open(kAlarmClock, 2);
    Tap(kAdd);
    Tap(kAdd);
    constexpr std::string_view kMoney = "Panel/MiddleArea/MoneyBg/ES_MoneyText/E_MoneyValueText";
    constexpr std::string_view kGems = "Panel/MiddleArea/MoneyBg/ES_GemText/E_GemValueText";
    EXPECT_TRUE(live.Active(kUse, kMoney));
    EXPECT_FALSE(live.Active(kUse, kGems));
    // Two taps chose two clocks, so the expected worth is asked for a count of 2.
    const double worth = economy::PocketSystem::GetValue(PocketOf(live, kAlarmClock), 2);
    EXPECT_EQ(live.Text(kUse, kMoney),
              RichTextHelper::GetMoneyFormat(economy::NumberUnitConversion::ToUnit(worth, 1000, 3)));

    live.Hide(kUse);
    // The same window now shows another pocket, so the money and gem texts have to trade places.
    Open(kAdTicket, 3);
    Tap(kAdd);
    EXPECT_FALSE(live.Active(kUse, kMoney));
    EXPECT_TRUE(live.Active(kUse, kGems));
    // One ticket is chosen out of three, so the text is the worth of a single ticket and not of
    // the whole pocket.
    const int32_t gems = economy::LoadedTables().Get<config::TbCommonConfig>()->AdTicketGemValue;
    EXPECT_EQ(live.Text(kUse, kGems),
              RichTextHelper::GetGemFormat(economy::NumberUnitConversion::ToUnit(gems, 1000, 3)));
}

TEST_F(UseWindow, TicketsAreExchangedForGemsOnceRewardedAdsWereRemoved) {
    // The rewarded ads are removed before the backpack is shown, so the tap on the ticket's cell
    // already meets that state and leads to the use window.
    offers::AdComponentSystem::RemoveRewardAd(live.Component<offers::AdComponent>());
    economy::PocketSystem::Add(PocketOf(live, kAdTicket), 3);
    live.Show(UIWindowId::UIBackPack);
    live.Tap(UIWindowId::UIBackPack, "Panel/E_ScrollView/Viewport/EG_Content/ES_BackPackItem/E_Bg");
    // The taps below need this window, so the test ends here if the cell opened something else.
    ASSERT_TRUE(live.IsShown(kUse));
    const int32_t gems = economy::NumericHelper::GetGem();
    Tap(kAdd);
    Tap(kAdd);
    Tap(kUseButton);

    const int32_t perTicket = economy::LoadedTables().Get<config::TbCommonConfig>()->AdTicketGemValue;
    // Two of the three tickets are exchanged: gems grow by twice the value of one, one ticket is
    // left and the use window closes.
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + 2 * perTicket);
    EXPECT_EQ(PocketOf(live, kAdTicket).count, 1);
    EXPECT_FALSE(live.IsShown(kUse));
    // The backpack was not reopened after the exchange, so the one cell and its "1" show that the
    // use refreshed it.
    const auto& cells = live.Window<UIBackPack>()->esBackPackItemList;
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(
        live.Text(UIWindowId::UIBackPack, "Panel/E_ScrollView/Viewport/EG_Content/ES_BackPackItem/E_Bg/E_ItemNum"),
        "1");
}

TEST_F(UseWindow, AUseNeverTakesMoreThanThePocketHoldsWhenItIsTapped) {
    live.host.model.AcquireEverything(1);
    Open(kAlarmClock, 3);
    Tap(kAdd);
    Tap(kAdd);
    Pocket& clocks = PocketOf(live, kAlarmClock);

    // Spent elsewhere down to one: the one is used and paid.
    economy::PocketSystem::Use(clocks, 2);
    // Two clocks are still chosen in the window but the pocket holds 3 - 2 = 1. The worth is
    // therefore taken for one clock, and it is read before the tap because the use empties the
    // pocket.
    const double money = economy::NumericHelper::GetMoney();
    const double worth = economy::PocketSystem::GetValue(clocks, 1);
    Tap(kUseButton);
    EXPECT_EQ(clocks.count, 0);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), money + worth);
    EXPECT_FALSE(live.IsShown(kUse));

    // Emptied while the window was open: refused, nothing paid, the window stays.
    Open(kAlarmClock, 1);
    Tap(kAdd);
    economy::PocketSystem::Use(clocks, 1);
    const double before = economy::NumericHelper::GetMoney();
    // The handler is called directly instead of tapping, so the refusal is tested in the handler
    // itself, whatever the button shows.
    UIBackpackUseGoodsSystem::OnUse(*live.Window<UIBackpackUseGoods>());
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before);
    EXPECT_TRUE(live.IsShown(kUse));
}

TEST(GoodsInstruction, ShowsTheItemAndItsGetButtonOnlyCloses) {
    testing::LiveWindowsHost live;
    Pocket& tickets = PocketOf(live, kAdTicket);
    // A count of 1000 is written out in full here, without the shortening the money texts get.
    economy::PocketSystem::Add(tickets, 1000);
    constexpr UIWindowId kWindow = UIWindowId::UIBackpackGoodsInstruction;
    live.Show(kWindow, &tickets);
    EXPECT_EQ(live.Text(kWindow, "Panel/MiddleArea/NumBg/E_NumText"), "1000");
    EXPECT_EQ(live.Text(kWindow, "Panel/MiddleArea/E_ItemName"),
              config::L10NHelper::GetTextByLanguage(tickets.DocItem().ItemName).value_or(""));
    live.Tap(kWindow, "Panel/ES_GetBtn/E_GetButton");
    EXPECT_FALSE(live.IsShown(kWindow));
    // The get button only closes the window, so the tickets are all still there.
    EXPECT_EQ(tickets.count, 1000);
}

// The shipped gifts with the second kind paid in gems.
testsupport::FeatureConfig GemGiftConfig() {
    // This host lives while the shipped rows are read. They are copied into a vector so the second
    // one can be changed, and at() throws if there are fewer than two.
    testing::LiveWindowsHost shipped;
    const auto rows = economy::LoadedTables().Get<config::TbLiveGift>().DataList();
    std::vector<config::DocLiveGift> gifts(rows.begin(), rows.end());
    gifts.at(1).CurrencyType = config::CurrencyType::Gem;
    testsupport::FeatureConfig config;
    config.Rows<config::TbLiveGift>(gifts);
    return config;
}

TEST(GiftInstruction, ShowsWhatTheGiftCollectedAndClaimsItInItsCurrency) {
    struct Case {
        int32_t gift;
        double collected;
        double shown; // the amount the text shortens
        double money; // what the claim adds
        int32_t gems;
    };
    // Gift 1 pays its 1234567 as money. Gift 2 pays in gems, which are whole, so 45.5 is shown as
    // 45 and adds 45 gems, with the money unchanged.
    const Case cases[] = {{1, 1234567, 1234567, 1234567, 0}, {2, 45.5, 45, 0, 45}};
    testing::LiveWindowsHost live(GemGiftConfig());
    constexpr UIWindowId kWindow = UIWindowId::UIGiftInstruction;
    for (const auto& c : cases) {
        production::LiveGift& gift = CurrentGift(live, c.gift);
        gift.count = 3;
        gift.collectMoney = c.collected;
        live.Show(kWindow, &gift);
        // The row's currency picks the format, yet both kinds are read from the same text node.
        const bool money = gift.DocData().CurrencyType == config::CurrencyType::Money;
        const std::string shown = economy::NumberUnitConversion::ToUnit(c.shown, 1000, 3);
        EXPECT_EQ(live.Text(kWindow, "Panel/MiddleArea/MoneyBg/ES_MoneyText/E_MoneyValueText"),
                  money ? RichTextHelper::GetMoneyFormat(shown) : RichTextHelper::GetGemFormat(shown))
            << c.gift;
        EXPECT_EQ(live.Text(kWindow, "Panel/MiddleArea/E_ItemName"), gift.DocData().Name.Str());
        EXPECT_TRUE(live.Active(kWindow, "Panel/ES_GetBtn/E_GetButton"));
        EXPECT_FALSE(live.Active(kWindow, "Panel/ES_GrayGetBtn/E_GetButton"));

        // The balances are read anew for each case, so the payment of the first gift does not
        // count towards the second.
        const double moneyBefore = economy::NumericHelper::GetMoney();
        const int32_t gemsBefore = economy::NumericHelper::GetGem();
        live.Tap(kWindow, "Panel/ES_GetBtn/E_GetButton");
        EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), moneyBefore + c.money) << c.gift;
        EXPECT_EQ(economy::NumericHelper::GetGem(), gemsBefore + c.gems) << c.gift;
        EXPECT_EQ(gift.count, 0);
        EXPECT_FALSE(live.IsShown(kWindow));
    }

    // A listed gift with nothing collected offers only the gray button.
    production::LiveGift& empty = CurrentGift(live, 3);
    empty.count = 2;
    empty.collectMoney = 0;
    live.Show(kWindow, &empty);
    EXPECT_FALSE(live.Active(kWindow, "Panel/ES_GetBtn/E_GetButton"));
    EXPECT_TRUE(live.Active(kWindow, "Panel/ES_GrayGetBtn/E_GetButton"));
}

} // namespace
} // namespace ui
