/*
 * Fills one class list by calling each offer family's own registration function in turn, so a
 * family changes its classes without touching this list. It keeps no state.
 */
#include "game/ui/offers/Registration.h"

#include "game/ui/offers/ads/Registration.h"
#include "game/ui/offers/payout/Registration.h"
#include "game/ui/offers/timed/Registration.h"
#include "game/ui/offers/turntable/Registration.h"

namespace ui {

void RegisterOfferWindowClasses(framework::ClassList& classes) {
    RegisterAdNotReadyClasses(classes);
    RegisterInterstitialClasses(classes);
    RegisterLuckyTurntableClasses(classes);
    RegisterTimedOfferClasses(classes);
    RegisterPayoutClasses(classes);
}

} // namespace ui
