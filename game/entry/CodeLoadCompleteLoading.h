#pragma once

// The start-up sequence's first half: the one handler of CodeLoadCompleteEvent, which the code loader
// awaits. It loads the configuration, switches to the scene's language, adds the time scale and then
// starts the game entry (LoginHelper::EnterGame) without waiting for it.

#include "game/framework/AEvent.h"

namespace entry {

struct CodeLoadCompleteEvent {};

class CodeLoadCompleteLoading final : public framework::AEvent<CodeLoadCompleteEvent> {
protected:
    /// A failing step ends the handler there (the event system logs it) and the game does not enter.
    async::Task<> Run(framework::EntityScene& scene, CodeLoadCompleteEvent a) override;
};

} // namespace entry
