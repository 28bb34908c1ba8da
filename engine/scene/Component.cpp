/*
 * Gives a component, copied or new, its own handle slot until destruction; a copy keeps the type
 * but has no owner.
 */
#include "engine/scene/Component.h"

namespace scene {

Component::Component(ComponentType type, bool isBehaviour)
    : type_(type), handle_(detail::AcquireHandle(this)), isBehaviour_(isBehaviour) {}

Component::Component(const Component& other)
    : type_(other.type_), handle_(detail::AcquireHandle(this)), isBehaviour_(other.isBehaviour_) {}

Component::~Component() {
    detail::ReleaseHandle(handle_);
}

} // namespace scene
