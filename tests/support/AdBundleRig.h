#pragma once

// The ad and analytics bundle for a test that runs the framework's singletons (FrameworkHost or a host
// built on it): the bundle runs on a local ad service that the test scripts, keeps its device preferences
// in a file of its own, and the game's short name is "G". Frames of the test's host move it on by the
// engine frame time that Frame sets. Make the rig after the host; the host's end takes the bundle down.
//
//     framework::testing::FrameworkHost host;
//     testsupport::AdBundleRig ads(settings, folder.Path() / "prefs.txt");
//     ads.ads->ScriptLoad(platform::AdFormat::Rewarded, platform::LocalLoadOutcome::Fails);
//     ads.Frame(host, 250);

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/platform/DevicePreferences.h"
#include "engine/platform/LocalAdMediationService.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/Singleton.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/PublisherBundle.h"
#include "tests/game/framework/FrameworkHost.h"

namespace testsupport {

class AdBundleRig {
public:
    static constexpr const char* kShortName = "G";

    /// Settings with the unit ids "rewarded" and "interstitial", a 60 s interval and no open cut-down.
    static offers::publisher::PublisherSettings TestSettings() { return {}; }

    AdBundleRig(const offers::publisher::PublisherSettings& settings, const std::filesystem::path& preferences) {
        auto service = std::make_unique<platform::LocalAdMediationService>();
        ads = service.get();
        bundle = &framework::Game::AddSingleton(std::make_unique<offers::publisher::PublisherBundle>(
            settings, std::move(service), std::make_unique<platform::FileDevicePreferences>(preferences)));
        offers::ADSdkWrapper::InstallGameShortenedName([] { return std::string(kShortName); });
        framework::EngineFrame::InstallDeltaTimeSource([this] { return frameSeconds_; });
    }
    ~AdBundleRig() {
        framework::EngineFrame::InstallDeltaTimeSource(nullptr);
        offers::ADSdkWrapper::InstallGameShortenedName(nullptr);
    }
    AdBundleRig(const AdBundleRig&) = delete;
    AdBundleRig& operator=(const AdBundleRig&) = delete;

    /// One frame of `ms` of the host: the clock, the engine frame time and everything on them move.
    void Frame(framework::testing::FrameworkHost& host, int64_t ms) {
        frameSeconds_ = static_cast<float>(ms) / 1000.0f;
        host.Frame(ms);
    }

    platform::LocalAdMediationService* ads = nullptr;
    offers::publisher::PublisherBundle* bundle = nullptr;

private:
    float frameSeconds_ = 0;
};

} // namespace testsupport
