// The game in its real window at the full 1080 x 1920 screen, frame by frame on the real clock, as a player
// without a GPU sees it: on SDL's software renderer; on a display whose OpenGL is Mesa's llvmpipe (Xvfb's),
// with the renderer the window picks there; and with OpenGL named, drawn by llvmpipe (its figures are shown
// without goals: the window draws there only when the player asks for it). Without a DISPLAY the program
// runs itself on a virtual display of its own (tests/e2e/with-xvfb) large enough for the window.
//
// For each renderer, three scenes, each run 600 frames after 120 to settle:
//   EmptyWindow  the engine with no game, clearing the window and showing it every frame (the baseline)
//   NewGame      a new game on its first screen, nothing tapped
//   LateGame     the late game (LateGame.h), loaded from its save
// and per frame: the main thread's processor time (median, p95), the time from one present to the next
// (median, p95), the process's processor time with the driver's threads (median), the engine's own share,
// its update and draw lists (median), and the share of the window's pixels drawn anew (median). Then the idle cases:
// the new game untouched and the late game paused (time standing still, as while an ad plays), each for five seconds:
// the frames it presented and the share of a core the process took.
//
// Each figure is printed beside its goal; the program exits with 1 when one is past its bound, twice the
// goal, which only a regression reaches: the machine's load moves the figures, never that far.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BaselineReporter.h"
#include "bench/LateGame.h"
#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/Log.h"
#include "game/entry/Launcher.h"
#include "game/framework/TimeScaleComponent.h"
#include "tests/support/GameBoot.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kSettleFrames = 120;
constexpr int kFrames = 600;
constexpr double kIdleSeconds = 5.0;
// A frame at the display's 60 a second, the loop's cap, which the time between presents reaches give or take
// its timer's jitter.
constexpr double kFrameGoalMs = 16.7;
constexpr double kEngineShareGoalMs = 2.0;
constexpr double kNewGameGoalRatio = 1.5;
constexpr double kIdleGoalShare = 0.05;
// A bound is this many times its goal.
constexpr double kBoundFactor = 2.0;

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Renderer {
    const char* name;   // in the cases' names
    const char* driver; // SDL's render driver named, or none: the window's own pick
    bool goals;         // its figures are held to the goals
};
constexpr Renderer kRenderers[] = {
    {"software", "software", true}, {"llvmpipe", nullptr, true}, {"opengl", "opengl", false}};

bool Software(const Renderer& renderer) {
    return renderer.driver && std::string_view(renderer.driver) == "software";
}

/// A figure beside its goal: the most it should read, and the bound past which the program fails.
struct Figure {
    std::string name;
    double value;
    double goal;
    const char* unit;
};
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

/// What the scenes of a run share: the renderer, and the empty window's frame once it is measured.
struct RunState {
    double emptyFrameMs = 0.0;
};
RunState& Run(const Renderer& renderer) {
    static RunState states[std::size(kRenderers)];
    return states[&renderer - kRenderers];
}

/// The game (or none) in the window, on a sandbox's virtual clock moved on by the real time of each frame.
class GameWindow {
public:
    GameWindow(const Renderer& renderer, testsupport::GameSandbox* sandbox) : sandbox_(sandbox) {
        if (renderer.driver) {
            setenv("SDL_RENDER_DRIVER", renderer.driver, 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
        if (Software(renderer)) {
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        } else {
            unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        }
        if (sandbox_) engine_.OpenContent(sandbox_->Content());
        sdl::Settings settings;
        settings.windowWidth = sdl::kScreen.width;
        settings.windowHeight = sdl::kScreen.height;
        backend_.emplace(std::move(settings));
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(backend_->GetWindow().Renderer(), &info);
        drawnBy_ = info.name ? info.name : "";
        backend_->Start(engine_, sandbox_ ? &launcher_ : nullptr);
    }
    ~GameWindow() {
        if (backend_) backend_->Finish();
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    [[nodiscard]] const std::string& DrawnBy() const { return drawnBy_; }
    [[nodiscard]] bool StartedUp() const { return !sandbox_ || launcher_.StartedUp(); }

    /// One frame as the window's loop runs it: waits for its time, then the frame. With `redraw`, the window
    /// is told its kept picture was lost, so that it draws the whole frame and shows it even where nothing
    /// changed.
    void Frame(bool redraw = false) {
        if (redraw) {
            SDL_Event event{};
            event.type = SDL_RENDER_TARGETS_RESET;
            SDL_PushEvent(&event);
        }
        const double seconds = backend_->WaitForFrame();
        if (sandbox_) {
            carriedMs_ += seconds * 1000.0;
            const auto whole = static_cast<int64_t>(carriedMs_);
            carriedMs_ -= static_cast<double>(whole);
            sandbox_->Clock().Advance(whole);
        }
        backend_->Step(seconds);
    }
    [[nodiscard]] const sdl::FrameCost& Cost() const { return backend_->LastFrameCost(); }
    [[nodiscard]] int64_t Presents() const { return backend_->FramesPresented(); }
    [[nodiscard]] double DrawnShare() const { return backend_->DrawnShare(); }

private:
    testsupport::GameSandbox* sandbox_;
    engine::Engine engine_{sdl::kScreen};
    entry::Launcher launcher_;
    std::optional<sdl::SdlBackend> backend_;
    double carriedMs_ = 0.0;
    std::string drawnBy_;
};

enum class Scene { Empty, NewGame, LateGame };

/// The late game's save, played to once for the whole run, and the time it was written at.
struct LateSave {
    std::vector<char> bytes;
    int64_t savedAtMs = 0;
};
const LateSave& PlayedLateGame() {
    static const LateSave save = [] {
        LateSave played;
        testsupport::GameSandbox sandbox("window-bench-play");
        if (bench::PlayToTheLateGame(sandbox) < 0) return played;
        std::ifstream file(sandbox.SavePath(), std::ios::binary);
        played.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        played.savedAtMs = sandbox.Clock().NowUtcMs();
        return played;
    }();
    return save;
}

/// The sandbox of a scene (none for the empty window): a new game's, or one holding the late game's save on
/// the clock it was written at.
testsupport::GameSandbox* SandboxFor(Scene scene, std::optional<testsupport::GameSandbox>& sandbox,
                                     benchmark::State& state) {
    if (scene == Scene::Empty) return nullptr;
    if (scene == Scene::NewGame) return &sandbox.emplace("window-bench-new");
    const LateSave& save = PlayedLateGame();
    if (save.bytes.empty()) {
        state.SkipWithError("the test player did not reach the late game");
        return nullptr;
    }
    sandbox.emplace("window-bench-late", MS_TEST_PATH(MS_STUDIO_CONTENT), save.savedAtMs);
    std::filesystem::create_directories(sandbox->SavePath().parent_path());
    std::ofstream(sandbox->SavePath(), std::ios::binary)
        .write(save.bytes.data(), static_cast<std::streamsize>(save.bytes.size()));
    return &*sandbox;
}

/// The window on `renderer`, or none (the case skipped) where the renderer is not there.
std::unique_ptr<GameWindow> Open(const Renderer& renderer, testsupport::GameSandbox* sandbox, benchmark::State& state) {
    auto window = std::make_unique<GameWindow>(renderer, sandbox);
    if (renderer.driver && window->DrawnBy() != renderer.driver) {
        state.SkipWithError(
            ("no " + std::string(renderer.driver) + " renderer here, only " + window->DrawnBy()).c_str());
        return nullptr;
    }
    state.SetLabel("drawn by " + window->DrawnBy());
    for (int i = 0; i < kSettleFrames || !window->StartedUp(); ++i) {
        window->Frame();
        if (i > 10 * kSettleFrames) {
            state.SkipWithError("the game did not start");
            return nullptr;
        }
    }
    return window;
}

void Frames(benchmark::State& state, const Renderer& renderer, Scene scene) {
    std::optional<testsupport::GameSandbox> fresh;
    testsupport::GameSandbox* sandbox = SandboxFor(scene, fresh, state);
    if (scene != Scene::Empty && !sandbox) return;
    const std::unique_ptr<GameWindow> window = Open(renderer, sandbox, state);
    if (!window) return;
    std::vector<double> cpu, process, between, engine, update, drawn;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto lastPresent = start;
        for (int i = 0; i < kFrames; ++i) {
            const double thread0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
            const double process0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            // The empty window draws every frame: the cost of clearing the window and showing it.
            window->Frame(scene == Scene::Empty);
            cpu.push_back((Seconds(CLOCK_THREAD_CPUTIME_ID) - thread0) * 1000.0);
            process.push_back((Seconds(CLOCK_PROCESS_CPUTIME_ID) - process0) * 1000.0);
            const auto now = std::chrono::steady_clock::now();
            between.push_back(std::chrono::duration<double, std::milli>(now - lastPresent).count());
            lastPresent = now;
            engine.push_back((window->Cost().update + window->Cost().drawLists) * 1000.0);
            update.push_back(window->Cost().update * 1000.0);
            drawn.push_back(window->DrawnShare());
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuMedian = Percentile(cpu, 0.5);
    state.counters["cpu_ms"] = cpuMedian;
    state.counters["cpu_p95_ms"] = Percentile(cpu, 0.95);
    state.counters["present_ms"] = Percentile(between, 0.5);
    state.counters["present_p95_ms"] = Percentile(between, 0.95);
    state.counters["process_cpu_ms"] = Percentile(process, 0.5);
    state.counters["engine_ms"] = Percentile(engine, 0.5);
    state.counters["update_ms"] = Percentile(update, 0.5);
    state.counters["drawn_share"] = Percentile(drawn, 0.5);

    const std::string name = std::string(scene == Scene::Empty     ? "EmptyWindow"
                                         : scene == Scene::NewGame ? "NewGame"
                                                                   : "LateGame") +
                             "/" + renderer.name;
    RunState& run = Run(renderer);
    if (!renderer.goals) return;
    const bool software = Software(renderer);
    switch (scene) {
    case Scene::Empty:
        run.emptyFrameMs = software ? cpuMedian : Percentile(process, 0.5);
        break;
    case Scene::NewGame:
        if (run.emptyFrameMs > 0.0) {
            const double frame = software ? cpuMedian : Percentile(process, 0.5);
            Figures().push_back(
                {name + " frame over the empty window's", frame / run.emptyFrameMs, kNewGameGoalRatio, "x"});
        }
        break;
    case Scene::LateGame:
        if (software) Figures().push_back({name + " main-thread CPU, median", cpuMedian, kFrameGoalMs, "ms"});
        Figures().push_back({name + " present to present, median", Percentile(between, 0.5), kFrameGoalMs, "ms"});
        if (!software)
            Figures().push_back({name + " process CPU, median", Percentile(process, 0.5), 2.0 * kFrameGoalMs, "ms"});
        Figures().push_back({name + " engine's share, median", Percentile(engine, 0.5), kEngineShareGoalMs, "ms"});
        break;
    }
}

/// Five seconds of frames where nothing moves: the frames presented, and the share of a core taken.
void Idle(benchmark::State& state, const Renderer& renderer, Scene scene) {
    std::optional<testsupport::GameSandbox> fresh;
    testsupport::GameSandbox* sandbox = SandboxFor(scene, fresh, state);
    if (!sandbox) return;
    const std::unique_ptr<GameWindow> window = Open(renderer, sandbox, state);
    if (!window) return;
    if (scene == Scene::LateGame) {
        framework::TimeScaleComponentSystem::Pause(*framework::TimeScaleComponent::Instance);
        // What was moving comes to rest.
        for (int i = 0; i < kSettleFrames; ++i)
            window->Frame();
    }
    double share = 0.0;
    int64_t presented = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double process0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const int64_t presents0 = window->Presents();
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kIdleSeconds)
            window->Frame();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        share = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - process0) / wall;
        presented = window->Presents() - presents0;
        state.SetIterationTime(wall);
    }
    state.counters["core_share"] = share;
    state.counters["presents"] = static_cast<double>(presented);
    const std::string name =
        std::string(scene == Scene::NewGame ? "IdleNewGame" : "PausedLateGame") + "/" + renderer.name;
    if (renderer.goals) Figures().push_back({name + " share of a core", share, kIdleGoalShare, ""});
}

void Register() {
    for (const Renderer& renderer : kRenderers) {
        const std::string suffix = std::string("/") + renderer.name;
        const auto add = [&](const char* name, auto body) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), body)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        };
        add("EmptyWindow", [&renderer](benchmark::State& s) { Frames(s, renderer, Scene::Empty); });
        add("NewGame", [&renderer](benchmark::State& s) { Frames(s, renderer, Scene::NewGame); });
        add("LateGame", [&renderer](benchmark::State& s) { Frames(s, renderer, Scene::LateGame); });
        add("IdleNewGame", [&renderer](benchmark::State& s) { Idle(s, renderer, Scene::NewGame); });
        add("PausedLateGame", [&renderer](benchmark::State& s) { Idle(s, renderer, Scene::LateGame); });
    }
}

/// Prints each figure beside its goal; false when one is past its bound.
bool PrintGoals() {
    bool within = true;
    std::printf("\n%-62s %10s %10s\n", "figure", "measured", "goal");
    for (const Figure& figure : Figures()) {
        const bool met = figure.value <= figure.goal;
        const bool bounded = figure.value <= figure.goal * kBoundFactor;
        within = within && bounded;
        std::printf("%-62s %9.3f%-1s %9.3f%-1s %s\n", figure.name.c_str(), figure.value, figure.unit, figure.goal,
                    figure.unit,
                    met       ? "met"
                    : bounded ? "missed"
                              : "PAST ITS BOUND");
    }
    return within;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        // A display of its own, tall enough for the window.
        setenv("MS_XVFB_SCREEN", "1200x2000x24", 1);
        const std::string xvfb = MS_TEST_PATH(MS_WITH_XVFB).string();
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::vector<char*> command{const_cast<char*>(xvfb.c_str()), const_cast<char*>(self.c_str())};
        for (int i = 1; i < argc; ++i)
            command.push_back(argv[i]);
        command.push_back(nullptr);
        execv(command[0], command.data());
        std::perror("cannot run the virtual display");
        return 1;
    }
    platform::SetLogToStandardError(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::BaselineReporter reporter({}, bench::Measure::WallTime);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool within = PrintGoals();
    return reporter.WithinBounds() && within ? 0 : 1;
}
