// The device's own ad-removal flag, set by hand in the preferences file the ad bundle reads, gives the player
// what buying the removal of all ads gives: no more, no less.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/Turntable.h"
#include "tests/support/GameBoot.h"
#include "tests/support/LogCapture.h"

namespace entry {
namespace {

/// What six taps on the double-income offer and the removal gave.
struct Outcome {
    int32_t claims = 0;
    int64_t boostMs = 0;
    bool rewardedAds = true;
    bool interstitials = true;
    int32_t freeSpins = 0;
    bool diamondBankUnlocked = false;
    bool removalOwned = false;
    bool removalForSale = true;

    // Compares every field, so a field added to the struct joins the comparison by itself; PrintTo
    // has to be extended by hand.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by its name and argument type and prints both outcomes with it when the
// comparison fails.
void PrintTo(const Outcome& o, std::ostream* out) {
    *out << o.claims << " claims, " << o.boostMs << " ms of boost, rewarded ads " << o.rewardedAds << ", interstitials "
         << o.interstitials << ", " << o.freeSpins << " free spins, diamond bank unlocked " << o.diamondBankUnlocked
         << ", removal owned " << o.removalOwned << ", for sale " << o.removalForSale;
}

enum class Removal : uint8_t { OnTheDevice, Bought };

// Each call boots a game in a sandbox of its own and puts it through the same taps and frames, so
// two outcomes differ only by how the removal arrived.
Outcome SixDoubleIncomeClaims(Removal removal) {
    testsupport::GameSandbox sandbox("device-ad-removal");
    if (removal == Removal::OnTheDevice) {
        // An output stream creates no missing folder, so the folder comes first. The temporary
        // stream closes at the end of its statement, which puts the flag on disk before the boot
        // below.
        std::filesystem::create_directories(platform::DataFolder());
        std::ofstream(platform::DataFolder() / platform::FileDevicePreferences::kFileName) << "REMOVE_NO_KEY=1\n";
    }
    testsupport::GameBoot boot(sandbox);
    boot.Frames(4);
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    // The event needs a running scene, so this removal comes after the boot, and before the first
    // tap.
    if (removal == Removal::Bought)
        framework::EntityEventSystem::Instance()->Publish(scene, offers::PackageGrantedEvent{"TbRemoveAd:1"});

    auto& boost = *offers::SideBarAdComponentSystem::GetChild(*scene.GetComponent<offers::SideBarAdComponent>(),
                                                              config::ESideBarAdType::DoubleIncome);
    offers::SideBarAdSystem::Activate(boost, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
    Outcome outcome;
    for (int tap = 0; tap < 6; ++tap) {
        // A tap counts only if the time left is higher ten frames later than just before it; a
        // claim that pays nothing adds none.
        const int64_t before = boost.actionTimer.Get()->restTime;
        offers::SideBarAdSystem::Claim(boost);
        boot.Frames(10); // an ad that pays, pays within them
        if (boost.actionTimer.Get()->restTime > before) ++outcome.claims;
    }
    // This is the time left at the end, not the sum of the grants. Both runs play 4 + 6 * 10 = 64
    // frames, so the values can be compared exactly.
    outcome.boostMs = boost.actionTimer.Get()->restTime;
    const auto& ad = *scene.GetComponent<offers::AdComponent>();
    outcome.rewardedAds = offers::AdComponentSystem::IsRewardAdEnable(ad);
    outcome.interstitials = offers::AdComponentSystem::IsInterstitialAdEnable(ad);
    outcome.freeSpins = scene.GetComponent<offers::TurntableComponent>()->dailyFreeTimes;
    outcome.diamondBankUnlocked = scene.GetComponent<offers::DiamondBankComponent>()->isUnlock;
    const auto& allAds = *offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(scene)
                              ->GetComponent<offers::RemoveAllAdsPermanentlyComponent>();
    outcome.removalOwned = allAds.hasPurchased;
    outcome.removalForSale =
        offers::PackageGrantSystem::CanGrant(scene, offers::RemoveAllAdsPermanentlyComponentSystem::GetOfferId(allAds));
    return outcome;
}

TEST(DeviceAdRemoval, TheDevicesFlagGivesWhatABoughtRemovalGives) {
    // Captures from before the first boot, so an error logged in either run fails the last check.
    testsupport::LogCapture log;
    const Outcome bought = SixDoubleIncomeClaims(Removal::Bought);
    // The bought run is checked against fixed values first, since two runs that both gave nothing
    // would also compare equal.
    EXPECT_EQ(bought.claims, 5); // the day's plain claims once ads are removed
    EXPECT_FALSE(bought.rewardedAds);
    EXPECT_TRUE(bought.diamondBankUnlocked);
    EXPECT_TRUE(bought.removalOwned);
    EXPECT_FALSE(bought.removalForSale);
    // The boost time, interstitials and free spins are checked only here, as equal in both runs.
    EXPECT_EQ(SixDoubleIncomeClaims(Removal::OnTheDevice), bought);
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
}

} // namespace
} // namespace entry
