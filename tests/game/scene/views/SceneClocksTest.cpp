// The clocks the scene's views run for the model, over five minutes of play at frame lengths from a fast
// phone's to a stalling one's: the audience's rounds at its seats, and the live stream's three repeaters.
// Each counts as much at any frame length, within one of its periods.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/CommonConfig.h"
#include "game/config/LiveConfig.h"
#include "game/config/WorldConfig.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/seat/SitSystem.h"
#include "game/scene/views/AudienceView.h"
#include "tests/support/ConfigTables.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/SceneHost.h"

namespace presentation {
namespace {

// The ticks of the stream's three repeaters.
using Records = testsupport::RecordsOf<production::LiveAudienceAddEvent, production::LiveLikeAddEvent,
                                       production::SendLiveGiftEvent>;

constexpr int64_t kPlayedMs = 300 * 1000;
// Rounds of a length no frame divides, paid in money; a new member every `spawnMs` on a free seat; the
// shipped stream with a viewer tick a second, a like tick every 10 s and 200 viewers' gifts.
constexpr float kRoundSeconds = 1.3f;
constexpr int64_t kSpawnMs = 5000;
constexpr int32_t kSeats = 6;

testsupport::FeatureConfig Clocks(bool normalSeats, int64_t spawnMs) {
    config::CommonConfig common = testsupport::ShippedRows<config::TbCommonConfig>().front();
    common.AudienceGemPossibility = 0;
    common.AudienceListenBaseTime = kRoundSeconds;
    common.AudienceListenFloatMul = 0;
    config::DocWorldConfig world = testsupport::ShippedRows<config::TbWorldConfig>().front();
    world.AudienceInterval = spawnMs;
    config::DocLiveConfig live = testsupport::ShippedRows<config::TbLiveConfig>().front();
    live.RareGiftPossibility = 0;
    std::vector<config::DocSit> sits = testsupport::ShippedRows<config::TbSit>();
    for (config::DocSit& sit : sits)
        sit.IsNormal = normalSeats;
    return testsupport::FeatureConfig()
        .Rows<config::TbSit>(sits)
        .Row<config::TbCommonConfig>(common)
        .Row<config::TbWorldConfig>(world)
        .Row<config::TbLiveConfig>(live);
}

// Counts the rounds paid at the seats.
class CountedRounds final : public AudienceEffectPort {
public:
    explicit CountedRounds(int32_t& rounds) : rounds_(rounds) {}
    void CurrencyText(config::CurrencyType, double, scene::SceneObject&) override { ++rounds_; }
    void WorldHidden() override {}

private:
    int32_t& rounds_;
};

struct Counts {
    int32_t rounds = 0;
    size_t viewers = 0, likes = 0, gifts = 0;
};

// World 1 on screen with every seat unlocked and its stream open, played for five minutes in frames of
// `frameMs` (the last frame may end past them).
Counts Play(int64_t frameMs, bool normalSeats, int64_t spawnMs) {
    Records records;
    testsupport::RecordingPanels panels;
    testsupport::RecordingPorts ports;
    testsupport::SceneHost host(MS_STUDIO_CONTENT, Records::Classes(), Clocks(normalSeats, spawnMs));
    Counts counts;
    std::unique_ptr<AudienceEffectPort> replaced =
        AudienceEffects::Install(std::make_unique<CountedRounds>(counts.rounds));
    host.NewGame();
    framework::RandomGenerator::Seed(11);
    EXPECT_EQ(host.Run(host.EnterWorlds()).failure, "");
    production::World& world = host.WorldOf(1);
    auto& seats = *world.GetComponent<production::SitComponent>();
    seats.wrapFeatureComponent->active = true;
    framework::EntityEventSystem::Instance()->Publish(host.Scene(), production::SitFeatureActiveEvent{seats});
    int32_t unlocked = 0;
    production::SitComponentSystem::ForEachSit(
        seats, [&](production::Sit& seat) { unlocked += production::SitSystem::AdUnlock(seat, seats) ? 1 : 0; });
    EXPECT_EQ(unlocked, kSeats);
    production::LiveComponent& live = *production::LiveComponentSystem::Of(world);
    auto& likes = production::LiveComponentSystem::GetLiveLikeComponent(live);
    auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(live);
    production::LiveComponentSystem::Unlock(live);
    production::LiveComponentSystem::ManualAvailable(live);
    production::LiveLikeComponentSystem::Unlock(likes);
    production::LiveGiftComponentSystem::Unlock(gifts);
    production::LiveLikeComponentSystem::ManualAvailable(likes);
    live.liveAudienceCount = 200;
    production::LiveGiftComponentSystem::ManualAvailable(gifts);
    counts.rounds = 0;
    Records::Clear();

    host.Frames(static_cast<int>((kPlayedMs + frameMs - 1) / frameMs), frameMs);
    counts.viewers = testsupport::Recorded<production::LiveAudienceAddEvent>().size();
    counts.likes = testsupport::Recorded<production::LiveLikeAddEvent>().size();
    counts.gifts = testsupport::Recorded<production::SendLiveGiftEvent>().size();
    AudienceEffects::Install(std::move(replaced));
    return counts;
}

TEST(SceneClocks, CountAsMuchAtAnyFrameLengthWithinOneOfTheirPeriods) {
    struct Setup {
        const char* seats;
        bool normal;
        int64_t spawnMs;
    };
    // Listeners who stay for good count the rounds' clock alone; visitors who come, listen a round and go
    // count the seats' spawn clock, whose period is longer than a visit; walkers come as soon as the seat is
    // free again, so their walks and their round set the pace.
    const Setup setups[] = {{"listeners", false, kSpawnMs}, {"visitors", true, kSpawnMs}, {"walkers", true, 1000}};
    const int64_t frames[] = {16, 33, 100, 300, 700, 1000};
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.seats);
        std::optional<Counts> first;
        for (const int64_t frameMs : frames) {
            SCOPED_TRACE(std::to_string(frameMs) + " ms frames");
            const Counts c = Play(frameMs, setup.normal, setup.spawnMs);
            std::printf("%-9s %4lld ms frames: %4d rounds, %3zu viewer, %2zu like and %2zu gift ticks\n", setup.seats,
                        static_cast<long long>(frameMs), c.rounds, c.viewers, c.likes, c.gifts);
            if (!first) first = c;
            EXPECT_NEAR(c.rounds, first->rounds, kSeats) << "a round a seat";
            EXPECT_NEAR(static_cast<double>(c.viewers), static_cast<double>(first->viewers), 1);
            EXPECT_NEAR(static_cast<double>(c.likes), static_cast<double>(first->likes), 1);
            EXPECT_NEAR(static_cast<double>(c.gifts), static_cast<double>(first->gifts), 1);
        }
    }
}

} // namespace
} // namespace presentation
