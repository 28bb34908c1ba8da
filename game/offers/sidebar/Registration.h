#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace offers {

/// Appends the side-bar family's lifecycle systems, event handlers, timer handlers and saved classes (the
/// side-bar ads, the special ads, the selective features and the side-bar informations) to the class list,
/// in order, and fills its slots; the saved classes enter `tags`.
void RegisterSideBarClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace offers
