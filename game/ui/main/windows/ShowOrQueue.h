#pragma once

// Pop-ups that present one entity at a time (a producer ready to work, a gift, an offer's extension): a
// request while the pop-up is up for another entity waits in line, once per entity, and is shown when the
// pop-up hides, so no announcement is lost to a busy pop-up. The next one comes up under the finger that
// closed the last, so it takes no tap for its first kQueuedHoldMs: a double tap must not answer a pop-up
// the player has not seen.
//
//     ShowOrQueue(windows, UIWindowId::UINewProducerUnlock, &producer);

#include <vector>

#include "engine/async/Task.h"
#include "game/economy/WindowPort.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

/// How long a pop-up shown from the queue takes no tap, in unscaled game time.
inline constexpr double kQueuedHoldMs = 500;

/// A component of the window manager: what each pop-up was last shown with through ShowOrQueue, the
/// requests waiting, in the order they came, and the pop-ups holding their taps.
class PopupQueue final : public framework::Entity {
public:
    struct Request {
        UIWindowId windowId;
        framework::EntityRef<framework::Entity> context;
    };
    /// A pop-up's taps held back: by its latest hold, and what its canvas group allowed before the first.
    struct Hold {
        int32_t latest = 0;
        bool held = false;
        bool interactableBefore = true;
    };
    std::array<framework::EntityRef<framework::Entity>, kWindows.size()> shownWith;
    std::vector<Request> waiting;
    std::array<Hold, kWindows.size()> holds;
};

/// Shows the window with `context`, fire and forget, unless it is up (or on its way up) already: then a
/// request for the entity it shows does nothing, and one for another entity waits (once per entity).
void ShowOrQueue(UIComponent& windows, UIWindowId windowId, framework::Entity* context);

/// When a pop-up hides, the first request still waiting for it whose entity lives is shown, taking no tap
/// for kQueuedHoldMs.
class HideWindowEventShowQueuedPopup final : public framework::AEvent<economy::HideWindowEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::HideWindowEvent a) override;
};

} // namespace ui
