#pragma once

// The timed offers for one test: the production host (shipped tables, game clocks, worlds and their
// income) with the ad classes and the timed-offer classes registered after the production classes, as the
// code loader lists them, and the test's own classes after those; the ad bundle on a scripted local
// service (AdBundleRig). NewGame makes the saved top-level components of a new game in their slot order,
// the income calculation and the ad views, as the game entry does, so the world list stands with its
// first world current and every timed offer in place.

#include <cstdint>
#include <memory>

#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/timed/Registration.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/AdsHost.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

/// The timed-offer classes, their saved classes entered once per test binary in framework::SavedClasses.
inline const framework::ClassList& TimedOfferClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        offers::RegisterTimedOfferClasses(list, framework::SavedClasses());
        return list;
    }();
    return classes;
}

inline framework::ClassList TimedOfferClassesAnd(const framework::ClassList& extra) {
    framework::ClassList classes = AdClasses();
    classes.Append(TimedOfferClasses());
    classes.Append(extra);
    return classes;
}

class TimedOffersHost {
public:
    explicit TimedOffersHost(const FeatureConfig& config = {}, const framework::ClassList& extra = {})
        : production(config, TimedOfferClassesAnd(extra)),
          bundle(AdBundleRig::TestSettings(), folder.Path() / "DevicePreferences.txt") {}

    [[nodiscard]] framework::EntityScene& Scene() const { return production.Scene(); }
    void Frame(int64_t ms) { production.feature.Frame(ms); }
    /// `ms` of play in frames of `frameMs`.
    void Run(int64_t ms, int64_t frameMs = 250) { production.feature.Run(ms, frameMs); }

    /// The top-level components of a new game, the income calculation and the ad views.
    void NewGame() {
        production.NewGame();
        static_cast<void>(offers::AdViewComponentSystem::AddStep(Scene()));
    }

    [[nodiscard]] offers::AdComponent& Ads() const { return *Scene().GetComponent<offers::AdComponent>(); }
    [[nodiscard]] offers::AdViewComponent& AdView() const { return *Ads().GetComponent<offers::AdViewComponent>(); }

    TempFolder folder{"timed"};
    ProductionHost production;
    AdBundleRig bundle;
};

} // namespace testsupport
