/*
 * Drives the shared UI widgets on a small test layout and checks what they leave on its nodes:
 * texts, active flags, fill amounts and, in the last test, pixels. A fixture builds a game model,
 * an engine and one sheet widget whose view looks the shared widgets up by node name. The tests
 * call the widgets' static system functions and read results back mainly from the scene nodes, so
 * a widget that only updates its own state would fail. Widget entities live in the model's scene
 * and the nodes in the engine's, and logged errors are read from the model.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIScripts.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/Registration.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestLayouts.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using ::testing::ElementsAre;

// A holder of every shared widget on the test layout's sheet.
class SheetView final : public UIView {
public:
    // The string is the name the widget's node is looked up by, so it must match the layout.
    // Calling the member yields a pointer to the widget, which the tests dereference.
    ESNode<ESMoneyText> ES_MoneyText{this, "ES_MoneyText"};
    ESNode<ESGemText> ES_GemText{this, "ES_GemText"};
    ESNode<ESTimeText> ES_TimeText{this, "ES_TimeText"};
    ESNode<ESTotalIncomePerSecondInfo> ES_TotalIncomePerSecondInfo{this, "ES_TotalIncomePerSecondInfo"};
    ESNode<ESProgressBar> ES_ProgressBar{this, "ES_ProgressBar"};
    ESNode<ESStarBar> ES_StarBar{this, "ES_StarBar"};
    ESNode<ESResetCondition> ES_ResetCondition{this, "ES_ResetCondition"};
    ESNode<ESTimeImg> ES_TimeImg{this, "ES_TimeImg"};
};
class Sheet final : public UIWidget<SheetView> {};

// The model takes this list in its constructor, so the widget types and the sheet's view have to
// be in it before the fixture's body runs.
framework::ClassList SheetClasses() {
    framework::ClassList classes;
    RegisterWidgetClasses(classes);
    AddView<SheetView>(classes);
    return classes;
}

// The layout is added to the copy while this object is constructed, so it is already there when
// the fixture opens the content path.
struct SheetContent : testsupport::ContentCopy {
    SheetContent() : ContentCopy("widgets") { testsupport::AddTestLayout(*this, "UI_Widgets", "UI_Widgets"); }
};

// The widget sheet instantiated under a screen canvas, its holder an entity of the model's scene (the
// shipped configuration, a new game).
class SharedWidgets : public ::testing::Test {
protected:
    // The steps follow their dependencies: the layout is instantiated from the opened content
    // under the canvas, and the sheet can only be bound once that layout exists.
    SharedWidgets() {
        model.NewGame();
        engine.OpenContent(content.Path());
        RegisterScripts(engine);
        scene::SceneObject& canvas =
            engine.GetScene().CreateObject("Canvas", std::make_unique<uikit::RectTransform>(), nullptr);
        canvas.AddComponent<uikit::Canvas>();
        layout = &engine.Content().Instantiate("UI_Widgets", engine.GetScene(), &canvas);
        sheet = &AddWidget<Sheet>(model.Scene(), layout);
        view = sheet->View();
    }

    // Searches below the layout and accepts either a bare node name or a slash-separated path. The
    // node must exist, because the result is dereferenced directly.
    [[nodiscard]] scene::SceneObject& Node(const std::string& path) const {
        return *UIFindHelper::FindDeepChild(*layout, path);
    }
    [[nodiscard]] std::string TextOf(const std::string& path) const {
        return Node(path).GetComponent<uikit::Text>()->GetText();
    }
    [[nodiscard]] const std::vector<std::string>& Errors() const { return model.feature.Errors(); }

    // Members are destroyed in reverse order, so the engine goes before the content copy it
    // opened, and the model goes last.
    testsupport::ProductionHost model{{}, SheetClasses()};
    SheetContent content;
    engine::Engine engine{engine::ScreenSize{1080, 1920}};
    // Plain pointers filled by the constructor; the fixture does not delete them.
    scene::SceneObject* layout = nullptr;
    Sheet* sheet = nullptr;
    SheetView* view = nullptr;
};

TEST_F(SharedWidgets, AmountsAreShortNumbersInTheirCurrencysPicture) {
    struct Case {
        double v;
        const char* money;
        const char* gem;
    };
    // A unit is used only above 1000: 1000 keeps its four digits, while 1001 becomes 1.001 and is
    // shown as 1K. 1234567 is divided twice, to 1.234567, and shown as 1.23M. The trailing space
    // is part of the expected text.
    const Case cases[] = {
        {999.5, "<sprite name=T_钱> 1000 ", "<sprite name=T_钻石> 1000 "}, // half to even: up to 1000
        {1000, "<sprite name=T_钱> 1000 ", "<sprite name=T_钻石> 1000 "},
        {1001, "<sprite name=T_钱> 1K ", "<sprite name=T_钻石> 1K "}, // one division: the first unit
        {1234567, "<sprite name=T_钱> 1.23M ", "<sprite name=T_钻石> 1.23M "},
        {0, "<sprite name=T_钱> 0 ", "<sprite name=T_钻石> 0 "},
    };
    for (const Case& c : cases) {
        ESMoneyTextSystem::SetText(*view->ES_MoneyText(), c.v);
        ESGemTextSystem::SetText(*view->ES_GemText(), c.v);
        EXPECT_EQ(TextOf("E_MoneyValueText"), c.money) << c.v;
        EXPECT_EQ(TextOf("E_GemValueText"), c.gem) << c.v;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SharedWidgets, AnAmountHidesItsValueOnlyAndADurationItsWholeWidget) {
    ESMoneyTextSystem::SetActive(*view->ES_MoneyText(), false);
    ESGemTextSystem::SetActive(*view->ES_GemText(), false);
    ESTimeTextSystem::SetActive(*view->ES_TimeText(), false);
    EXPECT_FALSE(Node("E_MoneyValueText").ActiveSelf());
    EXPECT_TRUE(Node("ES_MoneyText").ActiveSelf()) << "the frame beside the amount stays";
    EXPECT_FALSE(Node("E_GemValueText").ActiveSelf());
    EXPECT_TRUE(Node("ES_GemText").ActiveSelf());
    // ActiveSelf reads a node's own flag, not its parents'. The duration hides its root, so the
    // text node inside still reports true; for the amounts it is the other way round.
    EXPECT_FALSE(Node("ES_TimeText").ActiveSelf());
    EXPECT_TRUE(Node("E_TimeText").ActiveSelf());

    ESMoneyTextSystem::SetActive(*view->ES_MoneyText(), true);
    ESTimeTextSystem::SetActive(*view->ES_TimeText(), true);
    EXPECT_TRUE(Node("E_MoneyValueText").ActiveSelf());
    EXPECT_TRUE(Node("ES_TimeText").ActiveSelf());
}

TEST_F(SharedWidgets, ADurationIsWrittenInItsStyle) {
    struct Case {
        ETimeFormatType type;
        double seconds;
        const char* text;
    };
    // 125 seconds are 2 minutes and 5 seconds, hence 02:05. 12.56 gives 12.5 because the tenths
    // are cut off, where rounding would give 12.6. 3661 is one hour, one minute and one second,
    // and the hour style drops the second.
    const Case cases[] = {
        {ETimeFormatType::None, 30, ""},
        {ETimeFormatType::Five, 125, "02:05"},
        {ETimeFormatType::One, 12.56, "<sprite name=T_时间> 12.5s "},
        {ETimeFormatType::Three, 3661, "01H 01M"},
    };
    for (const Case& c : cases) {
        // The seed text proves that the None style really writes an empty string instead of
        // leaving the old text in place.
        Node("E_TimeText").GetComponent<uikit::Text>()->SetText("before");
        ESTimeTextSystem::SetText(*view->ES_TimeText(), c.type, c.seconds);
        EXPECT_EQ(TextOf("E_TimeText"), c.text) << static_cast<int>(c.type);
    }
    // A value outside the known styles raises an exception; it is not treated like None.
    EXPECT_THROW(ESTimeTextSystem::SetText(*view->ES_TimeText(), static_cast<ETimeFormatType>(9), 1),
                 std::out_of_range);
}

TEST_F(SharedWidgets, TheIncomeLineReadsTheCurrentWorldsIncomeAtEachRefresh) {
    // In English the line is "{0}/s".
    const production::World& world = *production::WorldComponentSystem::GetCurrent(model.Worlds());
    // Fixes the starting point, so the zero shown next is a computed income and not a placeholder.
    ASSERT_EQ(production::ProducerIncome::GetTotalIncomeInSecondPerWorld(world), 0.0) << "no producer works yet";
    ESTotalIncomePerSecondInfoSystem::ShowWindow(*view->ES_TotalIncomePerSecondInfo(), nullptr);
    EXPECT_EQ(TextOf("E_TotalIncomePerSecondText"), "0/s");

    model.AcquireEverything(world.DocData().Id);
    const double income = production::ProducerIncome::GetTotalIncomeInSecondPerWorld(world);
    // An income above 1000 needs a unit, so the refreshed line must differ from the old one and
    // pass through the number conversion.
    ASSERT_GT(income, 1000.0);
    EXPECT_EQ(TextOf("E_TotalIncomePerSecondText"), "0/s") << "written only when refreshed";
    ESTotalIncomePerSecondInfoSystem::Refresh(*view->ES_TotalIncomePerSecondInfo());
    EXPECT_EQ(TextOf("E_TotalIncomePerSecondText"), economy::NumberUnitConversion::ToUnit(income, 1000, 3) + "/s");
}

TEST_F(SharedWidgets, TheBarsFillIsClampedToItsLength) {
    struct Case {
        float v;
        float fill;
    };
    const Case cases[] = {{-0.2f, 0.0f}, {1.7f, 1.0f}, {0.35f, 0.35f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    // The component is fetched once; the loop changes the same image, so its fill can be read
    // again after each call.
    const auto* progress = Node("E_Progress").GetComponent<uikit::Image>();
    for (const Case& c : cases) {
        ESProgressBarSystem::SetFillAmount(*view->ES_ProgressBar(), c.v);
        EXPECT_FLOAT_EQ(progress->FillAmount(), c.fill) << c.v;
    }
    ESProgressBarSystem::SetActive(*view->ES_ProgressBar(), false);
    EXPECT_FALSE(Node("ES_ProgressBar").ActiveSelf());
}

TEST_F(SharedWidgets, TheStarRowShowsItsFirstSlotsByIndex) {
    struct Case {
        int32_t star;
        std::vector<bool> shown;
    };
    // A slot is shown while its index is below the count: 3 shows indices 0 to 2, 7 fills the five
    // slots there are, and -1 shows none. Going from 7 to -1 also proves that a refresh hides
    // stars shown earlier.
    const Case cases[] = {
        {0, {false, false, false, false, false}},  {3, {true, true, true, false, false}},
        {5, {true, true, true, true, true}},       {7, {true, true, true, true, true}},
        {-1, {false, false, false, false, false}}, {1, {true, false, false, false, false}},
    };
    const scene::SceneObject& group = Node("EG_StarGroup");
    for (const Case& c : cases) {
        ESStarBarSystem::Refresh(*view->ES_StarBar(), c.star);
        std::vector<bool> shown;
        for (size_t i = 0; i < group.ChildCount(); ++i)
            shown.push_back(group.Child(i).ActiveSelf());
        // Comparing whole vectors also checks that the group has exactly five children.
        EXPECT_EQ(shown, c.shown) << c.star;
    }
}

TEST_F(SharedWidgets, TheResetRowCountsTheStarsAndTheClockHidesWhole) {
    ESResetConditionSystem::SetText(*view->ES_ResetCondition(), 2, 5);
    EXPECT_EQ(TextOf("E_Count"), "(2/5)");
    EXPECT_EQ(TextOf("E_Text"), "Stars") << "its label comes from the layout";
    ESResetConditionSystem::SetActive(*view->ES_ResetCondition(), false);
    EXPECT_FALSE(Node("ES_ResetCondition").ActiveSelf());

    ESTimeImg& clock = *view->ES_TimeImg();
    ESTimeText* countdown = clock.View()->ES_TimeText();
    ASSERT_NE(countdown, nullptr);
    // The path goes through ES_TimeImg because the sheet also looks up an ES_TimeText by its bare
    // name; the clock must bind the one nested in it.
    EXPECT_EQ(countdown->View()->UITransform(), &Node("ES_TimeImg/ES_TimeText"));
    ESTimeTextSystem::SetText(*countdown, ETimeFormatType::Five, 61);
    EXPECT_EQ(TextOf("ES_TimeImg/ES_TimeText/E_TimeText"), "01:01");
    ESTimeImgSystem::SetActive(clock, false);
    EXPECT_FALSE(Node("ES_TimeImg").ActiveSelf());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SharedWidgets, AWidgetWithoutItsNodeWritesNothingAndLogs) {
    // With a null node the widget still exists as an entity, but it has nothing to write to. The
    // three calls below must each log one error and return normally.
    ESMoneyText& unbound = AddWidget<ESMoneyText>(model.Scene(), nullptr);
    ESMoneyTextSystem::SetText(unbound, 5);
    ESMoneyTextSystem::SetActive(unbound, false);
    ESStarBar& stars = AddWidget<ESStarBar>(model.Scene(), nullptr);
    ESStarBarSystem::Refresh(stars, 3);
    EXPECT_THAT(Errors(), ElementsAre("uiTransform is null.", "uiTransform is null.", "uiTransform is null."));
}

// The sheet drawn by the window's renderer: what a player sees of a bar's fill and of the star row.
TEST_F(SharedWidgets, OnScreenTheBarFillsFromItsLeftAndHiddenStarsLeaveThePanel) {
    testsupport::WindowCapture window;
    window.Start(engine);
    window.Step();
    ESProgressBarSystem::SetFillAmount(*view->ES_ProgressBar(), 0.35f);
    ESStarBarSystem::Refresh(*view->ES_StarBar(), 3);
    ESMoneyTextSystem::SetText(*view->ES_MoneyText(), 1234567);
    // The new values need a step before the capture, since the samples below are taken from the
    // captured picture.
    window.Step();
    window.Capture();
    const auto at = [&](const std::string& path, float fx, float fy) {
        return window.At(testsupport::ScreenPointIn(engine, Node(path), fx, fy));
    };
    const testsupport::Rgba fill = testsupport::Rgba::Of("#FFC43D");
    const testsupport::Rgba track = testsupport::Rgba::Of("#9E1F31");
    const testsupport::Rgba star = testsupport::Rgba::Of("#FFC43D");
    const testsupport::Rgba panel = testsupport::Rgba::Of("#FFF4DC");
    // With a fill of 0.35, a point at 0.2 of the width lies inside the fill and one at 0.6 lies
    // beyond it, on the track.
    EXPECT_TRUE(at("E_Progress", 0.2f, 0.5f).Near(fill, 12)) << at("E_Progress", 0.2f, 0.5f);
    EXPECT_TRUE(at("E_Progress", 0.6f, 0.5f).Near(track, 12)) << at("E_Progress", 0.6f, 0.5f);
    EXPECT_TRUE(at("Star3", 0.5f, 0.5f).Near(star)) << at("Star3", 0.5f, 0.5f);
    // A hidden star must leave the panel's own colour at its centre, not an empty or dimmed slot.
    EXPECT_TRUE(at("Star4", 0.5f, 0.5f).Near(panel)) << at("Star4", 0.5f, 0.5f);
}

} // namespace
} // namespace ui
