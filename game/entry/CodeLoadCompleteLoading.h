#pragma once

// The start-up sequence's first half: the one handler of CodeLoadCompleteEvent, which the code loader
// awaits. It runs the loading steps (framework::LoadingSteps) in order; the last one starts the game entry
// (LoginHelper::EnterGame) without waiting for it.

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityScene.h"

namespace entry {

struct CodeLoadCompleteEvent {};

class CodeLoadCompleteLoading final : public framework::AEvent<CodeLoadCompleteEvent> {
public:
    /// The entry's own loading steps.
    /// Adds the configuration and reads every table from the resources folder `Configs`.
    static async::Task<> LoadConfiguration(framework::EntityScene& scene);
    /// Loads the rich-text settings; stops the start-up when they are missing.
    static async::Task<> LoadRichTextSettings(framework::EntityScene& scene);
    /// Switches to the language the scene's global script sets.
    static async::Task<> SwitchLanguage(framework::EntityScene& scene);
    /// Adds the window manager and shows the loading window (which puts itself on screen at once).
    static async::Task<> ShowLoadingWindow(framework::EntityScene& scene);
    /// Adds the device, haptics, particle, input, audio and camera views, in this order.
    static async::Task<> AddDeviceViews(framework::EntityScene& scene);
    /// Adds the shared world-space canvas and awaits its load.
    static async::Task<> LoadCanvas(framework::EntityScene& scene);
    /// Starts the game entry and completes at once.
    static async::Task<> EnterGame(framework::EntityScene& scene);

protected:
    /// A failing step ends the handler there (the event system logs it) and the game does not enter.
    async::Task<> Run(framework::EntityScene& scene, CodeLoadCompleteEvent a) override;
};

} // namespace entry
