#pragma once

// The code loader: gathers the game's class list from every subsystem's registration file, in the order
// of the subsystems (framework, configuration, economy, ..., the scene presentation and the windows), hands
// it to the event system, registers framework::Root and publishes CodeLoadCompleteEvent, whose handler runs
// the start-up sequence.

#include "engine/async/Task.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Singleton.h"

namespace entry {

class CodeLoader final : public framework::Singleton<CodeLoader> {
public:
    /// Every subsystem's classes in registration order; the saved classes enter `tags`.
    [[nodiscard]] static framework::ClassList GetAssemblyTypes(framework::SaveTagTable& tags);

    /// Indexes the classes (the game's save tag table included), then starts StartAsync without waiting.
    void Start();
    /// Registers framework::Root, which builds the root scene, and awaits PublishAsync of CodeLoadCompleteEvent.
    async::Task<> StartAsync();

    /// Empties the save tag table, so a later start registers the classes afresh.
    void Dispose() override;
};

} // namespace entry
