/*
 * Checks the defaults of a new game's settings, the exact bytes of their record, and that changed
 * values come back from a save.
 */
#include "game/economy/SettingComponent.h"

#include <gtest/gtest.h>

#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

TEST(SettingComponent, ANewGameHasEverythingOnAndASaveKeepsWhatThePlayerChose) {
    testsupport::FeatureHost host;
    SettingComponent& settings = host.Scene().AddComponent<SettingComponent>();
    EXPECT_TRUE(settings.musicOn);
    EXPECT_TRUE(settings.soundOn);
    EXPECT_TRUE(settings.vibrationOn);
    EXPECT_EQ(settings.languageType, 2);

    // Sound stays on between two switches that go off, so the record reads 00 01 00 and exchanging
    // soundOn with either neighbour would show in the bytes.
    settings.musicOn = false;
    settings.vibrationOn = false;
    // Members: componentsDB, childrenDB, Id, musicOn, soundOn, vibrationOn, languageType.
    EXPECT_EQ(testsupport::RecordHex(settings),
              "07 FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00 00 01 00 02 00 00 00");

    const SettingComponent& back = host.RoundTrip<SettingComponent>();
    EXPECT_FALSE(back.musicOn);
    EXPECT_TRUE(back.soundOn);
    EXPECT_FALSE(back.vibrationOn);
    EXPECT_EQ(back.languageType, 2);
}

} // namespace
} // namespace economy
