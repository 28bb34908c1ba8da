/*
 * Drives the debug console of the shipped layout with simulated touches and checks the money it
 * adds. The console starts hidden, so tests open it with TwoFingerTouch before Type taps the
 * keypad. ConsoleMoneyAmount is also called directly with entries ranging from plain digits to
 * overflow. A derived fixture renders the open panel and compares two sampled colours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/config/SharedRecords.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/ui/framework/windows/console/GameDebugConsole.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WidgetHost.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

// The console of the shipped layout over a new game.
class DebugConsole : public ::testing::Test {
protected:
    DebugConsole() {
        RegisterDebugConsole(host.engine);
        OpenDebugConsole(host.engine);
        host.Frames(1);
    }

    [[nodiscard]] scene::SceneObject& Console() {
        return testsupport::NodeAt(host.engine, GameDebugConsole::kTemplate);
    }
    // Two fingers down, then both up.
    void TwoFingerTouch() {
        // The second finger goes down while the first is still held, which separates this from two
        // taps in a row. The frame runs only after both are up, so the whole gesture falls between
        // two frames.
        input::Touch& touch = host.engine.Touch();
        touch.Down(1, {100, 100});
        touch.Down(2, {300, 100});
        touch.Up(1, {100, 100});
        touch.Up(2, {300, 100});
        host.Frames(1);
    }
    // Taps the named keypad nodes in turn, with a frame after each tap. The strings are node
    // names, not characters, so the delete and add buttons go through here as well.
    void Type(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            testsupport::Tap(host.engine, std::string(GameDebugConsole::kTemplate) + "/" +
                                              std::string(GameDebugConsole::kKeypad) + "/" + key);
            host.Frames(1);
        }
    }

    testsupport::WidgetHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
};

TEST_F(DebugConsole, EntriesReadAsDigitsTimesTheirUnit) {
    const auto& units = economy::LoadedTables().Get<config::TbNumberUnit>();
    // Digits that do not fit an int64 stop at this value before the unit is applied.
    constexpr double kLargestDigits = static_cast<double>(std::numeric_limits<int64_t>::max());
    struct Case {
        std::string entry;
        double amount;
    };
    // Leading digits are read first and the rest is looked up as a unit in either case, so 5aa is
    // 5 times 10^15. An unknown unit such as xy leaves 12 as it is, and an entry without leading
    // digits gives 0. Forty nines stop at kLargestDigits and K still multiplies that by 1000,
    // while 9dz ends at the largest double.
    const Case cases[] = {
        {"7", 7},
        {"5K", 5000},
        {"5k", 5000},
        {"3M", 3e6},
        {"5aa", 5e15},
        {"5AA", 5e15},
        {"12xy", 12},
        {"12ab", 12e18},
        {"K5", 0},
        {"", 0},
        {std::string(40, '9'), kLargestDigits},
        {std::string(40, '9') + "K", kLargestDigits * 1000},
        {"9dz", std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConsoleMoneyAmount(c.entry, units), c.amount) << '"' << c.entry << '"';
}

TEST_F(DebugConsole, IsHiddenUntilATwoFingerTouchAndEachOneFlipsIt) {
    EXPECT_FALSE(Console().ActiveSelf());
    testsupport::TapAt(host.engine, {540, 960});
    host.Frames(1);
    EXPECT_FALSE(Console().ActiveSelf()) << "one finger does nothing";
    // Three touches give open, closed, open. The object's active flag and IsOpen() must agree
    // after each.
    for (const bool open : {true, false, true}) {
        TwoFingerTouch();
        EXPECT_EQ(Console().ActiveSelf(), open);
        EXPECT_EQ(Console().GetComponent<GameDebugConsole>()->IsOpen(), open);
    }
}

TEST_F(DebugConsole, TheKeypadTypesAnAmountAndAddAddsItAsMoney) {
    TwoFingerTouch();
    // 1, 2 and 3 make 123, the delete leaves 12, and 5 and K give 125K, worth 125 x 1000 = 125000.
    Type({"Key_1", "Key_2", "Key_3", "DeleteBtn", "Key_5", "Key_K"});
    const auto* console = Console().GetComponent<GameDebugConsole>();
    EXPECT_EQ(console->MoneyValue(), "125K");
    EXPECT_EQ(Console().Find(GameDebugConsole::kValueText)->GetComponent<uikit::Text>()->GetText(), "125K");
    // The amount is measured as a difference, so the money already held does not matter.
    const double before = economy::NumericHelper::GetMoney();
    Type({std::string(GameDebugConsole::kAdd)});
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney() - before, 125000);

    // Closes and reopens the console. The entry survives both this and the first add, so one more
    // click brings the total to 250000; a handler attached again on opening would make it 375000.
    TwoFingerTouch();
    TwoFingerTouch();
    Type({std::string(GameDebugConsole::kAdd)});
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney() - before, 250000) << "reopened, one click adds once";
}

TEST_F(DebugConsole, AConsoleNotSwitchedOnStaysHiddenAndDeaf) {
    // A second console is built by hand with isActive false. It listens to the same touch input as
    // the fixture's console, so the gesture below does reach the engine.
    const nlohmann::json values = {{"isActive", false}};
    scene::SceneObject& object = host.engine.GetScene().CreateObject("OffConsole");
    auto& console = object.AddComponent<GameDebugConsole>(host.engine.Touch(), assets::AuthoredValues(values));
    host.Frames(1);
    TwoFingerTouch();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(console.IsOpen());
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// The console drawn by the window's renderer; with MS_SCREENSHOT_DIR set, the picture is written there.
class DebugConsoleOnScreen : public DebugConsole {
protected:
    // The base constructor has already opened the console when the capture starts.
    DebugConsoleOnScreen() { window.Start(host.engine); }

    testsupport::WindowCapture window;
};

TEST_F(DebugConsoleOnScreen, TheOpenPanelShowsTheEntryOverItsKeypad) {
    TwoFingerTouch();
    Type({"Key_4", "Key_2", "Key_M"});
    window.Step();
    window.Capture("DebugConsole.png");
    const std::string panel = std::string(GameDebugConsole::kTemplate) + "/Panel";
    // Samples 2% in from the title's left edge for the panel colour; the add button is sampled 10%
    // in from its own edge.
    const testsupport::Rgba body = window.At(
        testsupport::ScreenPointIn(host.engine, testsupport::NodeAt(host.engine, panel + "/Title"), 0.02f, 0.5f));
    const testsupport::Rgba key = window.At(testsupport::ScreenPointIn(
        host.engine, testsupport::NodeAt(host.engine, panel + "/Keypad/MoneyBtn"), 0.1f, 0.5f));
    // The tolerance of 20 asks for a visible difference, so a slightly different shade does not
    // pass.
    EXPECT_FALSE(key.Near(body, 20)) << "the add button " << key << " on the panel " << body;
}

} // namespace
} // namespace ui
