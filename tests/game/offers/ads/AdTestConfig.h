#pragma once

// The ad tuning the ads model tests run on, written out so each case can read what it depends on.

#include "game/config/AdConfig.h"
#include "game/config/CommonConfig.h"
#include "tests/support/FeatureHost.h"

namespace offers::testing {

inline config::DocAdConfig TestAdConfig() {
    config::DocAdConfig row;
    row.AdInterstitialFeatureId = 18;
    row.AdInterstitialLoopSpawnDuration = 90'000;
    row.AdInterstitialLoopIdleSpeedUpDuration = 30'000;
    row.AdInterstitialUITipDuration = 3'500;
    row.SpeedUpMulValue = 3;
    row.HaveARestDuration = 5'000;
    row.HaveARestRewardValue = 5;
    row.NoThanksCount = 3;
    return row;
}

inline testsupport::FeatureConfig AdConfigWith(const config::DocAdConfig& row = TestAdConfig()) {
    testsupport::FeatureConfig config;
    config.Row<config::TbAdConfig>(row);
    return config;
}

} // namespace offers::testing
