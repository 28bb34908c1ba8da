#pragma once

// The live-stream tests' host: the scene host (the production model under the scene's views, whose live
// views run the stream's clocks), the income calculation, recording window ports and a record of every live
// event. Enter() starts a new game as the game entry does: the saved top-level components, then the world
// views, which show the first world.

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
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/LiveViews.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"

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

using LiveEvents = testsupport::RecordsOf<
    LiveUnlockEvent, LiveManualAvailableEvent, LiveAudienceAddEvent, LiveLikeComponentUnlockEvent,
    LiveLikeComponentManualAvailableEvent, LiveLikeUnlockEvent, LiveLikeGetRewardEvent, LiveLikeAddEvent,
    LiveGiftComponentUnlockEvent, LiveGiftComponentManualAvailableEvent, LiveGiftUnlockEvent,
    LiveGiftManualAvailableEvent, LiveGiftLevelUpEvent, LiveGiftAddMoneyEvent, LiveGiftAddCountEvent,
    LiveGiftClearMoneyEvent, SendLiveGiftEvent, NumberOneActionStartEvent, NumberOneActionStopEvent,
    NumberOneCoolDownStartEvent, NumberOneCoolDownStopEvent, NumberOneSendLiveGiftEvent, AutoLikeActivateEvent,
    AutoLikeLevelUpEvent, AutoLikeMachineSpawnEvent, economy::BackpackFeatureActiveEvent>;

inline framework::ClassList LiveTestClasses(const framework::ClassList& extra) {
    LiveEvents::Clear();
    framework::ClassList classes = LiveEvents::Classes();
    classes.Append(extra);
    return classes;
}

/// The live views of a stream's three parts; null for a part whose world's view was not built.
[[nodiscard]] inline presentation::LiveComponentView* ViewOf(const LiveComponent& live) {
    return live.GetComponent<presentation::LiveComponentView>();
}
[[nodiscard]] inline presentation::LiveLikeComponentView* ViewOf(const LiveLikeComponent& likes) {
    return likes.GetComponent<presentation::LiveLikeComponentView>();
}
[[nodiscard]] inline presentation::LiveGiftComponentView* ViewOf(const LiveGiftComponent& gifts) {
    return gifts.GetComponent<presentation::LiveGiftComponentView>();
}

/// Whether the view of a stream's part runs its clock.
template <class Part> [[nodiscard]] bool ClockRuns(const Part& part) {
    const auto* view = ViewOf(part);
    const economy::WrapRepeatedTimer* timer = view ? view->timer.Get() : nullptr;
    return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
}

class LiveHost {
public:
    explicit LiveHost(const testsupport::FeatureConfig& config = {}, const framework::ClassList& extra = {})
        : scene(MS_TEST_PATH(MS_STUDIO_CONTENT), LiveTestClasses(extra), config) {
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

    /// A new game as the game entry starts it: the saved top-level components, then the world views.
    void Enter() {
        production.NewGame();
        LoadViews();
    }
    /// The game entry's step of the world views, as after a load; the streams' views come with them.
    void LoadViews() {
        const testsupport::SceneHost::Outcome loaded = scene.Run(scene.EnterWorlds());
        EXPECT_TRUE(loaded.done);
        EXPECT_EQ(loaded.failure, "");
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
            scene.Frames(1, kFrameMs);
    }

    /// `ms` of play, counting the ticks of the clock of `gifts`' view: every tick arms its repeater anew,
    /// with a timer of its own.
    int32_t PlayCountingGiftTicks(int64_t ms, const LiveGiftComponent& gifts) {
        const auto armed = [&gifts]() -> int64_t {
            const auto* view = ViewOf(gifts);
            const economy::WrapRepeatedTimer* timer = view ? view->timer.Get() : nullptr;
            return timer ? timer->timerId : 0;
        };
        int32_t ticks = 0;
        for (int64_t played = 0; played < ms; played += kFrameMs) {
            const int64_t before = armed();
            scene.Frames(1, kFrameMs);
            if (before != 0 && armed() != before) ++ticks;
        }
        return ticks;
    }

    static constexpr int64_t kFrameMs = 100;

    testsupport::SceneHost scene;
    testsupport::ProductionHost& production = scene.production;
    economy::NumericalCalculationComponent& calculation =
        Scene().AddComponent<economy::NumericalCalculationComponent>();
    testsupport::RecordingPorts ports;
    RecordingLiveWindows* liveWindows = nullptr;
    /// A test that provokes logged failures says so; every other test fails on one.
    bool allowErrors = false;

private:
    std::unique_ptr<LiveWindowPort> replacedWindows_;
};

} // namespace production::testing
