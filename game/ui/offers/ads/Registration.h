#pragma once

// The ad-flow windows' lists: the ad-not-ready tip, then the interstitial countdown and the rest break.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterAdNotReadyClasses(framework::ClassList& classes);
void RegisterInterstitialClasses(framework::ClassList& classes);

} // namespace ui
