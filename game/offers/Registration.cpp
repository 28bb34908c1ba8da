#include "game/offers/Registration.h"

#include "game/offers/ads/Registration.h"

namespace offers {

void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    RegisterAdClasses(classes, tags);
}

} // namespace offers
