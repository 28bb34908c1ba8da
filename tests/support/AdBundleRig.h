#pragma once

// The ad and analytics bundle for a test that runs the framework's singletons (a FeatureHost, or any host
// whose frames set the engine frame time): the bundle runs on a local ad service that the test scripts,
// keeps its device preferences in the file the test names, and the game's short name is "G". Make the rig
// after the host; the host's end takes the bundle down.
//
//     testsupport::FeatureHost host;
//     testsupport::AdBundleRig ads(testsupport::AdBundleRig::TestSettings(), folder.Path() / "prefs.txt");
//     ads.ads->ScriptLoad(platform::AdFormat::Rewarded, platform::LocalLoadOutcome::Fails);
//     host.Frame(250);

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/DevicePreferences.h"
#include "engine/platform/LocalAdMediationService.h"
#include "game/framework/Singleton.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/PublisherBundle.h"

namespace testsupport {

class AdBundleRig {
public:
    static constexpr const char* kShortName = "G";

    /// The unit ids "rewarded" and "interstitial", a 60 s interval and no open cut-down.
    static offers::publisher::PublisherSettings TestSettings() { return {}; }

    AdBundleRig(const offers::publisher::PublisherSettings& settings, const std::filesystem::path& preferences) {
        auto service = std::make_unique<platform::LocalAdMediationService>();
        ads = service.get();
        bundle = &framework::Game::AddSingleton(std::make_unique<offers::publisher::PublisherBundle>(
            settings, std::move(service), std::make_unique<platform::FileDevicePreferences>(preferences)));
        offers::ADSdkWrapper::InstallGameShortenedName([] { return std::string(kShortName); });
    }
    ~AdBundleRig() { offers::ADSdkWrapper::InstallGameShortenedName(nullptr); }
    AdBundleRig(const AdBundleRig&) = delete;
    AdBundleRig& operator=(const AdBundleRig&) = delete;

    platform::LocalAdMediationService* ads = nullptr;
    offers::publisher::PublisherBundle* bundle = nullptr;
};

} // namespace testsupport
