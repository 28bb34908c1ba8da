#pragma once

// Pop-ups that present one entity at a time (a producer ready to work, a gift, an offer's extension): a
// request while the pop-up is up for another entity waits in line, once per entity, and is shown when the
// pop-up hides, so no announcement is lost to a busy pop-up; it takes no tap for its first kQueuedHoldMs
// (TapHold.h).
//
//     ShowOrQueue(windows, UIWindowId::UINewProducerUnlock, &producer);

#include <array>
#include <vector>

#include "engine/async/Task.h"
#include "game/economy/WindowPort.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/TapHold.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

/// A component of the window manager: what each pop-up was last shown with through ShowOrQueue, and the
/// requests waiting, in the order they came.
class PopupQueue final : public framework::Entity {
public:
    struct Request {
        UIWindowId windowId;
        framework::EntityRef<framework::Entity> context;
    };
    std::array<framework::EntityRef<framework::Entity>, kWindows.size()> shownWith;
    std::vector<Request> waiting;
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
