#pragma once

// The shared widgets and windows over the game's model, for one test: the production model of a new game
// (ProductionHost, with the ad classes for the ad state and the presentation's and windows' classes after
// them), the content's scene on an engine of the reference screen with the resources road, the pool, the
// cameras and the window manager on the root scene. Frames move the engine and the game's clocks together.
//
//     testsupport::WidgetHost host(MS_TEST_PATH(MS_STUDIO_CONTENT));
//     host.Show(ui::UIWindowId::UICurrencyBar);
//     host.Frames(10);

#include <cstdint>
#include <filesystem>

#include "game/scene/device/CameraViewComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/widgets/Registration.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/support/AdsHost.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/TestPaths.h"

namespace testsupport {

inline framework::ClassList WidgetClasses(const framework::ClassList& extra) {
    framework::ClassList classes = AdClasses();
    framework::ClassList presentation;
    ui::RegisterWidgetClasses(presentation);
    presentation.Append(extra);
    classes.Append(PresentationClasses(presentation));
    return classes;
}

class WidgetHost {
public:
    explicit WidgetHost(const std::filesystem::path& content, const FeatureConfig& config = {},
                        const framework::ClassList& extra = {})
        : model(config, WidgetClasses(extra)) {
        model.NewGame();
        OpenPresentation(engine, content, Scene());
        Scene().AddComponent<presentation::CameraViewComponent>();
        windows = &Scene().AddComponent<ui::UIComponent>();
    }
    ~WidgetHost() { ClosePresentation(); }
    WidgetHost(const WidgetHost&) = delete;
    WidgetHost& operator=(const WidgetHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return model.Scene(); }
    [[nodiscard]] const std::vector<std::string>& Errors() const { return model.feature.Errors(); }

    /// `count` frames of `ms` each: the engine's frame, then the model's clocks and frame.
    void Frames(int count = 1, int64_t ms = 16) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(static_cast<double>(ms) / 1000.0);
            model.feature.Frame(ms);
        }
    }
    /// Shows a window and lets its show step run.
    ui::UIWindow* Show(ui::UIWindowId id, framework::Entity* context = nullptr) {
        const framework::EntityRef<ui::UIWindow> window =
            ResultOf(ui::UIComponentSystem::ShowWindow(*windows, id, context));
        Frames(1);
        return window.Get();
    }

    // The engine outlives the model, whose views and windows hold its objects.
    engine::Engine engine{PresentationHost::kScreen};
    ProductionHost model;
    ui::UIComponent* windows = nullptr;
};

} // namespace testsupport
