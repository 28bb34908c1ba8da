#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace offers {

/// Appends the timed offers' lifecycle systems, event handlers, timer handlers and saved classes to the
/// class list, in order, and fills their slots; the saved classes enter `tags`.
void RegisterTimedOfferClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace offers
