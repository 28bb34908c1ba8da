#pragma once

// The one road of rewarded advertisements, as the production model asks for it: show an advertisement
// for a placement and run the reward once it is earned. The ad model installs the real road at start-up.

#include <functional>
#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"

namespace production {

class RewardedAdPort {
public:
    virtual ~RewardedAdPort() = default;

    /// Shows a rewarded advertisement for `placement` (a TbAdEventConfig name); `onRewarded` runs once the
    /// reward is earned, and never when no advertisement could be shown. `onRewarded` holds only handles.
    virtual void ShowRewarded(std::string_view placement, std::function<void()> onRewarded) = 0;
    /// Whether rewarded ads are still on: the offers that exist only as ads are shown only then.
    [[nodiscard]] virtual bool IsRewardAdEnable() const = 0;
};

/// No ad road: nothing is shown and nothing rewarded.
class NullRewardedAdPort final : public RewardedAdPort {
public:
    void ShowRewarded(std::string_view placement, std::function<void()>) override {
        framework::LogPrinter::Info("no rewarded ads: ShowRewarded " + std::string(placement));
    }
    [[nodiscard]] bool IsRewardAdEnable() const override { return true; }
};

using RewardedAds = economy::Port<RewardedAdPort, NullRewardedAdPort>;

} // namespace production
