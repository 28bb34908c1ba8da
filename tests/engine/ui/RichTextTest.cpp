/*
 * Checks how marked-up text is broken into lines, cut to fit, aligned and tinted, and how a text
 * element passes the result on to the draw list. The first tests call LayOutText directly with
 * fixed metrics, so each expected width can be worked out by counting characters. The later ones
 * put a Text on a canvas, where the installed font, the best-fit size, the outline and the shadow
 * come into play. The installed font is shared by the whole program, so a test that changes it
 * must put it back.
 */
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
    // Sized from the line count, not from the runs, so a line without any run still shows up as an
    // empty string.
    std::vector<std::string> lines(static_cast<size_t>(layout.lineCount));
    for (const TextLayoutRun& run : layout.runs) {
        std::string& line = lines[static_cast<size_t>(run.line)];
        // A picture is written the same way whether or not it is tinted.
        if (run.kind == TextLayoutRun::Kind::Sprite) {
            line += "[" + run.text + "]";
        } else {
            line += run.tinted ? "{" + run.text + "}" : run.text;
        }
    }
    return lines;
}

// The rectangle is 200 high, room for ten lines, so width is what decides the breaks. What is not
// set here, wrapping included, keeps the style's defaults.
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
        // Blanks at a break or at the end are dropped, so "Hello" is 50 wide and not 60. Wide
        // characters may break between any two: at width 50 a pair takes 40 and a third would need
        // 60. A colour tag is no place to break, so "abcde" at 40 splits after "abcd" although the
        // tint starts at "d".
        std::vector<std::string> lines;
        Vec2 size;
    };
    // Tags that are not understood, such as a bold tag or a colour given by name, stay in the text
    // and are measured: 32 characters make 320. A closing line break opens one more empty line,
    // while empty text has no lines at all.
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
    // With rich text off, the same tag is ordinary text.
    EXPECT_EQ(Lines(LayOut("<sprite name=T_钱>", 1000, false)), (std::vector<std::string>{"<sprite name=T_钱>"}));
}

TEST(RichText, WhatDoesNotFitIsCutOrEndsInAnEllipsisAsTheOverflowModeSays) {
    struct Case {
        const char* text;
        uikit::TextOverflow overflow;
        bool wrap;
        float width, height;
        // The ellipsis needs room of its own: "Grand" and the ellipsis take 50 + 10 = 60 and just
        // fit. A blank before it is dropped, so "c d" in 30 becomes "c" and the ellipsis. A first
        // line is kept even where the height of 10 is less than a line, but at width 5 not even
        // the ellipsis fits and the line is left empty.
        std::vector<std::string> lines;
        // Tells whether the text was too large, not whether it was cut: Overflow keeps it whole
        // and still reports true.
        bool overflows;
    };
    using enum uikit::TextOverflow;
    // Narrow characters 10 wide, wide ones 20 and the ellipsis 10; lines 20 high.
    const Case cases[] = {
        {"Grand Piano", Overflow, false, 60, 20, {"Grand Piano"}, true},
        {"Grand Piano", Truncate, false, 60, 20, {"Grand"}, true},
        {"Grand Piano", Ellipsis, false, 60, 20, {"Grand…"}, true},
        {"Grand Piano", Ellipsis, false, 200, 20, {"Grand Piano"}, false},
        {"GrandPiano", Ellipsis, false, 60, 20, {"Grand…"}, true},
        {"大钢琴演奏家", Ellipsis, false, 70, 20, {"大钢琴…"}, true},
        {"a b c d e f", Truncate, true, 30, 40, {"a b", "c d"}, true},
        {"a b c d e f", Ellipsis, true, 30, 40, {"a b", "c…"}, true},
        {"a b c d e f", Ellipsis, true, 30, 10, {"a…"}, true},
        {"<color=#FF0000>Grand</color> Piano", Ellipsis, false, 70, 20, {"{Grand…}"}, true}, // in the last colour
        {"Grand Piano", Ellipsis, false, 5, 20, {""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.fontSize = kSize;
        style.overflow = c.overflow;
        style.wrap = c.wrap;
        const TextLayout layout = uikit::LayOutText(c.text, style, {0, 0, c.width, c.height}, uikit::FixedFont());
        EXPECT_EQ(Lines(layout), c.lines);
        EXPECT_EQ(layout.overflows, c.overflows);
        // Overflow makes no promise about the width: "Grand Piano" stays 110 wide in a rectangle
        // of 60.
        if (c.overflow != Overflow) {
            EXPECT_LE(layout.size.x, c.width);
        }
    }
}

TEST(RichText, EveryGlyphHasItsPenWhereItWasMeasured) {
    TextStyle style;
    style.fontSize = kSize;
    const TextLayout layout =
        uikit::LayOutText("ab 大<sprite name=T_钱>c", style, {0, 0, 1000, 100}, uikit::FixedFont());
    struct Pen {
        // Pens add up from the left: "a" and "b" take 10 each, the blank 10, the wide character 20
        // and the picture 20, which puts "c" at 70.
        char32_t code;
        float x;
    };
    // The blank has no glyph but moves the pen; the picture takes a square.
    const Pen pens[] = {{U'a', 0}, {U'b', 10}, {U'大', 30}, {U'c', 70}};
    // Stops the test on a wrong count, since the loop indexes the glyphs by the table's length.
    ASSERT_EQ(layout.glyphs.size(), std::size(pens));
    for (size_t i = 0; i < std::size(pens); ++i) {
        EXPECT_EQ(layout.glyphs[i].code, pens[i].code) << i;
        EXPECT_EQ(layout.glyphs[i].x, pens[i].x) << i;
    }
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].glyphCount, 3u);
    EXPECT_EQ(layout.runs[1].glyphCount, 0u) << "the picture";
    // Runs point into one glyph list for the whole layout. The first run owns glyphs 0 to 2 and
    // the picture none, so the last run starts at 3.
    EXPECT_EQ(layout.runs[2].firstGlyph, 3u);
}

TEST(RichText, ColourTagsNestAndTintTheirRuns) {
    const TextLayout layout = LayOut("<color=#FF000080>a<color=#00FF00>b</color>c</color>d", 1000);
    // A run ends wherever the tint changes, so four letters make four runs.
    ASSERT_EQ(layout.runs.size(), 4u);
    // The last two digits are the alpha: hexadecimal 80 is 128 of 255. A colour with six digits is
    // opaque.
    EXPECT_EQ(layout.runs[0].tint, (uikit::Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(layout.runs[1].tint, (uikit::Color{0, 1, 0, 1}));
    // Closing the inner tag brings back the outer colour, not the untinted state.
    EXPECT_EQ(layout.runs[2].tint, layout.runs[0].tint);
    EXPECT_FALSE(layout.runs[3].tinted);
    EXPECT_EQ(layout.runs[3].x, 30.0f);
}

TEST(RichText, AlignmentPlacesTheBlockAndEachLine) {
    struct Case {
        uikit::TextAnchor alignment;
        // The block of two lines is 40 high and y grows upwards. Its top is at 50 for upper, at 20
        // for middle and at -50 + 40 = -10 for lower, with the first baseline 16 below. Across,
        // each line is aligned by its own width: "Hi" starts at -10 when centred and at 100 - 20 =
        // 80 on the right.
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
    [[nodiscard]] float Advance(char32_t codePoint, float size) const override {
        return 2.0f * fixed_.Advance(codePoint, size);
    }

private:
    uikit::FixedFont fixed_;
};

// For the tests that need a canvas and a real Text component.
class TextElements : public ui_test::UiFixture {};

TEST_F(TextElements, MeasureWithTheInstalledFontAndWrapAtTheirWidth) {
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    auto& text = Node("Label", &canvas, ui_test::At({}, {100, 100})).AddComponent<uikit::Text>();
    text.SetFontSize(kSize);
    text.SetText("Music studio");
    // The preferred size takes no notice of the node's width: 12 characters on one line. The
    // layout wraps at 100, which leaves "studio" as the widest line at 60.
    EXPECT_EQ(text.PreferredSize(), (Vec2{120, 20}));
    EXPECT_EQ(text.Layout().lineCount, 2);
    EXPECT_EQ(text.Layout().size, (Vec2{60, 40}));

    const WideFont wide;
    // The font is installed by address and lives on this test's stack, so it has to be taken out
    // again before the test ends. Only EXPECT checks stand in between, as a failing ASSERT would
    // return early and skip that.
    uikit::InstallFont(&wide);
    EXPECT_EQ(text.PreferredSize(), (Vec2{240, 30}));
    EXPECT_EQ(text.Layout().lineCount, 3); // "Music", "studi", "o"
    uikit::InstallFont(nullptr);
    // The text was not set again, so a change of font alone must renew the layout.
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
    // A picture takes the text's alpha but not its blue, so it keeps its own colours.
    EXPECT_EQ(runs[0].color, (uikit::Color{1, 1, 1, 0.5f}));
    // The label's top-left corner is at (540 - 50, 960 + 50) = (490, 1010); the picture is 20
    // square, so its lower edge is at 990.
    EXPECT_EQ(runs[0].quad.Bounds(), (uikit::Rect{490, 990, 20, 20}));
    EXPECT_EQ(runs[1].text, " 250");
    EXPECT_EQ(runs[1].color, (uikit::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(runs[1].pixelSize, kSize);
    EXPECT_EQ(runs[1].quad.Bounds(), (uikit::Rect{510, 990, 40, 20}));
    // Each glyph with its pen on the baseline, on screen.
    const auto glyphs = list.Glyphs(runs[1]);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].code, U'2');
    // The blank draws nothing but moves the pen from 510 to 520. The baseline is 16 below the
    // line's top: 1010 - 16 = 994.
    EXPECT_EQ(glyphs[0].origin, (Vec2{520, 994}));
    EXPECT_EQ(glyphs[2].origin, (Vec2{540, 994}));
}

TEST_F(TextElements, AnOutlineAndAShadowDrawTheGlyphsAgainBehindTheText) {
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    auto& text = Node("E_Title", &canvas, ui_test::At({}, {400, 100})).AddComponent<uikit::Text>();
    text.SetText("Hit <sprite name=T_钱>");
    text.SetShadow({0, 0, 0, 0.5f}, {2, -3});
    text.SetOutline({1, 0, 0, 1}, 4);
    text.SetColor({1, 1, 1, 0.5f});
    const uikit::DrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const auto runs = list.Runs(list.items[0]);
    // The shadow, eight outline runs all round, the text's glyphs, its picture.
    ASSERT_EQ(runs.size(), 11u);
    // Runs are drawn in order, so the shadow comes first to lie at the very back and the text's
    // own glyphs come after the outline.
    EXPECT_EQ(runs[0].offset, (Vec2{2, -3}));
    // The text's alpha fades the effects as well: 0.5 * 0.5 = 0.25 for the shadow, 1 * 0.5 for the
    // outline.
    EXPECT_EQ(runs[0].color, (uikit::Color{0, 0, 0, 0.25f}));
    EXPECT_EQ(runs[1].offset, (Vec2{4, 0}));
    EXPECT_EQ(runs[1].color, (uikit::Color{1, 0, 0, 0.5f}));
    // Shadow, outline and text are ten runs over the same three glyphs of "Hit"; they differ in
    // offset and colour. The picture is drawn once, with no copies behind it.
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(runs[i].firstGlyph, runs[9].firstGlyph) << "the same glyphs";
        EXPECT_EQ(runs[i].glyphCount, 3u);
    }
    EXPECT_EQ(runs[9].offset, (Vec2{}));
    EXPECT_EQ(runs[9].color, (uikit::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(runs[10].kind, uikit::TextRun::Kind::Sprite);
}

TEST_F(TextElements, BestFitTakesTheLargestWholeSizeAtWhichTheTextFits) {
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    scene::SceneObject& node = Node("E_Name", &canvas, ui_test::At({}, {200, 40}));
    auto& text = node.AddComponent<uikit::Text>();
    // Sizes from 10 to 40 may be chosen, in place of the set font size.
    text.SetBestFit(true, 10, 40);
    struct Case {
        const char* text;
        // For 11 characters, 400 / 11 is 36.4, so 36. The long phrase would reach only 14 on one
        // line, but two lines of 20 fill the height of 40 and its longer line is 17 * 10 = 170
        // wide. The last word, at 54 characters, would need size 7, so it stays at 10 and sticks
        // out.
        float size;
    };
    // With the fixed metrics a size s fits n narrow characters on one 40-high line while n * s / 2 <= 200.
    const Case cases[] = {
        {"Lute", 40},                               // fits at the greatest
        {"Harpsichord", 36},                        // 11 characters: 400 / 11
        {"Grand piano", 36},                        // the same length: no line break helps, both lines would be 72 high
        {"Contrabassoon and orchestra", 20},        // two lines of 20: "Contrabassoon and", "orchestra"
        {"Supercalifragilisticexpialidocious", 11}, // one word: it may not break inside
        {"SupercalifragilisticexpialidociousSupercalifragilistic", 10}, // none fits: the least
    };
    for (const Case& c : cases) {
        text.SetText(c.text);
        EXPECT_EQ(text.Layout().fontSize, c.size) << c.text;
    }
    // The drawn size follows the fitted one.
    const uikit::DrawList& list = ui.BuildDrawList();
    // The label still holds the last case's text, which ended at the least size.
    EXPECT_EQ(list.Runs(list.items[0])[0].pixelSize, 10.0f);
}

} // namespace
