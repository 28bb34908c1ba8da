#include "game/ui/offers/Registration.h"

#include "game/ui/offers/ads/Registration.h"

namespace ui {

void RegisterOfferWindowClasses(framework::ClassList& classes) {
    RegisterAdNotReadyClasses(classes);
    RegisterInterstitialClasses(classes);
}

} // namespace ui
