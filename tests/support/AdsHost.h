#pragma once

// The ads model for one test: the feature host (shipped tables, game clocks, timers, saves) with the offer
// classes registered after the economy's, the ad bundle on a scripted local service (AdBundleRig), the
// wallet, the backpack and the root scene's AdComponent as the save check makes them, and the game entry's
// ad views. A test changes tables
// with FeatureConfig and scripts the ad service through `bundle.ads`.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/economy/BackpackComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/ads/Registration.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/FeatureHost.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

/// The offer classes, their saved classes entered once per test binary in framework::SavedClasses.
inline const framework::ClassList& AdClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        offers::RegisterAdClasses(list, framework::SavedClasses());
        return list;
    }();
    return classes;
}

inline framework::ClassList AdClassesAnd(const framework::ClassList& extra) {
    framework::ClassList classes = AdClasses();
    classes.Append(extra);
    return classes;
}

class AdsHost {
public:
    explicit AdsHost(const FeatureConfig& config = {}, const framework::ClassList& extra = {},
                     const offers::publisher::PublisherSettings& settings = AdBundleRig::TestSettings())
        : feature(config, AdClassesAnd(extra)), bundle(settings, folder.Path() / "DevicePreferences.txt") {
        Scene().AddComponent<economy::PlayerInfoComponent>();
        Scene().AddComponent<economy::BackpackComponent>();
        ad = &Scene().AddComponent<offers::AdComponent>();
        static_cast<void>(offers::AdViewComponentSystem::AddStep(Scene()));
        view = ad->GetComponent<offers::AdViewComponent>();
        interstitialView = ad->GetComponent<offers::AdInterstitialViewComponent>();
    }

    [[nodiscard]] framework::EntityScene& Scene() const { return feature.Scene(); }
    void Frame(int64_t ms) { feature.Frame(ms); }
    void Run(int64_t ms, int64_t frameMs = 250) { feature.Run(ms, frameMs); }

    [[nodiscard]] offers::AdInterstitialComponent& Interstitial() const {
        return *offers::AdComponentSystem::GetAdInterstitial(*ad);
    }
    [[nodiscard]] offers::AdInterstitialLoopComponent& Loop() const {
        return *offers::AdInterstitialComponentSystem::GetAdInterstitialLoop(Interstitial());
    }
    [[nodiscard]] offers::AdInterstitialCounterComponent& NoThanks() const {
        return *Interstitial().noThanksAdInterCounterComponent.Get();
    }
    /// The backpack's ad-ticket pocket.
    [[nodiscard]] economy::Pocket& AdTickets() const {
        return *economy::BackpackComponentSystem::GetChildByType(*Scene().GetComponent<economy::BackpackComponent>(),
                                                                 config::ERewardType::AdTicket);
    }
    /// Turns the interstitial switch on, as producer progress does when it reaches the switch's row.
    void ActivateInterstitials() const { Interstitial().GetComponent<economy::WrapFeatureComponent>()->active = true; }

    TempFolder folder{"ads"};
    FeatureHost feature;
    AdBundleRig bundle;
    offers::AdComponent* ad = nullptr;
    offers::AdViewComponent* view = nullptr;
    offers::AdInterstitialViewComponent* interstitialView = nullptr;
};

} // namespace testsupport
