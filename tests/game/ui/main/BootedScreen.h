#pragma once

// A new game booted headless on the shipped content and played by taps, for the tests of the main screen's
// world panels, arrows and pop-ups: the windows, the worlds and their views, taps on a window's node or on a
// node of a world's canvas, and the events of the booted game recorded as well (RecordAlso).

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/LocalAdMediationService.h"
#include "game/economy/NumericHelper.h"
#include "game/entry/CodeLoader.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/PublisherBundle.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "tests/support/GameBoot.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/ScreenProbes.h"

namespace ui::testing {

class BootedScreen {
public:
    static constexpr int64_t kFrameMs = 50;

    explicit BootedScreen(std::string_view name) : sandbox(name), boot(sandbox) { boot.Frames(40, kFrameMs); }

    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static bool Visible(UIWindowId id) { return UIComponentSystem::IsWindowInVisible(Windows(), id); }
    [[nodiscard]] static production::WorldComponent& Worlds() {
        return *production::WorldSystem::GetWorldComponent(Scene());
    }
    [[nodiscard]] static production::World& World(int32_t id) {
        return *production::WorldComponentSystem::GetChild(Worlds(), id);
    }
    [[nodiscard]] static production::World* Current() { return production::WorldSystem::GetCurrentWorld(Scene()); }

    /// The node at `path` of a loaded window; throws std::invalid_argument when none.
    [[nodiscard]] static scene::SceneObject& WindowNode(UIWindowId id, std::string_view path) {
        const UIWindow* window = UIComponentSystem::GetWindow(Windows(), id);
        scene::SceneObject* node =
            window && window->UITransform() ? UIFindHelper::FindDeepChild(*window->UITransform(), path) : nullptr;
        if (!node) throw std::invalid_argument("no node " + std::string(path) + " in " + std::string(WindowName(id)));
        return *node;
    }
    /// The node at `path` under the canvas of world `id`'s built view.
    [[nodiscard]] static scene::SceneObject& CanvasNode(int32_t id, std::string_view path) {
        const auto* view = World(id).GetComponent<presentation::WorldView>();
        scene::SceneObject* instance = view ? view->templateObjTransform.Get() : nullptr;
        scene::SceneObject* canvas = instance ? instance->Find("3DCanvas") : nullptr;
        scene::SceneObject* node = canvas ? UIFindHelper::FindDeepChild(*canvas, path) : nullptr;
        if (!node) throw std::invalid_argument("no node " + std::string(path) + " on world " + std::to_string(id));
        return *node;
    }

    /// A finger down and up on the centre of `node`, then one frame.
    void Tap(const scene::SceneObject& node) {
        testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(boot.Engine(), node, 0.5f, 0.5f));
        boot.Frames(1, kFrameMs);
    }
    void TapWindow(UIWindowId id, std::string_view path) { Tap(WindowNode(id, path)); }
    void TapCanvas(int32_t world, std::string_view path) { Tap(CanvasNode(world, path)); }

    static void GiveMoney(double amount) {
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, amount, 0});
    }
    /// The wallet holds exactly `money`, or `gems`.
    static void SetMoney(double money) {
        economy::NumericHelper::CostCurrency({config::CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
        GiveMoney(money);
    }
    static void SetGems(int32_t gems) {
        economy::NumericHelper::CostCurrency({config::CurrencyType::Gem, 0, economy::NumericHelper::GetGem()});
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, gems});
    }
    /// Rewarded ads on or removed, as the ad removal would leave them (without its events).
    static void SetRewardAds(bool on) { Scene().GetComponent<offers::AdComponent>()->isRemoveReward = !on; }
    /// The local ad service the booted game shows its ads through, to script what the next ad does.
    [[nodiscard]] static platform::LocalAdMediationService& Ads() {
        return dynamic_cast<platform::LocalAdMediationService&>(offers::publisher::PublisherBundle::Instance()->Ads());
    }

    /// Builds every line and producer of `world` as a player with money enough would (the first line with the
    /// start button's model call, the first producer's pop-up answered and the rating question the lines bring
    /// on put off), skipping `spared` (a producer's config id) and leaving it locked.
    static void BuildEverything(production::World& world, int32_t spared = 0) {
        GiveMoney(1e60);
        production::WorldSystem::UnlockFirstChild(world);
        auto& lines = *world.GetComponent<production::ProductionLineComponent>();
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            if (!production::ProductionLineSystem::IsUnlock(line)) return;
            if (!production::ProductionLineSystem::IsAvailable(line))
                production::ProductionLineSystem::OnAdAvailable(line);
            production::ProductionLineSystem::ManualAvailable(line);
            auto& producers = production::ProductionLineSystem::GetProducerComponent(line);
            production::ProducerComponentSystem::ForEachProducer(producers, [&](production::Producer& producer) {
                const int32_t id = producer.DocData().Id;
                if (id == spared) return;
                if (!production::ProducerSystem::IsUnlock(producer))
                    production::ProducerComponentSystem::UnlockChild(producers, id);
                if (!production::ProducerSystem::IsAvailable(producer))
                    production::ProducerSystem::OnAdAvailable(producer);
                production::ProducerSystem::ManualAvailable(producer);
            });
        });
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UINewProducerUnlock);
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UIRate);
    }

    /// The booted game's classes indexed again with recorders of `T...` after them.
    template <class... T> static void RecordAlso() {
        framework::SaveTagTable tags;
        framework::ClassList classes = entry::CodeLoader::GetAssemblyTypes(tags);
        classes.Append(testsupport::RecordsOf<T...>::Classes());
        framework::EntityEventSystem::Instance()->AddTypes(classes);
    }

    testsupport::GameSandbox sandbox;
    testsupport::GameBoot boot;
};

} // namespace ui::testing
