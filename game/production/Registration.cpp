#include "game/production/Registration.h"

#include "game/production/producer/Registration.h"
#include "game/production/seat/Registration.h"
#include "game/production/world/Registration.h"

namespace production {

void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    RegisterWorldClasses(classes, tags);
    RegisterProducerClasses(classes, tags);
    RegisterSeatClasses(classes, tags);
}

} // namespace production
