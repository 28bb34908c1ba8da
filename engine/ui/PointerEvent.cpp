/*
 * Builds a drag receiver from authored values, accepting none.
 */
#include "engine/ui/PointerEvent.h"

#include "engine/ui/Authoring.h"

namespace uikit {

DragEvents::DragEvents(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {});
}

} // namespace uikit
