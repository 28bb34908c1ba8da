/*
 * Reads UI layouts from JSON text into trees of components, and checks both the values that arrive
 * and the errors for faulty input. SetUp fills the registry before Read uses it to turn type names
 * into components, and the trees go into a storage scene apart from the fixture's running one. The
 * first test goes on to clone its layout under a canvas, where references between nodes must lead
 * into the copy. The second expects an exact message for each faulty layout and an empty storage
 * scene afterwards.
 */
#include "UiFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/TemplateReader.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Registration.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Test objects are built anew for each test, so registrations and stored templates do not leak
// from one test to the next.
class LayoutData : public ui_test::UiFixture {
protected:
    assets::ComponentRegistry registry;
    // Keeps the templates out of the scene that the fixture's ui works on; they take part there
    // only once cloned.
    scene::Scene storage{"Templates", scene::Scene::Kind::Storage};

    void SetUp() override { uikit::RegisterComponents(registry); }

    // The path is a fixed label that turns up in error messages; the content comes from the
    // argument alone. The returned node belongs to storage, so the reference holds as long as the
    // fixture keeps it there. Faulty input leaves as a ContentError.
    scene::SceneObject& Read(std::string_view json) {
        return assets::ReadTemplate(json, "layouts/UI_Test.json", registry, storage);
    }
};

TEST_F(LayoutData, LayoutsDeclareTheComponentsAndTheirValues) {
    // The raw string ends at the first closing parenthesis followed by a quote, so the JSON must
    // not contain that pair.
    const scene::SceneObject& layout = Read(R"({
        "name": "UI_Setting",
        "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "CanvasGroup", "values": {"alpha": 0.5, "blocksRaycasts": false}}],
        "children": [
            {"name": "E_Progress",
             "transform": {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [600, 40], "pivot": [0, 0.5]},
             "components": [{"type": "Image", "values": {"sprite": "T_进度", "color": "#FF800080", "type": "Filled",
                                                         "fillMethod": "Horizontal", "fillOrigin": "Right", "fillAmount": 0.4}}]},
            {"name": "E_Title",
             "transform": {"type": "RectTransform"},
             "components": [{"type": "Text", "values": {"text": "设置", "fontSize": 48, "alignment": "MiddleCenter",
                                                        "raycastTarget": false}}]},
            {"name": "E_MusicSettingToggle",
             "transform": {"type": "RectTransform"},
             "components": [{"type": "Image"}, {"type": "Toggle", "values": {"isOn": true, "graphic": "Mark"}}],
             "children": [{"name": "Mark", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]},
            {"name": "List",
             "transform": {"type": "RectTransform"},
             "components": [{"type": "ScrollRect", "values": {"content": "Content", "movementType": "Clamped",
                                                              "inertia": false}},
                            {"type": "RectMask2D"}],
             "children": [{"name": "Content", "transform": {"type": "RectTransform"},
                           "components": [{"type": "GridLayoutGroup",
                                           "values": {"cellSize": [200, 100], "constraint": "FixedColumnCount",
                                                      "constraintCount": 3, "fitHeight": true,
                                                      "padding": [10, 10, 20, 20]}}]}]},
            {"name": "Panel", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas", "values": {"overrideSorting": true, "sortingOrder": 3}},
                            {"type": "VerticalLayoutGroup", "values": {"spacing": 12, "childAlignment": "UpperCenter"}},
                            {"type": "Button", "enabled": false, "values": {"interactable": false}}]}
        ]
    })");

    const auto& progress = *layout.Find("E_Progress")->GetComponent<uikit::Image>();
    EXPECT_EQ(progress.SpriteKey(), "T_进度");
    // Two hex digits a channel, divided by 255: FF is 1, 80 is 128/255, 00 is 0, and the last pair
    // is the alpha.
    EXPECT_EQ(progress.GetColor(), (uikit::Color{1, 128.0f / 255.0f, 0, 128.0f / 255.0f}));
    EXPECT_EQ(progress.GetImageType(), uikit::ImageType::Filled);
    // Origin names are read in the light of the fill method: for Horizontal, Right is index 1.
    EXPECT_EQ(progress.FillOrigin(), 1);
    EXPECT_FLOAT_EQ(progress.FillAmount(), 0.4f);
    const auto& rect = *layout.Find("E_Progress")->GetTransformAs<uikit::RectTransform>();
    // The node gives no anchors, so this also shows that they default to a single point; stretched
    // ones would add part of the parent's size to the 600 by 40.
    EXPECT_EQ(rect.Size(), (uikit::Vec2{600, 40}));
    EXPECT_EQ(rect.AnchoredPosition(), (uikit::Vec2{0, 300}));
    EXPECT_EQ(rect.Pivot(), (uikit::Vec2{0, 0.5f}));

    const auto& title = *layout.Find("E_Title")->GetComponent<uikit::Text>();
    EXPECT_EQ(title.GetText(), "设置");
    EXPECT_EQ(title.Style().fontSize, 48.0f);
    EXPECT_EQ(title.Style().alignment, uikit::TextAnchor::MiddleCenter);
    EXPECT_FALSE(title.RaycastTarget());

    // These sit on the root node, so they are asked of the layout itself and not of a child.
    EXPECT_FLOAT_EQ(layout.GetComponent<uikit::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(layout.GetComponent<uikit::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(layout.Find("List")->GetComponent<uikit::ScrollRect>()->GetMovementType(), uikit::MovementType::Clamped);
    EXPECT_EQ(layout.Find("Panel")->GetComponent<uikit::Canvas>()->SortingOrder(), 3);
    // The enabled flag stands beside the values in the JSON, not among them, because it belongs to
    // the component in general.
    EXPECT_FALSE(layout.Find("Panel")->GetComponent<uikit::Button>()->Enabled());

    // An instance in the running scene works as the layout says.
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    // The clone goes under a canvas because the checks below need a parent with the screen's size
    // and a ui that lays it out.
    scene::SceneObject& window = scene.Clone(layout, &canvas);
    auto& toggle = *window.Find("E_MusicSettingToggle")->GetComponent<uikit::Toggle>();
    // The layout names the mark as a path from the toggle's own node. Comparing with the Image
    // found under the window proves that the copy points at its own mark and not at the
    // template's.
    EXPECT_EQ(toggle.CheckMark(), window.Find("E_MusicSettingToggle/Mark")->GetComponent<uikit::Image>());
    // Anchors from 0 to 1 with a zero size delta make the window exactly as large as its canvas.
    EXPECT_EQ(window.GetTransformAs<uikit::RectTransform>()->Size(), ui_test::kScreen);
    auto& list = *window.Find("List")->GetComponent<uikit::ScrollRect>();
    EXPECT_EQ(list.Content(), window.Find("List/Content")->GetTransformAs<uikit::RectTransform>());
    // Seven cells in three columns need three rows, the last with one cell, so the row count has
    // to be rounded up.
    for (int i = 0; i < 7; ++i)
        Node("Cell", window.Find("List/Content"));
    // The content's height is fitted during the refresh; read earlier, it would not yet count the
    // new cells.
    ui.Refresh();
    // Padding is listed as left, right, top, bottom, so the two 20s count here: 20 + 300 + 20 =
    // 340. The layout gives no spacing, and none is added.
    EXPECT_EQ(list.Content()->Size().y, 20 + 3 * 100 + 20);
}

// Each case holds one mistake, so its message can come from nothing else. They cover wrong types,
// misspelt or foreign names, values out of range, unknown choices and arrays of the wrong length.
TEST_F(LayoutData, ALayoutErrorNamesTheFileTheNodeAndTheValue) {
    struct Case {
        const char* node;
        // What follows the file name. The node is given as a path from the root, as in Root/E_Icon
        // for a nested one.
        const char* message;
    };
    // Layouts are stricter than the setters: SetFillAmount clamps a value above 1, while a
    // fillAmount of 1.5 in a file is an error. The choices offered can depend on another value:
    // with the Vertical method, fillOrigin accepts Bottom and Top, and Left is refused.
    const Case cases[] = {
        {R"({"name": "Root", "components": [{"type": "Image", "values": {"fillAmount": "full"}}]})",
         "node 'Root': Image: the value 'fillAmount' is not a number"},
        {R"({"name": "Root", "components": [{"type": "Image", "values": {"fillAmout": 0.5}}]})",
         "node 'Root': Image: unknown value 'fillAmout'"},
        {R"({"name": "Root", "components": [{"type": "Image", "values": {"fillAmount": 1.5}}]})",
         "node 'Root': Image: the value 'fillAmount' is not between 0 and 1"},
        {R"({"name": "Root", "children": [{"name": "E_Icon", "components": [{"type": "Image", "values": {"type": "Tiled"}}]}]})",
         "node 'Root/E_Icon': Image: the value 'type' is not one of Simple, Sliced, Filled"},
        {R"({"name": "Root", "components": [{"type": "Image", "values": {"fillMethod": "Vertical", "fillOrigin": "Left"}}]})",
         "node 'Root': Image: the value 'fillOrigin' is not one of Bottom, Top"},
        {R"({"name": "Root", "components": [{"type": "Image", "values": {"color": "red"}}]})",
         "node 'Root': Image: the value 'color' is not a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"name": "Root", "components": [{"type": "Image", "values": {"border": [1, 2, 3]}}]})",
         "node 'Root': Image: the value 'border' is not an array of 4 numbers"},
        {R"({"name": "Root", "components": [{"type": "Text", "values": {"fontSize": 0}}]})",
         "node 'Root': Text: the value 'fontSize' is not above 0"},
        {R"({"name": "Root", "components": [{"type": "GridLayoutGroup", "values": {"constraintCount": 0}}]})",
         "node 'Root': GridLayoutGroup: the value 'constraintCount' is not between 1 and 10000"},
        {R"({"name": "Root", "components": [{"type": "Canvas", "values": {"renderMode": "Overlay"}}]})",
         "node 'Root': Canvas: the value 'renderMode' is not one of ScreenSpace, WorldSpace"},
        {R"({"name": "Root", "transform": {"type": "RectTransform", "anchorMin": [0]}})",
         "node 'Root': transform: the value 'anchorMin' is not an array of two numbers"},
        {R"({"name": "Root", "transform": {"type": "RectTransform", "position": [0, 0, 0]}})",
         "node 'Root': transform: unknown value 'position'"},
        {R"({"name": "Root", "components": [{"type": "RectMask2D", "values": {"softness": 4}}]})",
         "node 'Root': RectMask2D: unknown value 'softness'"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the text of the error is compared, not just its type. An
        // exception of another type is not caught here and fails the test.
        try {
            (void)Read(c.node);
            // Reached only when the read succeeds; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "read without an error: " << c.node;
        } catch (const assets::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("layouts/UI_Test.json: ") + c.message);
        }
    }
    // Checked once for all cases: a read that fails halfway, even below the root as in the E_Icon
    // case, must not leave a partly built tree behind.
    EXPECT_EQ(storage.RootCount(), 0u);
}

} // namespace
