/*
 * Owns the ad service, steps the ad objects once a frame and sends the bundle's analytics. The
 * constructor installs the service for the platform, the first Update brings up the coordinator
 * and then the handler, and Dispose withdraws the service. The tracking calls are static and use
 * no bundle state; ad events all pass through TrackCustomEvent, which joins name and parameters
 * into one id.
 */
#include "game/offers/ads/PublisherBundle.h"

#include <utility>

#include "game/economy/AnalyticsPort.h"
#include "game/economy/RatingPromptPort.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"

namespace offers::publisher {

PublisherBundle::PublisherBundle(PublisherSettings settings, std::unique_ptr<platform::AdMediationService> ads,
                                 std::unique_ptr<platform::DevicePreferences> preferences)
    : settings_(std::move(settings)), ads_(std::move(ads)), preferences_(std::move(preferences)) {
    // Only a raw pointer is handed over; ads_ keeps ownership, which is why Dispose has to
    // withdraw it.
    platform::InstallAdMediation(ads_.get());
}

void PublisherBundle::TrackCustomEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    if (parameters.size() > maxEventCount)
        framework::LogPrinter::Error(
            "Event Error: " +
            framework::StringFormat::Format("More than  {0} events count, please use other methods!", maxEventCount));
    // The name "ad_aa_Total_Event" with "minutes_Ad_Interstitial" and 12 becomes
    // "ad_aa_Total_Event:minutes_Ad_Interstitial:12".
    std::string eventId(eventName);
    for (const AnalyticsParameter& parameter : parameters)
        eventId += ":" + parameter.Text();
    economy::Analytics::Get().TrackDesignEvent(eventId);
    framework::LogPrinter::Info("custom event " + eventId);
}

void PublisherBundle::TrackCustomEvent(std::string_view eventName,
                                       std::initializer_list<AnalyticsParameter> parameters) {
    // The explicit span selects the other overload; passing the list on as it is would call this
    // one again without end.
    TrackCustomEvent(eventName, std::span<const AnalyticsParameter>(parameters.begin(), parameters.size()));
}

void PublisherBundle::TrackAdEvent(std::string_view text) {
    TrackCustomEvent(kAdEvent, {AnalyticsParameter(text)});
}

void PublisherBundle::TrackAdDisplay(std::string_view text) {
    TrackAdEvent(text);
    economy::Analytics::Get().TrackAdDisplay(text);
    economy::Analytics::Get().TrackAttributionEvent(text);
}

void PublisherBundle::Update() {
    if (!initialized_) {
        // Set before the two calls, so a throw from either is not followed by a second start next
        // frame. The coordinator comes first because the handler calls it once the service reports
        // back.
        initialized_ = true;
        coordinator_.Initialize();
        handler_.Start();
    }
    // The ad service runs on real time: while an ad plays the game's time stands still, the ad's does not.
    const double deltaSeconds = framework::EngineFrame::UnscaledDeltaTime();
    playSeconds_ += deltaSeconds;
    // The manager goes first: what the service reports in this frame starts its waits in the next.
    coordinator_.Update(deltaSeconds);
    handler_.Update(deltaSeconds);
    ads_->Update(deltaSeconds);
}

void PublisherBundle::Dispose() {
    // Withdraws the service only if it is still the installed one, so a service installed later by
    // someone else stays.
    if (platform::AdMediation() == ads_.get()) platform::InstallAdMediation(nullptr);
}

namespace RatingPromptManager {

void ShowRate() {
    economy::RatingPrompt::Get().ShowRate();
}

} // namespace RatingPromptManager

} // namespace offers::publisher
