#include "game/entry/PlatformPorts.h"

#include <memory>

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/PurchaseService.h"
#include "engine/platform/RatingPrompt.h"
#include "game/economy/AnalyticsPort.h"
#include "game/economy/RatingPromptPort.h"
#include "game/offers/store/OfferPurchase.h"

namespace entry::PlatformPorts {
namespace {

// Owns its sink by value, so the sink lives exactly as long as the installed port.
class PlatformAnalytics final : public economy::AnalyticsPort {
public:
    void TrackDesignEvent(std::string_view eventId) override { sink_.TrackDesignEvent(eventId); }
    void TrackAdDisplay(std::string_view text) override { sink_.TrackAdDisplay(text); }
    void TrackAttributionEvent(std::string_view eventName) override { sink_.TrackAttributionEvent(eventName); }

private:
    platform::LocalAnalyticsSink sink_;
};

class PlatformRating final : public economy::RatingPromptPort {
public:
    void ShowRate() override { prompt_.Show(); }

private:
    platform::LocalRatingPrompt prompt_;
};

} // namespace

void Install() {
    economy::Analytics::Install(std::make_unique<PlatformAnalytics>());
    economy::RatingPrompt::Install(std::make_unique<PlatformRating>());
    // The store outlives a start of the game: one installed already (the platform's, a test's) keeps the
    // payments it holds for this start.
    if (!offers::Purchases::IsInstalled())
        offers::Purchases::Install(std::make_unique<platform::LocalPurchaseService>());
}

} // namespace entry::PlatformPorts
