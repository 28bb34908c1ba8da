/*
 * Drives the panel that sells pass points. ShowWindow binds the scene's pack, Refresh derives the
 * visible controls from that pack and from ownership of the pass, and a tap goes through
 * BuyAction, which calls PointOffer for the terms and Refresh once the purchase is over. The bound
 * reference is the state they share, so ShowWindow has to come before a tap can buy.
 */
#include "game/ui/battlepass/ESBattlePassPointPurchase.h"

#include <string>

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/ui/battlepass/BuyAction.h"

namespace ui {
namespace {

using offers::BattlePassPointPurchase;
using offers::BattlePassPointPurchaseSystem::CanPurchase;

// Runs at each tap, not at registration, so a pack bound later is still found. With no pack it
// gives nothing and the tap ends there.
std::optional<BuyAction::Offer> PointOffer(const ESBattlePassPointPurchase& self) {
    const BattlePassPointPurchase* pack = self.data.Get();
    if (!pack) return std::nullopt;
    return BuyAction::Offer{offers::BattlePassPointPurchaseSystem::GetOfferId(*pack), &pack->DocData().RewardSet};
}

// A scene without a battle pass counts as complete: nothing could take the points, so the gray
// button shows.
bool EveryTierComplete(const framework::EntityScene& scene) {
    const auto* pass = scene.GetComponent<offers::BattlePassComponent>();
    return !pass || offers::BattlePassComponentSystem::IsAllChildMax(*pass);
}

} // namespace

void ESBattlePassPointPurchaseSystem::RegisterUIEvent(ESBattlePassPointPurchase& self) {
    BuyAction::Add(self, self.View()->ES_RealCurrencyBtn(), &PointOffer, &Refresh);
}

void ESBattlePassPointPurchaseSystem::ShowWindow(ESBattlePassPointPurchase& self, framework::Entity*) {
    if (const framework::EntityScene* scene = self.Domain())
        if (auto* pack = offers::BattlePassStoreComponentSystem::GetItem<BattlePassPointPurchase>(*scene))
            self.data = *pack;
    Refresh(self);
}

void ESBattlePassPointPurchaseSystem::Refresh(ESBattlePassPointPurchase& self) {
    const framework::EntityScene* scene = self.Domain();
    const BattlePassPointPurchase* pack = self.data.Get();
    auto* view = self.View();
    // Past the return below, scene and pack are known to be non-null. While hidden, the child
    // controls keep their last state.
    const bool shown = scene && pack && offers::BattlePassPurchaseSystem::HasPurchased(*scene);
    framework::ScriptBehaviourExtension::SetActiveEx(view->uiTransform, shown);
    if (!shown) return;
    const bool left = CanPurchase(*pack);
    if (ESRealCurrencyBtn* buy = view->ES_RealCurrencyBtn())
        framework::ScriptBehaviourExtension::SetActiveEx(buy->View()->uiTransform, left);
    // The two conditions are not opposites: with a grant left and every tier complete, both
    // buttons are active.
    if (ESGrayGetBtn* gray = view->ES_GrayGetBtn())
        ESGrayGetBtnSystem::SetActive(*gray, !left || EveryTierComplete(*scene));
    if (uikit::Text* limit = view->E_LimitText())
        limit->SetText(std::to_string(pack->claimedRewardTimes) + "/" + std::to_string(pack->DocData().MaxTimes));
}

} // namespace ui
