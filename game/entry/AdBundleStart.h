#pragma once

// The ad and analytics bundle of this build, as the process starts it: the local ad service, the device
// preferences in the data folder, and the deployment settings read from the content.

#include <memory>

#include "engine/assets/ContentLibrary.h"
#include "game/offers/ads/PublisherBundle.h"

namespace entry::AdBundleStart {

/// The content key of the deployment settings.
inline constexpr const char* kSettingsKey = "PublisherSettings";

/// A new bundle with the settings of `content`; without content they are the defaults (logged). Settings that
/// cannot be read fail with assets::ContentError.
[[nodiscard]] std::unique_ptr<offers::publisher::PublisherBundle> NewBundle(const assets::ContentLibrary* content);

} // namespace entry::AdBundleStart
