/*
 * Finds the store window through the scene's UI component, and redraws the gem ad item's text.
 */
#include "game/ui/store/StoreRefreshHandlers.h"

#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/store/StoreAdItems.h"

namespace ui {

UIInGameStore* StoreRefresh::FindStore(const framework::EntityScene& scene) {
    const auto* windows = scene.GetComponent<UIComponent>();
    return windows ? UIComponentSystem::GetWindow<UIInGameStore>(*windows) : nullptr;
}

void StoreRefresh::GemAdItemText(UIInGameStore& store) {
    // An empty slot or a widget of another type gives null, and nothing is redrawn.
    if (auto* item =
            dynamic_cast<ESGemTradeAdItem*>(UIInGameStoreSystem::FixedWidget(store, StoreFixed::GemTradeAdItem)))
        ESGemTradeAdItemSystem::RefreshText(*item);
}

} // namespace ui
