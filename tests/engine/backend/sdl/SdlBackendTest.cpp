#include "engine/backend/sdl/SdlBackend.h"

#include "engine/assets/Sprite.h"
#include "engine/platform/LocalAdMediationService.h"
#include "engine/ui/Controls.h"
#include "tests/engine/backend/sdl/WindowFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using sdl_test::Rgba;

constexpr Rgba kRed{230, 30, 30, 255};
constexpr Rgba kBlue{30, 60, 230, 255};
constexpr Rgba kGreen{30, 200, 60, 255};
constexpr Rgba kClear{31, 31, 41, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};
constexpr Rgba kPlaceholderGrey{96, 96, 96, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kPanel{48, 80, 160, 255};

class Window : public sdl_test::WindowFixture {
protected:
    void TearDown() override {
        platform::InstallAdMediation(nullptr);
        WindowFixture::TearDown();
    }

    /// Near-white pixels (text) in a box of screen pixels.
    [[nodiscard]] int WhitePixels(int left, int bottom, int right, int top) const {
        int count = 0;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (Rgba c = AtScreen(static_cast<float>(x), static_cast<float>(y));
                    c.r > 230 && c.g > 230 && c.b > 230)
                    ++count;
        return count;
    }
};

struct Probe {
    const char* what;
    float x, y; // screen pixels from the bottom left
    Rgba color;
};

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

    for (int i = 0; i < 36; ++i)
        ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    EXPECT_TRUE(sdl_test::Near(AtScreen(240, 1160), kBlue)) << "the skeleton's second frame: " << AtScreen(240, 1160);
}

TEST_F(Window, DrawsTheScreenSpaceUiInTheToolkitsOrder) {
    OpenTestScene();
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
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
    PushMouse(SDL_MOUSEBUTTONDOWN, {770, 280});
    PushMouse(SDL_MOUSEBUTTONUP, {770, 280});
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(clicks, 1);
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
    const sdl::Viewport bars = sdl::FitScreen(sdl::kScreen, 1000, 960);
    const input::ScreenPoint corner = bars.ScreenOf(230, 960);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    const input::ScreenPoint top = bars.ScreenOf(500, 0);
    EXPECT_FLOAT_EQ(top.x, 540);
    EXPECT_FLOAT_EQ(top.y, 1920);
    EXPECT_FALSE(bars.Contains(bars.ScreenOf(100, 480))) << "in the left bar";
}

class FingerLog : public input::FingerListener {
public:
    std::vector<std::string> events;

private:
    void Add(const char* phase, const input::Finger& finger) {
        events.push_back(std::string(phase) + " " + std::to_string(finger.index) + " " +
                         std::to_string(static_cast<int>(finger.screenPosition.x)) + "," +
                         std::to_string(static_cast<int>(finger.screenPosition.y)));
    }
    void OnFingerDown(const input::Finger& finger) override { Add("down", finger); }
    void OnFingerMove(const input::Finger& finger) override { Add("move", finger); }
    void OnFingerUp(const input::Finger& finger) override { Add("up", finger); }
};

TEST_F(Window, MouseAndTouchBecomeFingersFromTheBottomLeft) {
    // 60 points of bar on each side of the screen.
    Open({}, 660, 960);
    backend->Start(engine, &game);
    FingerLog fingers;
    engine.Touch().AddListener(fingers);
    PushMouse(SDL_MOUSEBUTTONDOWN, {300, 500});
    PushMouse(SDL_MOUSEMOTION, {320, 520});
    PushFinger(SDL_FINGERDOWN, 7, {100, 1800});
    PushMouse(SDL_MOUSEBUTTONDOWN, {600, 600}, SDL_BUTTON_RIGHT);
    PushMouse(SDL_MOUSEBUTTONDOWN, {100, 1800}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERMOTION, 7, {110, 1790});
    PushMouse(SDL_MOUSEBUTTONUP, {320, 520});
    PushMouse(SDL_MOUSEMOTION, {330, 530});
    PushFinger(SDL_FINGERUP, 7, {110, 1790});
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
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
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
    EXPECT_TRUE(backend->Step(kFrame));
    EXPECT_FALSE(backend->Step(kFrame));
}

TEST_F(Window, AStoppedRunShowsItsNoticeOverTheStoppedGameUntilTheWindowCloses) {
    game.quitAfter = 2;
    OpenTestScene({.stopNotice = [] { return std::optional<sdl::Notice>({"Stopped", "The save cannot be read."}); }});
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(backend->Step(kFrame)) << "the window stays open";
    EXPECT_EQ(game.updates, 2) << "the game stays where it stopped";
    ASSERT_TRUE(backend->ShownNotice());
    EXPECT_EQ(backend->ShownNotice()->body, "The save cannot be read.");
    Capture();
    const Rgba behind = AtScreen(215, 1460);
    EXPECT_FALSE(sdl_test::Near(behind, kRed, 40)) << "the notice lies over the game: " << behind;
    EXPECT_GT(behind.r, behind.g + 10) << "and the game shows through it: " << behind;
    EXPECT_GT(WhitePixels(0, 1200, 1080, 1400), 200) << "the title";
    EXPECT_GT(WhitePixels(0, 1000, 1080, 1150), 200) << "the reason";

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
    const int withFive = WhitePixels(0, 1000, 1080, 1150);
    EXPECT_GT(withFive, 100) << "the seconds left";
    EXPECT_GT(WhitePixels(0, 1200, 1080, 1400), 200) << "the title";

    ads.Update(3.5);
    Capture();
    EXPECT_NE(WhitePixels(0, 1000, 1080, 1150), withFive) << "the seconds follow the service";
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
    EXPECT_EQ(backend->Run(engine, &game), 3);
    EXPECT_EQ(game.updates, 3);
    EXPECT_TRUE(game.quit);
    EXPECT_FALSE(backend->ScreenshotFailed());

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const assets::Sprite picture = assets::DecodePng(bytes, "frame", file.string());
    ASSERT_EQ(picture.width, sdl::kScreen.width);
    ASSERT_EQ(picture.height, sdl::kScreen.height);
    frame = picture.rgba;
    EXPECT_TRUE(sdl_test::Near(AtScreen(215, 1460), kRed)) << AtScreen(215, 1460);
    EXPECT_TRUE(sdl_test::Near(AtScreen(265, 1460), kBlue)) << AtScreen(265, 1460);
}

TEST_F(Window, APictureTheGameAsksForBetweenFramesIsKeptByAHiddenWindowThatIsAskedTo) {
    OpenTestScene({.keepPresented = true});
    engine.PresentNow();
    Capture();
    EXPECT_EQ(backend->PresentedPicture(), frame) << "the scene as it stands, before any frame";
    EXPECT_EQ(backend->FramesShown(), 0);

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
    EXPECT_EQ(backend->Run(engine, &game), 1);
    EXPECT_TRUE(backend->ScreenshotFailed());
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no screenshot: cannot write /nonexistent-folder/frame.png"), std::string::npos)
        << errors[0];
}

} // namespace
