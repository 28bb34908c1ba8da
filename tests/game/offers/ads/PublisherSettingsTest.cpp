/*
 * Feeds small name=value texts to ReadPublisherSettings and checks both the values that come back
 * and the warnings that gather in the host's log. The host is made before the text is read,
 * because the warnings are looked up in its log. A line that cannot be used costs one warning and
 * leaves its setting at the default, while the other lines still count.
 */
#include "game/offers/ads/PublisherSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/game/framework/FrameworkHost.h"

namespace offers::publisher {
namespace {
using ::testing::ElementsAre;

TEST(PublisherSettingsText, NamedValuesAreReadAndTheRestKeepTheirDefaults) {
    framework::testing::FrameworkHost host;
    // The text mixes a comment line, spaces around the equals sign, a CRLF ending, an empty line
    // and a last line without a newline. None of these may cause a warning or leave a stray
    // character in a value.
    const PublisherSettings settings = ReadPublisherSettings("# deployment\n"
                                                             "sdkKey = abc-123\r\n"
                                                             "androidRewardAdUnitID=unit-r\n"
                                                             "\n"
                                                             "interstitialIntervalTime=45.5\n"
                                                             "enableOpenIntervalTime=true\n"
                                                             "OpenInterstitialIntervalTime=30");
    EXPECT_EQ(settings.sdkKey, "abc-123");
    EXPECT_EQ(settings.androidRewardAdUnitID, "unit-r");
    // Not named in the text, so this is the built-in default.
    EXPECT_EQ(settings.androidInterstitialAdUnitID, "interstitial");
    EXPECT_EQ(settings.interstitialIntervalTime, 45.5f);
    EXPECT_TRUE(settings.enableOpenIntervalTime);
    // Stays 0 although OpenInterstitialIntervalTime is given: a name must match whole, not by its
    // ending.
    EXPECT_EQ(settings.firstOpenInterstitialIntervalTime, 0.0f);
    EXPECT_EQ(settings.OpenInterstitialIntervalTime, 30.0f);
    EXPECT_TRUE(host.log->warnings.empty());
}

TEST(PublisherSettingsText, LinesThatDoNotReadAreLoggedByNameAndNeverWithTheirValue) {
    framework::testing::FrameworkHost host;
    const PublisherSettings settings = ReadPublisherSettings("interstitialIntervalTime=soon\n"
                                                             "enableOpenIntervalTime=yes\n"
                                                             "OpenInterstitialIntervalTime=-5\n"
                                                             "sdkkey=top-secret-key\n"
                                                             "top-secret-line\n");
    EXPECT_EQ(settings.interstitialIntervalTime, 60.0f);
    EXPECT_FALSE(settings.enableOpenIntervalTime);
    // A negative time counts as unreadable, so the default 0 stays.
    EXPECT_EQ(settings.OpenInterstitialIntervalTime, 0.0f);
    EXPECT_EQ(settings.sdkKey, "");
    // Lines are numbered from 1. Names match by case, so sdkkey is unknown. The last line is not
    // quoted, since text without an equals sign may itself be a secret.
    EXPECT_THAT(host.log->warnings,
                ElementsAre("publisher settings, line 1: the value of interstitialIntervalTime does not read",
                            "publisher settings, line 2: the value of enableOpenIntervalTime does not read",
                            "publisher settings, line 3: the value of OpenInterstitialIntervalTime does not read",
                            "publisher settings, line 4: unknown setting sdkkey",
                            "publisher settings, line 5: no \"name=value\""));
}

} // namespace
} // namespace offers::publisher
