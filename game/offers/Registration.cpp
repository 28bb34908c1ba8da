/*
 * Registers the five offer families one after another in a fixed order, then plugs the offers' own
 * step into the sequence that enters the game.
 */
#include "game/offers/Registration.h"

#include "game/framework/StartupSteps.h"
#include "game/offers/OffersEntry.h"
#include "game/offers/ads/Registration.h"
#include "game/offers/battlepass/Registration.h"
#include "game/offers/sidebar/Registration.h"
#include "game/offers/store/Registration.h"
#include "game/offers/timed/Registration.h"

namespace offers {

void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    RegisterAdClasses(classes, tags);
    RegisterSideBarClasses(classes, tags);
    RegisterTimedOfferClasses(classes, tags);
    RegisterStoreClasses(classes, tags);
    RegisterBattlePassClasses(classes, tags);
    // Stores only the function's address under its step; no ad view is made during registration.
    classes.Slots<framework::EnterGameSteps>().Fill(framework::EnterGameStep::AddAdViews, &OffersEntry::AddAdViews);
}

} // namespace offers
