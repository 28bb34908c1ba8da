/*
 * Runs a game in an SDL window: SDL's events become touches, scrolls, focus changes and pauses,
 * and a frame's sprites and UI items become a picture in the window or in memory. The constructor
 * brings up SDL, the font library and the window; Run then calls Start, repeats Step until it
 * returns false, and calls Finish. A step handles events, advances the engine, builds the draw
 * lists and paints them if their fingerprint differs from shown_. Event code that finds the
 * window's picture spoiled resets shown_ to force a drawing. The engine is borrowed: engine_ is
 * set by Start and null after Finish.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL2/SDL_image.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "engine/backend/sdl/FrameFingerprint.h"
#include "engine/platform/AdMediationService.h"
#include "engine/platform/Log.h"
#include "engine/platform/QuitSignal.h"

namespace sdl {
namespace {

// While nothing runs (minimised, a notice on show) the loop waits this long for an event.
constexpr int kIdleWaitMs = 100;

// Lies under everything else in the screen's area: a region is cleared to it before its items are
// drawn again.
constexpr uikit::Color kClear{0.12f, 0.12f, 0.16f, 1.0f};
// The notice lies over the game as it stopped, which shows through.
constexpr uikit::Color kNoticeFill{0.10f, 0.11f, 0.16f, 0.88f};
// Opaque, unlike the notice's fill, so nothing of the game shows through behind an ad.
constexpr uikit::Color kAdFill{0.08f, 0.08f, 0.08f, 1.0f};

bool DrawsNowhere(const char* videoDriver) {
    // SDL names no driver (null) while its video is not started; that counts as an ordinary driver
    // here, since neither name matches.
    const std::string_view driver = videoDriver ? videoDriver : "";
    return driver == "offscreen" || driver == "dummy";
}

// The processor time of the calling thread so far, in seconds.
double ThreadSeconds() {
    // Time spent asleep or waiting for events does not count on this clock, so the costs in Step
    // measure work and not the frame rate.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Whole seconds and nanoseconds together: 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The seconds left, rounded up, of the ad the ad service has on screen; none while it shows none.
std::optional<int> AdOnScreen() {
    const platform::AdMediationService* ads = platform::AdMediation();
    if (!ads || !ads->Playback().showing) return std::nullopt;
    // 4.2 seconds left give 5, and a negative rest gives 0. Zero is still a value: the ad covers
    // the game for as long as the service says it is showing.
    return static_cast<int>(std::ceil(std::max(0.0, ads->Playback().secondsLeft)));
}

} // namespace

// Starts SDL's video, then the font library, then the window, and last what needs the window's
// renderer. Hints are set before the subsystems they steer are started. Any failure on the way to
// the window shuts down what was started and leaves as an exception.
SdlBackend::SdlBackend(Settings settings) : settings_(std::move(settings)) {
    // A screenshot is drawn off screen by Finish, so no window has to be seen for it.
    if (!settings_.screenshot.empty()) settings_.hidden = true;
    // The loop reads the platform's quit signals itself, as the headless one does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front reaches the game as well, instead of being
    // spent on the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A hidden window draws with the software renderer only; no GPU driver is loaded for it. Nobody listens
    // to it either: its sound is mixed as usual and goes nowhere (SDL_AUDIODRIVER still picks another).
    if (settings_.hidden) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // The error text is copied first, because shutting the libraries down may replace it. The
    // exception is returned, not thrown: the caller throws it.
    const auto fail = [](const std::string& what) {
        const std::string reason = LastError();
        TTF_Quit();
        SDL_Quit();
        return std::runtime_error(what + ": " + reason);
    };
    // A hidden run can do without a display: if the first start fails, it tries once more with the
    // offscreen driver. For a window meant to be seen the first failure is final.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!settings_.hidden) throw fail("no display to open the window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw fail("cannot draw without a display");
    }
    // Where no display answers (a stale DISPLAY), SDL falls back to a driver that shows nothing: a window
    // nobody can see is no window, and the game is better run headless.
    if (!settings_.hidden && DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        // Copied before SDL_Quit, after which SDL has no current driver to name.
        const std::string driver = SDL_GetCurrentVideoDriver();
        SDL_Quit();
        throw std::runtime_error("no display to open the window on (only SDL's " + driver + " driver started)");
    }
    if (TTF_Init() != 0) throw fail("cannot start the font library");
    try {
        window_ = std::make_unique<Window>(WindowSettings{.title = settings_.title,
                                                          .screen = kScreen,
                                                          .width = settings_.windowWidth,
                                                          .height = settings_.windowHeight,
                                                          .hidden = settings_.hidden});
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the libraries are
        // shut down here before the window's own exception goes on.
        TTF_Quit();
        SDL_Quit();
        throw;
    }
    textures_ = std::make_unique<SpriteTextures>(window_->Renderer());
    text_ = std::make_unique<TtfText>(window_->Renderer());
}

// Takes down in the reverse order of use. The engine is still set only if Finish did not run, for
// instance when a step threw; its presenter calls into this object and must go first. The painter
// refers to the textures, text and sprites, so it goes before them; everything made with the
// renderer goes before the window, and the fonts are closed before TTF_Quit.
SdlBackend::~SdlBackend() {
    if (engine_) {
        engine_->SetPresenter(nullptr);
        engine_->Quit();
    }
    // The UI would otherwise be left with a font that is about to be destroyed. A font installed
    // by someone else in the meantime stays.
    if (&uikit::ActiveFont() == text_.get()) uikit::InstallFont(nullptr);
    mixer_.reset();
    kept_.reset();
    painter_.reset();
    world_.reset();
    sprites_.reset();
    text_.reset();
    textures_.reset();
    captureTarget_.reset();
    window_.reset();
    TTF_Quit();
    SDL_Quit();
}

// The first step has no measured time yet and is given the nominal frame length; later ones get
// what WaitForFrame returns. The last step is not followed by a wait. Returns the number of frames
// stepped, in which paused rounds are not counted.
int64_t SdlBackend::Run(engine::Engine& engine, engine::GameEntry* game) {
    Start(engine, game);
    double seconds = FramePacer::kFrameSeconds;
    while (Step(seconds))
        seconds = WaitForFrame();
    Finish();
    return frames_;
}

// Everything the game may use while it starts is ready before engine.Start: the screen's size, the
// font its layouts measure with, the random seed and the presenter, through which a picture can be
// asked for before the first step.
void SdlBackend::Start(engine::Engine& engine, engine::GameEntry* game) {
    engine_ = &engine;
    window_->SetScreen(engine.Screen().Size());
    mixer_ = std::make_unique<Mixer>(engine.Audio());
    // The loader holds the engine by reference and stays in sprites_ until the destructor, so a
    // sprite may be loaded through it only while the engine lives.
    sprites_ = std::make_unique<render::SpriteCache>(
        [&engine](std::string_view key) { return engine.Content().LoadSprite(key); });
    world_ = std::make_unique<render::WorldDrawList>(*sprites_);
    OpenFonts(engine);
    painter_ = std::make_unique<Painter>(window_->Renderer(), *textures_, *text_, *sprites_);
    kept_ = std::make_unique<KeptFrame>(window_->Handle(), window_->Renderer());
    // What the UI lays out is then what the window draws.
    if (text_->HasFont()) uikit::InstallFont(text_.get());
    engine.Random().Seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
    engine.SetPresenter([this] { PresentNow(); });
    engine.Start(game);
    // Made anew after engine.Start, so that pacing begins with the loop and not with the start-up.
    pacer_ = FramePacer();
}

// Gathers two lists of font files, general and Latin, with the content's font ahead of the
// system's in both. A font missing from the content or failing there is logged and left out, and
// the game starts all the same.
void SdlBackend::OpenFonts(engine::Engine& engine) {
    std::vector<std::filesystem::path> fonts;
    std::vector<std::filesystem::path> latinFonts;
    const auto fromContent = [&engine](std::string_view key, std::vector<std::filesystem::path>& into) {
        if (!engine.HasContent()) return;
        try {
            if (std::optional<std::filesystem::path> file = engine.Content().FindFile(key)) {
                into.push_back(std::move(*file));
                return;
            }
            platform::Log(platform::LogLevel::Info,
                          "the content has no font '" + std::string(key) + "': the system's is looked for");
        } catch (const std::exception& failure) {
            platform::Log(platform::LogLevel::Warning,
                          "the content's font '" + std::string(key) + "' cannot be used: " + failure.what());
        }
    };
    fromContent(kFontKey, fonts);
    fromContent(kLatinFontKey, latinFonts);
    fonts.insert(fonts.end(), settings_.systemFonts.begin(), settings_.systemFonts.end());
    latinFonts.insert(latinFonts.end(), settings_.systemLatinFonts.begin(), settings_.systemLatinFonts.end());
    text_->Open(fonts, latinFonts);
}

// One round of the loop; false ends it. While paused it only waits for an event, and neither the
// engine nor frames_ moves. Under a notice the engine stands still too, but frames are still
// counted and drawn.
bool SdlBackend::Step(double seconds) {
    HandleEvents();
    if (platform::QuitSignalled()) over_ = true;
    if (over_) return false;
    if (paused_) {
        WaitForEvent();
        return true;
    }
    cost_ = {};
    const double start = ThreadSeconds();
    if (!notice_) {
        engine_->Frame(seconds);
        mixer_->Sync();
        FollowSleepSetting();
        if (engine_->QuitRequested()) {
            // The game's wish to quit can be answered with a notice, which then stays over the
            // stopped game until the window is closed, a quit signal comes or the frame limit is
            // reached. Without one the loop ends with this step.
            if (settings_.stopNotice) notice_ = settings_.stopNotice();
            if (!notice_) over_ = true;
        }
    }
    ++frames_;
    const double updated = ThreadSeconds();
    cost_.update = updated - start;
    // Stays true for a hidden window that is not drawn, so the pacer is told of a new picture
    // there too.
    bool newPicture = true;
    if (!window_->Hidden() || settings_.drawWhenHidden) {
        newPicture = ShowIfChanged();
        cost_.paint = ThreadSeconds() - updated - cost_.drawLists;
    }
    pacer_.Ended(newPicture, FramePacer::Clock::now());
    // Checked after the frame is counted: with a limit of 3, the third step still runs in full and
    // returns false.
    if (settings_.frames && frames_ >= *settings_.frames) over_ = true;
    // Nothing moves under a notice, so a visible window idles here. A hidden one goes straight on
    // to its frame limit.
    if (notice_ && !over_ && !window_->Hidden()) WaitForEvent();
    return !over_;
}

// Lets the pacer decide how long to wait and waits for it in SDL, so that input is handled as it
// arrives and not at the next frame. The callback answers true when an event cut the wait short,
// false when the time ran out.
double SdlBackend::WaitForFrame() {
    return pacer_.Wait([this](FramePacer::Clock::duration wait) {
        // Rounds down: 4.7 ms become a wait of 4, and 0.7 ms become 0, which SDL would take as no
        // wait at all.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        // SDL waits in whole milliseconds: the rest is slept.
        if (ms < 1) {
            std::this_thread::sleep_for(wait);
            return false;
        }
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(ms))) return false;
        Handle(event);
        return true;
    });
}

// The screenshot comes first, as drawing needs the engine. Clearing engine_ makes a second call,
// and the engine's part of the destructor, do nothing.
void SdlBackend::Finish() {
    if (!engine_) return;
    if (!settings_.screenshot.empty() && !WriteScreenshot(settings_.screenshot)) screenshotFailed_ = true;
    engine_->SetPresenter(nullptr);
    engine_->Quit();
    engine_ = nullptr;
}

// The frame at the game's own screen size, whatever the window's size is; four bytes to the pixel,
// rows without gaps.
std::vector<uint8_t> SdlBackend::Capture() {
    const camera::ScreenSize screen = window_->Screen();
    return DrawOffScreen(screen.width, screen.height, FitScreen(screen, screen.width, screen.height));
}

Picture SdlBackend::CaptureWindow() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(window_->Renderer(), &width, &height);
    // A texture cannot have a side of 0, which is also what a failed query leaves here.
    width = std::max(1, width);
    height = std::max(1, height);
    return {width, height, DrawOffScreen(width, height, window_->CurrentViewport())};
}

// Draws the current frame into a texture and reads it back. The texture is kept for the next call
// and made anew only for another size. Throws before Start and after Finish, and when SDL cannot
// make, use or read the texture.
std::vector<uint8_t> SdlBackend::DrawOffScreen(int width, int height, const Viewport& viewport) {
    if (!engine_) throw std::logic_error("a frame is drawn once the backend has started");
    SDL_Renderer* renderer = window_->Renderer();
    if (!captureTarget_ || captureWidth_ != width || captureHeight_ != height) {
        captureTarget_.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        captureWidth_ = width;
        captureHeight_ = height;
    }
    if (!captureTarget_ || SDL_SetRenderTarget(renderer, captureTarget_.get()) != 0)
        throw std::runtime_error("cannot draw off screen: " + LastError());
    Draw(viewport);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Reads from the current target, so it must come before the target is set back. The result is
    // checked only afterwards, so that a failed read still leaves the renderer drawing to the
    // window.
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    // What the window shows is drawn afresh at the next frame, whatever the renderer kept of it.
    shown_.reset();
    if (read != 0) throw std::runtime_error("cannot read the frame back: " + LastError());
    return pixels;
}

// An empty picture before Start or when nothing could be read.
Picture SdlBackend::KeptPicture() {
    std::vector<uint8_t> pixels = kept_ ? kept_->Read() : std::vector<uint8_t>();
    if (pixels.empty()) return {};
    return {kept_->Width(), kept_->Height(), std::move(pixels)};
}

bool SdlBackend::WriteScreenshot(const std::filesystem::path& file) {
    try {
        std::vector<uint8_t> pixels = Capture();
        const camera::ScreenSize screen = window_->Screen();
        // The surface borrows the pixels without copying them, so the vector must outlive it.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), screen.width, screen.height, 32,
                                                              screen.width * 4, SDL_PIXELFORMAT_RGBA32));
        if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
            throw std::runtime_error("cannot write " + file.string() + ": " + LastError());
        platform::Log(platform::LogLevel::Info,
                      "screenshot of frame " + std::to_string(frames_) + " written to " + file.string());
        return true;
    } catch (const std::exception& failure) {
        platform::Log(platform::LogLevel::Error, std::string("no screenshot: ") + failure.what());
        return false;
    }
}

void SdlBackend::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void SdlBackend::WaitForEvent() {
    // Waiting without taking the event leaves later events stuck in SDL 2.26's queue, so the event is taken
    // and handled here.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kIdleWaitMs)) Handle(event);
}

// Quitting only sets over_, which Step looks at once the queue is empty. Mouse buttons are turned
// into finger events, so that Pointer has one path for both.
void SdlBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        over_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            // The window's pixels may be gone: the next frame shows them again.
            shown_.reset();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Of another size, the window's surface is made anew: the next frame draws it whole.
            if (kept_) kept_->Forget();
            shown_.reset();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            shown_.reset();
            SetPaused(false);
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The kept picture is gone with the renderer's targets.
        if (kept_) kept_->Forget();
        shown_.reset();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as fingers; SDL's mouse copies of them are left out.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        Pointer(event.type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN : SDL_FINGERUP, input::Touch::kMouse,
                window_->ScreenOfWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // Movement counts only during a press that Pointer accepted; hovering is not a touch.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        Pointer(SDL_FINGERMOTION, input::Touch::kMouse,
                window_->ScreenOfWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEWHEEL:
        Wheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives fingers as fractions of the window: 0.5 in a window 800 wide is 400, the same
        // units the mouse comes in.
        int width = 0, height = 0;
        SDL_GetWindowSize(window_->Handle(), &width, &height);
        Pointer(event.type, event.tfinger.fingerId,
                window_->ScreenOfWindowPoint(event.tfinger.x * static_cast<float>(width),
                                             event.tfinger.y * static_cast<float>(height)));
        break;
    }
    default:
        break;
    }
}

// Only the start of a touch is tested against notices, ads and bars. Moves and releases go through
// wherever they happen, so a drag that leaves the screen or is overtaken by an ad still ends for
// the game.
void SdlBackend::Pointer(Uint32 type, int64_t pointer, input::ScreenPoint point) {
    if (!engine_) return;
    input::Touch& touch = engine_->Touch();
    const bool mouse = pointer == input::Touch::kMouse;
    switch (type) {
    case SDL_FINGERDOWN: {
        // Nothing of the game is there to touch under a notice or an ad, or in the bars beside the screen.
        const bool covered = notice_ || AdOnScreen();
        if (covered || !window_->CurrentViewport().Contains(point)) return;
        // Set after the test above, so that a refused press brings no mouse movement after it.
        if (mouse) mouseDown_ = true;
        touch.Down(pointer, point);
        break;
    }
    case SDL_FINGERMOTION:
        touch.Move(pointer, point);
        break;
    default:
        if (mouse) mouseDown_ = false;
        touch.Up(pointer, point);
        break;
    }
}

void SdlBackend::Wheel(const SDL_MouseWheelEvent& wheel) {
    if (!engine_ || notice_ || AdOnScreen()) return;
    const input::ScreenPoint point =
        window_->ScreenOfWindowPoint(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY));
    if (!window_->CurrentViewport().Contains(point)) return;
    // As the desktop gives it, "natural" scrolling included: the player's own setting.
    engine_->Ui().PointerScroll({point.x, point.y}, {wheel.preciseX, wheel.preciseY});
}

void SdlBackend::SetFocus(bool hasFocus) {
    // A stopped game hears nothing more; the device's state spares the game repeats of what it knows.
    if (!engine_ || notice_ || engine_->Device().HasFocus() == hasFocus) return;
    engine_->Focus(hasFocus);
}

// Pausing what is already paused does nothing, so the several events that lead here may repeat.
// Sound follows the window even under a notice; the engine is told only while its game still runs.
void SdlBackend::SetPaused(bool paused) {
    if (!engine_ || paused_ == paused) return;
    paused_ = paused;
    if (mixer_) mixer_->SetPaused(paused);
    if (!notice_ && engine_->Device().IsPaused() != paused) engine_->Pause(paused);
}

// Builds the UI's and the world's lists and merges them into drawn_ in drawing order. Its entries
// point into those lists, so they hold only until the next build. Without a main camera there are
// no world sprites and the UI is drawn alone.
void SdlBackend::BuildLists() {
    scene::Scene& scene = engine_->GetScene();
    const double start = ThreadSeconds();
    ui_ = &engine_->Ui().BuildDrawList();
    const camera::Camera* camera = render::FindMainCamera(scene);
    worldSprites_ = camera ? std::span<const render::WorldSprite>(world_->Build(scene, *camera))
                           : std::span<const render::WorldSprite>();
    cost_.drawLists += ThreadSeconds() - start;
    // Each item is fingerprinted once: the frame's fingerprint and the tiles' are made of these.
    const uikit::DrawList& ui = *ui_;
    drawn_.clear();
    size_t next = 0;
    // World-space UI items go before the first sprite of a higher order. Items of order 1 and 5
    // with a sprite of order 3 give item, sprite, item; at equal order the sprite comes first and
    // the item lies over it. An item that is not world-space stops the merging, so it and all
    // after it are drawn over the sprites.
    for (const render::WorldSprite& sprite : worldSprites_) {
        for (; next < ui.items.size() && ui.items[next].worldSpace && ui.items[next].sortingOrder < sprite.sortingOrder;
             ++next)
            drawn_.push_back({nullptr, &ui.items[next], ItemFingerprint(ui, ui.items[next])});
        drawn_.push_back({&sprite, nullptr, ItemFingerprint(sprite)});
    }
    for (; next < ui.items.size(); ++next)
        drawn_.push_back({nullptr, &ui.items[next], ItemFingerprint(ui, ui.items[next])});
}

// A notice takes precedence over an ad. The ad's text changes with its whole seconds, and with it
// the setting's fingerprint.
std::optional<Notice> SdlBackend::Overlay() const {
    if (notice_) return notice_;
    if (const std::optional<int> seconds = AdOnScreen())
        return Notice{"Advertisement", std::to_string(*seconds) + " s"};
    return std::nullopt;
}

// The fingerprint of what is not in drawn_: the viewport and the overlay's text. Without the text,
// a countdown over a still game would count as an unchanged picture.
uint64_t SdlBackend::Setting(const Viewport& viewport) const {
    const std::optional<Notice> overlay = Overlay();
    return SettingFingerprint(viewport, overlay ? overlay->title + '\n' + overlay->body : std::string());
}

// Needs lists from BuildLists and a setting made for the same viewport. Draws the whole frame, or,
// to the window with a kept picture, just the regions its damage names.
void SdlBackend::Paint(const Viewport& viewport, uint64_t setting) {
    const uikit::DrawList& ui = *ui_;
    const std::optional<Notice> overlay = Overlay();
    const auto draw = [&](const Drawn& item) {
        if (item.sprite) {
            painter_->Sprite(*item.sprite);
        } else {
            painter_->Item(ui, *item.item);
        }
    };
    const auto drawOverlay = [&] {
        if (overlay) painter_->Panel(notice_ ? kNoticeFill : kAdFill, overlay->title, overlay->body);
    };
    // Off screen, or where no picture can be kept, the frame is drawn whole.
    const bool toWindow = SDL_GetRenderTarget(window_->Renderer()) == nullptr;
    // The order of the test matters: a frame drawn off screen does not ask for the kept picture's
    // target at all.
    if (!toWindow || !kept_->Target()) {
        painter_->Begin(viewport);
        painter_->Region(painter_->Target(), kClear);
        for (const Drawn& item : drawn_)
            draw(item);
        drawOverlay();
        painter_->End();
        if (toWindow) drawnShare_ = 1.0;
        return;
    }
    // Comes before the measuring below, as Bounds and Target rely on it.
    painter_->Begin(viewport);
    TileDamage& damage = kept_->Damage();
    const SDL_Rect target = painter_->Target();
    damage.Begin(target.w, target.h, setting);
    // All items are reported before the first region is drawn, because the regions follow from the
    // frame as a whole.
    for (Drawn& item : drawn_) {
        item.bounds = item.sprite ? painter_->Bounds(*item.sprite) : painter_->Bounds(ui, *item.item);
        damage.Add(item.bounds, item.fingerprint);
    }
    // Clearing a region wipes unchanged items too, so all that touch it are drawn again in their
    // order. The overlay is laid on once per region: its fill is translucent and would darken if
    // it were laid over itself.
    for (const SDL_Rect& region : damage.End()) {
        painter_->Region(region, kClear);
        for (const Drawn& item : drawn_)
            if (SDL_HasIntersection(&item.bounds, &region)) draw(item);
        drawOverlay();
    }
    // Sends the last batch, so that the kept picture is complete before it is shown.
    painter_->End();
    kept_->Show();
    drawnShare_ = damage.DrawnShare();
}

void SdlBackend::Draw(const Viewport& viewport) {
    BuildLists();
    Paint(viewport, Setting(viewport));
}

// Folds the setting and the items' fingerprints together in drawing order, so a mere change of
// order counts as a new picture. An empty shown_ equals no fingerprint, which is how a reset
// forces a drawing. Returns whether something was presented.
bool SdlBackend::ShowIfChanged() {
    const Viewport viewport = window_->CurrentViewport();
    BuildLists();
    const uint64_t setting = Setting(viewport);
    uint64_t fingerprint = setting;
    for (const Drawn& item : drawn_)
        fingerprint = CombineFingerprints(fingerprint, item.fingerprint);
    // The same picture as the one on show is not drawn again: a still screen costs the building of its lists.
    if (shown_ == fingerprint) return false;
    Paint(viewport, setting);
    SDL_RenderPresent(window_->Renderer());
    ++presents_;
    shown_ = fingerprint;
    return true;
}

// The engine's presenter: shows the present state at once, outside the loop's rhythm and without
// comparing fingerprints. Resetting shown_ makes the next step draw again. With a hidden window
// the picture goes to presented_, if the settings ask for that.
void SdlBackend::PresentNow() {
    if (!window_->Hidden()) {
        Draw(window_->CurrentViewport());
        SDL_RenderPresent(window_->Renderer());
        ++presents_;
        shown_.reset();
        return;
    }
    if (!settings_.keepPresented) return;
    try {
        presented_ = Capture();
    } catch (const std::exception& failure) {
        // The game goes on; only the kept picture is missing.
        platform::Log(platform::LogLevel::Warning, std::string("the picture asked for is not kept: ") + failure.what());
    }
}

// Compares with the last value seen, so SDL is called when the setting changes and not at every
// frame.
void SdlBackend::FollowSleepSetting() {
    const bool never = engine_->Device().NeverSleeps();
    if (neverSleeps_ == never) return;
    neverSleeps_ = never;
    if (never) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace sdl
