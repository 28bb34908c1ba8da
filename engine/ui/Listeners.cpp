/*
 * Reports an exception caught from an event listener as one error line with the event and the
 * owner's scene path.
 */
#include "engine/ui/Listeners.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace uikit::detail {

void LogListenerFailure(const char* event, const scene::ObjectRef& owner, const char* what) {
    // Null once the owner is destroyed.
    const scene::SceneObject* object = owner.Get();
    platform::Log(platform::LogLevel::Error, std::string(event) + " of '" +
                                                 (object ? object->PathInScene() : std::string("a destroyed node")) +
                                                 "' failed: " + what);
}

} // namespace uikit::detail
