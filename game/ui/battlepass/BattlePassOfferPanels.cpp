/*
 * Passes the battle-pass window's registration, show and refresh steps on to its two purchase
 * panels, and wires the shop button to the store window. Each step fetches the window's view
 * component, asks it for the nodes and leaves out those that come back null, so a layout lacking
 * one panel still serves the other.
 */
#include "game/ui/battlepass/BattlePassOfferPanels.h"

#include "game/framework/EntityRef.h"
#include "game/ui/battlepass/BattlePassSupport.h"
#include "game/ui/battlepass/UIBattlePass.h"

namespace ui::BattlePassOfferPanels {
namespace {

// Dereferenced without a test: the view component must already be on the window before any
// function below is called.
UIBattlePassViewComponent& ViewOf(const UIBattlePass& window) {
    return *window.GetComponent<UIBattlePassViewComponent>();
}

void OnBpShop(const UIBattlePass& window) {
    BattlePassSupport::OpenWindow(window, UIWindowId::UIBattlePassStore);
}

} // namespace

void RegisterUIEvent(UIBattlePass& window) {
    UIBattlePassViewComponent& view = ViewOf(window);
    if (ESBattlePassPurchase* pass = view.ES_BattlePassPurchase()) ESBattlePassPurchaseSystem::RegisterUIEvent(*pass);
    if (ESBattlePassPointPurchase* points = view.ES_BattlePassPointPurchase())
        ESBattlePassPointPurchaseSystem::RegisterUIEvent(*points);
    // The listener holds an entity ref, not the window itself, so a click that arrives after the
    // window is gone does nothing.
    if (ESBpShopBtn* shop = view.ES_BpShopBtn())
        ESBpShopBtnSystem::AddListener(*shop, [self = framework::EntityRef<UIBattlePass>(window)] {
            if (const UIBattlePass* live = self.Get()) OnBpShop(*live);
        });
}

void ShowWindow(UIBattlePass& window) {
    UIBattlePassViewComponent& view = ViewOf(window);
    if (ESBattlePassPurchase* pass = view.ES_BattlePassPurchase())
        ESBattlePassPurchaseSystem::ShowWindow(*pass, nullptr);
    if (ESBattlePassPointPurchase* points = view.ES_BattlePassPointPurchase())
        ESBattlePassPointPurchaseSystem::ShowWindow(*points, nullptr);
}

void Refresh(UIBattlePass& window) {
    UIBattlePassViewComponent& view = ViewOf(window);
    if (ESBattlePassPurchase* pass = view.ES_BattlePassPurchase()) ESBattlePassPurchaseSystem::Refresh(*pass);
    if (ESBattlePassPointPurchase* points = view.ES_BattlePassPointPurchase())
        ESBattlePassPointPurchaseSystem::Refresh(*points);
}

} // namespace ui::BattlePassOfferPanels
