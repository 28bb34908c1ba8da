/*
 * Builds a running game from a content folder and gives tests a short way into it. The constructor
 * steps the boot, after which the static accessors read the scene from GameBoot::Scene(), so they
 * need a boot that has already run. Show and Hide go through UIComponentSystem and step one frame
 * before a test looks at the result.
 */
#pragma once

// The whole game headless on the shipped content with the battle pass switched on, for the battle-pass
// window's tests: showing and hiding the window, its nodes by tier and rows by task.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "tests/support/GameBoot.h"
#include "tests/support/TestPaths.h"

namespace ui::testing {

inline constexpr std::string_view kTrackContent = "Panel/Bp/Reward/E_ScrollView/Viewport/EG_BPContent";
inline constexpr std::string_view kTaskContent = "Panel/Task/Scroll View/Viewport/EG_BPTaskContent";
inline constexpr std::string_view kTrackBar = "Panel/Bp/Reward/E_ScrollView/Viewport/ES_ProgressBarBp";

class BattlePassBoot {
public:
    static constexpr int64_t kFrameMs = 50;

    BattlePassBoot() : BattlePassBoot(MS_TEST_PATH(MS_STUDIO_CONTENT)) {}
    explicit BattlePassBoot(std::filesystem::path content) : sandbox{"battlepass", std::move(content)} {
        // Forty frames of 50 ms give the game two seconds of its own time before a test touches
        // it.
        boot.Frames(40, kFrameMs);
    }

    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static UIBattlePass* Window() { return UIComponentSystem::GetWindow<UIBattlePass>(Windows()); }
    [[nodiscard]] static offers::BattlePassComponent& Pass() {
        return *Scene().GetComponent<offers::BattlePassComponent>();
    }
    [[nodiscard]] static offers::BattlePassTaskComponent& Tasks() {
        return *Scene().GetComponent<offers::BattlePassTaskComponent>();
    }
    [[nodiscard]] static offers::BattlePass& Tier(int32_t id) {
        return *offers::BattlePassComponentSystem::GetChild(Pass(), id);
    }
    [[nodiscard]] static offers::BattlePassTask& Task(int32_t id) {
        return *offers::BattlePassTaskComponentSystem::GetChild(Tasks(), id);
    }
    // Writes the flag on the model without a purchase, so a test sets it before showing the window
    // that reads it.
    static void SetPassOwned(bool owned) {
        offers::BattlePassStoreComponentSystem::GetItem<offers::BattlePassPurchase>(Scene())->hasPurchased = owned;
    }
    // Neither constructor here calls this; a test or derived class that needs the pass active does
    // so after the boot frames.
    static void Activate() { Pass().GetComponent<economy::WrapFeatureComponent>()->active = true; }

    UIBattlePass& Show() {
        // The task is not awaited: the single frame below must be enough for the window to exist,
        // since Window() is dereferenced unchecked.
        UIComponentSystem::ShowWindow(Windows(), UIWindowId::UIBattlePass).Forget();
        boot.Frames(1, kFrameMs);
        return *Window();
    }
    void Hide() {
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UIBattlePass);
        boot.Frames(1, kFrameMs);
    }
    // The window must already exist. A path that matches nothing throws with the path in its
    // message, so a renamed node fails by name.
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        scene::SceneObject* node =
            UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
        if (!node) throw std::invalid_argument("no node " + std::string(path));
        return *node;
    }
    [[nodiscard]] static scene::SceneObject& Node(std::string_view path) {
        return Node(UIWindowId::UIBattlePass, path);
    }

    // Must stay declared before boot: members are built in this order and boot takes the sandbox,
    // which is then destroyed after it.
    testsupport::GameSandbox sandbox;
    testsupport::GameBoot boot{sandbox};
};

} // namespace ui::testing
