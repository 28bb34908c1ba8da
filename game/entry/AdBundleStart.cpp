/*
 * Builds the ad and analytics bundle from three parts: settings parsed from the content, a local
 * ad service and a preferences file in the data folder. The bundle receives ownership of the
 * service and the preferences, and the caller owns the bundle.
 */
#include "game/entry/AdBundleStart.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/LocalAdMediationService.h"
#include "game/framework/LogPrinter.h"

namespace entry::AdBundleStart {
namespace {

offers::publisher::PublisherSettings ReadSettings(const assets::ContentLibrary* content) {
    if (!content) {
        framework::LogPrinter::Error("no content to read the publisher settings from");
        // Missing content is logged but does not stop the start-up; value-initialized settings are
        // used instead.
        return {};
    }
    // Settings that cannot be read stop the start-up, as any content file does; what they hold is read
    // leniently.
    const std::vector<uint8_t> bytes = content->LoadBytes(kSettingsKey);
    // Passed as pointer and length, so the bytes need no terminating zero.
    return offers::publisher::ReadPublisherSettings({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace

std::unique_ptr<offers::publisher::PublisherBundle> NewBundle(const assets::ContentLibrary* content) {
    return std::make_unique<offers::publisher::PublisherBundle>(
        ReadSettings(content), std::make_unique<platform::LocalAdMediationService>(),
        std::make_unique<platform::FileDevicePreferences>(platform::DataFolder() /
                                                          platform::FileDevicePreferences::kFileName));
}

} // namespace entry::AdBundleStart
