/*
 * Sells one pass from two places, a panel and a separate window, and plays the display that
 * follows a grant. Both holders bind the same store item, build their offer with PassOffer and
 * decide their visibility with Owned, so they agree on terms and state. A tap runs through
 * BuyAction; the grant event reaches BattlePassPurchaseEventHandleUIRewardInfo, which updates the
 * panel first and closes the window after.
 */
#include "game/ui/battlepass/ESBattlePassPurchase.h"

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/battlepass/BattlePassSupport.h"
#include "game/ui/battlepass/BuyAction.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

using offers::BattlePassPurchase;
using offers::BattlePassPurchaseSystem::HasPurchased;

// The number of icons that fly, for show only. It is not the amount granted.
constexpr int32_t kCoinIcons = 5;

BattlePassPurchase* PassPurchaseOf(const framework::Entity& from) {
    const framework::EntityScene* scene = from.Domain();
    return scene ? offers::BattlePassStoreComponentSystem::GetItem<BattlePassPurchase>(*scene) : nullptr;
}

// Without a scene the pass counts as not owned, so the offer stays visible.
bool Owned(const framework::Entity& from) {
    const framework::EntityScene* scene = from.Domain();
    return scene && HasPurchased(*scene);
}

// Works for any holder with a `data` reference to the pass, which lets the panel and the window
// share it. An unbound holder gives no offer, and its tap does nothing.
template <class Holder> std::optional<BuyAction::Offer> PassOffer(const Holder& holder) {
    const BattlePassPurchase* pass = holder.data.Get();
    if (!pass) return std::nullopt;
    return BuyAction::Offer{offers::BattlePassPurchaseSystem::GetOfferId(*pass), &pass->DocData().RewardSet};
}

} // namespace

void ESBattlePassPurchaseSystem::RegisterUIEvent(ESBattlePassPurchase& self) {
    BuyAction::Add(self, self.View()->ES_RealCurrencyBtn(), &PassOffer<ESBattlePassPurchase>, &Refresh);
}

void ESBattlePassPurchaseSystem::ShowWindow(ESBattlePassPurchase& self, framework::Entity*) {
    if (BattlePassPurchase* pass = PassPurchaseOf(self)) self.data = *pass;
    Refresh(self);
}

void ESBattlePassPurchaseSystem::Refresh(ESBattlePassPurchase& self) {
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, !Owned(self));
}

void ESBattlePassPurchaseSystem::ShowReward(ESBattlePassPurchase& self) {
    if (framework::EntityScene* scene = self.Domain()) {
        const ESRealCurrencyBtn* button = self.View()->ES_RealCurrencyBtn();
        // The start position is read before Refresh hides the panel. The flight is not awaited, so
        // the panel disappears while the coins are still in the air.
        UIUtil::FlyCurrency(*scene, BattlePassSupport::WorldPosition(button ? button->View()->UITransform() : nullptr),
                            kCoinIcons, config::CurrencyType::MusicalCoin)
            .Forget();
    }
    Refresh(self);
}

void UIPurchaseBpSystem::RegisterUIEvent(UIPurchaseBp& self) {
    auto* view = self.GetComponent<UIPurchaseBpViewComponent>();
    // The close button is a nested widget, so both it and its inner button are checked. If either
    // is absent, the buy action below is still registered.
    if (ESCloseBtn* close = view->ES_CloseBtn())
        if (uikit::Button* button = close->View()->E_CloseButton())
            button->OnClick().Add([window = framework::EntityRef<UIPurchaseBp>(self)] {
                if (UIPurchaseBp* live = window.Get()) OnClose(*live);
            });
    BuyAction::Add(self, view->ES_RealCurrencyBtn(), &PassOffer<UIPurchaseBp>, &Refresh);
}

async::Task<> UIPurchaseBpSystem::ShowWindowAsync(UIPurchaseBp& self, framework::Entity*) {
    // Only the reference is bound here. Unlike the panel's ShowWindow, this one does not call
    // Refresh.
    if (BattlePassPurchase* pass = PassPurchaseOf(self)) self.data = *pass;
    co_return;
}

void UIPurchaseBpSystem::Refresh(UIPurchaseBp& self) {
    framework::ScriptBehaviourExtension::SetActiveEx(self.GetComponent<UIPurchaseBpViewComponent>()->uiTransform,
                                                     !Owned(self));
}

void UIPurchaseBpSystem::OnClose(UIPurchaseBp& self) {
    if (UIComponent* windows = BattlePassSupport::Windows(self))
        UIComponentSystem::HideWindow(*windows, UIPurchaseBp::kWindowId);
}

void UIPurchaseBpEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIPurchaseBp* window = uiWindow.GetComponent<UIPurchaseBp>()) UIPurchaseBpSystem::RegisterUIEvent(*window);
}

async::Task<> UIPurchaseBpEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // Awaited rather than forgotten, so the window's show step does not finish before the pass is
    // bound.
    if (UIPurchaseBp* window = uiWindow.GetComponent<UIPurchaseBp>())
        co_await UIPurchaseBpSystem::ShowWindowAsync(*window, contextData);
}

// ShowReward ends in Refresh, which hides the panel only if ownership is already recorded when
// this event runs. A raiser of the event must therefore set the purchased state first.
async::Task<> BattlePassPurchaseEventHandleUIRewardInfo::Run(framework::EntityScene& scene,
                                                             offers::BattlePassPurchaseEvent) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    if (!windows) co_return;
    if (UIBattlePass* battlePass = UIComponentSystem::GetWindow<UIBattlePass>(*windows))
        if (ESBattlePassPurchase* panel =
                battlePass->GetComponent<UIBattlePassViewComponent>()->ES_BattlePassPurchase())
            ESBattlePassPurchaseSystem::ShowReward(*panel);
    // Hiding keeps the entity alive. When the purchase began in this window, BuyAction still has
    // to resolve it afterwards, because the reward popup's record becomes its child.
    if (UIPurchaseBp* offer = UIComponentSystem::GetWindow<UIPurchaseBp>(*windows)) UIPurchaseBpSystem::OnClose(*offer);
}

} // namespace ui
