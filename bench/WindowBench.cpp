// One frame of the desktop window under SDL's software renderer, at the full 1080 x 1920 screen, beside a
// baseline of the same run: the window's empty frame (the engine's frame on an empty scene, clearing the
// screen and showing it). The cases draw the test scene (its sprites, skeleton, placeholder, world-space
// canvas and its window with texts in both scripts) with 2,000 more sprites of 60 x 60 pixels spread over
// the screen: upright (as the game's figures and items stand), all of one sprite (one batch to SDL) or
// taking turns among three in drawing order (a batch each); and turned by various angles, which the
// software renderer draws as triangles instead of rectangle copies.
//
// Text: 40 labels of a list whose texts change every frame (amounts counting up), beside the same 40
// labels unchanged; the difference over 40 is what a changed label costs, printed in microseconds. Then
// 600 frames of such labels, each also showing a Chinese character that moves on through 3,000 of them
// (far more glyphs than the atlas holds): the process's resident memory before and after, from its statm, and
// its growth between, which must stay within 5 %.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineReporter.h"
#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kSprites = 2'000;
constexpr double kFrame = 1.0 / 60.0;

// A hidden window at the screen's size that draws every frame all the same, started on `engine`.
std::unique_ptr<sdl::SdlBackend> OpenWindow(engine::Engine& engine) {
    sdl::Settings settings;
    settings.hidden = true;
    settings.drawWhenHidden = true;
    settings.windowWidth = sdl::kScreen.width;
    settings.windowHeight = sdl::kScreen.height;
    auto backend = std::make_unique<sdl::SdlBackend>(std::move(settings));
    backend->Start(engine, nullptr);
    return backend;
}

class Window {
public:
    Window(int sprites, int kinds, bool turned) {
        engine_.OpenContent(MS_TEST_PATH(MS_SDL_FIXTURES));
        scene::Scene& scene = engine_.GetScene();
        // The empty frame has nothing in its scene; the others the test scene and the sprites.
        if (sprites > 0) engine_.Content().Instantiate("TestScene", scene);
        static const char* const keys[] = {"T_Red", "T_Blue", "T_Green"};
        scene::SceneObject& crowd = scene.CreateObject("Crowd");
        for (int i = 0; i < sprites; ++i) {
            scene::SceneObject& object = scene.CreateObject("Sprite", &crowd);
            // A fixed scatter over the 10.8 x 19.2 units the camera shows.
            const float x = static_cast<float>((i * 37) % 100) / 100.0f * 10.0f - 5.0f;
            const float y = static_cast<float>((i * 61) % 100) / 100.0f * 18.0f - 9.0f;
            object.GetTransform().SetPosition({x, y, 0});
            if (turned)
                object.GetTransform().SetRotation(
                    scene::Quat::FromEulerDegrees({0, 0, 1.0f + static_cast<float>(i % 89)}));
            object.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
            object.AddComponent<render::SpriteRenderer>().SetSpriteKey(keys[i % kinds]);
        }
        backend_ = OpenWindow(engine_);
        backend_->Step(kFrame);
    }

    void Frame() { backend_->Step(kFrame); }

private:
    engine::Engine engine_{sdl::kScreen};
    std::unique_ptr<sdl::SdlBackend> backend_;
};

// 40 labels in a column on a screen-space canvas.
class Labels {
public:
    static constexpr int kCount = 40;

    Labels() {
        scene::Scene& scene = engine_.GetScene();
        scene::SceneObject& canvas = Node(scene, "Canvas", nullptr, {});
        canvas.AddComponent<uikit::Canvas>();
        for (int i = 0; i < kCount; ++i) {
            scene::SceneObject& row = Node(scene, "E_Price", &canvas, {0.0f, 900.0f - 45.0f * static_cast<float>(i)});
            texts_.push_back(&row.AddComponent<uikit::Text>());
            texts_.back()->SetFontSize(32);
        }
        backend_ = OpenWindow(engine_);
        Frame(false, false);
    }

    /// One frame; with `change` every label shows a new amount first, with `newGlyph` a new character too.
    void Frame(bool change, bool newGlyph) {
        if (change) {
            ++count_;
            for (int i = 0; i < kCount; ++i) {
                std::string text = "x" + std::to_string(count_ * 37 + i) + " 金币";
                if (newGlyph) AppendCodePoint(text, U'一' + static_cast<char32_t>((count_ * kCount + i) % 3000));
                texts_[static_cast<size_t>(i)]->SetText(std::move(text));
            }
        }
        backend_->Step(kFrame);
    }

private:
    static scene::SceneObject& Node(scene::Scene& scene, const char* name, scene::SceneObject* parent,
                                    uikit::Vec2 position) {
        auto rect = std::make_unique<uikit::RectTransform>();
        rect->SetSizeDelta({600, 40});
        rect->SetAnchoredPosition(position);
        return scene.CreateObject(name, std::move(rect), parent);
    }
    static void AppendCodePoint(std::string& text, char32_t c) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }

    engine::Engine engine_{sdl::kScreen};
    std::unique_ptr<sdl::SdlBackend> backend_;
    std::vector<uikit::Text*> texts_;
    int count_ = 0;
};

void BaselineFortyUnchangedLabels(benchmark::State& state) {
    Labels labels;
    for (auto _ : state)
        labels.Frame(false, false);
}
BENCHMARK(BaselineFortyUnchangedLabels)->Unit(benchmark::kMicrosecond);

void FortyLabelsChangingEveryFrame(benchmark::State& state) {
    Labels labels;
    // Frames with and without the change taken in turns, so that both see the same machine; the ones
    // without are left out of the case's own time.
    double changed = 0.0;
    double unchanged = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        labels.Frame(true, false);
        changed += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        state.PauseTiming();
        const auto still = Clock::now();
        labels.Frame(false, false);
        unchanged += std::chrono::duration<double, std::micro>(Clock::now() - still).count();
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["us_per_changed_label"] = (changed - unchanged) / frames / Labels::kCount;
}
BENCHMARK(FortyLabelsChangingEveryFrame)->Unit(benchmark::kMicrosecond);

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

void FortyLabelsWithNewGlyphsFor600Frames(benchmark::State& state) {
    for (auto _ : state) {
        Labels labels;
        // A first round fills the atlas and the tables; what follows must not grow.
        for (int i = 0; i < 200; ++i)
            labels.Frame(true, true);
        const long before = ResidentKilobytes();
        for (int i = 0; i < 600; ++i)
            labels.Frame(true, true);
        const long after = ResidentKilobytes();
        state.counters["rss_before_kb"] = static_cast<double>(before);
        state.counters["rss_after_kb"] = static_cast<double>(after);
        state.counters["rss_growth"] = static_cast<double>(after - before) / static_cast<double>(before);
    }
}
BENCHMARK(FortyLabelsWithNewGlyphsFor600Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

void Frames(benchmark::State& state, int sprites, int kinds, bool turned) {
    Window window(sprites, kinds, turned);
    for (auto _ : state)
        window.Frame();
}

void BaselineEmptyFrame(benchmark::State& state) {
    Frames(state, 0, 1, false);
}
BENCHMARK(BaselineEmptyFrame)->Unit(benchmark::kMillisecond);

void TestSceneWith2000UprightSpritesOfOneKind(benchmark::State& state) {
    Frames(state, kSprites, 1, false);
}
BENCHMARK(TestSceneWith2000UprightSpritesOfOneKind)->Unit(benchmark::kMillisecond);

void TestSceneWith2000UprightSpritesOfThreeKinds(benchmark::State& state) {
    Frames(state, kSprites, 3, false);
}
BENCHMARK(TestSceneWith2000UprightSpritesOfThreeKinds)->Unit(benchmark::kMillisecond);

void TestSceneWith2000TurnedSprites(benchmark::State& state) {
    Frames(state, kSprites, 3, true);
}
BENCHMARK(TestSceneWith2000TurnedSprites)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A hidden window that draws every frame all the same, by the software renderer into a plain
    // framebuffer, as the end-to-end tests draw it (an accelerated framebuffer would time the GL driver's
    // present instead), and silent.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return bench::RunWithGoals(
        argc, argv,
        {bench::TimeOver("TestSceneWith2000UprightSpritesOfOneKind", "BaselineEmptyFrame", bench::AtMost(5)),
         bench::TimeOver("TestSceneWith2000UprightSpritesOfThreeKinds", "BaselineEmptyFrame", bench::AtMost(5)),
         bench::TimeOver("TestSceneWith2000TurnedSprites", "BaselineEmptyFrame", bench::AtMost(25)),
         bench::TimeOver("FortyLabelsChangingEveryFrame", "BaselineFortyUnchangedLabels", bench::AtMost(1.5)),
         bench::CounterOf("FortyLabelsChangingEveryFrame", "us_per_changed_label", bench::AtMost(50)),
         bench::CounterOf("FortyLabelsWithNewGlyphsFor600Frames/iterations:1", "rss_growth", bench::AtMost(0.05))});
}
