/*
 * Checks which font files a window's text ends up with, what is logged when the content's font
 * can't be used, and how glyphs are measured and kept in memory. The tests on Fonts build an
 * engine and a window of their own for each case through OpenOn, since the fonts are picked while
 * the window starts. The tests on Glyphs put a TtfText straight on the renderer of the fixture's
 * window. Both groups use the first entry of each system font list and skip when either file is
 * absent.
 */
#include "engine/backend/sdl/TtfText.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "tests/engine/backend/sdl/WindowFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sdl_test::Rgba;

// Debian's fonts, as the window looks for them.
fs::path CjkFont() {
    return sdl::TtfText::kSystemFonts.front();
}
fs::path LatinFont() {
    return sdl::TtfText::kSystemLatinFonts.front();
}

class Fonts : public sdl_test::WindowFixture {
protected:
    // A skip in SetUp keeps the test body from running, so the bodies may copy both fonts without
    // checking for them.
    void SetUp() override {
        if (!fs::is_regular_file(CjkFont()) || !fs::is_regular_file(LatinFont()))
            GTEST_SKIP() << "scripts/setup installs the fonts";
    }

    /// A hidden window over the content at `root` (its fonts under the keys "Font" and "Font_Latin"), with the
    /// system's fonts or without them, showing a stop notice after its first frame.
    [[nodiscard]] std::unique_ptr<sdl::SdlBackend> OpenOn(engine::Engine& local, const fs::path& root, bool systemCjk,
                                                          bool systemLatin) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before OpenContent reads the folder.
        std::ofstream(root / "references.json") << R"({"Font": "fonts/Cjk.ttc", "Font_Latin": "fonts/Latin.ttf"})";
        local.OpenContent(root);
        sdl::Settings settings;
        settings.hidden = true;
        settings.windowWidth = kWindowWidth;
        settings.windowHeight = kWindowHeight;
        settings.stopNotice = [] { return std::optional<sdl::Notice>({"The game could not start", "No save."}); };
        // Emptying a list imitates a machine without that font. The files stay on disk, so the
        // tests can still copy them into the content.
        if (!systemCjk) settings.systemFonts.clear();
        if (!systemLatin) settings.systemLatinFonts.clear();
        auto window = std::make_unique<sdl::SdlBackend>(std::move(settings));
        // The run is asked to end before it starts, and there is no game. The first Step still
        // returns true and leaves the notice showing.
        local.RequestQuit();
        window->Start(local, nullptr);
        return window;
    }

    /// Bright pixels (text) of the captured frame in a box of screen pixels.
    [[nodiscard]] int BrightPixels(int left, int bottom, int right, int top) const {
        int count = 0;
        // The right and top edges are exclusive, and y counts up from the bottom: the title's box
        // of 0 to 1080 by 1200 to 1400 reads 216,000 pixels. Blue isn't looked at, so yellow would
        // count as text too.
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (const Rgba c = AtScreen(static_cast<float>(x), static_cast<float>(y)); c.r > 200 && c.g > 200)
                    ++count;
        return count;
    }
};

TEST_F(Fonts, TheContentsFontsComeFirstAndTheSystemsStandInSoThatTheStopNoticeAlwaysReads) {
    struct Case {
        const char* what;
        bool contentCjk, contentLatin; // copies of the fonts in the content's "fonts" folder
        bool systemCjk, systemLatin;
        // The fallback is empty when one font has to serve alone.
        fs::path primary, fallback; // relative to the content root when they are the content's
    };
    const Case cases[] = {
        {"the content's fonts", true, true, true, true, "fonts/Cjk.ttc", "fonts/Latin.ttf"},
        {"no system font at all: the content's", true, true, false, false, "fonts/Cjk.ttc", "fonts/Latin.ttf"},
        {"an empty font folder: the system's", false, false, true, true, CjkFont(), LatinFont()},
        {"no font with both scripts anywhere: the Latin one", false, false, false, true, LatinFont(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder content("fonts-content");
        // The folder is made in every case, while references.json names both files even when
        // neither was copied. The third case therefore has keys that lead to no file.
        fs::create_directories(content.Path() / "fonts");
        if (c.contentCjk) fs::copy_file(CjkFont(), content.Path() / "fonts/Cjk.ttc");
        if (c.contentLatin) fs::copy_file(LatinFont(), content.Path() / "fonts/Latin.ttf");

        // The engine is declared after the folder and before the window, so the window is
        // destroyed first, then the engine it was started on, then the folder.
        engine::Engine local{sdl::kScreen};
        const std::unique_ptr<sdl::SdlBackend> opened = OpenOn(local, content.Path(), c.systemCjk, c.systemLatin);
        sdl::SdlBackend& window = *opened;
        // The frame has to be stepped before the notice is asked for. Without a notice the pixel
        // counts below would mean nothing, so both checks end the test.
        ASSERT_TRUE(window.Step(kFrame));
        ASSERT_TRUE(window.ShownNotice());

        // "fonts/Cjk.ttc" becomes that file under the content root, while a system font's absolute
        // path stays as it is. An empty path is passed through too, because joining it would give
        // the root folder instead of no file.
        const auto where = [&content](const fs::path& file) {
            return file.is_absolute() || file.empty() ? file : content.Path() / file;
        };
        EXPECT_EQ(window.Text().FontFile(), where(c.primary));
        EXPECT_EQ(window.Text().FallbackFile(), where(c.fallback));
        // BrightPixels reads the fixture's frame, so the capture has to be stored there first.
        frame = window.Capture();
        EXPECT_GT(BrightPixels(0, 1200, 1080, 1400), 500) << "the title reads";
        EXPECT_GT(BrightPixels(0, 1000, 1080, 1150), 100) << "the body reads";
    }
}

// What stands in place of the content's font is named in the log once, and the system's font stands in.
TEST_F(Fonts, AContentFontThatIsNoPlainFileOrTooLargeIsNamedAndTheSystemsStandsIn) {
    const struct {
        const char* what;
        // Puts the unusable entry at a path where nothing exists yet. A plain function pointer is
        // enough because none of the lambdas captures anything.
        void (*make)(const fs::path& file);
        const char* logged;
    } cases[] = {
        {"named pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
         "is a named pipe, not a regular file"},
        {"folder", [](const fs::path& file) { fs::create_directories(file); }, "is a folder, not a regular file"},
        {"dangling link", [](const fs::path& file) { fs::create_symlink("Gone.ttc", file); },
         "is a link, not a regular file"},
        // Sparse, so it takes no disk.
        {"too large",
         [](const fs::path& file) {
             // resize_file works only on a file that exists, so an empty one is created first.
             std::ofstream(file).close();
             // 3 shifted by 30 is 3,221,225,472, the number in the expected log line. The wide
             // type keeps the shift from overflowing an int.
             fs::resize_file(file, uintmax_t{3} << 30);
         },
         "holds 3221225472 bytes, more than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder content("fonts-content");
        fs::create_directories(content.Path() / "fonts");
        // The Latin font is a good copy in each case, so only the other one can cause the warning.
        fs::copy_file(LatinFont(), content.Path() / "fonts/Latin.ttf");
        const fs::path font = content.Path() / "fonts/Cjk.ttc";
        c.make(font);

        // The capture has to exist before the window opens, as the fonts are chosen, and the
        // warning logged, during OpenOn. No frame is stepped here.
        const testsupport::LogCapture log;
        engine::Engine local{sdl::kScreen};
        const std::unique_ptr<sdl::SdlBackend> window = OpenOn(local, content.Path(), true, true);
        EXPECT_EQ(window->Text().FontFile(), CjkFont());
        const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& line) {
                                    // The full path must come directly before the reason, so a
                                    // warning about another file isn't counted.
                                    return line.find(font.string() + " " + c.logged) != std::string::npos;
                                }),
                  1)
            << ::testing::PrintToString(warnings);
    }
}

// The window's text, on its renderer, with Debian's fonts.
class Glyphs : public sdl_test::WindowFixture {
protected:
    void SetUp() override {
        if (!fs::is_regular_file(CjkFont()) || !fs::is_regular_file(LatinFont()))
            GTEST_SKIP() << "scripts/setup installs the fonts";
        // The window comes first because the text is built on its renderer. No engine is started,
        // so the text is tested apart from content and frames.
        Open();
        text_ = std::make_unique<sdl::TtfText>(backend->GetWindow().Renderer());
        text_->Open(sdl::TtfText::kSystemFonts, sdl::TtfText::kSystemLatinFonts);
    }
    // The text goes while its renderer is still alive, and only then does the base class drop the
    // window. This also runs after a skip, when both pointers are null.
    void TearDown() override {
        text_.reset();
        WindowFixture::TearDown();
    }
    [[nodiscard]] sdl::TtfText& Text() const { return *text_; }

private:
    std::unique_ptr<sdl::TtfText> text_;
};

TEST_F(Glyphs, TextMeasuresAsTheSumOfItsGlyphsAdvancesAtAnySize) {
    sdl::TtfText& text = Text();
    // Eight characters in twelve bytes of UTF-8, as each Chinese one takes three. Width has to
    // decode them to match the sum over code points below.
    const std::string music = "Music 音乐";
    float sum = 0.0f;
    for (const char32_t c : {U'M', U'u', U's', U'i', U'c', U' ', U'音', U'乐'})
        sum += text.Advance(c, 36.0f);
    // Equality also means that nothing is added between neighbours, such as kerning.
    EXPECT_FLOAT_EQ(text.Width(music, 36.0f), sum);
    EXPECT_GT(text.Advance(U'音', 36.0f), text.Advance(U'i', 36.0f)) << "a Chinese character is wider";
    // A size between whole pixels scales the nearest whole size's measures.
    EXPECT_FLOAT_EQ(text.Advance(U'M', 36.4f), text.Advance(U'M', 36.0f) * 36.4f / 36.0f);
    // Descent is a positive distance below the baseline, so it is added to the ascent to get the
    // least line height.
    const uikit::Font::LineMetrics line = text.Line(36.0f);
    EXPECT_GT(line.ascent, 0.0f);
    EXPECT_GT(line.descent, 0.0f);
    EXPECT_GE(line.lineHeight, line.ascent + line.descent);
    // A glyph only the Latin font has is measured and drawn with it.
    EXPECT_GT(text.Advance(U'\u2603', 36.0f), 0.0f);
    EXPECT_NE(text.GlyphAt(U'\u2603', 36).texture, nullptr);
    EXPECT_EQ(text.GlyphAt(U' ', 36).texture, nullptr) << "a blank draws nothing";
}

TEST_F(Glyphs, MemoryStaysBoundedAcrossSizesAndGlyphs) {
    sdl::TtfText& text = Text();
    // Asks for 50 sizes, 10 to 59. The count can equal the limit below only while kMaxSizes is no
    // more than 50.
    for (int size = 10; size < 60; ++size)
        static_cast<void>(text.Advance(U'A', static_cast<float>(size)));
    EXPECT_EQ(text.SizeCount(), sdl::TtfText::kMaxSizes);
    EXPECT_GT(text.Advance(U'A', 10.0f), 0.0f) << "a size dropped is measured again";

    int clears = 0;
    // The callback counts the clears. At least one has to happen, or the page limit checked below
    // would never have been put under pressure.
    text.SetBeforeAtlasClear([&clears] { ++clears; });
    // Far more large glyphs than the atlas holds.
    for (char32_t c = U'一'; c < U'一' + 3000; ++c)
        ASSERT_NE(text.GlyphAt(c, 96).texture, nullptr) << static_cast<uint32_t>(c);
    EXPECT_LE(text.AtlasPages(), static_cast<size_t>(sdl::GlyphAtlas::kMaxPages));
    EXPECT_GE(clears, 1) << "the painter draws what it holds before the atlas is cleared";
}

} // namespace
