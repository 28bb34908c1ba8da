/*
 * Checks how buttons and toggles react to presses, setters and pointer input. The shared fixture
 * builds one button with an image on a screen canvas, and listeners append to a vector, so a test
 * compares both which listeners ran and in what order. Most behaviour is laid out in tables of
 * steps: an action is applied, then state, notifications or tint are compared. In the toggle, tab
 * and tint tables the steps build on each other, so their order matters. The tab tests extend the
 * fixture with a toggle group, and the tint test moves time forward through Frame.
 */
#include "engine/ui/Controls.h"
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using uikit::Button;
using uikit::Toggle;

// Members are initialised in the order they are declared, so canvas has to come before node, and
// node before the components added to it.
class Controls : public ui_test::UiFixture {
public: // the tables below reach the fixture through a reference
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    scene::SceneObject& node = Node("E_GetButton", &canvas, ui_test::At({}, {200, 80}));
    uikit::Image& image = node.AddComponent<uikit::Image>();
    Button& button = node.AddComponent<Button>();
    std::vector<std::string> clicks;

    // The name is captured by value, so the listener keeps its own copy after the call returns;
    // the clicks go to the fixture through this.
    void Listen(Button& b, std::string name) {
        b.OnClick().Add([this, name] { clicks.push_back(name); });
    }
    /// A pointer down or up on the button.
    void Hold(bool down) {
        if (down) {
            // (540, 960) is the screen's centre, where the node sits. Down and up use the same
            // pointer id, so the release belongs to this press.
            ui.PointerDown(1, {540, 960});
        } else {
            ui.PointerUp(1, {540, 960});
        }
    }
    void Frame(float seconds) { ui.Update(seconds); }
};

TEST_F(Controls, ButtonListenersRunInOrderAndRemoveAllLeavesNone) {
    Listen(button, "first");
    Listen(button, "second");
    button.Press();
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
    button.OnClick().RemoveAll();
    Listen(button, "only");
    button.Press();
    EXPECT_EQ(clicks.back(), "only");
    // A count of 1 shows that the two earlier listeners are gone, not merely that the new one ran
    // last.
    EXPECT_EQ(button.OnClick().Count(), 1u);
}

TEST_F(Controls, AListenerThatChangesTheListenersChangesTheNextClick) {
    // As a click action that binds itself again does: remove every listener, add one.
    button.OnClick().Add([this] {
        clicks.push_back("rebind");
        button.OnClick().RemoveAll();
        Listen(button, "bound");
    });
    Listen(button, "later");
    button.Press();
    // The running click still reaches "later", although the listener before it has removed every
    // listener, and "bound" has to wait for the next click.
    EXPECT_EQ(clicks, (std::vector<std::string>{"rebind", "later"}));
    button.Press();
    EXPECT_EQ(clicks.back(), "bound");
    // Two entries from the first click and one from the second: neither "rebind" nor "later" ran
    // again.
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(Controls, AFailingListenerIsLoggedAndTheNextOneRuns) {
    testsupport::LogCapture log;
    // The exception must not leave Press: it becomes one error line with the node's path and the
    // exception's text, and the listeners after it still get their turn.
    button.OnClick().Add([] { throw std::runtime_error("no window"); });
    Listen(button, "after");
    button.Press();
    EXPECT_EQ(clicks, (std::vector<std::string>{"after"}));
    EXPECT_EQ(log.Messages(platform::LogLevel::Error),
              (std::vector<std::string>{"onClick of 'Canvas/E_GetButton' failed: no window"}));
}

TEST_F(Controls, OnlyAnInteractableButtonOnAnActiveNodeClicks) {
    Listen(button, "click");
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table capture nothing and get the
        // fixture as an argument.
        void (*set)(Controls&, bool);
    };
    const Case cases[] = {
        {"interactable", [](Controls& t, bool on) { t.button.SetInteractable(on); }},
        {"enabled", [](Controls& t, bool on) { t.button.SetEnabled(on); }},
        {"active", [](Controls& t, bool on) { t.node.SetActive(on); }},
        {"group",
         [](Controls& t, bool on) {
             auto* group = t.canvas.GetComponent<uikit::CanvasGroup>();
             // The group is added on the first call and found again on the second. It stays on the
             // canvas after the loop, which the lines below rely on.
             if (!group) group = &t.canvas.AddComponent<uikit::CanvasGroup>();
             group->SetInteractable(on);
         }},
    };
    for (const Case& c : cases) {
        clicks.clear();
        c.set(*this, false);
        EXPECT_FALSE(button.IsInteractable()) << c.name;
        button.Press();
        EXPECT_TRUE(clicks.empty()) << c.name;
        // Switching back on and pressing again proves that this row's condition alone held the
        // click back, and leaves the button usable for the next row.
        c.set(*this, true);
        button.Press();
        EXPECT_EQ(clicks.size(), 1u) << c.name;
    }
    // A group below one that ignores its parents decides alone.
    canvas.GetComponent<uikit::CanvasGroup>()->SetInteractable(false);
    auto& own = node.AddComponent<uikit::CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    // The canvas group above is still not interactable, so the button would be off too if its own
    // group did not cut the parents out.
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(Controls, TheTargetGraphicIsTheNodesOwnOrTheOneSetOrAuthored) {
    // Nothing has been set or authored for this button, so it falls back to the graphic on its own
    // node.
    EXPECT_EQ(button.TargetGraphic(), &image);
    scene::SceneObject& label = Node("E_GetText", &node, ui_test::At({}, {100, 40}));
    auto& text = label.AddComponent<uikit::Text>();
    button.SetTargetGraphic(&text);
    EXPECT_EQ(button.TargetGraphic(), &text);

    const std::string values = R"({"targetGraphic": "E_GetText"})";
    const nlohmann::json json = nlohmann::json::parse(values);
    // A second button on the same node, whose target is authored as the name of a child and has to
    // resolve to that child's text.
    auto& authored = node.AddComponent<Button>(assets::AuthoredValues(json));
    EXPECT_EQ(authored.TargetGraphic(), &text);
    // A clone finds the graphic in its own tree.
    scene::SceneObject& copy = scene.Clone(node, &canvas);
    std::vector<Button*> buttons;
    copy.GetComponents(buttons);
    ASSERT_EQ(buttons.size(), 2u);
    // The first button's target was set in code and then replaced by the label's text, yet in the
    // copy it is the copy's own image.
    EXPECT_EQ(buttons[0]->TargetGraphic(), copy.GetComponent<uikit::Image>());
    EXPECT_EQ(buttons[1]->TargetGraphic(), copy.Find("E_GetText")->GetComponent<uikit::Text>());
    EXPECT_EQ(buttons[0]->OnClick().Count(), 0u);
}

TEST_F(Controls, TogglesNotifyChangesUnlessSetWithoutNotify) {
    scene::SceneObject& toggleNode = Node("E_MusicSettingToggle", &canvas, ui_test::At({}, {80, 80}));
    toggleNode.AddComponent<uikit::Image>();
    scene::SceneObject& mark = Node("Checkmark", &toggleNode, ui_test::At({}, {60, 60}));
    auto& checkMark = mark.AddComponent<uikit::Image>();
    // The graphic is named relative to the toggle's node, so the checkmark has to exist before the
    // toggle is added.
    const nlohmann::json json = nlohmann::json::parse(R"({"graphic": "Checkmark", "isOn": true})");
    auto& toggle = toggleNode.AddComponent<Toggle>(assets::AuthoredValues(json));
    std::vector<bool> changes;
    toggle.OnValueChanged().Add([&](bool on) { changes.push_back(on); });
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkMark.Enabled());

    struct Step {
        const char* name;
        void (*act)(Toggle&);
        bool isOn;
        // The whole record so far, not just this step's part, as changes is not cleared between
        // steps. Setting on and then pressing gives {true} and then {true, false}.
        std::vector<bool> changes;
    };
    const Step steps[] = {
        {"set to what it is", [](Toggle& t) { t.SetIsOn(true); }, true, {}},
        {"set without notify", [](Toggle& t) { t.SetIsOnWithoutNotify(false); }, false, {}},
        {"set", [](Toggle& t) { t.SetIsOn(true); }, true, {true}},
        {"press", [](Toggle& t) { t.Press(); }, false, {true, false}},
        {"press while not interactable",
         [](Toggle& t) {
             t.SetInteractable(false);
             t.Press();
         },
         false,
         {true, false}},
    };
    for (const Step& step : steps) {
        step.act(toggle);
        EXPECT_EQ(toggle.IsOn(), step.isOn) << step.name;
        // The checkmark follows the state on every path, including the change made without
        // notifying.
        EXPECT_EQ(checkMark.Enabled(), step.isOn) << step.name;
        EXPECT_EQ(changes, step.changes) << step.name;
    }
}

// Three tabs under one exclusive group, as a store's pages are; each change is recorded as "tab on/off".
class Tabs : public Controls {
public:
    scene::SceneObject& groupNode = Node("ToggleGroup", &canvas, ui_test::At({}, {600, 100}));
    uikit::ToggleGroup& group = groupNode.AddComponent<uikit::ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;

    Tabs() {
        // ".." leads from a tab to its parent node, which is where the group component sits.
        const nlohmann::json json = nlohmann::json::parse(R"({"group": ".."})");
        for (const char* name : {"E_PackageToggle", "E_DiamondToggle", "E_PropStoreToggle"}) {
            scene::SceneObject& tab = Node(name, &groupNode, ui_test::At({}, {100, 100}));
            tab.AddComponent<uikit::Image>();
            Toggle& toggle = tab.AddComponent<Toggle>(assets::AuthoredValues(json));
            toggle.OnValueChanged().Add(
                [this, name](bool on) { changes.push_back(std::string(name) + (on ? " on" : " off")); });
            tabs.push_back(&toggle);
        }
        // Starts with the first tab on. The listeners are attached by now, so setting it without
        // notify keeps the record empty.
        tabs[0]->SetIsOnWithoutNotify(true);
    }
    [[nodiscard]] std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* tab : tabs)
            states.push_back(tab->IsOn());
        return states;
    }
};

TEST_F(Tabs, AnExclusiveGroupSwitchesTheOnMemberOffFirstAndIgnoresPressesOnIt) {
    ASSERT_EQ(tabs[1]->Group(), &group);
    struct Step {
        const char* name;
        void (*act)(Tabs&);
        std::vector<bool> states;
        // What this step alone reports, since the record is cleared before each one, while the
        // states carry over from step to step.
        std::vector<std::string> changes;
    };
    const Step steps[] = {
        {"press an off member",
         [](Tabs& t) { t.tabs[1]->Press(); },
         {false, true, false},
         {"E_PackageToggle off", "E_DiamondToggle on"}},
        {"press the on member", [](Tabs& t) { t.tabs[1]->Press(); }, {false, true, false}, {}},
        {"set the on member off", [](Tabs& t) { t.tabs[1]->SetIsOn(false); }, {false, true, false}, {}},
        {"set another on without notify",
         [](Tabs& t) { t.tabs[2]->SetIsOnWithoutNotify(true); },
         {false, false, true},
         {}},
        {"set one on",
         [](Tabs& t) { t.tabs[0]->SetIsOn(true); },
         {true, false, false},
         {"E_PropStoreToggle off", "E_PackageToggle on"}},
    };
    for (const Step& step : steps) {
        changes.clear();
        step.act(*this);
        EXPECT_EQ(States(), step.states) << step.name;
        EXPECT_EQ(changes, step.changes) << step.name;
    }
    // A group that allows it lets its on member go off.
    group.SetAllowSwitchOff(true);
    tabs[0]->Press();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // A member that is not live takes no part.
    tabs[2]->Owner().SetActive(false);
    tabs[1]->SetIsOn(true);
    // With its node inactive, the third tab goes on without turning the second one off, so two are
    // on at once.
    tabs[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
}

TEST_F(Controls, AButtonTintsItsGraphicPressedAndDisabledFadingOnUnscaledTime) {
    const uikit::ColorBlock colors;
    EXPECT_EQ(image.Tint(), colors.normal);
    struct Step {
        const char* name;
        void (*act)(Controls&);
        float seconds;
        uikit::Color tint;
    };
    // The fade starts from white, so half way each channel is the mean of 1 and the pressed value.
    // The first two steps split the fade into 0.05 s halves, and the 0.2 s of the later ones is
    // more than enough to finish it.
    const uikit::Color halfway{(1.0f + colors.pressed.r) / 2, (1.0f + colors.pressed.g) / 2,
                               (1.0f + colors.pressed.b) / 2, 1.0f};
    const Step steps[] = {
        {"held down, half the fade", [](Controls& t) { t.Hold(true); }, 0.05f, halfway},
        {"held down, faded", [](Controls&) {}, 0.05f, colors.pressed},
        {"let go", [](Controls& t) { t.Hold(false); }, 0.2f, colors.normal},
        {"not interactable", [](Controls& t) { t.button.SetInteractable(false); }, 0.2f, colors.disabled},
        {"greyed by a canvas group",
         [](Controls& t) {
             t.button.SetInteractable(true);
             t.canvas.AddComponent<uikit::CanvasGroup>().SetInteractable(false);
         },
         0.2f, colors.disabled},
    };
    for (const Step& step : steps) {
        step.act(*this);
        Frame(step.seconds);
        const uikit::Color tint = image.Tint();
        EXPECT_NEAR(tint.r, step.tint.r, 1e-4f) << step.name;
        EXPECT_NEAR(tint.a, step.tint.a, 1e-4f) << step.name;
    }
    // What is drawn is the colour times the tint.
    image.SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    const uikit::DrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    // The tint is still the disabled one, so red is 0.5 times its red; the image's alpha of 1
    // leaves the tint's alpha unchanged.
    EXPECT_NEAR(list.items[0].color.r, 0.5f * colors.disabled.r, 1e-4f);
    EXPECT_NEAR(list.items[0].color.a, colors.disabled.a, 1e-4f);

    // Without a transition the tint is left as it is.
    button.SetTransition(uikit::Transition::None);
    canvas.GetComponent<uikit::CanvasGroup>()->SetInteractable(true);
    // A default tint is put in by hand, then time passes with the button interactable: it must
    // come out unchanged.
    image.SetTint({});
    ui.Update(0.2f);
    EXPECT_EQ(image.Tint(), uikit::Color{});
}

} // namespace
