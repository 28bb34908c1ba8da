// One frame of the desktop window under SDL's software renderer, at the full 1080 x 1920 screen, beside a
// baseline of the same run: the window's empty frame (the engine's frame, clearing the screen and showing
// it). The cases draw the test scene with 2,000 more sprites spread over the screen, turned and scaled:
// once all of one sprite (the painter sends them to SDL in one batch), once taking turns among three
// sprites in drawing order (a batch each).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BaselineReporter.h"
#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Renderers.h"

namespace {

constexpr int kSprites = 2'000;
constexpr double kFrame = 1.0 / 60.0;

class Window {
public:
    explicit Window(int sprites, int kinds) {
        engine_.OpenContent(MS_SDL_FIXTURES);
        scene::Scene& scene = engine_.GetScene();
        engine_.Content().Instantiate("TestScene", scene);
        if (sprites == 0) scene.Find("TestScene/World")->SetActive(false);
        static const char* const keys[] = {"T_Red", "T_Blue", "T_Green"};
        scene::SceneObject& crowd = scene.CreateObject("Crowd");
        for (int i = 0; i < sprites; ++i) {
            scene::SceneObject& object = scene.CreateObject("Sprite", &crowd);
            // A fixed scatter over the 10.8 x 19.2 units the camera shows.
            const float x = static_cast<float>((i * 37) % 100) / 100.0f * 10.0f - 5.0f;
            const float y = static_cast<float>((i * 61) % 100) / 100.0f * 18.0f - 9.0f;
            object.GetTransform().SetPosition({x, y, 0});
            object.GetTransform().SetRotation(scene::Quat::FromEulerDegrees({0, 0, static_cast<float>(i % 90)}));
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

void Frames(benchmark::State& state, int sprites, int kinds) {
    Window window(sprites, kinds);
    for (auto _ : state)
        window.Frame();
}

void BaselineEmptyFrame(benchmark::State& state) {
    Frames(state, 0, 1);
}
BENCHMARK(BaselineEmptyFrame)->Unit(benchmark::kMillisecond);

void TestSceneWith2000SpritesOfOneKind(benchmark::State& state) {
    Frames(state, kSprites, 1);
}
BENCHMARK(TestSceneWith2000SpritesOfOneKind)->Unit(benchmark::kMillisecond);

void TestSceneWith2000SpritesOfThreeKinds(benchmark::State& state) {
    Frames(state, kSprites, 3);
}
BENCHMARK(TestSceneWith2000SpritesOfThreeKinds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A window on no display, drawn by the software renderer, and silent.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return bench::RunWithBaselines(argc, argv,
                                   {{"TestSceneWith2000SpritesOfOneKind", "BaselineEmptyFrame"},
                                    {"TestSceneWith2000SpritesOfThreeKinds", "BaselineEmptyFrame"}});
}
