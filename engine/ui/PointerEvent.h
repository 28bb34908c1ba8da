#pragma once

// What a pointer event tells its receivers, and the component through which any node receives drags.

#include <cstdint>

#include "engine/assets/AuthoredValues.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Listeners.h"

namespace uikit {

struct PointerEvent {
    int32_t pointerId = 0;
    Vec2 position;      // screen pixels
    Vec2 delta;         // since the pointer's previous event
    Vec2 pressPosition; // where the pointer went down
    /// The camera of the canvas the pointer pressed on, for conversions into a rectangle (null: screen
    /// pixels).
    const camera::Camera* camera = nullptr;
};

/// Drag listeners for a node that handles drags itself (a list that scrolls its own way): the pointer's
/// drag goes to the nearest node at or above the one hit that has a DragEvents or a ScrollRect.
class DragEvents : public scene::ComponentOf<DragEvents, scene::Behaviour> {
public:
    DragEvents() = default;
    /// Takes no values.
    explicit DragEvents(const assets::AuthoredValues& values);

    [[nodiscard]] Listeners<const PointerEvent&>& OnBeginDrag() { return onBeginDrag_; }
    [[nodiscard]] Listeners<const PointerEvent&>& OnDrag() { return onDrag_; }
    [[nodiscard]] Listeners<const PointerEvent&>& OnEndDrag() { return onEndDrag_; }

private:
    Listeners<const PointerEvent&> onBeginDrag_;
    Listeners<const PointerEvent&> onDrag_;
    Listeners<const PointerEvent&> onEndDrag_;
};

} // namespace uikit
