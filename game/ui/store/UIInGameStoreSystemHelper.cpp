/*
 * Each public function packs a tab and a scroll target into a Jump and hands it to one coroutine,
 * which finds the window manager through the entity's scene, awaits the store window and then
 * applies the jump. Across that wait it relies on an EntityRef, not on a raw pointer.
 */
#include "game/ui/store/UIInGameStoreSystemHelper.h"

#include <optional>
#include <stdexcept>

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/store/UIInGameStore.h"

namespace ui::UIInGameStoreSystemHelper {
namespace {

constexpr float kJumpSeconds = 1.0f;

struct Jump {
    // Empty keeps the tab the store already shows.
    std::optional<StoreTab> tab;
    std::optional<float> scrollTo; // over kJumpSeconds, after the tab's own scroll
};

async::Task<> Open(framework::EntityRef<framework::Entity> from, Jump jump) {
    framework::Entity* entity = from.Get();
    framework::EntityScene* scene = entity ? entity->Domain() : nullptr;
    const framework::EntityRef<UIComponent> manager(scene ? scene->GetComponent<UIComponent>() : nullptr);
    if (!manager.Get()) throw std::logic_error("the store cannot be opened: the scene has no window manager");
    co_await UIComponentSystem::ShowWindow(*manager.Get(), UIWindowId::UIInGameStore);
    // Looked up again because the manager may have been destroyed while the coroutine was
    // suspended.
    UIComponent* windows = manager.Get();
    UIInGameStore* store = windows ? UIComponentSystem::GetWindow<UIInGameStore>(*windows) : nullptr;
    if (!store) throw std::logic_error("the store could not be shown");
    // The tab goes first: switching scrolls the page itself, so the requested position has to come
    // last.
    if (jump.tab) UIInGameStoreSystem::ShowTab(*store, *jump.tab);
    if (jump.scrollTo) UIInGameStoreSystem::ScrollTo(*store, *jump.scrollTo, kJumpSeconds);
}

void Go(framework::Entity& entity, Jump jump) {
    Open(framework::EntityRef<framework::Entity>(entity), jump).Forget();
}

} // namespace

void ToMusicalCoin(framework::Entity& entity) {
    // Position 0 is the bottom of the page and 1 the top.
    Go(entity, {StoreTab::Diamond, 0.0f});
}

void ToGem(framework::Entity& entity) {
    Go(entity, {StoreTab::Diamond, 1.0f});
}

void ToHuaHuan(framework::Entity& entity) {
    Go(entity, {StoreTab::PropStore, std::nullopt});
}

void ToTeShuXiaoHao(framework::Entity& entity) {
    Go(entity, {std::nullopt, 0.0f});
}

} // namespace ui::UIInGameStoreSystemHelper
