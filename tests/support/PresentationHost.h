#pragma once

// The scene presentation and the window manager for one test, without the game's model: the framework's
// singletons on a virtual clock (FrameworkHost) with the presentation's and the windows' classes and the
// test's own after them; an engine on the reference screen whose content is `content` (the shipped content
// or a changed copy, ContentCopy); the content's scene "Game" with a stand-in for the game's global script
// (which reads and wakes the values the presentation takes from it); and the root scene with the resources
// road on that content and the scene-object pool. The game's own start-up steps are the tests' to call.
//
//     testsupport::PresentationHost host(content.Path(), testsupport::TestWindowClasses<UIWindowId::UISetting>());
//     auto& windows = host.AddWindowManager();
//     host.Frame();

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/ClassList.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/Registration.h"
#include "game/scene/assets/ResourcesComponent.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/Registration.h"
#include "game/scene/device/Scripts.h"
#include "game/scene/effects/Registration.h"
#include "game/scene/effects/Scripts.h"
#include "game/ui/framework/core/Registration.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIScripts.h"
#include "game/ui/framework/windows/Registration.h"
#include "tests/game/framework/FrameworkHost.h"

namespace testsupport {

/// What the presentation reads of the game's global script, under its name "Global".
class StandInGlobal final : public scene::ComponentOf<StandInGlobal, scene::Behaviour>,
                            public presentation::SceneGlobal {
public:
    explicit StandInGlobal(const assets::AuthoredValues& values) : SceneGlobal(values) {}

protected:
    void OnCreate() override { Wake(Owner()); }
};

inline framework::ClassList PresentationClasses(const framework::ClassList& extra) {
    framework::ClassList classes;
    presentation::RegisterAssetClasses(classes);
    presentation::RegisterDeviceClasses(classes);
    presentation::RegisterEffectsClasses(classes);
    ui::RegisterCoreClasses(classes);
    ui::RegisterWindowClasses(classes);
    classes.Append(extra);
    return classes;
}

/// The presentation's side of a host: `engine` on `content` with the game's scripts and the scene "Game" loaded
/// as the launcher loads it, the framework's frame time taken from the engine, and the resources road and the
/// scene-object pool on `rootScene`. The frame time's source is the caller's to take back.
inline void OpenPresentation(engine::Engine& engine, const std::filesystem::path& content,
                             framework::EntityScene& rootScene) {
    engine.OpenContent(content);
    presentation::RegisterScripts(engine);
    presentation::RegisterEffectScripts(engine);
    ui::RegisterScripts(engine);
    engine.Components().Add("Global", [&engine](const assets::AuthoredValues& values) {
        auto global = std::make_unique<StandInGlobal>(values);
        global->engine = &engine;
        return global;
    });
    // As the launcher loads a scene: its top-level children become the scene's roots.
    const scene::SceneObject& game = engine.Content().LoadTemplate("Game");
    for (size_t i = 0; i < game.ChildCount(); ++i)
        engine.GetScene().Clone(game.Child(i));
    // As the launcher does: the unscaled time runs on while an ad holds the scaled one (the ads' own clock).
    framework::EngineFrame::InstallDeltaTimeSource([&engine] { return engine.Time().DeltaTime(); });
    framework::EngineFrame::InstallUnscaledDeltaTimeSource([&engine] { return engine.Time().UnscaledDeltaTime(); });
    rootScene.AddComponent<presentation::ResourcesComponent>(&engine.Content(), &engine.GetScene());
    rootScene.AddComponent<presentation::SceneObjectPoolContainer>();
}

/// The frame times OpenPresentation installed go with the engine.
inline void ClosePresentation() {
    framework::EngineFrame::InstallDeltaTimeSource(nullptr);
    framework::EngineFrame::InstallUnscaledDeltaTimeSource(nullptr);
}

class PresentationHost {
public:
    static constexpr engine::ScreenSize kScreen{1080, 1920};

    explicit PresentationHost(const std::filesystem::path& content, const framework::ClassList& extra = {})
        : framework_(PresentationClasses(extra)) {
        OpenPresentation(engine, content, Scene());
    }
    ~PresentationHost() { ClosePresentation(); }
    PresentationHost(const PresentationHost&) = delete;
    PresentationHost& operator=(const PresentationHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return framework_.Scene(); }
    [[nodiscard]] framework::testing::RecordingLogOutput& Log() const { return *framework_.log; }

    /// The window manager, added to the root scene as the start-up adds it.
    ui::UIComponent& AddWindowManager() { return Scene().AddComponent<ui::UIComponent>(); }

    /// `count` frames of `ms` each: the engine's frame (its clocks, behaviours and UI), then the framework's.
    void Frames(int count = 1, int64_t ms = 16) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(static_cast<double>(ms) / 1000.0);
            framework_.Frame(ms);
        }
    }

    engine::Engine engine{kScreen};

private:
    framework::testing::FrameworkHost framework_;
};

} // namespace testsupport
