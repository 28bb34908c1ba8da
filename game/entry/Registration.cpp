#include "game/entry/Registration.h"

#include "game/entry/CodeLoadCompleteLoading.h"
#include "game/entry/GlobalComponent.h"

namespace entry {

void RegisterEntryClasses(framework::ClassList& classes) {
    classes.AddSystem<GlobalComponentAwakeSystem>();

    classes.AddEvent<CodeLoadCompleteLoading>();
}

} // namespace entry
