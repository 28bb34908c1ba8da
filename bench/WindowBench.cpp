// One frame of the desktop window under SDL's software renderer, at the full 1080 x 1920 screen, beside a
// baseline of the same run: the window's empty frame (the engine's frame on an empty scene, clearing the
// screen and showing it). The cases draw the test scene (its sprites, skeleton, placeholder, world-space
// canvas and its window with texts in both scripts) with 2,000 more sprites of 60 x 60 pixels spread over
// the screen: upright (as the game's figures and items stand), all of one sprite (one batch to SDL) or
// taking turns among three in drawing order (a batch each); and turned by various angles, which the
// software renderer draws as triangles instead of rectangle copies.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BaselineReporter.h"
#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Renderers.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kSprites = 2'000;
constexpr double kFrame = 1.0 / 60.0;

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
        sdl::Settings settings;
        settings.windowWidth = sdl::kScreen.width;
        settings.windowHeight = sdl::kScreen.height;
        backend_ = std::make_unique<sdl::SdlBackend>(std::move(settings));
        backend_->Start(engine_, nullptr);
        backend_->Step(kFrame);
    }

    void Frame() { backend_->Step(kFrame); }

private:
    engine::Engine engine_{sdl::kScreen};
    std::unique_ptr<sdl::SdlBackend> backend_;
};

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
    // A window on no display, drawn by the software renderer into a plain framebuffer, as the end-to-end
    // tests draw it (an accelerated framebuffer would time the GL driver's present instead), and silent.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return bench::RunWithBaselines(argc, argv,
                                   {{"TestSceneWith2000UprightSpritesOfOneKind", "BaselineEmptyFrame"},
                                    {"TestSceneWith2000UprightSpritesOfThreeKinds", "BaselineEmptyFrame"},
                                    {"TestSceneWith2000TurnedSprites", "BaselineEmptyFrame"}});
}
