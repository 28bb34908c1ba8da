#include "game/framework/Registration.h"

namespace framework {

// The framework's entities so far (scenes and the root) have no systems; the timers add theirs here.
void RegisterClasses(ClassList&) {}

} // namespace framework
