/*
 * Carries the live stream's requests to the root scene's UI. Both calls start from RootScene,
 * which is null while there is no Root instance, and log the request instead of failing when
 * something they need is absent.
 */
#include "game/ui/framework/windows/LiveWindows.h"

#include <string>

#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/Root.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/widgets/RewardItems.h"

namespace ui {
namespace {

framework::EntityScene* RootScene() {
    const framework::Root* root = framework::Root::Instance();
    return root ? root->Scene() : nullptr;
}

} // namespace

void LiveWindowsOfWindowManager::CreateLiveLikeEffect(int32_t count) {
    const LiveWindowEffect* effect =
        framework::EntityEventSystem::Instance()->Slots<LiveWindowHooks>().Find(LiveWindowHook::LiveLikeEffect);
    framework::EntityScene* scene = RootScene();
    // The effect takes the scene by reference, so a filled hook is not enough without a scene;
    // both cases log the same line.
    if (!effect || !scene) {
        framework::LogPrinter::Info("no live like effect: CreateLiveLikeEffect " + std::to_string(count));
        return;
    }
    (*effect)(*scene, count);
}

void LiveWindowsOfWindowManager::ShowRandomGiftReward(std::string_view spritePath, int32_t count) {
    framework::EntityScene* scene = RootScene();
    UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    if (!windows) {
        framework::LogPrinter::Info("no window manager: ShowRandomGiftReward " + std::string(spritePath));
        return;
    }
    // Made only after the window manager is found, so a dropped request leaves no record behind.
    // As a child of the root scene it outlives this call, which the unawaited show relies on.
    auto& record = UIRandomRewardImportDataFactory::New(*scene, std::string(spritePath), count);
    UIComponentSystem::ShowWindow(*windows, UIWindowId::UIRandomGiftReward, &record).Forget();
}

} // namespace ui
