#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/config/AdConfig.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestLayouts.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WidgetHost.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A holder of every shared button on the test layout's sheet.
class SheetView final : public UIView {
public:
    // A field ties this view to a node name in the layout. Calling it, as in view->ES_GetBtn(),
    // gives a pointer that the tests dereference without a check, so the name has to exist in the
    // UI_Buttons layout.
    ESNode<ESGetBtn> ES_GetBtn{this, "ES_GetBtn"};
    ESNode<ESGrayGetBtn> ES_GrayGetBtn{this, "ES_GrayGetBtn"};
    ESNode<ESFreeBtn> ES_FreeBtn{this, "ES_FreeBtn"};
    ESNode<ESMoneyBtn> ES_MoneyBtn{this, "ES_MoneyBtn"};
    ESNode<ESMoneyGrayBtn> ES_MoneyGrayBtn{this, "ES_MoneyGrayBtn"};
    ESNode<ESGemBtn> ES_GemBtn{this, "ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "ES_GemGrayBtn"};
    ESNode<ESMoneyUnlockGrayBtn> ES_MoneyUnlockGrayBtn{this, "ES_MoneyUnlockGrayBtn"};
    ESNode<ESResetBtn> ES_ResetBtn{this, "ES_ResetBtn"};
    ESNode<ESMaxBtn> ES_MaxBtn{this, "ES_MaxBtn"};
    ESNode<ESCanNotUnlockBtn> ES_CanNotUnlockBtn{this, "ES_CanNotUnlockBtn"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "ES_CloseBtn"};
    ESNode<ESNoThanksBtn> ES_NoThanksBtn{this, "ES_NoThanksBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "ES_AdBtn"};
    ESNode<ESAdCurrencyValueBtn> ES_AdCurrencyValueBtn{this, "ES_AdCurrencyValueBtn"};
    ESNode<ESAdCountBtn> ES_AdCountBtn{this, "ES_AdCountBtn"};
    ESNode<ESAdCountBtn1> ES_AdCountBtn1{this, "ES_AdCountBtn1"};
    ESNode<ESAdSkipBtn> ES_AdSkipBtn{this, "ES_AdSkipBtn"};
};
// Adds nothing to its base; a concrete type is needed for AddWidget, and View() then returns the
// SheetView with the button fields.
class Sheet final : public UIWidget<SheetView> {};

// The list goes to the host when it is built, which is before the fixture adds the Sheet, so the
// view's class is known by the time the widget is created.
framework::ClassList SheetClasses() {
    framework::ClassList classes = testsupport::TestWindowClasses<UIWindowId::UIRest>();
    AddView<SheetView>(classes);
    return classes;
}

// The sheet is the layout of a test window, so that the window buttons have a window to hide.
struct SheetContent : testsupport::ContentCopy {
    SheetContent() : ContentCopy("buttons") {
        testsupport::TestWindows::Reset();
        testsupport::AddTestLayout(*this, "UI_Rest", "UI_Buttons");
    }
};

// Starts from the first shipped ad row and changes one field, so the other ad settings keep their
// shipped values. The table needs at least one row, since front() on an empty list is undefined.
testsupport::FeatureConfig WithPlainClaims(int32_t cap) {
    config::DocAdConfig ads = testsupport::ShippedRows<config::TbAdConfig>().front();
    ads.RemoveAdCanWatchCount = cap;
    testsupport::FeatureConfig config;
    config.Row<config::TbAdConfig>(ads);
    return config;
}

class SharedButtons : public ::testing::Test {
protected:
    // The host takes content.Path(), so the content has to be complete first. Members are built in
    // the order they are declared, not in the order of this list, which is why content stands
    // above host below.
    explicit SharedButtons(const testsupport::FeatureConfig& config = {})
        : host(content.Path(), config, SheetClasses()) {
        window = host.Show(UIWindowId::UIRest);
        // The widget is added to the window's transform, which puts the button nodes and the
        // window under one root: a lookup from the window finds the nodes that the view's fields
        // refer to.
        sheet = &AddWidget<Sheet>(host.Scene(), window->UITransform());
        view = sheet->View();
    }
    // A destructor body runs before the members are destroyed, so the reset happens while the host
    // and its windows still exist.
    ~SharedButtons() override { testsupport::TestWindows::Reset(); }

    // The lookup result is dereferenced at once, so a path must match a node. A bare name is
    // enough where the test means the ordinary button; a parent is added where two widgets use the
    // same inner name, as with E_GetButton under ES_GrayGetBtn.
    [[nodiscard]] scene::SceneObject& Node(const std::string& path) const {
        return *UIFindHelper::FindDeepChild(*window->UITransform(), path);
    }
    [[nodiscard]] bool Shown(const std::string& path) const { return Node(path).ActiveSelf(); }
    [[nodiscard]] std::string TextOf(const std::string& path) const {
        return Node(path).GetComponent<uikit::Text>()->GetText();
    }
    // Aims at the middle of the node, half its width and half its height, and then runs a frame.
    // That frame moves the clock too, which the tests that measure milliseconds have to count.
    void Tap(const std::string& path) {
        testsupport::TapAt(host.engine, testsupport::ScreenPointIn(host.engine, Node(path), 0.5f, 0.5f));
        host.Frames(1);
    }
    [[nodiscard]] bool RestShown() const {
        return UIComponentSystem::IsWindowInVisible(*host.windows, UIWindowId::UIRest);
    }

    // Keep this above host: the host is built from its path, and reverse destruction keeps the
    // content alive until the host is gone.
    SheetContent content;
    testsupport::WidgetHost host;
    UIWindow* window = nullptr;
    Sheet* sheet = nullptr;
    SheetView* view = nullptr;
    // Listeners append their own label here, so one list shows both which of them ran and in what
    // order.
    std::vector<std::string> runs;
};

TEST_F(SharedButtons, AGroupPatternShowsItsButtonsAndKeepsAPricePairAsItIs) {
    // get, money, gray money, gem, gray gem, ad, cannot-unlock, max; 1 shown, 0 hidden.
    struct Case {
        EUIButtonGroupPattern pattern;
        const char* shown;
    };
    // Money expects 01100000 and Gem 00011000 because the loop starts with both halves of a pair
    // shown and the pattern leaves them alone. Which half is payable is decided elsewhere, by
    // calls such as SetMoneyBtnActive.
    const Case cases[] = {
        {EUIButtonGroupPattern::Get, "10000000"},          {EUIButtonGroupPattern::Money, "01100000"},
        {EUIButtonGroupPattern::Gem, "00011000"},          {EUIButtonGroupPattern::Ad, "00000100"},
        {EUIButtonGroupPattern::CanNotUnlock, "00000010"}, {EUIButtonGroupPattern::Max, "00000001"},
    };
    const char* mains[] = {"E_GetButton",     "E_MoneyButton", "E_MoneyGrayButton",    "E_GemButton",
                           "E_GemGrayButton", "E_AdButton",    "E_CanNotUnlockButton", "E_MaxButton"};
    for (const Case& c : cases) {
        for (const char* main : mains)
            Node(main).SetActive(true); // a kept pair stays as the holder left it: both shown here
        UIButtonGroupHelper::SetGroupPattern(c.pattern, view->ES_GetBtn(), view->ES_MoneyBtn(), view->ES_MoneyGrayBtn(),
                                             view->ES_GemBtn(), view->ES_GemGrayBtn(), view->ES_AdBtn(),
                                             view->ES_CanNotUnlockBtn(), view->ES_MaxBtn());
        std::string shown;
        for (const char* main : mains)
            shown += Shown(main) ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.pattern);
        EXPECT_TRUE(Shown("ES_GetBtn")) << "the widget's own node stays";
    }
    // The Get pattern hides the max button when it is passed in, as the first case shows. Here it
    // is switched on and left out of the call, so its staying on shows that a null argument is
    // passed over and not looked up some other way.
    Node("E_MaxButton").SetActive(true);
    UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::Get, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    EXPECT_TRUE(Shown("E_MaxButton")) << "null buttons are skipped";
    // A value outside the accepted patterns must throw, and the message must name the argument.
    // ADD_FAILURE covers the case where nothing is thrown; a different exception type would escape
    // the handler and fail the test as well.
    for (const int bad : {5, 7, -1}) {
        try {
            UIButtonGroupHelper::SetGroupPattern(static_cast<EUIButtonGroupPattern>(bad), view->ES_GetBtn(), nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("uiButtonGroupPattern")) << bad;
        }
    }
}

TEST_F(SharedButtons, PricesAreShortNumbersInTheirCurrencysPictureAndThePayableOneShows) {
    struct Case {
        double v;
        std::string money;
    };
    // 250 and 1000 are written in full while 1500 goes through the unit conversion, so 1000 itself
    // still counts as short. The expected strings include the blank after the picture tag and the
    // one at the end.
    const Case cases[] = {{250, "<sprite name=T_钱> 250 "},
                          {1000, "<sprite name=T_钱> 1000 "},
                          {1500, "<sprite name=T_钱> " + economy::NumberUnitConversion::ToUnit(1500, 1000, 3) + " "}};
    for (const Case& c : cases) {
        UIButtonGroupHelper::SetMoneyBtnActive(view->ES_MoneyBtn(), view->ES_MoneyGrayBtn(), true, c.v);
        EXPECT_EQ(TextOf("E_MoneyButton/E_MoneyValue"), c.money) << c.v;
    }
    // The expected text above is built with the same conversion, so this line pins the number
    // itself. 1500 divided by 1000 gives 1.5; dividing a second time would give 0.0015 and the
    // search would fail.
    EXPECT_NE(TextOf("E_MoneyButton/E_MoneyValue").find("> 1.5"), std::string::npos) << "1500 is divided once";
    EXPECT_TRUE(Shown("E_MoneyButton"));
    EXPECT_FALSE(Shown("E_MoneyGrayButton"));
    // With false, the price is written to the gray twin and the payable button is hidden, so the
    // player still sees what the item costs.
    UIButtonGroupHelper::SetMoneyBtnActive(view->ES_MoneyBtn(), view->ES_MoneyGrayBtn(), false, 250);
    EXPECT_FALSE(Shown("E_MoneyButton"));
    EXPECT_EQ(TextOf("E_MoneyGrayButton/E_MoneyGrayValue"), "<sprite name=T_钱> 250 ");

    ESGemBtnSystem::SetText(*view->ES_GemBtn(), 30);
    EXPECT_EQ(TextOf("E_GemButton/E_GemValue"), "<sprite name=T_钻石> 30 ");
}

TEST_F(SharedButtons, AReplacingButtonRunsItsLastActionAndAnAddingOneEveryActionInOrder) {
    ESGetBtnSystem::AddListener(*view->ES_GetBtn(), [this] { runs.emplace_back("get 1"); });
    // Added straight to the control's click event, past ESGetBtnSystem. The next AddListener call
    // clears the whole event, so this entry goes along with "get 1" and just "get 2" is left to
    // run.
    Node("E_GetButton").GetComponent<uikit::Button>()->OnClick().Add([this] { runs.emplace_back("holder's own"); });
    ESGetBtnSystem::AddListener(*view->ES_GetBtn(), [this] { runs.emplace_back("get 2"); });
    ESFreeBtnSystem::AddListener(*view->ES_FreeBtn(), [this] { runs.emplace_back("free 1"); });
    ESFreeBtnSystem::AddListener(*view->ES_FreeBtn(), [this] { runs.emplace_back("free 2"); });
    Tap("E_GetButton");
    Tap("E_FreeButton");
    EXPECT_THAT(runs, ElementsAre("get 2", "free 1", "free 2"));
}

TEST_F(SharedButtons, GrayTwinsTakeATapAndDoNothing) {
    // The gem twin alone is registered, to show that even its registered click has no visible
    // effect. Its listener count is therefore not among the checks below, which expect zero.
    ESGemGrayBtnSystem::RegisterUIEvent(*view->ES_GemGrayBtn());
    for (const char* gray :
         {"ES_GrayGetBtn/E_GetButton", "E_MoneyGrayButton", "E_GemGrayButton", "E_MoneyUnlockGrayButton"})
        Tap(gray);
    EXPECT_EQ(Node("ES_GrayGetBtn/E_GetButton").GetComponent<uikit::Button>()->OnClick().Count(), 0u);
    EXPECT_EQ(Node("E_MoneyGrayButton").GetComponent<uikit::Button>()->OnClick().Count(), 0u);
    EXPECT_TRUE(RestShown());
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SharedButtons, ACloseButtonHidesTheWindowItWasBoundToAndDoesNothingUnbound) {
    ESCloseBtn& close = *view->ES_CloseBtn();
    // Registering hooks up the click, while ShowWindow supplies the window to hide. The two are
    // separate steps, and the first tap falls between them.
    ESCloseBtnSystem::RegisterUIEvent(close);
    Tap("ES_CloseBtn/E_CloseButton");
    EXPECT_TRUE(RestShown()) << "no window bound yet: the click does nothing";
    ESCloseBtnSystem::ShowWindow(close, window);
    ESCloseBtnSystem::ShowWindow(close, sheet); // not a window: the binding stays
    // Null is passed after the widget, and the tap that follows still hides the window, so neither
    // call cleared the binding made with the real window.
    ESCloseBtnSystem::ShowWindow(close, nullptr);
    Tap("ES_CloseBtn/E_CloseButton");
    EXPECT_FALSE(RestShown());
    EXPECT_THAT(host.Errors(), IsEmpty());
}

// Both dereferences assume that the scene has its ad component and that the component has an
// interstitial child, as the host's new game does.
offers::AdInterstitialComponent& Interstitial(const framework::EntityScene& scene) {
    return *offers::AdComponentSystem::GetAdInterstitial(*scene.GetComponent<offers::AdComponent>());
}

// Reads the counter of declined offers. Callers compare it before and after a tap, because the
// count carries over from one case to the next within the same scene.
int32_t Declined(const framework::EntityScene& scene) {
    return Interstitial(scene).noThanksAdInterCounterComponent->GetComponent<economy::WrapCounter>()->currentCount;
}

TEST_F(SharedButtons, ADeclineButtonTakesNoTapForTwoSecondsThenCountsADeclineAndHides) {
    struct Case {
        bool interstitials;
        int32_t declined;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        // Turns the interstitial feature on or off for this pass. The decline hides the window
        // either way, but is counted just while the feature is active.
        Interstitial(host.Scene()).GetComponent<economy::WrapFeatureComponent>()->active = c.interstitials;
        const int32_t before = Declined(host.Scene());
        host.Show(UIWindowId::UIRest);
        ESNoThanksBtn& decline = *view->ES_NoThanksBtn();
        // The same button object serves both passes, so it is registered in the first and keeps
        // its click for the second. ShowWindow is repeated because it restarts the fade.
        if (c.interstitials) ESNoThanksBtnSystem::RegisterUIEvent(decline);
        ESNoThanksBtnSystem::ShowWindow(decline, window);
        EXPECT_FLOAT_EQ(Node("E_Button").GetComponent<uikit::Text>()->GetColor().a, 0.0f);
        // t counts the 100 ms frames alone. Tap adds a frame of its own, so with 16 ms for that
        // frame the 19 rounds take 19 x 116 = 2204 ms, and the button still refuses the tap
        // because its fade has not finished.
        for (int t = 100; t < 2000; t += 100) {
            host.Frames(1, 100);
            Tap("E_Button");
        }
        EXPECT_TRUE(RestShown()) << "no tap is taken within 2000 ms";
        // Another 600 ms brings the clock to about 2804 ms after the show, past the end of the
        // fade, so the caption is opaque and the next tap counts.
        host.Frames(6, 100);
        EXPECT_FLOAT_EQ(Node("E_Button").GetComponent<uikit::Text>()->GetColor().a, 1.0f) << "faded in";
        Tap("E_Button");
        EXPECT_FALSE(RestShown()) << c.interstitials;
        EXPECT_EQ(Declined(host.Scene()) - before, c.declined) << c.interstitials;
    }
    EXPECT_THAT(host.Errors(), IsEmpty());
}

// Shown again at 1.8 s, the button waits its full time from there: the first fade no longer makes it
// pressable at 2.5 s.
TEST_F(SharedButtons, ADeclineButtonShownAgainStartsItsFadeAgain) {
    ESNoThanksBtn& decline = *view->ES_NoThanksBtn();
    ESNoThanksBtnSystem::RegisterUIEvent(decline);
    ESNoThanksBtnSystem::ShowWindow(decline, window);
    // 18 frames of 100 ms make 1800 ms, so the second show arrives while the first wait is still
    // running.
    host.Frames(18, 100);
    ESNoThanksBtnSystem::ShowWindow(decline, window);
    // Looks the caption up on each call, so it reads the colour as it is after the latest frame.
    const auto alpha = [this] { return Node("E_Button").GetComponent<uikit::Text>()->GetColor().a; };
    // A tap every 100 ms (each with a frame of its own, 16 ms) until just before 2000 ms after the second show.
    for (int64_t since = 100; since + 16 < 2000; since += 116) {
        // The steps run 100, 216 and so on up to 1956 ms after the second show. That last tap is
        // 3756 ms after the first show, long past 2.5 s, so a fade left over from it would have
        // let an earlier tap through.
        host.Frames(1, 100);
        EXPECT_FLOAT_EQ(alpha(), 0.0f) << since;
        Tap("E_Button");
        // Stops at the first tap that is taken: once the window is hidden, the later taps would
        // say nothing about the timing.
        ASSERT_TRUE(RestShown()) << "a tap " << since << " ms after the second show was taken";
    }
    // The loop leaves the clock at 1972 ms after the second show, and 600 ms more makes 2572 ms,
    // just enough for the restarted fade to end.
    host.Frames(6, 100);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Tap("E_Button");
    EXPECT_FALSE(RestShown());
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SharedButtons, AnOfferButtonReadsTheTicketCaptionWhileATicketCanBeUsed) {
    economy::Pocket& tickets = *economy::BackpackComponentSystem::GetChildByType(
        *host.Scene().GetComponent<economy::BackpackComponent>(), config::ERewardType::AdTicket);
    // The holder's caption is set first, so that the next check can tell a caption left alone from
    // one replaced by the ticket's.
    RichTextHelper::SetTextL10N(view->ES_AdBtn()->View()->E_AdText(), "通用/免费");
    ESAdBtnSystem::SetActive(*view->ES_AdBtn(), false);
    EXPECT_EQ(TextOf("E_AdButton/E_AdText"), "Free") << "no ticket: the holder's caption";
    economy::PocketSystem::Add(tickets, 1);
    // False hides the button but the caption is still chosen from the ticket count, so a button
    // shown later by other means already reads correctly.
    ESAdBtnSystem::SetActive(*view->ES_AdBtn(), false);
    EXPECT_FALSE(Shown("E_AdButton"));
    EXPECT_EQ(TextOf("E_AdButton/E_AdText"), "<sprite name=T_广告票> Use ticket") << "hidden, and still the ticket's";

    struct Case {
        bool rewardAds;
        std::string count;
    };
    // One ticket is held in both cases. With reward ads removed the picture is dropped although a
    // ticket could be used, so the removal is checked ahead of the ticket.
    const Case cases[] = {{true, "<sprite name=T_广告票> 2/5 "}, {false, "2/5"}};
    for (const Case& c : cases) {
        host.Scene().GetComponent<offers::AdComponent>()->isRemoveReward = !c.rewardAds;
        ESAdCountBtnSystem::SetText(*view->ES_AdCountBtn(), 2, 5);
        EXPECT_EQ(TextOf("E_AdCountButton/E_AdCountText"), c.count) << c.rewardAds;
    }
    // Put back before the ticket is spent, so the last count differs from the first case in one
    // thing, the missing ticket, and the picture changes from the ticket to the ad.
    host.Scene().GetComponent<offers::AdComponent>()->isRemoveReward = false;
    economy::PocketSystem::Use(tickets, 1);
    ESAdCountBtnSystem::SetText(*view->ES_AdCountBtn(), 2, 5);
    EXPECT_EQ(TextOf("E_AdCountButton/E_AdCountText"), "<sprite name=T_广告> 2/5 ");

    ESAdCurrencyValueBtnSystem::SetMulText(*view->ES_AdCurrencyValueBtn(), 2);
    EXPECT_EQ(TextOf("E_AdMulValue"), "x2");
    ESAdCurrencyValueBtnSystem::SetGemText(*view->ES_AdCurrencyValueBtn(), 1500);
    EXPECT_EQ(TextOf("E_AdRewardValue"),
              "<sprite name=T_钻石> " + economy::NumberUnitConversion::ToUnit(1500, 1000, 3) + " ");
    EXPECT_THAT(host.Errors(), IsEmpty());
}

// The ad button replaces its listener on each call and the skip button collects them, so code that
// adds a listener on every show would run it several times on the skip button.
TEST_F(SharedButtons, TwoActionsOnTheAdButtonRunTheLastAndOnTheSkipButtonBoth) {
    ESAdBtnSystem::AddListener(*view->ES_AdBtn(), [this] { runs.emplace_back("ad 1"); });
    ESAdBtnSystem::AddListener(*view->ES_AdBtn(), [this] { runs.emplace_back("ad 2"); });
    ESAdSkipBtnSystem::AddListener(*view->ES_AdSkipBtn(), [this] { runs.emplace_back("skip 1"); });
    ESAdSkipBtnSystem::AddListener(*view->ES_AdSkipBtn(), [this] { runs.emplace_back("skip 2"); });
    Tap("E_AdButton");
    Tap("E_AdSkipBtn");
    EXPECT_THAT(runs, ElementsAre("ad 2", "skip 1", "skip 2"));
}

// The daily-use button hides at the configured count of plain claims.
class DailyUseButton : public SharedButtons, public ::testing::WithParamInterface<int32_t> {
protected:
    // GetParam() is static and its value is set before the fixture is constructed, so it can be
    // used here to build the configuration that the base needs for its host.
    DailyUseButton() : SharedButtons(WithPlainClaims(GetParam())) {}
};

TEST_P(DailyUseButton, HidesAtTheConfiguredCapAndShowsTheAdIconOrTheCount) {
    const int32_t cap = GetParam();
    ESAdCountBtn1& daily = *view->ES_AdCountBtn1();
    // Checks one below, at and one above the cap. With a cap of 3 that is 2, 3 and 4: shown,
    // hidden, hidden, so the button hides from the cap upward and not just on the exact number.
    ESAdCountBtn1System::Refresh(daily, cap - 1);
    EXPECT_TRUE(Shown("ES_AdCountBtn1/E_AdCountButton"));
    ESAdCountBtn1System::Refresh(daily, cap);
    EXPECT_FALSE(Shown("ES_AdCountBtn1/E_AdCountButton")) << cap;
    ESAdCountBtn1System::Refresh(daily, cap + 1);
    EXPECT_FALSE(Shown("ES_AdCountBtn1/E_AdCountButton")) << cap;

    // 2 lies below both caps in use, so the button is shown and its contents can be checked. A cap
    // of 2 or less would break this part.
    ESAdCountBtn1System::Refresh(daily, 2);
    EXPECT_TRUE(Shown("E_AdCountButton/E_AdImg"));
    EXPECT_FALSE(Shown("ES_AdCountBtn1/E_AdCountButton/E_AdCountText"));
    // The flag is read during Refresh, so the call has to be repeated before the icon gives way to
    // the count. The text path starts at ES_AdCountBtn1 because ES_AdCountBtn has nodes with the
    // same inner names.
    host.Scene().GetComponent<offers::AdComponent>()->isRemoveReward = true;
    ESAdCountBtn1System::Refresh(daily, 2);
    EXPECT_FALSE(Shown("E_AdCountButton/E_AdImg"));
    EXPECT_TRUE(Shown("ES_AdCountBtn1/E_AdCountButton/E_AdCountText"));
    EXPECT_EQ(TextOf("ES_AdCountBtn1/E_AdCountButton/E_AdCountText"), "2");
}

// Two different caps, so a limit fixed in the button's code could not pass both runs.
INSTANTIATE_TEST_SUITE_P(Caps, DailyUseButton, ::testing::Values(3, 7));

} // namespace
} // namespace ui
