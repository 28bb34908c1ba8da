#pragma once

// The deployment settings of the ad and analytics bundle: the mediation SDK key, the ad unit ids and the
// interstitial pacing. They ship as a small text file in the content folder, one "name=value" a line ('#'
// starts a comment). The SDK key is a secret: the shipped file leaves it empty, a deployment writes it into
// its own copy, and it is never logged.

#include <string>
#include <string_view>

namespace offers::publisher {

struct PublisherSettings {
    std::string sdkKey;
    std::string androidRewardAdUnitID = "rewarded";
    std::string androidInterstitialAdUnitID = "interstitial";
    /// Seconds between two interstitials.
    float interstitialIntervalTime = 60;
    /// Whether a start of the game holds interstitials back for a while (the open cut-down).
    bool enableOpenIntervalTime = false;
    /// Seconds of the cut-down on the very first start, and on every later one.
    float firstOpenInterstitialIntervalTime = 0;
    float OpenInterstitialIntervalTime = 0;
};

/// The settings a settings file's text gives; names it does not give keep their defaults. Unknown names and
/// values that do not read are logged by name and line (never with their value) and skipped.
[[nodiscard]] PublisherSettings ReadPublisherSettings(std::string_view text);

} // namespace offers::publisher
