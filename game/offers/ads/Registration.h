#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace offers {

/// Appends the ads family's lifecycle systems, event handlers, timer handlers and saved classes to the
/// class list, in order, and fills its slots; the saved classes enter `tags`.
void RegisterAdClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace offers
