// The saved records of the live stream family, member by member, and what a load builds again.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/live/AutoLikeComponent.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/game/production/live/LiveHost.h"
#include "tests/support/SaveRoundTrip.h"

namespace production {
namespace {

using testing::LiveHost;
using testsupport::RecordHex;

// Stands in a record where the likes' and gifts' records have a count and their children. It is
// the 32-bit value -1, so it differs from an empty set, which Set writes as 00 00 00 00.
constexpr const char* kNone = "FF FF FF FF";

/// `bytes` little-endian bytes of `value`.
std::string Le(uint64_t value, int bytes) {
    // The low byte comes first, so Le(0x0304, 4) is "04 03 00 00". `bytes` has to be from 1 to 8:
    // the last step removes one character, and the shift must stay inside the 64 bits.
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        // Two digits, the space and the terminating null fill the four characters exactly.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned>((value >> (8 * i)) & 0xFF));
        text += digits;
    }
    text.pop_back();
    return text;
}

std::string Double(double value) {
    // The bit pattern is copied, not converted, so 1.5 becomes 0x3FF8000000000000 and is written
    // "00 00 00 00 00 00 F8 3F".
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Le(bits, 8);
}

/// An entity as a saved set holds it: its class's tag, then its record.
std::string Saved(const framework::Entity& entity) {
    return framework::test::ToHex(testsupport::SavedEntityBytes(entity));
}

/// A saved set: the count, then each entity.
std::string Set(std::initializer_list<const framework::Entity*> entities) {
    std::string text = Le(entities.size(), 4);
    for (const framework::Entity* entity : entities)
        text += " " + Saved(*entity);
    return text;
}

std::string Id(const framework::Entity& entity) {
    return Le(static_cast<uint64_t>(entity.Id()), 8);
}

// The entity must hold a T, since the pointer is dereferenced without a test.
template <class T> const T& ComponentOf(const framework::Entity& entity) {
    return *entity.GetComponent<T>();
}

class LiveSave : public ::testing::Test {
protected:
    // One step from 199 brings the audience to 200, enough to unlock both the likes and the gifts.
    // They are acknowledged after that step, so each test starts with all three parts unlocked and
    // acknowledged.
    LiveSave() {
        host.Enter();
        host.BuyUnlockLive();
        live().liveAudienceCount = 199;
        LiveComponentSystem::AddLiveAudience(live());
        LiveLikeComponentSystem::ManualAvailable(likes());
        LiveGiftComponentSystem::ManualAvailable(gifts());
    }

    // Asks the host at each call instead of keeping a reference, so the same call made after a
    // load reaches the restored stream.
    [[nodiscard]] LiveComponent& live() const { return host.Live(1); }
    [[nodiscard]] LiveLikeComponent& likes() const { return host.Likes(1); }
    [[nodiscard]] LiveGiftComponent& gifts() const { return host.Gifts(1); }

    LiveHost host;
};

TEST_F(LiveSave, TheStreamsRecordsHoldTheirMembersInOrder) {
    // The two low bytes differ, so a wrong byte order would show in the record.
    live().extraAddLimitCount = 0x0304;
    const auto& manual = ComponentOf<economy::ManualAvailableComponent>(live());
    // The leading 06 equals the number of members after it: the component set, the flag, the
    // absent children, the id, the audience and the extra limit. The other records in these tests
    // begin with their member count in the same way.
    EXPECT_EQ(RecordHex(live()), "06 " + Set({&likes(), &gifts(), &manual}) + " 01 " + kNone + " " + Id(live()) + " " +
                                     Le(200, 4) + " " + Le(0x0304, 4));

    const auto& dict = ComponentOf<economy::ConfigIdChildDictComponent>(likes());
    const auto& level = ComponentOf<economy::WrapLevelComponent>(likes());
    LiveLike& first = host.Like(1, 101);
    // The six likes stand in the order of the dictionary, and each has its tag because it is
    // written as an entity of a set.
    std::string children = Le(6, 4);
    for (const auto& entry : dict.dict)
        children += " " + Saved(*entry.value.Get());
    EXPECT_EQ(RecordHex(likes()), "04 " +
                                      Set({&ComponentOf<economy::ManualAvailableComponent>(likes()), &level, &dict}) +
                                      " 01 " + children + " " + Id(likes()));

    // Set after the parent's record was checked. The count comes before the absent children and
    // the id, and the reward flag is the closing 01.
    first.likeCount = 0x0A0B;
    first.hasGetReward = true;
    EXPECT_EQ(RecordHex(first), "05 " +
                                    Set({&ComponentOf<economy::ConfigIdComponent>(first),
                                         &ComponentOf<economy::WrapUnlockComponent>(first)}) +
                                    " " + Le(0x0A0B, 4) + " " + kNone + " " + Id(first) + " 01");
}

TEST_F(LiveSave, TheGiftRecordsHoldTheirMembersInOrderWithTheRunInPlace) {
    // The run is started first because the timer's record and the first-run flag are part of what
    // is compared.
    LiveGiftComponentSystem::StartNumberOneAction(gifts());
    gifts().no1SendMoney = 1.5;
    gifts().alreadyExtendTime = true;
    const economy::WrapRepeatedRestTimer& timer = *gifts().actionTimer.Get();
    // The count covers the ten kinds and the run's timer, which is the last child.
    std::string children = Le(11, 4);
    for (const auto& entry : LiveGiftComponentSystem::GetChildDict(gifts()).dict)
        children += " " + Saved(*entry.value.Get());
    // FA precedes a tag of two bytes: 1011 is 0x03F3, so its low byte F3 comes before 03.
    children += " FA F3 03 " + RecordHex(timer); // tag 1011
    // The timer's record occurs twice, with a tag among the children and again without one as the
    // member that refers to it.
    EXPECT_EQ(RecordHex(gifts()), "08 " +
                                      Set({&ComponentOf<economy::ManualAvailableComponent>(gifts()),
                                           &ComponentOf<economy::ConfigIdChildDictComponent>(gifts())}) +
                                      " 01 " + children + " " + Id(gifts()) + " " + RecordHex(timer) + " " +
                                      Double(1.5) + " 01 01");

    LiveGift& kind = host.Gift(1, 1);
    // Three different amounts show which member is which: the collected money precedes the
    // children and the id, while the total and the current count follow them.
    kind.collectMoney = 2.5;
    kind.totalCount = 7;
    kind.count = 3;
    EXPECT_EQ(RecordHex(kind),
              "06 " +
                  Set({&ComponentOf<economy::ConfigIdComponent>(kind), &ComponentOf<economy::WrapLevelComponent>(kind),
                       &ComponentOf<economy::WrapUnlockComponent>(kind),
                       &ComponentOf<economy::ManualAvailableComponent>(kind)}) +
                  " " + Double(2.5) + " " + kNone + " " + Id(kind) + " " + Double(7) + " " + Double(3));
}

TEST_F(LiveSave, TheMachinesRecordHoldsItsMembersInOrder) {
    const AutoLikeComponent& machine = *host.Scene().GetComponent<AutoLikeComponent>();
    // The flag after the components is 00 here, where the stream, the likes and the gifts above
    // have 01.
    EXPECT_EQ(RecordHex(machine),
              "04 " + Set({&ComponentOf<economy::WrapLevelComponent>(machine)}) + " 00 " + kNone + " " + Id(machine));
}

TEST_F(LiveSave, ALoadedStreamHasItsStateItsIndexesAndItsLimitsAgain) {
    // Ten likes are enough for the first level to unlock, which makes 102 the top level and raises
    // the rate from 6 to 12 a minute.
    host.Like(1, 101).likeCount = 10;
    LiveLikeSystem::CheckUnlock(host.Like(1, 101));
    LiveGiftComponentSystem::UnlockChild(gifts(), 3);
    LiveGift& kind = host.Gift(1, 3);
    LiveGiftSystem::SetValue(kind, 7); // level 2, 2 experience left, 600 x 7 collected
    live().extraAddLimitCount = 40;

    const WorldComponent& worlds = host.production.feature.RoundTrip<WorldComponent>();
    // The host has to find the loaded worlds, or the checks below would read something other than
    // what was restored.
    ASSERT_EQ(&worlds, &host.production.Worlds());
    const LiveComponent& loaded = live();
    EXPECT_TRUE(loaded.isUnlock);
    EXPECT_TRUE(LiveComponentSystem::IsManualAvailable(loaded));
    EXPECT_EQ(loaded.liveAudienceCount, 200);
    EXPECT_EQ(loaded.extraAddLimitCount, 40);

    EXPECT_TRUE(LiveLikeComponentSystem::IsUnlock(likes()));
    EXPECT_TRUE(LiveLikeComponentSystem::IsManualAvailable(likes()));
    EXPECT_EQ(LiveLikeComponentSystem::GetTotalPerMinLike(likes()), 12);
    EXPECT_EQ(LiveLikeComponentSystem::GetTopLiveLike(likes()), &host.Like(1, 102));

    // Kind 1 is unlocked from the start and kind 3 was unlocked above, so the rebuilt list holds
    // both, in that order.
    std::vector<int32_t> unlocked;
    for (const auto& entry : LiveGiftComponentSystem::GetUnlockChildDict(gifts()).list)
        unlocked.push_back(entry->GetComponent<economy::ConfigIdComponent>()->configId);
    EXPECT_EQ(unlocked, (std::vector<int32_t>{1, 3}));
    const LiveGift& back = host.Gift(1, 3);
    const auto& level = ComponentOf<economy::WrapLevelComponent>(back);
    // Seven gifts less the five that level 1 takes leave level 2 with 2 experience.
    EXPECT_EQ(level.level, 2);
    EXPECT_FLOAT_EQ(level.exp, 2);
    EXPECT_EQ(level.maxLevel, 10);
    EXPECT_FLOAT_EQ(level.totalExp, 10);
    EXPECT_DOUBLE_EQ(back.collectMoney, 4200);
    EXPECT_DOUBLE_EQ(back.count, 7);
    ASSERT_NE(gifts().actionTimer.Get(), nullptr);
    EXPECT_EQ(gifts().actionTimer->Parent(), &gifts()) << "bound to the restored child, not to the copy in place";
    // The gift record has no place for these two timers, neither among its eleven children nor
    // among its members, so the load has to make them.
    EXPECT_NE(gifts().numberOneSendGiftTimer.Get(), nullptr);
    EXPECT_NE(gifts().numberOneCoolDown.Get(), nullptr);
}

TEST_F(LiveSave, TheViewsOfALoadedStreamStartWhatIsAcknowledged) {
    // The views are loaded after the worlds, since they attach to the restored entities and start
    // their clocks from the restored state.
    host.production.feature.RoundTrip<WorldComponent>();
    host.LoadViews();
    EXPECT_TRUE(testing::ClockRuns(live()));
    EXPECT_FLOAT_EQ(testing::ViewOf(live())->liveTime, 60); // the first minute again
    EXPECT_TRUE(testing::ClockRuns(likes()));
    EXPECT_TRUE(testing::ClockRuns(gifts()));
    // The second world's stream was not unlocked before the save, so its view leaves the clock
    // stopped.
    EXPECT_FALSE(testing::ClockRuns(host.Live(2)));
}

} // namespace
} // namespace production
