#pragma once

// The rewarded-ad road as the model below the ad model reaches it: a feature hands over a placement and
// what the advertisement pays for. The ad model installs the real road at start-up; until then no ad is
// ever shown and nothing is paid for.

#include <functional>
#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"

namespace economy {

class RewardedAdPort {
public:
    virtual ~RewardedAdPort() = default;

    /// Pays for `successAction` with a rewarded advertisement of `placement` (a TbAdEventConfig value). The
    /// action may run inside this call, later (after the ad's reward), or never (the player left the ad, no
    /// ad was ready): callers re-check their entities when it runs.
    virtual void ShowRewarded(std::string_view placement, std::function<void()> successAction) = 0;
};

/// No ad model: the request is logged and nothing is paid for.
class NullRewardedAdPort final : public RewardedAdPort {
public:
    void ShowRewarded(std::string_view placement, std::function<void()>) override {
        framework::LogPrinter::Info("no rewarded ads: " + std::string(placement));
    }
};

using RewardedAds = Port<RewardedAdPort, NullRewardedAdPort>;

} // namespace economy
