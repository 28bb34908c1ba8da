#pragma once

// The live-stream tests' host: the production host with the live views' driver, the income calculation,
// recording window ports and a record of every live event. Enter() starts a new game as the game entry
// does: the saved top-level components, a view for every world, the first world shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/json/ConfigJson.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/live/LiveWindowPort.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/LiveDriver.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPorts.h"

namespace production::testing {

using testsupport::Recorded;

using testsupport::ShippedRows;

/// The shipped configuration with `change` applied to each row of `Table`.
template <class Table, class Change> [[nodiscard]] testsupport::FeatureConfig ChangedRows(Change change) {
    std::vector<typename Table::RowType> rows = ShippedRows<Table>();
    for (auto& row : rows)
        change(row);
    testsupport::FeatureConfig config;
    config.Rows<Table>(rows);
    return config;
}

/// The live windows as a test sees them: every request, in order.
class RecordingLiveWindows final : public LiveWindowPort {
public:
    void CreateLiveLikeEffect(int32_t count) override {
        calls.push_back("CreateLiveLikeEffect " + std::to_string(count));
    }
    void ShowRandomGiftReward(std::string_view spritePath, int32_t count) override {
        calls.push_back("ShowRandomGiftReward " + std::string(spritePath) + " " + std::to_string(count));
    }
    std::vector<std::string> calls;
};

template <class... Events> struct EventList {
    static void AddRecorders(framework::ClassList& classes) {
        (classes.AddEvent<testsupport::RecordEvent<Events>>(), ...);
    }
    static void Clear() { (Recorded<Events>().clear(), ...); }
};

using LiveEvents =
    EventList<LiveUnlockEvent, LiveManualAvailableEvent, LiveAudienceAddEvent, LiveLikeComponentUnlockEvent,
              LiveLikeComponentManualAvailableEvent, LiveLikeUnlockEvent, LiveLikeGetRewardEvent, LiveLikeAddEvent,
              LiveGiftComponentUnlockEvent, LiveGiftComponentManualAvailableEvent, LiveGiftUnlockEvent,
              LiveGiftManualAvailableEvent, LiveGiftLevelUpEvent, LiveGiftAddMoneyEvent, LiveGiftAddCountEvent,
              LiveGiftClearMoneyEvent, SendLiveGiftEvent, NumberOneActionStartEvent, NumberOneActionStopEvent,
              NumberOneCoolDownStartEvent, NumberOneCoolDownStopEvent, NumberOneSendLiveGiftEvent,
              AutoLikeActivateEvent, AutoLikeLevelUpEvent, AutoLikeMachineSpawnEvent,
              economy::BackpackFeatureActiveEvent>;

inline framework::ClassList LiveTestClasses(const framework::ClassList& extra) {
    LiveEvents::Clear();
    framework::ClassList classes = testsupport::LiveDriver::Classes();
    LiveEvents::AddRecorders(classes);
    classes.Append(extra);
    return classes;
}

class LiveHost {
public:
    explicit LiveHost(const testsupport::FeatureConfig& config = {}, const framework::ClassList& extra = {})
        : production(config, LiveTestClasses(extra)) {
        auto installed = std::make_unique<RecordingLiveWindows>();
        liveWindows = installed.get();
        replacedWindows_ = LiveWindows::Install(std::move(installed));
    }
    ~LiveHost() {
        LiveWindows::Install(std::move(replacedWindows_));
        const std::vector<std::string>& errors = production.feature.Errors();
        if (!allowErrors) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
    LiveHost(const LiveHost&) = delete;
    LiveHost& operator=(const LiveHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return production.Scene(); }

    /// A new game as the game entry starts it: the saved top-level components, a view for every world and
    /// the current (first) world shown.
    void Enter() {
        production.NewGame();
        testsupport::LiveDriver::LoadAll(Scene());
        WorldSystem::Show(*WorldSystem::GetCurrentWorld(Scene()));
    }

    /// Unlocks world `id` (paying for it) and shows it in place of the current world.
    void SwitchTo(int32_t id) {
        World& current = *WorldSystem::GetCurrentWorld(Scene());
        World& next = production.WorldOf(id);
        if (!WorldSystem::IsUnlock(next)) {
            economy::NumericHelper::AddCurrency(WorldSystem::GetUnlockCost(next));
            WorldSystem::Unlock(next, production.Worlds());
        }
        WorldSystem::Hide(current);
        while (WorldSystem::GetCurrentWorld(Scene()) != &next)
            WorldComponentSystem::SetNextAsCurrent(production.Worlds());
        WorldSystem::Show(next);
    }

    /// Buys the current world's first research item of `type`, as a watched advertisement does.
    void BuyResearch(config::ResearchItemType type) {
        const World& current = *WorldSystem::GetCurrentWorld(Scene());
        const ResearchPage& page = *ResearchComponentSystem::GetPage(
            *current.GetComponent<ResearchComponent>(), static_cast<int32_t>(config::ResearchPageType::One));
        for (const auto& item : page.childList) {
            if (item->DocData().Type != type) continue;
            ResearchItemSystem::DoLevelUp(*item.Get());
            return;
        }
        ADD_FAILURE() << "no research item of type " << static_cast<int32_t>(type);
    }
    void BuyUnlockLive() { BuyResearch(config::ResearchItemType::UnlockLive); }

    [[nodiscard]] LiveComponent& Live(int32_t worldId) const {
        return *LiveComponentSystem::Of(production.WorldOf(worldId));
    }
    [[nodiscard]] LiveLikeComponent& Likes(int32_t worldId) const {
        return LiveComponentSystem::GetLiveLikeComponent(Live(worldId));
    }
    [[nodiscard]] LiveGiftComponent& Gifts(int32_t worldId) const {
        return LiveComponentSystem::GetLiveGiftComponent(Live(worldId));
    }
    [[nodiscard]] LiveLike& Like(int32_t worldId, int32_t configId) const {
        return *LiveLikeComponentSystem::GetChild(Likes(worldId), configId);
    }
    [[nodiscard]] LiveGift& Gift(int32_t worldId, int32_t configId) const {
        return *LiveGiftComponentSystem::GetChild(Gifts(worldId), configId);
    }

    /// `ms` of play in frames of 100 ms.
    void Play(int64_t ms) {
        for (int64_t played = 0; played < ms; played += kFrameMs)
            production.feature.Frame(kFrameMs);
    }

    static constexpr int64_t kFrameMs = 100;

    testsupport::ProductionHost production;
    economy::NumericalCalculationComponent& calculation =
        Scene().AddComponent<economy::NumericalCalculationComponent>();
    testsupport::LiveDriver driver;
    testsupport::RecordingPorts ports;
    RecordingLiveWindows* liveWindows = nullptr;
    /// A test that provokes logged failures says so; every other test fails on one.
    bool allowErrors = false;

private:
    std::unique_ptr<LiveWindowPort> replacedWindows_;
};

} // namespace production::testing
