/*
 * Passes the game's ad and analytics calls on to the publisher bundle. Functions that need a
 * running bundle look it up at each call and keep no pointer, so they follow it as it comes and
 * goes. Outgoing rewarded placements and event names go through Prefixed, which asks the installed
 * source for the short name at that moment. The notification functions share Subscribe and differ
 * only in the handler member they name.
 */
#include "game/offers/ads/ADSdkWrapper.h"

#include <utility>

#include "game/framework/LogPrinter.h"

namespace offers::ADSdkWrapper {
namespace {

using publisher::PublisherBundle;

ShortNameSource& Source() {
    // Built on first use, so a source can be installed during static initialisation whatever the
    // order of the files.
    static ShortNameSource source;
    return source;
}

// While no source is installed the short name is empty, and "double_income_reward" becomes
// "_double_income_reward".
std::string Prefixed(std::string_view name) {
    return GameShortenedName() + "_" + std::string(name);
}

// The pointer to member picks the notification, so one body serves them all. An action passed in
// while no bundle runs is not kept for later, so callers must subscribe once the bundle is up.
void Subscribe(publisher::AdNotification publisher::AdsHandler::*notification, AdAction action) {
    if (PublisherBundle* bundle = PublisherBundle::Instance()) (bundle->Handler().*notification).Add(std::move(action));
}

} // namespace

void InstallGameShortenedName(ShortNameSource source) {
    Source() = std::move(source);
}

std::string GameShortenedName() {
    // Tested first because calling an empty std::function throws.
    return Source() ? Source()() : std::string();
}

bool IsRewardADReady() {
    PublisherBundle* bundle = PublisherBundle::Instance();
    // The coordinator also answers true when ads count as removed on the device, even with no ad
    // loaded.
    return bundle && bundle->Coordinator().IsRewardADReady();
}

void ShowRewardAD(std::string_view eventName, AdAction successAction, AdAction failAction) {
    PublisherBundle* bundle = PublisherBundle::Instance();
    if (!bundle) {
        framework::LogPrinter::Error("no ad bundle runs: the rewarded ad " + std::string(eventName) + " is not shown");
        // Neither action is called on this path, so a caller can't count on failAction to learn
        // that nothing was shown.
        return;
    }
    bundle->Coordinator().ShowRewardAD(Prefixed(eventName), std::move(successAction), std::move(failAction));
}

bool IsInterstitialADReady() {
    PublisherBundle* bundle = PublisherBundle::Instance();
    return bundle && bundle->Coordinator().IsInterstitialADReady();
}

void ShowInterstitialAD() {
    PublisherBundle* bundle = PublisherBundle::Instance();
    if (!bundle) {
        framework::LogPrinter::Error("no ad bundle runs: the interstitial is not shown");
        return;
    }
    bundle->Coordinator().ShowInterstitialAD();
}

void OnRewardShownEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnRVShownEvent, std::move(action));
}
void OnRewardCloseEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnRVCloseEvent, std::move(action));
}
void OnRewardLoadFailEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnRVLoadFailedEvent, std::move(action));
}
void OnRewardFailedToShowEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnRVFailedToShowEvent, std::move(action));
}
void OnInterstitialShownEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnInterShownEvent, std::move(action));
}
void OnInterstitialCloseEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnInterCloseEvent, std::move(action));
}
void OnInterstitialLoadFailEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnInterLoadFailEvent, std::move(action));
}
void OnInterstitialFailedToShowEvent(AdAction action) {
    Subscribe(&publisher::AdsHandler::OnInterFailedToShowEvent, std::move(action));
}

void TrackCustomEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    PublisherBundle::TrackCustomEvent(Prefixed(eventName), parameters);
}

void TrackCustomEvent(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters) {
    PublisherBundle::TrackCustomEvent(Prefixed(eventName), parameters);
}

} // namespace offers::ADSdkWrapper
