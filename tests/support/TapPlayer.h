#pragma once

// A player of the booted game who only taps the screen: the world's start button, the pop-ups' buttons, the
// sale button, the trophy and its window's get buttons, the upgrade button and its window's rows, the
// new-line button (which it takes to the upgrade window whenever it shows) and the next world's arrow and
// its window's pay button. It reads the model as a player reads the screen, to choose what to tap, and
// chooses as the greedy player of the economy curve does (GreedyPlayer::Best); it changes the model only
// through its taps. A row of the upgrade list outside the list's viewport is dragged into it first, as a
// finger would. Every tap is followed by a frame of kTapMs; Second plays one second of game time.
//
//     testsupport::GameBoot boot(sandbox);
//     testsupport::TapPlayer player(boot);
//     while (...) player.Second();
//
// Sections: the player; windows and pop-ups; the world; the upgrade window; taps and drags.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/research/UIAchievement.h"
#include "game/ui/main/WorldSwitch.h"
#include "game/ui/main/upgrade/ESUpgradeBar.h"
#include "game/ui/main/upgrade/UIUpgrade.h"
#include "tests/support/GameBoot.h"
#include "tests/support/GreedyPlayer.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WorldProducers.h"

namespace testsupport {

class TapPlayer {
public:
    static constexpr int64_t kTapMs = 50;
    static constexpr int64_t kFrameMs = 250;
    // A player taps at most this often in one look at the screen.
    static constexpr int kTapsPerLook = 40;

    explicit TapPlayer(GameBoot& boot) : boot_(boot), greedy_(GameBoot::Scene()) {}

    TapPlayer(const TapPlayer&) = delete;
    TapPlayer& operator=(const TapPlayer&) = delete;

    /// One look at the screen and its taps, then frames to the end of the second (a look with many taps
    /// takes longer).
    void Second() {
        const int64_t start = playedMs;
        tapsLeft_ = kTapsPerLook;
        Look();
        while (playedMs - start < 1000)
            Frame(std::min(kFrameMs, 1000 - (playedMs - start)));
    }

    int64_t playedMs = 0;
    int32_t taps = 0;
    /// The windows that showed with no button the player knows to answer them.
    std::set<std::string> unanswered;
    /// The lines whose first producer the player bought in the upgrade window it opened from the new-line
    /// button, by row id.
    std::set<int32_t> linesFromTheirButton;

private:
    using Producer = production::Producer;

    static constexpr const char* kStartButton = "ES_UnlockFirstChild/E_UnlockBtn";
    static constexpr const char* kSaleButton = "Panel/Bottom/ES_SaleBtn/E_SaleButton";
    static constexpr const char* kUpgradeButton = "Panel/Bottom/ES_UpgradeBtn/E_UpgradeBtn";
    static constexpr const char* kNewLineButton =
        "Panel/ES_NewProductionLineUnlockInfo/E_NewProductionLineUnlockInfoButton";
    static constexpr const char* kNextNewWorldButton = "Panel/ES_NextNewWorldBtn/E_NextWorldButton";
    static constexpr const char* kPayButton = "Panel/ES_MoneyBtn/E_MoneyButton";
    static constexpr const char* kCloseButton = "Panel/ES_CloseBtn/E_CloseButton";
    static constexpr const char* kPopupGet = "Panel/ES_GetBtn/E_GetButton";
    static constexpr const char* kRowUnlock = "Panel/ES_UpgradeUnlock/ES_MoneyBtn/E_MoneyButton";
    static constexpr const char* kRowGet = "Panel/ES_UpgradePreparingInfo/BG/RightBtnArea/ES_GetBtn/E_GetButton";
    static constexpr const char* kBarLevelUp = "RightBtnArea/ES_MoneyBtn/E_MoneyButton";
    static constexpr const char* kTrophy = "Panel/Bottom/ES_AchievementBtn/E_AchievementButton";
    static constexpr const char* kTrophyRedDot = "Panel/Bottom/ES_AchievementBtn/E_AchievementButton/E_RedDot";
    static constexpr const char* kAchievementClaim = "Bg/ES_GetBtn/E_GetButton";
    static constexpr const char* kScrollView = "Panel/E_ScrollView";
    static constexpr const char* kViewport = "Panel/E_ScrollView/Viewport";

    GameBoot& boot_;
    GreedyPlayer greedy_;
    int tapsLeft_ = 0;
    // The upgrade window on screen was opened from the new-line button.
    bool fromNewLineButton_ = false;

    [[nodiscard]] static ui::UIComponent& Windows() { return *GameBoot::Scene().GetComponent<ui::UIComponent>(); }
    [[nodiscard]] static bool Visible(ui::UIWindowId id) {
        return ui::UIComponentSystem::IsWindowInVisible(Windows(), id);
    }

    void Frame(int64_t ms) {
        boot_.Frames(1, ms);
        playedMs += ms;
    }
    /// Frames until `ready` holds, at most a second of them; whether it does.
    template <class Ready> bool WaitFor(Ready&& ready) {
        for (int frame = 0; frame < 20 && !ready(); ++frame)
            Frame(kTapMs);
        return ready();
    }

    // -- The player -----------------------------------------------------------------------------------------

    void Look() {
        AnswerWindows();
        production::World* world = production::WorldSystem::GetCurrentWorld(GameBoot::Scene());
        if (!world || ui::WorldSwitch::IsRunning(GameBoot::Scene())) return;
        if (!StartWorld(*world)) return;
        Collect(*world);
        ClaimAchievements();
        AcknowledgeProducers(*world);
        if (NextWorldOnOffer()) {
            UnlockNextWorld();
        } else {
            while (tapsLeft_ > 0 && BuyBest(*world)) {
            }
        }
        Close(ui::UIWindowId::UIUpgrade);
    }

    // -- Windows and pop-ups --------------------------------------------------------------------------------

    // The windows that are part of the main screen: its bars and the gift that floats across it.
    [[nodiscard]] static bool OfTheMainScreen(ui::UIWindowId id) {
        return id == ui::UIWindowId::UIMain || id == ui::UIWindowId::UICurrencyBar ||
               id == ui::UIWindowId::UIFlyingObjectGift;
    }

    // The pop-ups that come by themselves: a producer's presentation is taken, the rating put off, the offline
    // earnings collected; any other window but the upgrade window is closed by its close button.
    void AnswerWindows() {
        if (Visible(ui::UIWindowId::UINewProducerUnlock)) TapWindow(ui::UIWindowId::UINewProducerUnlock, kPopupGet);
        if (Visible(ui::UIWindowId::UIRate)) TapWindow(ui::UIWindowId::UIRate, "Panel/E_NoButton");
        if (Visible(ui::UIWindowId::UIOfflineRevenue))
            TapWindow(ui::UIWindowId::UIOfflineRevenue, "Panel/ES_MoneyBtnOffline/E_MoneyButton");
        for (size_t i = 0; i < ui::kWindows.size(); ++i) {
            const auto id = static_cast<ui::UIWindowId>(i);
            if (OfTheMainScreen(id) || id == ui::UIWindowId::UIUpgrade || !Visible(id)) continue;
            const scene::SceneObject* close = FindActive(*WindowRoot(id), "E_CloseButton");
            if (close) {
                TapNode(*close);
            } else {
                unanswered.emplace(ui::WindowName(id));
            }
        }
    }

    void Close(ui::UIWindowId id) {
        if (!Visible(id)) return;
        TapWindow(id, kCloseButton);
        // A window may take a moment to go, and covers the screen meanwhile.
        WaitFor([id] { return !Visible(id); });
    }

    // -- The world ------------------------------------------------------------------------------------------

    // A new world is started by its start button, which shows its first producer's pop-up. Whether the
    // world is started.
    bool StartWorld(production::World& world) {
        if (production::ProductionLineSystem::IsUnlock(*FirstLine(world))) return true;
        const scene::SceneObject* start = CanvasNode(world, kStartButton);
        if (!start || !start->ActiveInHierarchy()) return false;
        TapNode(*start);
        WaitFor([] { return Visible(ui::UIWindowId::UINewProducerUnlock); });
        AnswerWindows();
        return production::ProductionLineSystem::IsUnlock(*FirstLine(world));
    }

    void Collect(const production::World& world) {
        if (world.saleMoney <= 0) return;
        Close(ui::UIWindowId::UIUpgrade);
        TapWindow(ui::UIWindowId::UIMain, kSaleButton);
    }

    // Each producer whose wait is over is taken from its row's get button and its pop-up.
    void AcknowledgeProducers(production::World& world) {
        ForEachProducer(world, [&](Producer& producer) {
            if (tapsLeft_ <= 0 || !production::ProducerSystem::IsUnlock(producer) ||
                !production::ProducerSystem::IsAvailable(producer) ||
                production::ProducerSystem::IsManualAvailable(producer))
                return;
            const scene::SceneObject* get = RowNode(producer, kRowGet);
            if (!get || !TapRowButton(*get)) return;
            if (WaitFor([] { return Visible(ui::UIWindowId::UINewProducerUnlock); }))
                TapWindow(ui::UIWindowId::UINewProducerUnlock, kPopupGet);
        });
    }

    // A reached achievement lights the trophy's red dot: each row's get button that shows is tapped.
    void ClaimAchievements() {
        const scene::SceneObject* dot = WindowNode(ui::UIWindowId::UIMain, kTrophyRedDot);
        if (tapsLeft_ <= 0 || !dot || !dot->ActiveInHierarchy()) return;
        Close(ui::UIWindowId::UIUpgrade);
        TapWindow(ui::UIWindowId::UIMain, kTrophy);
        if (!WaitFor([] { return Visible(ui::UIWindowId::UIAchievement); })) return;
        const auto* window = ui::UIComponentSystem::GetWindow<ui::UIAchievement>(Windows());
        for (const auto& row : window->ScrollItemAchievementInfos) {
            const ui::Scroll_ItemAchievementInfo* live = row.Get();
            scene::SceneObject* cell = live ? live->UITransform() : nullptr;
            const scene::SceneObject* claim =
                cell ? ui::UIFindHelper::FindDeepChild(*cell, kAchievementClaim) : nullptr;
            if (claim && claim->ActiveInHierarchy()) TapNode(*claim);
        }
        Close(ui::UIWindowId::UIAchievement);
    }

    [[nodiscard]] static production::World* NextWorldOnOffer() {
        production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(GameBoot::Scene());
        production::World* next = worlds ? production::WorldComponentSystem::GetNextUnlockChild(*worlds) : nullptr;
        if (!next || production::WorldSystem::IsUnlock(*next) ||
            !production::WorldComponentSystem::IsWorldUnlockFeatureActivate(
                *worlds, production::WorldSystem::GetConfigId(*next)))
            return nullptr;
        return next;
    }

    // The next world's arrow opens its window, whose pay button shows once the wallet can pay at the opening.
    void UnlockNextWorld() {
        const production::World& next = *NextWorldOnOffer();
        if (economy::NumericHelper::GetMoney() < production::WorldSystem::GetUnlockCost(next).doubleValue) return;
        Close(ui::UIWindowId::UIUpgrade);
        TapWindow(ui::UIWindowId::UIMain, kNextNewWorldButton);
        if (!WaitFor([] { return Visible(ui::UIWindowId::UIWorldUnlock); })) return;
        const scene::SceneObject* pay = WindowNode(ui::UIWindowId::UIWorldUnlock, kPayButton);
        if (pay && pay->ActiveInHierarchy()) {
            TapNode(*pay);
            WaitFor([] { return !ui::WorldSwitch::IsRunning(GameBoot::Scene()); });
        } else {
            Close(ui::UIWindowId::UIWorldUnlock);
        }
    }

    // -- The upgrade window ---------------------------------------------------------------------------------

    // The greedy player's best purchase, bought by its row's button once the wallet holds its price. False
    // when it waits (for money, for its line to unlock, for its producer to start).
    bool BuyBest(const production::World& world) {
        const GreedyPlayer::Purchase best = greedy_.Best(world);
        if (!best.producer || economy::NumericHelper::GetMoney() < best.cost) return false;
        Producer& producer = *best.producer;
        if (best.unlock) {
            const scene::SceneObject* buy = RowNode(producer, kRowUnlock);
            if (!buy || !TapRowButton(*buy) || !production::ProducerSystem::IsUnlock(producer)) return false;
            const production::ProductionLine* line = production::ProducerSystem::GetProductionLine(producer);
            if (fromNewLineButton_ && line &&
                production::ProducerComponentSystem::GetFirstChild(
                    production::ProductionLineSystem::GetProducerComponent(*line)) == &producer)
                linesFromTheirButton.insert(line->DocData().Id);
            return true;
        }
        const int32_t level = producer.GetComponent<economy::WrapLevelComponent>()->level;
        const scene::SceneObject* levelUp = BarNode(producer, kBarLevelUp);
        return levelUp && TapRowButton(*levelUp) && producer.GetComponent<economy::WrapLevelComponent>()->level > level;
    }

    // The upgrade window opened from the new-line button while it shows, or else from the upgrade button.
    // Whether it shows.
    bool OpenUpgrade() {
        if (Visible(ui::UIWindowId::UIUpgrade)) return true;
        for (const char* opener : {kNewLineButton, kUpgradeButton}) {
            const scene::SceneObject* button = WindowNode(ui::UIWindowId::UIMain, opener);
            if (!button || !button->ActiveInHierarchy()) continue;
            fromNewLineButton_ = opener == kNewLineButton;
            TapNode(*button);
            // The list is built and scrolled at the opening.
            if (WaitFor([] { return Visible(ui::UIWindowId::UIUpgrade); })) {
                Frame(kTapMs);
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] static ui::ESUpgradeItem* Row(const Producer& producer) {
        const auto* window = ui::UIComponentSystem::GetWindow<ui::UIUpgrade>(Windows());
        if (!window) return nullptr;
        for (const auto& row : window->itemList)
            if (ui::ESUpgradeItem* live = row.Get(); live && live->data.Get() == &producer) return live;
        return nullptr;
    }
    // The node at `path` of `producer`'s row, with the window open; null when the window or row is missing.
    scene::SceneObject* RowNode(const Producer& producer, std::string_view path) {
        if (!OpenUpgrade()) return nullptr;
        const ui::ESUpgradeItem* row = Row(producer);
        return row ? ui::UIFindHelper::FindDeepChild(*row->View()->UITransform(), path) : nullptr;
    }
    scene::SceneObject* BarNode(const Producer& producer, std::string_view path) {
        if (!OpenUpgrade()) return nullptr;
        const ui::ESUpgradeItem* row = Row(producer);
        const auto* bar = row ? static_cast<ui::ESUpgradeBar*>(row->upgradeBar.Get()) : nullptr;
        return bar ? ui::UIFindHelper::FindDeepChild(*bar->View()->UITransform(), path) : nullptr;
    }

    // A row's button, dragged into the list's viewport when it lies outside it, then tapped. False when the
    // button is not shown or cannot be brought into view.
    bool TapRowButton(const scene::SceneObject& button) {
        if (!button.ActiveInHierarchy()) return false;
        const scene::SceneObject* viewport = WindowNode(ui::UIWindowId::UIUpgrade, kViewport);
        const scene::SceneObject* list = WindowNode(ui::UIWindowId::UIUpgrade, kScrollView);
        if (!viewport || !list) return false;
        engine::Engine& engine = boot_.Engine();
        for (int drag = 0; drag < 12; ++drag) {
            const input::ScreenPoint low = ScreenPointIn(engine, *viewport, 0.5f, 0.0f);
            const input::ScreenPoint high = ScreenPointIn(engine, *viewport, 0.5f, 1.0f);
            const input::ScreenPoint at = ScreenPointIn(engine, button, 0.5f, 0.5f);
            if (at.y >= low.y && at.y <= high.y) {
                TapNode(button);
                return true;
            }
            // The content follows the finger: a row below the viewport comes up with a finger moving up. The
            // finger goes down near the middle of the list.
            const float middle = (low.y + high.y) / 2;
            const float reach = (high.y - low.y) / 3;
            const float dy = std::clamp(middle - at.y, -reach, reach);
            const std::optional<input::ScreenPoint> grip = GripOn(*list, {at.x, middle - dy / 2}, reach);
            if (!grip) return false;
            Drag(*grip, dy);
            if (ScreenPointIn(engine, button, 0.5f, 0.5f).y == at.y) return false; // the list is at its end
        }
        return false;
    }

    // A point near `around` where a finger takes hold of `list`, searched up and down to `reach` pixels.
    [[nodiscard]] std::optional<input::ScreenPoint> GripOn(const scene::SceneObject& list, input::ScreenPoint around,
                                                           float reach) {
        for (float step = 0; step <= reach; step += 20) {
            for (const float y : {around.y + step, around.y - step}) {
                const uikit::UiSystem::Hit hit = boot_.Engine().Ui().HitTest({around.x, y});
                if (hit.dragTarget == &list) return input::ScreenPoint{around.x, y};
            }
        }
        return std::nullopt;
    }

    // -- Taps and drags -------------------------------------------------------------------------------------

    [[nodiscard]] static scene::SceneObject* WindowRoot(ui::UIWindowId id) {
        const ui::UIWindow* window = ui::UIComponentSystem::GetWindow(Windows(), id);
        return window ? window->UITransform() : nullptr;
    }
    [[nodiscard]] static scene::SceneObject* WindowNode(ui::UIWindowId id, std::string_view path) {
        scene::SceneObject* root = WindowRoot(id);
        return root ? ui::UIFindHelper::FindDeepChild(*root, path) : nullptr;
    }
    [[nodiscard]] static scene::SceneObject* CanvasNode(const production::World& world, std::string_view path) {
        const auto* view = world.GetComponent<presentation::WorldView>();
        scene::SceneObject* instance = view ? view->templateObjTransform.Get() : nullptr;
        scene::SceneObject* canvas = instance ? instance->Find("3DCanvas") : nullptr;
        return canvas ? ui::UIFindHelper::FindDeepChild(*canvas, path) : nullptr;
    }
    [[nodiscard]] static production::ProductionLine* FirstLine(const production::World& world) {
        return production::ProductionLineComponentSystem::GetFirstChild(
            *world.GetComponent<production::ProductionLineComponent>());
    }
    // The first shown node named `name` under `root`, depth first.
    [[nodiscard]] static const scene::SceneObject* FindActive(const scene::SceneObject& root, std::string_view name) {
        if (!root.ActiveInHierarchy()) return nullptr;
        if (root.Name() == name) return &root;
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (const scene::SceneObject* found = FindActive(root.Child(i), name)) return found;
        return nullptr;
    }

    // By its path, unless an earlier node of the same path would take the tap (the pooled rows share theirs).
    void TapNode(const scene::SceneObject& node) {
        engine::Engine& engine = boot_.Engine();
        const std::string path = node.PathInScene();
        if (engine.GetScene().Find(path) == &node) {
            Tap(engine, path);
        } else {
            TapAt(engine, ScreenPointIn(engine, node, 0.5f, 0.5f));
        }
        ++taps;
        --tapsLeft_;
        Frame(kTapMs);
    }
    void TapWindow(ui::UIWindowId id, std::string_view path) {
        if (const scene::SceneObject* node = WindowNode(id, path); node && node->ActiveInHierarchy()) TapNode(*node);
    }

    // A finger down at `from`, moved `dy` pixels up in steps, and lifted; the list settles for a frame.
    void Drag(input::ScreenPoint from, float dy) {
        input::Touch& touch = boot_.Engine().Touch();
        touch.Down(input::Touch::kMouse, from);
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step)
            touch.Move(input::Touch::kMouse, {from.x, from.y + dy * static_cast<float>(step) / kSteps});
        touch.Up(input::Touch::kMouse, {from.x, from.y + dy});
        // Pulled past an end, the list springs back.
        for (int frame = 0; frame < 6; ++frame)
            Frame(kTapMs);
    }
};

} // namespace testsupport
