/*
 * Adds the entry's awake system and its load-complete event handler to the class list the caller
 * passes in.
 */
#include "game/framework/entry/Registration.h"

#include "game/framework/entry/CodeLoadCompleteLoading.h"
#include "game/framework/entry/GlobalComponent.h"

namespace framework {

void RegisterEntryClasses(ClassList& classes) {
    classes.AddSystem<GlobalComponentAwakeSystem>();

    classes.AddEvent<CodeLoadCompleteLoading>();
}

} // namespace framework
