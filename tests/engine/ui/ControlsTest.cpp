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

class Controls : public ui_test::UiFixture {
public: // the tables below reach the fixture through a reference
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    scene::SceneObject& node = Node("E_GetButton", &canvas, ui_test::At({}, {200, 80}));
    uikit::Image& image = node.AddComponent<uikit::Image>();
    Button& button = node.AddComponent<Button>();
    std::vector<std::string> clicks;

    void Listen(Button& b, std::string name) {
        b.OnClick().Add([this, name] { clicks.push_back(name); });
    }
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
    EXPECT_EQ(clicks, (std::vector<std::string>{"rebind", "later"}));
    button.Press();
    EXPECT_EQ(clicks.back(), "bound");
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(Controls, AFailingListenerIsLoggedAndTheNextOneRuns) {
    testsupport::LogCapture log;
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
        void (*set)(Controls&, bool);
    };
    const Case cases[] = {
        {"interactable", [](Controls& t, bool on) { t.button.SetInteractable(on); }},
        {"enabled", [](Controls& t, bool on) { t.button.SetEnabled(on); }},
        {"active", [](Controls& t, bool on) { t.node.SetActive(on); }},
        {"group",
         [](Controls& t, bool on) {
             auto* group = t.canvas.GetComponent<uikit::CanvasGroup>();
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
        c.set(*this, true);
        button.Press();
        EXPECT_EQ(clicks.size(), 1u) << c.name;
    }
    // A group below one that ignores its parents decides alone.
    canvas.GetComponent<uikit::CanvasGroup>()->SetInteractable(false);
    auto& own = node.AddComponent<uikit::CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(Controls, TheTargetGraphicIsTheNodesOwnOrTheOneSetOrAuthored) {
    EXPECT_EQ(button.TargetGraphic(), &image);
    scene::SceneObject& label = Node("E_GetText", &node, ui_test::At({}, {100, 40}));
    auto& text = label.AddComponent<uikit::Text>();
    button.SetTargetGraphic(&text);
    EXPECT_EQ(button.TargetGraphic(), &text);

    const std::string values = R"({"targetGraphic": "E_GetText"})";
    const nlohmann::json json = nlohmann::json::parse(values);
    auto& authored = node.AddComponent<Button>(assets::AuthoredValues(json));
    EXPECT_EQ(authored.TargetGraphic(), &text);
    // A clone finds the graphic in its own tree.
    scene::SceneObject& copy = scene.Clone(node, &canvas);
    std::vector<Button*> buttons;
    copy.GetComponents(buttons);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->TargetGraphic(), copy.GetComponent<uikit::Image>());
    EXPECT_EQ(buttons[1]->TargetGraphic(), copy.Find("E_GetText")->GetComponent<uikit::Text>());
    EXPECT_EQ(buttons[0]->OnClick().Count(), 0u);
}

TEST_F(Controls, TogglesNotifyChangesUnlessSetWithoutNotify) {
    scene::SceneObject& toggleNode = Node("E_MusicSettingToggle", &canvas, ui_test::At({}, {80, 80}));
    toggleNode.AddComponent<uikit::Image>();
    scene::SceneObject& mark = Node("Checkmark", &toggleNode, ui_test::At({}, {60, 60}));
    auto& checkMark = mark.AddComponent<uikit::Image>();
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
        EXPECT_EQ(checkMark.Enabled(), step.isOn) << step.name;
        EXPECT_EQ(changes, step.changes) << step.name;
    }
}

} // namespace
