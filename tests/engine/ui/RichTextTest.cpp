#include "engine/ui/RichText.h"
#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uikit::TextLayout;
using uikit::TextLayoutRun;
using uikit::TextStyle;
using uikit::Vec2;

// With the fixed metrics at size 20: narrow characters 10 wide, wide ones 20, lines 20 apart.
constexpr float kSize = 20.0f;

// Each line as its runs: glyphs as they are, pictures as [key], a tinted run as {text}.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(static_cast<size_t>(layout.lineCount));
    for (const TextLayoutRun& run : layout.runs) {
        std::string& line = lines[static_cast<size_t>(run.line)];
        if (run.kind == TextLayoutRun::Kind::Sprite) {
            line += "[" + run.text + "]";
        } else {
            line += run.tinted ? "{" + run.text + "}" : run.text;
        }
    }
    return lines;
}

TextLayout LayOut(std::string_view text, float width, bool rich = true) {
    TextStyle style;
    style.fontSize = kSize;
    style.richText = rich;
    return uikit::LayOutText(text, style, {0, 0, width, 200}, uikit::FixedFont());
}

TEST(RichText, LinesBreakAtBlanksAroundWideCharactersAndInsideOverlongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
        Vec2 size;
    };
    const Case cases[] = {
        {"Hello world", 1000, {"Hello world"}, {110, 20}},
        {"Hello world", 60, {"Hello", "world"}, {50, 40}},
        {"Hello   world", 75, {"Hello", "world"}, {50, 40}},
        {"<sprite name=T_钱> 1500K ", 1000, {"[T_钱] 1500K"}, {80, 20}},
        {"<sprite name=\"T_钻石\"> 30 ", 1000, {"[T_钻石] 30"}, {50, 20}},
        {"图鉴界面等级", 50, {"图鉴", "界面", "等级"}, {40, 60}},
        {"等级 Lv5", 60, {"等级", "Lv5"}, {40, 40}},
        {"a\nb\n", 1000, {"a", "b", ""}, {10, 60}},
        {"abcdefghij", 45, {"abcd", "efgh", "ij"}, {40, 60}},
        {"<color=#FF0000>red</color> plain", 1000, {"{red} plain"}, {90, 20}},
        {"ab<color=#00FF00>cd</color> ef", 45, {"ab{cd}", "ef"}, {40, 40}},
        {"abc<color=#00FF00>de</color>", 40, {"abc{d}", "{e}"}, {40, 40}},
        {"<b>bold</b> <color=red>x</color>", 1000, {"<b>bold</b> <color=red>x</color>"}, {320, 20}},
        {"", 1000, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = LayOut(c.text, c.width);
        EXPECT_EQ(Lines(layout), c.lines);
        ui_test::ExpectNear(layout.size, c.size);
    }
    EXPECT_EQ(Lines(LayOut("<sprite name=T_钱>", 1000, false)), (std::vector<std::string>{"<sprite name=T_钱>"}));
}

TEST(RichText, ColourTagsNestAndTintTheirRuns) {
    const TextLayout layout = LayOut("<color=#FF000080>a<color=#00FF00>b</color>c</color>d", 1000);
    ASSERT_EQ(layout.runs.size(), 4u);
    EXPECT_EQ(layout.runs[0].tint, (uikit::Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(layout.runs[1].tint, (uikit::Color{0, 1, 0, 1}));
    EXPECT_EQ(layout.runs[2].tint, layout.runs[0].tint);
    EXPECT_FALSE(layout.runs[3].tinted);
    EXPECT_EQ(layout.runs[3].x, 30.0f);
}

TEST(RichText, AlignmentPlacesTheBlockAndEachLine) {
    struct Case {
        uikit::TextAnchor alignment;
        float firstX;
        float firstBaseline;
    };
    // "Hi" (20 wide) over "Wide" (40 wide) in a 200x100 rectangle centred on the origin.
    const Case cases[] = {
        {uikit::TextAnchor::UpperLeft, -100, 50 - 16},
        {uikit::TextAnchor::MiddleCenter, -10, 20 - 16},
        {uikit::TextAnchor::LowerRight, 80, -10 - 16},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.fontSize = kSize;
        style.alignment = c.alignment;
        const TextLayout layout = uikit::LayOutText("Hi\nWide", style, {-100, -50, 200, 100}, uikit::FixedFont());
        ASSERT_EQ(layout.runs.size(), 2u);
        EXPECT_EQ(layout.runs[0].x, c.firstX);
        EXPECT_EQ(layout.runs[0].baseline, c.firstBaseline);
        EXPECT_EQ(layout.runs[1].baseline, c.firstBaseline - 20);
    }
}

// Twice as wide as the fixed metrics, with lines 1.5 of the size apart.
class WideFont final : public uikit::Font {
public:
    [[nodiscard]] LineMetrics Line(float size) const override { return {size, 0.5f * size, 1.5f * size}; }
    [[nodiscard]] float Width(std::string_view utf8, float size) const override {
        return 2.0f * fixed_.Width(utf8, size);
    }

private:
    uikit::FixedFont fixed_;
};

class TextElements : public ui_test::UiFixture {};

TEST_F(TextElements, MeasureWithTheInstalledFontAndWrapAtTheirWidth) {
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    auto& text = Node("Label", &canvas, ui_test::At({}, {100, 100})).AddComponent<uikit::Text>();
    text.SetFontSize(kSize);
    text.SetText("Music studio");
    EXPECT_EQ(text.PreferredSize(), (Vec2{120, 20}));
    EXPECT_EQ(text.Layout().lineCount, 2);
    EXPECT_EQ(text.Layout().size, (Vec2{60, 40}));

    const WideFont wide;
    uikit::InstallFont(&wide);
    EXPECT_EQ(text.PreferredSize(), (Vec2{240, 30}));
    EXPECT_EQ(text.Layout().lineCount, 3); // "Music", "studi", "o"
    uikit::InstallFont(nullptr);
    EXPECT_EQ(text.Layout().lineCount, 2);

    // The draw list carries the runs as the window backend draws them.
    text.SetText("<sprite name=T_钱> 250 ");
    text.SetColor({0, 0, 1, 0.5f});
    const uikit::DrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const auto runs = list.Runs(list.items[0]);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].kind, uikit::TextRun::Kind::Sprite);
    EXPECT_EQ(runs[0].sprite, "T_钱");
    EXPECT_EQ(runs[0].color, (uikit::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(runs[0].quad.Bounds(), (uikit::Rect{490, 990, 20, 20}));
    EXPECT_EQ(runs[1].text, " 250");
    EXPECT_EQ(runs[1].color, (uikit::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(runs[1].pixelSize, kSize);
    EXPECT_EQ(runs[1].quad.Bounds(), (uikit::Rect{510, 990, 40, 20}));
}

} // namespace
