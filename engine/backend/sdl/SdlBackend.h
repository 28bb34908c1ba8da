#pragma once

// The desktop backend: the engine in a window on the real clock, with the mouse and touch screen as
// fingers, the window's focus and minimising as the application's focus and pause, and sound through the
// device. Closing the window quits as the platform would, which lets the game save.
//
// One frame: the window's events (input, the mouse wheel over the UI, focus, pause, close); the engine's
// frame, as long as the real clock's last step (at most a third of a second, so a stall does not throw the
// game forward); the sound device brought in line with the sources; then the picture: the world's sprites
// through the main camera with the world-space canvases among them by sorting order (a canvas after the
// sprites of its own order), the screen-space canvases above, in the UI's order, and over everything a
// plain placeholder with the seconds left while the ad service has an ad on screen that it does not draw
// itself (the local one; touches do not reach the game meanwhile). While minimised, no frames run.
// The window's font measures the UI's texts while the backend runs: the content's fonts (kFontKey and
// kLatinFontKey), and where the content has none, the system's.
//
// A run the engine asks to end may leave a notice for the player instead (the stop notice hook): the game
// then stays where it stopped, no frame runs any more and the game hears nothing more of the window, which
// shows the notice over the game's last picture until it is closed.
//
// Frames are capped at the display's usual rate by the time they take, whatever the renderer says of its
// waiting for the display, and come less often while the picture stands still, an event bringing the next
// one forward at once (FramePacer). A frame whose picture is the one on show (FrameFingerprint.h) draws
// and shows nothing; the window draws it again once its pixels may be lost (exposed, resized, restored). The
// window's picture is kept between frames, and a frame draws it anew only where what it shows changed
// (KeptFrame.h); the rest stays as it was. The game may ask for its picture between frames (the engine's
// presenter): the window draws and shows it at once. A hidden window shows nothing; it keeps that picture
// when asked to (keepPresented).
//
// A hidden window draws only when asked (Capture, the screenshot) and plays its sound to no device; where
// there is no display it uses SDL's offscreen driver. A window to be seen refuses the drivers that show
// nothing (offscreen, dummy), which SDL falls back to where no display answers. SDL is process-wide: one
// backend at a time.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/KeptFrame.h"
#include "engine/backend/sdl/Mixer.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/SpriteTextures.h"
#include "engine/backend/sdl/TtfText.h"
#include "engine/backend/sdl/Window.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/WorldDrawList.h"

namespace sdl {

/// The reference screen: a portrait phone, scaled to fit the window.
inline constexpr engine::ScreenSize kScreen{1080, 1920};

/// What the window shows when a run stops for a reason the player must read.
struct Notice {
    std::string title;
    std::string body;
};

/// What the last frame cost the main thread, in seconds of its processor time: the engine's frame, the
/// building of the draw lists (the UI's and the world's), and the rest of the drawing and showing.
struct FrameCost {
    double update = 0.0;
    double drawLists = 0.0;
    double paint = 0.0;
};

/// A picture drawn off screen: RGBA bytes, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct Settings {
    std::string title = "music-studio";
    /// Quit after this many frames; none: until the window closes, a quit signal or the engine asks.
    std::optional<int64_t> frames{};
    /// Write the last frame's picture to this PNG file (empty: none).
    std::filesystem::path screenshot{};
    /// No window on the desktop (screenshots, tests).
    bool hidden = false;
    /// A hidden window draws and presents every frame all the same, as a window on the desktop would (a
    /// benchmark of drawing).
    bool drawWhenHidden = false;
    /// A hidden window keeps the last picture the game asked to show between frames (tests of start-up).
    bool keepPresented = false;
    /// The window's size in points; 0: fitted to the display.
    int windowWidth = 0;
    int windowHeight = 0;
    /// Asked when the engine asks to end the run: a notice to show instead of quitting, or none.
    std::function<std::optional<Notice>()> stopNotice{};
    /// The fonts looked for where the content has none under its font keys (Debian's by default).
    std::vector<std::filesystem::path> systemFonts = TtfText::kSystemFonts;
    std::vector<std::filesystem::path> systemLatinFonts = TtfText::kSystemLatinFonts;
};

/// The content's fonts, by asset key: the one with both scripts, and the Latin one.
inline constexpr std::string_view kFontKey = "Font";
inline constexpr std::string_view kLatinFontKey = "Font_Latin";

class SdlBackend {
public:
    /// Starts SDL, opens the window and the font; throws std::runtime_error when no window can be opened (no
    /// display, or only a driver that shows nothing for a window to be seen).
    explicit SdlBackend(Settings settings);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// Wakes the game (null: none attached), runs the frames on the real clock, writes the screenshot, then
    /// quits as the platform would. Returns the number of frames shown.
    int64_t Run(engine::Engine& engine, engine::GameEntry* game);

    // The same loop in steps (Run uses them; tests drive them with chosen frame lengths).
    /// Opens the sound device for the engine's sources and wakes the game.
    void Start(engine::Engine& engine, engine::GameEntry* game);
    /// Handles the waiting events, runs one frame of `seconds` and shows it; false once the run is over.
    bool Step(double seconds);
    /// Waits until the next frame is due (FramePacer), handling the events that come meanwhile: the seconds
    /// since the last frame began, for the next Step.
    double WaitForFrame();
    /// Writes the screenshot if one is asked for, and quits the engine.
    void Finish();

    /// The current frame drawn off screen at the screen's size: RGBA bytes, top row first. Throws
    /// std::logic_error before Start or after Finish, std::runtime_error when SDL cannot draw or read it.
    [[nodiscard]] std::vector<uint8_t> Capture();
    /// The current frame as the window shows it: at the window's size in drawable pixels, with the screen
    /// fitted in and the bars beside it. Throws as Capture does.
    [[nodiscard]] Picture CaptureWindow();
    /// Writes the current frame as a PNG file; false (logged) when it cannot.
    bool WriteScreenshot(const std::filesystem::path& file);

    [[nodiscard]] const Window& GetWindow() const { return *window_; }
    /// Null before Start.
    [[nodiscard]] const Mixer* GetMixer() const { return mixer_.get(); }
    [[nodiscard]] const TtfText& Text() const { return *text_; }
    [[nodiscard]] const SpriteTextures& Textures() const { return *textures_; }
    /// The last picture the game asked to show between frames, as Capture gives it; empty when there was
    /// none or the window is not hidden with keepPresented.
    [[nodiscard]] const std::vector<uint8_t>& PresentedPicture() const { return presented_; }
    /// The notice on show, once the run has stopped with one.
    [[nodiscard]] const std::optional<Notice>& ShownNotice() const { return notice_; }
    [[nodiscard]] int64_t FramesShown() const { return frames_; }
    [[nodiscard]] const FrameCost& LastFrameCost() const { return cost_; }
    /// The picture has stood still: frames come at the idle rate (FramePacer).
    [[nodiscard]] bool Idle() const { return pacer_.Idle(); }
    /// The pictures shown in the window so far (frames and the presenter's).
    [[nodiscard]] int64_t FramesPresented() const { return presents_; }
    /// The window's picture as the last one drawn for it left it, kept between frames (KeptFrame.h): at the
    /// renderer's output size; empty before the window has drawn one, or where none is kept.
    [[nodiscard]] Picture KeptPicture();
    /// The share of the window's pixels that the last picture drawn for it drew anew.
    [[nodiscard]] double DrawnShare() const { return drawnShare_; }
    /// A screenshot was asked for and could not be written.
    [[nodiscard]] bool ScreenshotFailed() const { return screenshotFailed_; }

private:
    void HandleEvents();
    /// Waits a little for the next event while nothing runs, and handles it.
    void WaitForEvent();
    void Handle(const SDL_Event& event);
    void Pointer(Uint32 type, int64_t pointer, input::ScreenPoint point);
    void Wheel(const SDL_MouseWheelEvent& wheel);
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    /// The frame's draw lists, and its items in drawing order with their fingerprints, for Paint.
    void BuildLists();
    /// What lies over everything: the notice, or the ad placeholder; none.
    [[nodiscard]] std::optional<Notice> Overlay() const;
    /// The fingerprint of where the screen sits in the window and of what lies over it.
    [[nodiscard]] uint64_t Setting(const Viewport& viewport) const;
    void Paint(const Viewport& viewport, uint64_t setting);
    void Draw(const Viewport& viewport);
    /// Draws and shows the frame unless it is the picture on show already; whether it did.
    bool ShowIfChanged();
    [[nodiscard]] std::vector<uint8_t> DrawOffScreen(int width, int height, const Viewport& viewport);
    void PresentNow();
    void FollowSleepSetting();
    void OpenFonts(engine::Engine& engine);

    Settings settings_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<SpriteTextures> textures_;
    std::unique_ptr<TtfText> text_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<KeptFrame> kept_;
    /// The frame's items in drawing order, with what and where they draw.
    struct Drawn {
        const render::WorldSprite* sprite;
        const uikit::DrawItem* item;
        uint64_t fingerprint = 0;
        SDL_Rect bounds{0, 0, 0, 0};
    };
    std::vector<Drawn> drawn_;
    double drawnShare_ = 0.0;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<render::SpriteCache> sprites_;
    std::unique_ptr<render::WorldDrawList> world_;
    TexturePtr captureTarget_;
    int captureWidth_ = 0;
    int captureHeight_ = 0;
    engine::Engine* engine_ = nullptr;
    std::optional<Notice> notice_;
    std::vector<uint8_t> presented_;
    int64_t frames_ = 0;
    FrameCost cost_;
    const uikit::DrawList* ui_ = nullptr;
    std::span<const render::WorldSprite> worldSprites_;
    std::optional<uint64_t> shown_;
    FramePacer pacer_;
    int64_t presents_ = 0;
    bool over_ = false;
    bool paused_ = false;
    bool mouseDown_ = false;
    std::optional<bool> neverSleeps_;
    bool screenshotFailed_ = false;
};

} // namespace sdl
