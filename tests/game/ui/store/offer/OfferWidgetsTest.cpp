/*
 * Checks two offer widgets against a booted game. Each test builds a small node tree by hand, puts
 * the widget on its root and drives it through its system's static functions. Results are read
 * from the text and button components on the child nodes, not from the widget.
 */
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Root.h"
#include "tests/support/GameBoot.h"

namespace ui {
namespace {

class OfferWidgets : public ::testing::Test {
protected:
    // Runs 20 frames of 50 ms, one second of game time, before each test body.
    OfferWidgets() { boot.Frames(20, 50); }

    scene::SceneObject& Node(const char* name, scene::SceneObject* parent) {
        return boot.Engine().GetScene().CreateObject(name, parent);
    }

    // Must stay declared before boot, which is constructed from it and destroyed first.
    testsupport::GameSandbox sandbox{"offer-widgets"};
    testsupport::GameBoot boot{sandbox};
};

TEST_F(OfferWidgets, TheDoubleTextWritesPlainDecimalsAndHidingKeepsThem) {
    scene::SceneObject& root = Node("ES_DiscountDoubleText", nullptr);
    auto& doubled = Node("E_DoubleText", &root).AddComponent<uikit::Text>();
    auto& origin = Node("E_OriginText", &root).AddComponent<uikit::Text>();
    auto& widget = AddWidget<ESDiscountDoubleText>(testsupport::GameBoot::Scene(), &root);
    struct Case {
        int32_t value;
        const char* text;
    };
    // Seven digits would expose grouping or shortening, such as "1,234,567".
    for (const Case& c : {Case{0, "0"}, Case{-5, "-5"}, Case{1234567, "1234567"}}) {
        ESDiscountDoubleTextSystem::SetDoubleText(widget, c.value);
        ESDiscountDoubleTextSystem::SetOriginText(widget, c.value);
        EXPECT_EQ(doubled.GetText(), c.text);
        EXPECT_EQ(origin.GetText(), c.text);
    }
    ESDiscountDoubleTextSystem::SetActive(widget, false);
    EXPECT_FALSE(root.ActiveSelf());
    ESDiscountDoubleTextSystem::SetActive(widget, true);
    // The loop's last value must survive hiding and showing.
    EXPECT_EQ(doubled.GetText(), "1234567");
}

TEST_F(OfferWidgets, AddListenerAddsBesideTheActionsAddedBefore) {
    scene::SceneObject& root = Node("ES_RealCurrencyBtn", nullptr);
    auto& button = Node("E_RealCurrencyButton", &root).AddComponent<uikit::Button>();
    auto& widget = AddWidget<ESRealCurrencyBtn>(testsupport::GameBoot::Scene(), &root);
    std::vector<int> ran;
    ESRealCurrencyBtnSystem::AddListener(widget, [&] { ran.push_back(1); });
    ESRealCurrencyBtnSystem::AddListener(widget, [&] { ran.push_back(2); });
    button.Press();
    // Replacing listeners would give {2}. The extra parentheses stop the macro splitting at the
    // comma.
    EXPECT_EQ(ran, (std::vector{1, 2}));
}

} // namespace
} // namespace ui
