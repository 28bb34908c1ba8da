/*
 * Visits the filled handler slots in slot order, either to ask whether an offer can be granted or
 * to grant it. The question stops calling families after the first yes, while a grant calls every
 * filled slot.
 */
#include "game/offers/store/GrantRoad.h"

#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"

namespace offers {

async::Task<> PackageGrantedEventGrantRoad::Run(framework::EntityScene& scene, PackageGrantedEvent a) {
    PackageGrantSystem::Grant(scene, a.id);
    co_return;
}

bool PackageGrantSystem::CanGrant(const framework::EntityScene& rootScene, std::string_view id) {
    bool found = false;
    framework::EntityEventSystem::Instance()->Slots<PackageGrantHandlers>().ForEach(
        [&](PackageGrantHandler, const PackageGrant* handler) {
            // A family that cannot tell (a row missing, say) sells nothing.
            if (!found && handler && handler->canGrant)
                framework::Guarded([&] { found = handler->canGrant(rootScene, id); });
        });
    return found;
}

bool PackageGrantSystem::Grant(framework::EntityScene& rootScene, std::string_view id) {
    bool granted = false;
    framework::EntityEventSystem::Instance()->Slots<PackageGrantHandlers>().ForEach(
        [&](PackageGrantHandler, const PackageGrant* handler) {
            // The handler call stands left of the ||, so it runs even after an earlier family
            // granted; the other way round, short-circuiting would skip the later handlers.
            if (handler) framework::Guarded([&] { granted = handler->grant(rootScene, id) || granted; });
        });
    return granted;
}

} // namespace offers
