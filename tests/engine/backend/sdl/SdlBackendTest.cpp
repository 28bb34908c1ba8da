/*
 * Checks the SDL backend from outside: a test builds a scene, pushes SDL events into the queue,
 * runs frames with Step or Run, then looks at pixels, at the game's counters and notices, or at
 * logged fingers. Pixel checks read the fixture's `frame`, so a picture has to be captured again,
 * or assigned to `frame`, after the scene changes. Probe points are screen pixels from the bottom
 * left of a 1080 x 1920 screen, while captured rows run from the top. Tests that need a window or
 * scene of their own for each case build a local engine and a backend beside the fixture's.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/assets/Sprite.h"
#include "engine/platform/LocalAdMediationService.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/backend/sdl/WindowFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using sdl_test::kBlue;
using sdl_test::kClear;
using sdl_test::kGreen;
using sdl_test::kRed;
using sdl_test::kWhite;
using sdl_test::Rgba;

constexpr Rgba kMagenta{255, 0, 255, 255};
constexpr Rgba kPlaceholderGrey{96, 96, 96, 255};
constexpr Rgba kPanel{48, 80, 160, 255};

class Window : public sdl_test::WindowFixture {
protected:
    // The ad test installs a service that is a local variable of its body, and it is gone by the
    // time TearDown runs. The global pointer is therefore cleared first, before the base fixture
    // takes its own things down. Tests that installed nothing pass through here too.
    void TearDown() override {
        platform::InstallAdMediation(nullptr);
        WindowFixture::TearDown();
    }

    /// Near-white pixels (text) in a box of screen pixels.
    [[nodiscard]] int WhitePixels(int left, int bottom, int right, int top) const {
        // The box is half open: `left` and `bottom` are counted, `right` and `top` are not. A
        // pixel must exceed 230 in all three channels, which drops the softer edges of glyphs, so
        // callers compare the result with a rough threshold and not with an exact number.
        int count = 0;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (Rgba c = AtScreen(static_cast<float>(x), static_cast<float>(y));
                    c.r > 230 && c.g > 230 && c.b > 230)
                    ++count;
        return count;
    }
};

// One point to look up in the last capture. `what` is printed when the colour is wrong, so it
// should name the thing expected there.
struct Probe {
    const char* what;
    float x, y; // screen pixels from the bottom left
    Rgba color;
};

// The x values follow from the two spans given below: 215 lies in Red alone (190-290), 265 in
// both, 320 in Blue alone (240-340) and 380 in neither. Moving a sprite in the test scene means
// working these points out again. The screenshot, letterbox, notice and ad tests reuse some of
// them.
TEST_F(Window, DrawsTheWorldThroughTheMainCameraInItsOrder) {
    OpenTestScene();
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    // The camera shows 100 pixels a unit: Red spans x 190-290 at the top, Blue (sorted above) 240-340.
    const Probe probes[] = {
        {"red alone", 215, 1460, kRed},
        {"red and blue overlap: blue's sorting order is higher", 265, 1460, kBlue},
        {"blue alone", 320, 1460, kBlue},
        {"nothing", 380, 1460, kClear},
        {"the skeleton's first frame", 240, 1160, kGreen},
        {"the placeholder's frame", 616, 1336, kMagenta},
        {"the placeholder's grey", 650, 1480, kPlaceholderGrey},
        {"a world-space canvas above the sprites of its sorting order", 220, 1490, kWhite},
        {"and below those of a higher one", 255, 1490, kBlue},
        {"red below the canvas", 225, 1465, kRed},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(sdl_test::Near(AtScreen(probe.x, probe.y), probe.color))
            << probe.what << ": " << AtScreen(probe.x, probe.y);
    // The placeholder of a sprite without a file carries its label; its own pixels have no white.
    EXPECT_GT(WhitePixels(620, 1420, 860, 1500), 40);

    // The probe at 240, 1160 was green in the first capture. Nothing but time passes between the
    // two pictures, so blue at the same point shows that the animation moved on.
    for (int i = 0; i < 36; ++i)
        ASSERT_TRUE(backend->Step(kFrame));
    // A fresh capture is needed here, as AtScreen would otherwise still read the picture taken
    // before the 36 steps.
    Capture();
    EXPECT_TRUE(sdl_test::Near(AtScreen(240, 1160), kBlue)) << "the skeleton's second frame: " << AtScreen(240, 1160);
}

TEST_F(Window, DrawsTheScreenSpaceUiInTheToolkitsOrder) {
    OpenTestScene();
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    // The half-transparent entry is the mean of white and kPanel, rounded up: (255 + 48) / 2 =
    // 151.5 gives 152, (255 + 80) / 2 gives 168 and (255 + 160) / 2 gives 208. If the panel's
    // colour changes, this value changes with it.
    const Probe probes[] = {
        {"the window", 560, 400, kPanel},
        {"the filled quarter of the bar", 200, 710, {32, 192, 64, 255}},
        {"the empty rest of the bar", 600, 710, kPanel},
        {"the back sibling alone", 240, 280, {192, 32, 32, 255}},
        {"the later sibling over the earlier", 340, 280, {224, 224, 64, 255}},
        {"the button", 770, 280, {128, 128, 128, 255}},
        {"half-transparent white over the window", 540, 160, {152, 168, 208, 255}},
        {"a canvas of a higher sorting order, earlier in the scene, above", 900, 750, {64, 224, 224, 255}},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(sdl_test::Near(AtScreen(probe.x, probe.y), probe.color))
            << probe.what << ": " << AtScreen(probe.x, probe.y);

    // Both scripts are drawn, with the font that has them; the sprite tag shows its picture inline.
    EXPECT_FALSE(backend->Text().FontFile().empty());
    EXPECT_GT(WhitePixels(140, 540, 940, 640), 400) << "the Chinese text";
    EXPECT_GT(WhitePixels(140, 430, 940, 530), 400) << "the English text";
    // Counts the coin in the same box as the English text. Its blue of 20 is far below the 230
    // that WhitePixels asks for, so the picture cannot add to the text's count, nor white text to
    // this one.
    int coin = 0;
    for (int y = 430; y < 530; ++y)
        for (int x = 140; x < 940; ++x)
            if (sdl_test::Near(AtScreen(static_cast<float>(x), static_cast<float>(y)), {250, 200, 20, 255}, 6)) ++coin;
    EXPECT_GT(coin, 1000) << "the coin of the sprite tag";
}

TEST_F(Window, AClickThroughSdlsEventQueueReachesTheButtonsListener) {
    OpenTestScene();
    int clicks = 0;
    engine.GetScene().Find("TestScene/UI/Window/Button")->GetComponent<uikit::Button>()->OnClick().Add([&clicks] {
        ++clicks;
    });
    ASSERT_TRUE(backend->Step(kFrame));
    // Press and release are both queued before the Step, so a whole click has to be handled within
    // one frame.
    PushMouse(SDL_MOUSEBUTTONDOWN, {770, 280});
    PushMouse(SDL_MOUSEBUTTONUP, {770, 280});
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(clicks, 1);
    // The miss and the touch share one frame. The count may rise by exactly one: 3 would mean that
    // the press at 600, 600 also clicked, 1 that the touch did not.
    PushMouse(SDL_MOUSEBUTTONDOWN, {600, 600});
    PushMouse(SDL_MOUSEBUTTONUP, {600, 600});
    PushFinger(SDL_FINGERDOWN, 3, {800, 300});
    PushFinger(SDL_FINGERUP, 3, {800, 300});
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(clicks, 2) << "beside the button nothing is clicked; a touch on it clicks it";
}

TEST_F(Window, TheScreenFitsTheWindowWithBars) {
    struct Case {
        int width, height;
        sdl::Viewport expected;
    };
    // The scale is the smaller of the two ratios and the rest is split into equal bars. For 1000 x
    // 960 the ratios are 1000 / 1080 = 0.93 and 960 / 1920 = 0.5, so the screen is 540 wide and
    // each side bar is (1000 - 540) / 2 = 230. For 540 x 1160 it is the height that has room left:
    // (1160 - 960) / 2 = 100.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1, sdl::kScreen}},     {540, 960, {0, 0, 0.5f, sdl::kScreen}},
        {1000, 960, {230, 0, 0.5f, sdl::kScreen}}, {540, 1160, {0, 100, 0.5f, sdl::kScreen}},
        {2160, 1920, {540, 0, 1, sdl::kScreen}},
    };
    for (const Case& c : cases) {
        const sdl::Viewport v = sdl::FitScreen(sdl::kScreen, c.width, c.height);
        EXPECT_FLOAT_EQ(v.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.scale, c.expected.scale) << c.width << "x" << c.height;
    }
    // ScreenOf goes from window pixels, counted from the top, to screen pixels, counted from the
    // bottom. With a bar of 230 and a scale of 0.5, window x 500 is (500 - 230) / 0.5 = 540, and
    // window y 0 is the top edge, 1920. By the same sum x 100 lands at -260, which Contains must
    // refuse.
    const sdl::Viewport bars = sdl::FitScreen(sdl::kScreen, 1000, 960);
    const input::ScreenPoint corner = bars.ScreenOf(230, 960);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    const input::ScreenPoint top = bars.ScreenOf(500, 0);
    EXPECT_FLOAT_EQ(top.x, 540);
    EXPECT_FLOAT_EQ(top.y, 1920);
    EXPECT_FALSE(bars.Contains(bars.ScreenOf(100, 480))) << "in the left bar";
}

// Writes each finger event down as "phase index x,y", so that a test can compare a whole sequence,
// order included, with a list of strings. AddListener is given a reference, so a test takes the
// log off again with RemoveListener before it goes out of scope.
class FingerLog : public input::FingerListener {
public:
    std::vector<std::string> events;

private:
    void Add(const char* phase, const input::Finger& finger) {
        // The casts cut the fraction off: 540.9 is logged as 540. Expected strings hold whole
        // screen pixels, so the tests tap at points that convert without a remainder.
        events.push_back(std::string(phase) + " " + std::to_string(finger.index) + " " +
                         std::to_string(static_cast<int>(finger.screenPosition.x)) + "," +
                         std::to_string(static_cast<int>(finger.screenPosition.y)));
    }
    void OnFingerDown(const input::Finger& finger) override { Add("down", finger); }
    void OnFingerMove(const input::Finger& finger) override { Add("move", finger); }
    void OnFingerUp(const input::Finger& finger) override { Add("up", finger); }
};

TEST_F(Window, AWindowToBeSeenRefusesTheDriversThatShowNothing) {
    // Where no display answers, SDL falls back to these; a visible window on them would run unseen.
    for (const char* driver : {"offscreen", "dummy"}) {
        // The last argument overwrites a value that is already set. The driver has to be chosen
        // before the constructor below opens its window.
        setenv("SDL_VIDEODRIVER", driver, 1);
        try {
            // `hidden` is left out, which asks for a window to be seen. The constructor must
            // throw; the line after it runs only if a window did open, and reports that without
            // ending the loop.
            const sdl::SdlBackend refused({.windowWidth = kWindowWidth, .windowHeight = kWindowHeight});
            ADD_FAILURE() << "the " << driver << " driver opened a window to be seen";
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find("no display to open the window on"), std::string::npos)
                << failure.what();
        }
    }
    // The variable belongs to the whole process and the loop leaves it at "dummy". It is put back
    // to "offscreen" for the hidden window opened next and for the tests that run later in the
    // same process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Open();
    backend->Start(engine, &game);
    EXPECT_TRUE(backend->Step(kFrame)) << "a hidden window draws on them";
}

TEST_F(Window, AnIdleWindowDrawsNoFasterThanItsFrameCap) {
    // The software renderer asked to wait for the display says it does; on the offscreen driver nothing waits.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    LoadTestScene();
    // SDL reads the vsync hint when a renderer is created, so the hint has to be set before this
    // call.
    Open({.frames = 300});
    // A steady clock, since a change of the system's time during the run would spoil the measure.
    // The check below is a lower bound of 299 / 60, about 4.98 seconds, so a slow machine cannot
    // fail it.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(backend->Run(engine, &game), 300);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // The hint is global to SDL and would reach the renderers of later tests. The EXPECT above
    // does not leave the function when it fails, so this line runs then as well.
    SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
    // The first frame runs at once; each of the 299 after it waits for its time.
    EXPECT_GE(elapsed.count(), 299.0 / 60.0) << "300 frames at no more than 60 a second";
}

TEST_F(Window, AFrameIsDrawnAndShownOnlyWhenItsPictureChanges) {
    // `drawWhenHidden` is asked for because the test counts presented frames, and its window is a
    // hidden one.
    OpenTestScene({.drawWhenHidden = true});
    ASSERT_TRUE(backend->Step(kFrame));
    ASSERT_EQ(backend->FramesPresented(), 1);
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(backend->FramesPresented(), 1) << "nothing moved";

    scene::SceneObject& root = engine.GetScene().Root(0);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes run in this order and add up, each starting from the scene the one before it
    // left. The last two touch nothing in the scene: exposed pixels and a capture must each lead
    // to one more presented frame by themselves.
    const Change changes[] = {
        {"a sprite moves",
         [&] {
             root.Find("World/Red")->GetTransform().SetPosition({-3.0f, 5.5f, 0.0f});
         }},
        {"a sprite is tinted",
         [&] {
             root.Find("World/Blue")->GetComponent<render::SpriteRenderer>()->SetColor({1, 1, 1, 0.5f});
         }},
        {"an image's colour",
         [&] {
             root.Find("UI/Window/Back")->GetComponent<uikit::Image>()->SetColor({0, 0, 1, 1});
         }},
        {"a text's words", [&] { root.Find("UI/Window/TextEn")->GetComponent<uikit::Text>()->SetText("Changed"); }},
        {"the window's pixels are exposed", [&] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"the picture is captured off screen", [&] { Capture(); }},
    };
    // Each change takes two steps: the first must present exactly one frame, the second none. That
    // makes 14 steps in the whole test. The scene's skeleton is not stopped here, and the first
    // test finds it in another frame after 37 steps, so a much longer list would meet a frame
    // presented for the animation.
    for (const Change& change : changes) {
        const int64_t before = backend->FramesPresented();
        change.make();
        ASSERT_TRUE(backend->Step(kFrame));
        EXPECT_EQ(backend->FramesPresented(), before + 1) << change.what;
        ASSERT_TRUE(backend->Step(kFrame));
        EXPECT_EQ(backend->FramesPresented(), before + 1) << change.what << ", then nothing more";
    }
}

TEST_F(Window, AStillPictureSlowsTheLoopAndATapWakesItAtOnce) {
    OpenTestScene({.drawWhenHidden = true});
    int clicks = 0;
    engine.GetScene().Find("TestScene/UI/Window/Button")->GetComponent<uikit::Button>()->OnClick().Add([&clicks] {
        ++clicks;
    });
    using Clock = std::chrono::steady_clock;
    // Plays one turn of the loop: wait, then step by the seconds that the wait reported. The
    // returned time covers the wait alone, so slow drawing in Step does not count towards the
    // limits below.
    const auto waitForFrame = [&] {
        const auto start = Clock::now();
        const double seconds = backend->WaitForFrame();
        const std::chrono::duration<double> waited = Clock::now() - start;
        EXPECT_TRUE(backend->Step(seconds));
        return waited.count();
    };
    // The walking cat stops: nothing moves any more.
    engine.GetScene().Find("TestScene/World/Cat")->SetActive(false);
    // The limit of 600 turns makes a loop that never becomes idle fail at the assertion that
    // follows, where it would otherwise hang the test.
    for (int i = 0; i < 600 && !backend->Idle(); ++i)
        waitForFrame();
    ASSERT_TRUE(backend->Idle());
    EXPECT_GE(waitForFrame(), 0.5 * sdl::FramePacer::kIdleFrameSeconds) << "a still picture slows the loop";
    // The tap is queued before the wait begins, so the wait has to notice events already in the
    // queue. It must end before 0.75 of an idle frame, while the still picture above had to wait
    // at least 0.5 of one; both limits leave room for an uneven timer.
    PushMouse(SDL_MOUSEBUTTONDOWN, {770, 280});
    PushMouse(SDL_MOUSEBUTTONUP, {770, 280});
    EXPECT_LT(waitForFrame(), 0.75 * sdl::FramePacer::kIdleFrameSeconds) << "a tap does not wait for it";
    EXPECT_EQ(clicks, 1) << "and reaches the game in the frame it brings forward";
}

TEST_F(Window, ASpriteScaledAtTheSameSizeFrameAfterFrameIsCopiedFromAKeptCopyWithTheSamePixels) {
    engine.OpenContent(MS_TEST_PATH(MS_SDL_FIXTURES));
    scene::Scene& scene = engine.GetScene();
    scene::SceneObject& canvas = scene.CreateObject("Canvas", std::make_unique<uikit::RectTransform>(), nullptr);
    canvas.AddComponent<uikit::Canvas>();
    struct Drawn {
        const char* what;
        uikit::Vec2 size;
        bool mirrored;
        bool kept;
    };
    // The 64-pixel coin, stretched, shrunk and mirrored.
    const Drawn drawn[] = {
        {"stretched", {150, 90}, false, true},
        {"shrunk", {40, 50}, false, true},
        {"at its own size", {64, 64}, false, false},
        {"mirrored, which SDL turns by its own way", {150, 90}, true, false},
    };
    // The centres lie 200 pixels apart, at -300, -100, 100 and 300 from the middle. The widest
    // coin is 150, so no two overlap and each one's pixels count in the comparison at the end.
    for (size_t i = 0; i < std::size(drawn); ++i) {
        auto rect = std::make_unique<uikit::RectTransform>();
        rect->SetSizeDelta(drawn[i].size);
        rect->SetAnchoredPosition({-300.0f + 200.0f * static_cast<float>(i), 0.0f});
        if (drawn[i].mirrored) rect->SetLocalScale({-1, 1, 1});
        scene.CreateObject(drawn[i].what, std::move(rect), &canvas).AddComponent<uikit::Image>().SetSpriteKey("T_Coin");
    }
    Open();
    backend->Start(engine, &game);
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    // A copy, because the next Capture replaces `frame`.
    const std::vector<uint8_t> scaledBySdl = frame;
    EXPECT_EQ(backend->Textures().SizedCount(), 0u) << "a size asked for once is not kept";
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    // Two of the four coins qualify. The one at its own size needs no scaling and the mirrored one
    // is left to SDL, so neither may add to the count. The picture must also equal the first one
    // byte for byte, not just nearly.
    EXPECT_EQ(backend->Textures().SizedCount(), 2u) << "the stretched and the shrunk coin are kept";
    EXPECT_TRUE(frame == scaledBySdl) << "the kept copies draw the pixels SDL's scaling drew";
}

TEST_F(Window, TheScreenIsLetterboxedAtEveryWindowSizeAndTapsInTheBarsReachNobody) {
    struct Case {
        int width, height;
        int barX, barY; // window pixels of a bar's middle, or of the screen's edge when it has none
        bool bars;
    };
    // All three windows come to a scale of 0.5, a drawn screen of 540 x 960. At 700 wide the side
    // bars are (700 - 540) / 2 = 80, with their middle at x 40; at 1200 high the bars are (1200 -
    // 960) / 2 = 120, with their middle at y 60.
    const Case cases[] = {
        {540, 960, 2, 480, false},  // the screen's own shape: no bars
        {700, 960, 40, 480, true},  // wider: 80 points of bar on either side
        {540, 1200, 270, 60, true}, // taller: 120 points above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The engine is declared before the window that is started on it, so it is destroyed after
        // it. Keep this order in the other tests that build a local pair.
        engine::Engine local{sdl::kScreen};
        local.OpenContent(MS_TEST_PATH(MS_SDL_FIXTURES));
        local.Content().Instantiate("TestScene", local.GetScene());
        sdl::SdlBackend window({.hidden = true, .windowWidth = c.width, .windowHeight = c.height});
        window.Start(local, nullptr);
        ASSERT_TRUE(window.Step(kFrame));
        const sdl::Picture picture = window.CaptureWindow();
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        // Reads the window's picture, bars included, by window pixels from the top left; rows
        // follow one another with four bytes a pixel. `at` throws beyond the end of the buffer,
        // but an x past the width would read from the next row.
        const auto at = [&picture](float x, float y) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
            return Rgba{picture.rgba.at(i), picture.rgba.at(i + 1), picture.rgba.at(i + 2), picture.rgba.at(i + 3)};
        };
        const sdl::Viewport viewport = window.GetWindow().CurrentViewport();
        EXPECT_FLOAT_EQ(viewport.scale, 0.5f);
        const Rgba edge = at(static_cast<float>(c.barX), static_cast<float>(c.barY));
        EXPECT_TRUE(sdl_test::Near(edge, c.bars ? Rgba{0, 0, 0, 255} : kClear)) << edge;
        // OutputX and OutputY turn screen pixels into window pixels and flip y. In the 700 x 960
        // window the point 215, 1460 becomes x = 80 + 215 * 0.5 = 187.5 and y = (1920 - 1460) *
        // 0.5 = 230.
        const Rgba red = at(viewport.OutputX(215), viewport.OutputY(1460));
        EXPECT_TRUE(sdl_test::Near(red, kRed)) << "the world where the screen is drawn: " << red;
        const Rgba clear = at(viewport.OutputX(540), viewport.OutputY(1000));
        EXPECT_TRUE(sdl_test::Near(clear, kClear)) << clear;

        FingerLog fingers;
        local.Touch().AddListener(fingers);
        const auto tap = [&window](float x, float y) {
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event event{};
                event.type = type;
                // The event names the window of this case, which is not the fixture's.
                event.button.windowID = SDL_GetWindowID(window.GetWindow().Handle());
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.x = static_cast<Sint32>(x);
                event.button.y = static_cast<Sint32>(y);
                SDL_PushEvent(&event);
            }
        };
        tap(static_cast<float>(c.barX), static_cast<float>(c.barY));
        ASSERT_TRUE(window.Step(kFrame));
        // Without bars the point lies on the screen itself, so its press and release are both
        // heard.
        EXPECT_EQ(fingers.events.size(), c.bars ? 0u : 2u) << "a tap in a bar is nobody's";
        fingers.events.clear();
        // The screen's middle converts to whole window pixels, at 700 wide to 80 + 270 = 350 and
        // 480. The cast to integers loses nothing, and the way back gives exactly 540, 960.
        tap(viewport.OutputX(540), viewport.OutputY(960));
        ASSERT_TRUE(window.Step(kFrame));
        local.Touch().RemoveListener(fingers);
        EXPECT_EQ(fingers.events, (std::vector<std::string>{"down 0 540,960", "up 0 540,960"}));
    }
}

TEST_F(Window, AScreenDrawnUnderHalfItsSizeTakesLargeSpritesFromTheirHalfSizeCopies) {
    // Stripes one pixel wide: sampled at 0.42 from the full pixels they alias into uneven greys, while the
    // half-size copy (each pixel the mean of two black and two white) is an even grey. At full size each
    // stripe is two pixels wide, blended with its neighbours at its edges (about 191 and 64).
    auto stripes = std::make_shared<assets::Sprite>();
    stripes->name = "T_Stripes";
    stripes->width = stripes->height = 256;
    stripes->rgba.resize(256 * 256 * 4);
    // The value depends on the column alone (i % 256), even columns white and odd ones black, so
    // the stripes stand upright. Equal channels make a pure grey, which is why the red byte is
    // enough for the statistics below.
    for (size_t i = 0; i < 256 * 256; ++i) {
        const uint8_t value = (i % 256) % 2 == 0 ? 255 : 0;
        stripes->rgba[i * 4] = stripes->rgba[i * 4 + 1] = stripes->rgba[i * 4 + 2] = value;
        stripes->rgba[i * 4 + 3] = 255;
    }
    struct Case {
        int width, height;
        bool even; // an even grey in the middle of the picture
    };
    const Case cases[] = {{454, 807, true}, {1080, 1920, false}}; // scales 0.42 and 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Engine local{sdl::kScreen};
        scene::SceneObject& canvas =
            local.GetScene().CreateObject("Canvas", std::make_unique<uikit::RectTransform>(), nullptr);
        canvas.AddComponent<uikit::Canvas>();
        auto rect = std::make_unique<uikit::RectTransform>();
        // 512 screen pixels for a sprite of 256: two for each stripe at full size.
        rect->SetSizeDelta({512, 512});
        local.GetScene()
            .CreateObject("E_Stripes", std::move(rect), &canvas)
            .AddComponent<uikit::Image>()
            .SetSprite(stripes);
        sdl::SdlBackend window({.hidden = true, .windowWidth = c.width, .windowHeight = c.height});
        window.Start(local, nullptr);
        ASSERT_TRUE(window.Step(kFrame));
        const sdl::Picture picture = window.CaptureWindow();
        const sdl::Viewport viewport = window.GetWindow().CurrentViewport();
        // The middle half of the image, in window pixels.
        const int x0 = static_cast<int>(viewport.OutputX(540 - 128)),
                  x1 = static_cast<int>(viewport.OutputX(540 + 128));
        // Window y grows downwards, so the upper edge, 960 + 128, gives the smaller value and the
        // loop runs from y0 to y1. At scale 1 that is 1920 - 1088 = 832 to 1920 - 832 = 1088.
        const int y0 = static_cast<int>(viewport.OutputY(960 + 128)),
                  y1 = static_cast<int>(viewport.OutputY(960 - 128));
        double sum = 0, squares = 0;
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const double v =
                    picture
                        .rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) *
                              4];
                sum += v;
                squares += v * v;
                ++count;
            }
        }
        const double mean = sum / count;
        // The standard deviation, as the root of the mean square less the squared mean. Pixels of
        // about 191 and 64 in equal number give (191 - 64) / 2 = 63.5, well over 50, and an even
        // grey gives nearly 0.
        const double spread = std::sqrt(squares / count - mean * mean);
        // Checked at both sizes, because a plain area of some other colour would have no spread
        // either. The mean shows that the grey comes from black and white in equal parts.
        EXPECT_NEAR(mean, 127.5, 12.0);
        if (c.even) {
            EXPECT_LT(spread, 6.0) << "an even grey";
        } else {
            EXPECT_GT(spread, 50.0) << "drawn at full size, the stripes show";
        }
    }
}

TEST_F(Window, LargeImagesOfEveryKindAreCopiedPixelForPixelAtTheirOwnSize) {
    // A gradient as large as the loading window's pictures: each pixel tells where it comes from, so a
    // picture drawn by SDL's software triangle filler (garbled, or reading far outside the texture at this
    // size) shows, where its rectangle copy gives the sprite back exactly.
    constexpr int kSize = 960;
    auto gradient = std::make_shared<assets::Sprite>();
    gradient->name = "T_Gradient";
    gradient->width = gradient->height = kSize;
    gradient->rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
    // Integer division maps 0 to 0 and 959 to 255, so the values always fit a byte; x 480 gives
    // 127. Red tells the column and green the row, counted from the top like the sprite's own
    // rows.
    const auto expected = [](int x, int yFromTop) {
        return Rgba{x * 255 / (kSize - 1), yFromTop * 255 / (kSize - 1), 128, 255};
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgba c = expected(x, y);
            uint8_t* p = &gradient->rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = 255;
        }
    }
    struct Case {
        const char* what;
        uikit::ImageType type;
        uikit::FillMethod fill;
        float amount;
        int drawnWidth, drawnHeight; // from the image's top left
    };
    // The half-filled image ends at column 480, so only that part is compared. The vertical fill
    // is complete and must give back the whole sprite. The sliced image is drawn at the sprite's
    // own size, where its nine pieces have nothing to stretch and must join up to the same
    // picture.
    const Case cases[] = {
        {"simple", uikit::ImageType::Simple, uikit::FillMethod::Horizontal, 1.0f, kSize, kSize},
        {"sliced", uikit::ImageType::Sliced, uikit::FillMethod::Horizontal, 1.0f, kSize, kSize},
        {"filled from the left", uikit::ImageType::Filled, uikit::FillMethod::Horizontal, 0.5f, kSize / 2, kSize},
        {"filled from the bottom", uikit::ImageType::Filled, uikit::FillMethod::Vertical, 1.0f, kSize, kSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine local{sdl::kScreen};
        scene::SceneObject& canvas =
            local.GetScene().CreateObject("Canvas", std::make_unique<uikit::RectTransform>(), nullptr);
        canvas.AddComponent<uikit::Canvas>();
        auto rect = std::make_unique<uikit::RectTransform>();
        rect->SetSizeDelta({kSize, kSize});
        auto& image =
            local.GetScene().CreateObject("E_Gradient", std::move(rect), &canvas).AddComponent<uikit::Image>();
        image.SetSprite(gradient);
        image.SetImageType(c.type);
        image.SetFillMethod(c.fill);
        image.SetFillAmount(c.amount);
        image.SetBorder({120, 120, 120, 120});
        sdl::SdlBackend window({.hidden = true});
        window.Start(local, nullptr);
        // The local window's picture goes into the fixture's `frame`, which is where At looks.
        frame = window.Capture();
        // The image is centred on the screen.
        const int left = (sdl::kScreen.width - kSize) / 2;
        // The left edge is (1080 - 960) / 2 = 60 and the top (1920 - 960) / 2 = 480. At counts
        // from the top left as the sprite does, so no flip is needed.
        const int top = (sdl::kScreen.height - kSize) / 2;
        int wrong = 0;
        // Every seventh pixel each way: 138 x 138 samples for a full image in place of 921,600. A
        // difference of one level in a channel is let through.
        for (int y = 0; y < c.drawnHeight; y += 7)
            for (int x = 0; x < c.drawnWidth; x += 7)
                if (!sdl_test::Near(At(left + x, top + y), expected(x, y), 1)) ++wrong;
        EXPECT_EQ(wrong, 0) << "at the image's top left " << At(left, top) << ", middle "
                            << At(left + c.drawnWidth / 2, top + c.drawnHeight / 2);
    }
}

TEST_F(Window, ASlicedFrameAtAFractionOfAPixelIsDrawnWithoutGapsBetweenItsPieces) {
    // Scaled panels put their frames' pieces at fractions of a pixel: none of the clear colour may show
    // through where two pieces meet.
    constexpr int kSide = 30;
    auto solid = std::make_shared<assets::Sprite>();
    solid->name = "T_Solid";
    solid->width = solid->height = kSide;
    // The sprite is one flat green, so a pixel inside the frame that is not green can only come
    // from a gap or a badly blended seam, whichever piece lies there. With borders of 10 a side of
    // 30 is cut into three equal parts.
    for (int i = 0; i < kSide * kSide; ++i)
        solid->rgba.insert(solid->rgba.end(), {static_cast<uint8_t>(kGreen.r), static_cast<uint8_t>(kGreen.g),
                                               static_cast<uint8_t>(kGreen.b), 255});
    struct Case {
        float width, height, x, y; // size and place from the screen's centre, in screen pixels
    };
    // The sizes and places put edges between pixels. The first frame is 333.3 wide around x
    // 540.45, so its left edge is at 373.8 and the seam after the border of 10 at 383.8.
    const Case cases[] = {{333.3f, 211.7f, 0.45f, 0.35f}, {300.6f, 150.6f, 10.6f, -20.6f}, {97.5f, 61.5f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.x << ", " << c.y);
        engine::Engine local{sdl::kScreen};
        scene::SceneObject& canvas =
            local.GetScene().CreateObject("Canvas", std::make_unique<uikit::RectTransform>(), nullptr);
        canvas.AddComponent<uikit::Canvas>();
        auto rect = std::make_unique<uikit::RectTransform>();
        rect->SetSizeDelta({c.width, c.height});
        rect->SetAnchoredPosition({c.x, c.y});
        auto& image = local.GetScene().CreateObject("E_Frame", std::move(rect), &canvas).AddComponent<uikit::Image>();
        image.SetSprite(solid);
        image.SetImageType(uikit::ImageType::Sliced);
        image.SetBorder({10, 10, 10, 10});
        sdl::SdlBackend window({.hidden = true});
        window.Start(local, nullptr);
        frame = window.Capture();
        // Two pixels in from the frame's edges, whose pixels may be partly covered.
        const float centreX = sdl::kScreen.width / 2.0f + c.x;
        const float centreY = sdl::kScreen.height / 2.0f + c.y;
        int gaps = 0;
        // For the first case the columns run from 375 (373.8 + 2, cut) up to but not including 705
        // (707.1 - 2, cut). The seams between the pieces lie well within that range.
        for (int y = static_cast<int>(centreY - c.height / 2 + 2); y < static_cast<int>(centreY + c.height / 2 - 2);
             ++y)
            for (int x = static_cast<int>(centreX - c.width / 2 + 2); x < static_cast<int>(centreX + c.width / 2 - 2);
                 ++x)
                if (!sdl_test::Near(AtScreen(static_cast<float>(x), static_cast<float>(y)), kGreen)) ++gaps;
        EXPECT_EQ(gaps, 0);
    }
}

TEST_F(Window, MouseAndTouchBecomeFingersFromTheBottomLeft) {
    // 60 points of bar on each side of the screen.
    Open({}, 660, 960);
    backend->Start(engine, &game);
    FingerLog fingers;
    engine.Touch().AddListener(fingers);
    // The whole sequence is queued for one Step, and the log must keep the queue's order. The
    // mouse is the first finger down and gets index 0; SDL's touch 7 comes second and gets index
    // 1, not its own id.
    PushMouse(SDL_MOUSEBUTTONDOWN, {300, 500});
    PushMouse(SDL_MOUSEMOTION, {320, 520});
    PushFinger(SDL_FINGERDOWN, 7, {100, 1800});
    // The right button makes no finger.
    PushMouse(SDL_MOUSEBUTTONDOWN, {600, 600}, SDL_BUTTON_RIGHT);
    // SDL can report a touch a second time as a mouse event marked SDL_TOUCH_MOUSEID. It must be
    // dropped, or one touch would press twice.
    PushMouse(SDL_MOUSEBUTTONDOWN, {100, 1800}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERMOTION, 7, {110, 1790});
    PushMouse(SDL_MOUSEBUTTONUP, {320, 520});
    // The button is already up, so this motion belongs to no finger and must not be logged.
    PushMouse(SDL_MOUSEMOTION, {330, 530});
    PushFinger(SDL_FINGERUP, 7, {110, 1790});
    // Screen x -50 is window x 60 - 50 * 0.5 = 35, inside the left bar.
    PushFinger(SDL_FINGERDOWN, 8, {-50, 900});
    ASSERT_TRUE(backend->Step(kFrame));
    engine.Touch().RemoveListener(fingers);
    EXPECT_EQ(fingers.events, (std::vector<std::string>{"down 0 300,500", "move 0 320,520", "down 1 100,1800",
                                                        "move 1 110,1790", "up 0 320,520", "up 1 110,1790"}));
    EXPECT_TRUE(engine.Touch().ActiveFingers().empty()) << "a press in the bar beside the screen is nobody's";
}

TEST_F(Window, FocusAndMinimisingBecomeFocusAndPauseAndAMinimisedGameRunsNoFrames) {
    OpenTestScene();
    ASSERT_TRUE(backend->Step(kFrame));
    // This first gain is not among the expected notices: the game counts as focused from the
    // start. The second of the two gains further down is silent in the same way, since only a
    // change is passed on.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The events are handled before the step would run its frame, so even this first step leaves
    // the count at 1. Step still returns true: a minimised game is waiting, not over.
    ASSERT_TRUE(backend->Step(kFrame));
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(game.updates, 1);
    EXPECT_TRUE(engine.Device().IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(game.updates, 2);
    EXPECT_EQ(game.notices, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
}

TEST_F(Window, ClosingTheWindowQuitsTheGameAsThePlatformWould) {
    OpenTestScene();
    ASSERT_TRUE(backend->Step(kFrame));
    PushQuit();
    // Step only reports that the run is over; the game hears of its quit from Finish. Code that
    // calls Step by itself, without Run, has to call Finish afterwards.
    EXPECT_FALSE(backend->Step(kFrame));
    EXPECT_EQ(game.updates, 1) << "no frame runs once the window is closed";
    EXPECT_FALSE(game.quit);
    backend->Finish();
    EXPECT_TRUE(game.quit);
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(Window, ARunThatEndsWithoutANoticeClosesTheWindow) {
    game.quitAfter = 2;
    OpenTestScene({.stopNotice = [] { return std::optional<sdl::Notice>(); }});
    // The game asks to quit in its second update. Its stop has no notice to show, so that very
    // step returns false.
    EXPECT_TRUE(backend->Step(kFrame));
    EXPECT_FALSE(backend->Step(kFrame));
}

TEST_F(Window, AStoppedRunShowsItsNoticeOverTheStoppedGameUntilTheWindowCloses) {
    game.quitAfter = 2;
    OpenTestScene({.stopNotice = [] { return std::optional<sdl::Notice>({"Stopped", "The save cannot be read."}); }});
    // The game stops in the second step, and the three after it must keep the window open without
    // another update.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(backend->Step(kFrame)) << "the window stays open";
    EXPECT_EQ(game.updates, 2) << "the game stays where it stopped";
    ASSERT_TRUE(backend->ShownNotice());
    EXPECT_EQ(backend->ShownNotice()->body, "The save cannot be read.");
    Capture();
    // Red shines through here, so the pixel is neither the plain red of the scene nor a neutral
    // grey: too far from kRed to match, yet with clearly more red than green.
    const Rgba behind = AtScreen(215, 1460);
    EXPECT_FALSE(sdl_test::Near(behind, kRed, 40)) << "the notice lies over the game: " << behind;
    EXPECT_GT(behind.r, behind.g + 10) << "and the game shows through it: " << behind;
    EXPECT_GT(WhitePixels(0, 1200, 1080, 1400), 200) << "the title";
    EXPECT_GT(WhitePixels(0, 1000, 1080, 1150), 200) << "the reason";

    // Both events would send notices to a running game, as the minimising test shows. Here neither
    // they nor the press may get through, and closing the window must still end in the game's
    // quit.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    FingerLog fingers;
    engine.Touch().AddListener(fingers);
    PushMouse(SDL_MOUSEBUTTONDOWN, {540, 960});
    ASSERT_TRUE(backend->Step(kFrame));
    engine.Touch().RemoveListener(fingers);
    EXPECT_TRUE(game.notices.empty()) << "a stopped game hears nothing that could make it save";
    EXPECT_TRUE(fingers.events.empty());
    PushQuit();
    EXPECT_FALSE(backend->Step(kFrame));
    backend->Finish();
    EXPECT_TRUE(game.quit);
}

// What the game does with the local ad service's notices does not matter here.
class IgnoredAdNotices final : public platform::AdMediationListener {
    void OnInitialized() override {}
    void OnAdLoaded(platform::AdFormat, std::string_view) override {}
    void OnAdLoadFailed(platform::AdFormat, std::string_view) override {}
    void OnAdDisplayed(platform::AdFormat, std::string_view) override {}
    void OnAdHidden(platform::AdFormat, std::string_view) override {}
    void OnAdDisplayFailed(platform::AdFormat, std::string_view) override {}
    void OnRewardEarned(std::string_view) override {}
};

TEST_F(Window, AnAdOfTheLocalServiceCoversTheScreenWithItsSecondsAndKeepsTheTouches) {
    OpenTestScene();
    IgnoredAdNotices notices;
    platform::LocalAdMediationService ads;
    platform::InstallAdMediation(&ads);
    // The test moves the service's time by hand through Update: one second for the load, then a
    // step of zero after Show. The assertion makes sure the ad is up before anything is drawn.
    ads.Initialize("", notices);
    ads.Load(platform::AdFormat::Rewarded, "unit");
    ads.Update(1.0);
    ads.Show(platform::AdFormat::Rewarded, "unit");
    ads.Update(0.0);
    ASSERT_TRUE(ads.Playback().showing);
    FingerLog fingers;
    engine.Touch().AddListener(fingers);
    PushMouse(SDL_MOUSEBUTTONDOWN, {540, 960});
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    engine.Touch().RemoveListener(fingers);
    EXPECT_TRUE(fingers.events.empty());
    EXPECT_TRUE(sdl_test::Near(AtScreen(215, 1460), {20, 20, 20, 255})) << AtScreen(215, 1460);
    // The number of white pixels serves as a fingerprint of the line with the seconds. After 3.5
    // seconds another number stands there and the count must differ; no digits are read.
    const int withFive = WhitePixels(0, 1000, 1080, 1150);
    EXPECT_GT(withFive, 100) << "the seconds left";
    EXPECT_GT(WhitePixels(0, 1200, 1080, 1400), 200) << "the title";

    ads.Update(3.5);
    Capture();
    EXPECT_NE(WhitePixels(0, 1000, 1080, 1150), withFive) << "the seconds follow the service";
    // 3.5 + 2.0 = 5.5 seconds take the ad past its end. The capture that follows needs no Step in
    // between to show the scene again.
    ads.Update(2.0);
    ASSERT_FALSE(ads.Playback().showing);
    Capture();
    EXPECT_TRUE(sdl_test::Near(AtScreen(215, 1460), kRed)) << AtScreen(215, 1460);
}

TEST_F(Window, AScreenshotIsTheLastOfTheFramesAsked) {
    testsupport::TempFolder folder("screenshot");
    const std::filesystem::path file = folder.Path() / "frame.png";
    LoadTestScene();
    Open({.frames = 3, .screenshot = file});
    // Run goes through the whole life of the game by itself: three frames, the picture and the
    // quit, with no call to Finish here.
    EXPECT_EQ(backend->Run(engine, &game), 3);
    EXPECT_EQ(game.updates, 3);
    EXPECT_TRUE(game.quit);
    EXPECT_FALSE(backend->ScreenshotFailed());

    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // the declaration of a function.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const assets::Sprite picture = assets::DecodePng(bytes, "frame", file.string());
    ASSERT_EQ(picture.width, sdl::kScreen.width);
    ASSERT_EQ(picture.height, sdl::kScreen.height);
    // With the decoded file in `frame`, the same probes as for a capture apply, which also shows
    // that the rows were not written upside down.
    frame = picture.rgba;
    EXPECT_TRUE(sdl_test::Near(AtScreen(215, 1460), kRed)) << AtScreen(215, 1460);
    EXPECT_TRUE(sdl_test::Near(AtScreen(265, 1460), kBlue)) << AtScreen(265, 1460);
}

TEST_F(Window, APictureTheGameAsksForBetweenFramesIsKeptByAHiddenWindowThatIsAskedTo) {
    OpenTestScene({.keepPresented = true});
    // Called before the first Step, so the picture can only come from the scene as it was loaded.
    // It must equal a capture, and it does not count as a shown frame.
    engine.PresentNow();
    Capture();
    EXPECT_EQ(backend->PresentedPicture(), frame) << "the scene as it stands, before any frame";
    EXPECT_EQ(backend->FramesShown(), 0);

    // The log is opened before Finish, so that a warning from Finish or from the late PresentNow
    // would be caught.
    testsupport::LogCapture log;
    backend->Finish();
    engine.PresentNow();
    EXPECT_TRUE(log.Messages(platform::LogLevel::Warning).empty()) << "once the run is over, nothing is presented";
}

TEST_F(Window, AHiddenWindowNotAskedToKeepsNoPicture) {
    OpenTestScene();
    engine.PresentNow();
    EXPECT_TRUE(backend->PresentedPicture().empty());
}

TEST_F(Window, AScreenshotThatCannotBeWrittenIsReported) {
    testsupport::LogCapture log;
    Open({.frames = 1, .screenshot = "/nonexistent-folder/frame.png"});
    // The failure to write does not throw or cut the run short: Run still returns its one frame,
    // and the caller learns of it from ScreenshotFailed and from a single error in the log.
    EXPECT_EQ(backend->Run(engine, &game), 1);
    EXPECT_TRUE(backend->ScreenshotFailed());
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no screenshot: cannot write /nonexistent-folder/frame.png"), std::string::npos)
        << errors[0];
}

} // namespace
