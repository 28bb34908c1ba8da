#pragma once

// The game's one way to the ad and analytics bundle. It puts the game's short name and an underscore in
// front of every rewarded placement and every analytics event name ("ms_double_income_reward"), forwards
// readiness and show requests, and subscribes the game's actions to the bundle's ad notifications, which
// reach them on the main thread from the frame loop; subscriptions last as long as the bundle.
//
// Without a running bundle nothing is ready, shows are refused with an error and subscriptions are dropped.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/offers/ads/AdsHandler.h"
#include "game/offers/ads/PublisherBundle.h"

namespace offers::ADSdkWrapper {

using publisher::AdAction;
using publisher::AnalyticsParameter;

/// Where the short name comes from: the game's global object, installed at start-up.
using ShortNameSource = std::function<std::string()>;
void InstallGameShortenedName(ShortNameSource source);
/// The short name now; empty while no source is installed.
[[nodiscard]] std::string GameShortenedName();

[[nodiscard]] bool IsRewardADReady();
/// Shows the rewarded ad of `eventName` (a placement of TbAdEventConfig); `successAction` runs 0.1 s after
/// the ad's reward, or never when the player leaves the ad before it. `failAction` runs when the ad fails
/// to display.
void ShowRewardAD(std::string_view eventName, AdAction successAction, AdAction failAction);
[[nodiscard]] bool IsInterstitialADReady();
/// Asks for an interstitial; the bundle may decline it silently for its pacing.
void ShowInterstitialAD();

void OnRewardShownEvent(AdAction action);
void OnRewardCloseEvent(AdAction action);
void OnRewardLoadFailEvent(AdAction action);
void OnRewardFailedToShowEvent(AdAction action);
void OnInterstitialShownEvent(AdAction action);
void OnInterstitialCloseEvent(AdAction action);
void OnInterstitialLoadFailEvent(AdAction action);
void OnInterstitialFailedToShowEvent(AdAction action);

/// Sends the analytics event `eventName` (a name of TbDesignEventConfig) with up to four parameters.
void TrackCustomEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters);
void TrackCustomEvent(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters = {});

} // namespace offers::ADSdkWrapper
