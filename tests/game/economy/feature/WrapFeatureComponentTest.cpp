/*
 * Checks the switch that turns a feature on once a producer gets far enough. It can come on in two
 * ways: a caller reports an id and level to Activate, or the switch checks itself at creation and
 * after a load by asking a lookup slot. The tests fill that slot with a fake that answers with the
 * global found and notes each request in asked. Since creation already runs the check, found has
 * to be set before the switch is made or loaded.
 */
#include "game/economy/feature/WrapFeatureComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/feature/FeatureContext.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using testsupport::FeatureConfig;
using testsupport::FeatureHost;
using testsupport::Holder;

constexpr int32_t kFeature = 31;
constexpr int32_t kActiveId = 5;
constexpr int32_t kActiveValue = 10;

// What the production model's lookup would find, and which producer rows it was asked for.
std::optional<ProducerStanding> found;
std::vector<int32_t> asked;

// An empty answer stands for a producer that is locked or missing.
std::optional<ProducerStanding> FakeLookup(framework::EntityScene&, const config::DocProducer& row) {
    asked.push_back(row.Id);
    return found;
}

framework::ClassList WithLookup() {
    framework::ClassList classes;
    // Without this entry the switch has nobody to ask and stays off, as the test without
    // production shows.
    classes.Slots<SelfCheckLookups>().Fill(SelfCheckLookup::UnlockedProducer, &FakeLookup);
    return classes;
}

FeatureConfig SwitchConfig() {
    FeatureConfig config;
    // Switch 31 needs producer 5 at level 10. Switch 32 names producer 99, for which no producer
    // row is added.
    config.Rows<config::TbFeature>({{{}, kFeature, kActiveId, kActiveValue}, {{}, 32, 99, 1}});
    config::DocProducer producer;
    producer.Id = kActiveId;
    config.Row<config::TbProducer>(producer);
    return config;
}

class FeatureSwitch : public ::testing::Test {
protected:
    // The globals outlive each fixture; with found empty, a new switch stays off unless the test
    // says otherwise.
    FeatureSwitch() {
        found.reset();
        asked.clear();
    }

    FeatureHost host{SwitchConfig(), WithLookup()};
    Holder& owner = host.Scene().AddComponent<Holder>();
};

TEST_F(FeatureSwitch, AnyProducerAtOrAfterTheRowTurnsItOnAtTheLevel) {
    struct Case {
        const char* what;
        int32_t id;
        int32_t level;
        bool on;
    };
    // Both parts must hold: an id not below 5 and a level not below 10. Producer 8 at level 10
    // passes, producer 4 fails even at level 500, and producer 5 at level 9 fails.
    const Case cases[] = {
        {"the named producer at the level", kActiveId, kActiveValue, true},
        {"a later producer at the level", kActiveId + 3, kActiveValue, true},
        {"a later producer above the level", kActiveId + 1, kActiveValue + 5, true},
        {"an earlier producer, whatever its level", kActiveId - 1, 500, false},
        {"the named producer below the level", kActiveId, kActiveValue - 1, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own switch, since one that has come on refuses every later attempt.
        WrapFeatureComponent& feature = WrapFeatureComponentFactory::NewChild(owner, kFeature);
        // Asked before Activate, because CanActivate answers false once the switch is on.
        EXPECT_EQ(WrapFeatureComponentSystem::CanActivate(feature, c.id, c.level), c.on) << c.what;
        EXPECT_EQ(WrapFeatureComponentSystem::Activate(feature, c.id, c.level), c.on) << c.what;
        EXPECT_EQ(WrapFeatureComponentSystem::IsActivate(feature), c.on) << c.what;
    }
}

TEST_F(FeatureSwitch, ItTurnsOnOnlyOnce) {
    WrapFeatureComponent& feature = WrapFeatureComponentFactory::NewComponent(owner, kFeature);
    EXPECT_TRUE(WrapFeatureComponentSystem::Activate(feature, kActiveId, kActiveValue));
    // The result reports a change, not the state: it is false here although the switch is on.
    EXPECT_FALSE(WrapFeatureComponentSystem::Activate(feature, kActiveId, kActiveValue + 1));
    EXPECT_FALSE(WrapFeatureComponentSystem::CanActivate(feature, kActiveId + 9, kActiveValue + 9));
    EXPECT_TRUE(feature.active);
}

TEST_F(FeatureSwitch, ItChecksItselfSilentlyAtCreation) {
    struct Case {
        const char* what;
        std::optional<ProducerStanding> found;
        bool on;
    };
    const Case cases[] = {
        {"the producer, its line or its world is locked or missing", std::nullopt, false},
        {"the named producer qualifies", ProducerStanding{kActiveId, kActiveValue}, true},
        {"the named producer is below the level", ProducerStanding{kActiveId, kActiveValue - 1}, false},
    };
    for (const Case& c : cases) {
        // Set before NewChild, which runs the self check and returns the switch with its final
        // state.
        found = c.found;
        asked.clear();
        const WrapFeatureComponent& feature = WrapFeatureComponentFactory::NewChild(owner, kFeature);
        EXPECT_EQ(feature.configId, kFeature) << c.what;
        EXPECT_EQ(feature.active, c.on) << c.what;
        EXPECT_EQ(asked, std::vector<int32_t>{kActiveId}) << c.what << ": only the producer the row names is asked";
    }
    // A producer that is missing or below the level is a normal outcome and is not logged.
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(FeatureSwitch, AnActiveSwitchDoesNotCheckItselfAgain) {
    WrapFeatureComponent& feature = WrapFeatureComponentFactory::NewChild(owner, kFeature);
    feature.active = true;
    found = ProducerStanding{kActiveId, kActiveValue};
    // Creating the switch already asked once, so that request is dropped before counting.
    asked.clear();
    EXPECT_FALSE(FeatureContext::SelfCheckActivate(feature));
    EXPECT_TRUE(asked.empty());
}

TEST_F(FeatureSwitch, ItChecksItselfAfterALoad) {
    WrapFeatureComponent& off = WrapFeatureComponentFactory::NewChild(owner, kFeature);
    // Switch 32 needs producer 99, which no producer reaches: loaded on, it stays on.
    WrapFeatureComponent& on = WrapFeatureComponentFactory::NewChild(owner, 32);
    on.active = true;
    // The restored switches are looked up by id, so the ids are taken before the round trip.
    const int64_t offId = off.Id();
    const int64_t onId = on.Id();
    // Changed only after both switches exist, so the first one can come on through nothing but the
    // check during the load.
    found = ProducerStanding{kActiveId, kActiveValue + 2};

    Holder& back = host.RoundTrip<Holder>();
    ASSERT_NE(back.GetChild<WrapFeatureComponent>(offId), nullptr);
    EXPECT_TRUE(back.GetChild<WrapFeatureComponent>(offId)->active) << "its producer qualifies by now";
    EXPECT_TRUE(back.GetChild<WrapFeatureComponent>(onId)->active);
}

TEST(FeatureSwitchConfiguration, MissingRowsAreConfigurationErrors) {
    struct Case {
        const char* what;
        int32_t configId;
        std::string error;
    };
    FeatureConfig config;
    // Switch 40 exists but names producer 77, which has no row; switch 41 has no row at all.
    // Either way creation still returns a switch, which is off, and the error goes to the host.
    config.Row<config::TbFeature>({{}, 40, 77, 1});
    FeatureHost broken{config, WithLookup()};
    Holder& holder = broken.Scene().AddComponent<Holder>();
    const Case cases[] = {
        {"no switch row", 41, "key 41 not found in TbFeature"},
        {"no producer row for the switch", 40, "key 77 not found in TbProducer"},
    };
    for (const Case& c : cases) {
        const WrapFeatureComponent& feature = WrapFeatureComponentFactory::NewChild(holder, c.configId);
        EXPECT_FALSE(feature.active) << c.what;
        ASSERT_FALSE(broken.Errors().empty()) << c.what;
        // Both cases share one host and its errors pile up, so the last entry is the one that
        // belongs to this case.
        EXPECT_EQ(broken.Errors().back(), c.error) << c.what;
    }
}

TEST(FeatureSwitchWithoutProduction, NothingTurnsItselfOn) {
    // Same rows as the fixture but no lookup in the slot: the self check ends quietly, with the
    // switch off and no error.
    FeatureHost host{SwitchConfig()};
    Holder& owner = host.Scene().AddComponent<Holder>();
    EXPECT_FALSE(WrapFeatureComponentFactory::NewChild(owner, kFeature).active);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(FeatureSwitch, TheSwitchRecord) {
    WrapFeatureComponent& feature = WrapFeatureComponentFactory::NewChild(owner, kFeature);
    feature.active = true;
    // A fixed id makes the record predictable. Numbers are written lowest byte first, so 0x0A0B
    // appears as 0B 0A and config id 31 as 1F.
    feature.SetId(0x0A0B);
    // Members: componentsDB, configId, childrenDB, Id, active.
    EXPECT_EQ(testsupport::RecordHex(feature), "05 FF FF FF FF 1F 00 00 00 FF FF FF FF 0B 0A 00 00 00 00 00 00 01");
}

} // namespace
} // namespace economy
