/*
 * Fills and drives the battle-pass store's widgets from the offers model, which keeps the counts;
 * the widgets hold only references to its items. Showing a widget ends in its refresh, and a
 * refresh reads the model again, so it can run at any moment after the data is bound. A pack's
 * purchase comes back as an event that finds the pack's widget by its config id and lets it
 * celebrate. The ad items share one template: a click leads to the claim directly or through a
 * rewarded ad, and a successful claim leads to the reward popup and a refresh. Widget references
 * taken by callbacks are looked up again when the callback runs.
 */
#include "game/ui/battlepass/BattlePassStoreItems.h"

#include <memory>
#include <string>

#include "game/config/Tables.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/ui/battlepass/BattlePassSupport.h"
#include "game/ui/battlepass/BuyAction.h"
#include "game/ui/battlepass/UIBattlePassStore.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/windows/UIReward.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActiveEx;
using offers::BattlePassCurrencyPackPurchaseItem;
using offers::BattlePassCurrencyPackPurchaseItemSystem::CanClaimReward;

// The icon count of one flight, handed to FlyCurrency for each flying reward whatever the reward's
// amount.
constexpr int32_t kFlyIcons = 5;
// A reward is claimed for the ad, not started as a boost is: the claim caption of the gift pop-ups.
constexpr std::string_view kAdCaptionKey = "飞行物界面/免费广告";

// Plain "left/most" text without clamping: 2 and 3 give "2/3".
std::string Fraction(int32_t left, int32_t most) {
    return std::to_string(left) + "/" + std::to_string(most);
}

// Empty while no pack is bound. Otherwise the offer points at the reward set inside the pack's
// config row instead of holding its own list.
std::optional<BuyAction::Offer> PackOffer(const ESBattlePassCurrencyPack& self) {
    const BattlePassCurrencyPackPurchaseItem* pack = self.data.Get();
    if (!pack) return std::nullopt;
    return BuyAction::Offer{offers::BattlePassCurrencyPackPurchaseItemSystem::GetOfferId(*pack),
                            &pack->DocData().RewardSet};
}

// The currency bar's icon a pack's reward flies as; money shows in the bar without a flight, and the other
// kinds have no place in the bar.
config::CurrencyType FlyingCurrency(config::ERewardType type) {
    // None doubles as the "no flight" answer that FlyUI tests for, so a new reward kind stays
    // grounded until it gets a case here.
    switch (type) {
    case config::ERewardType::Gem:
        return config::CurrencyType::Gem;
    case config::ERewardType::MusicalCoin:
        return config::CurrencyType::MusicalCoin;
    default:
        return config::CurrencyType::None;
    }
}

// What tells the twin ad items apart.
template <class Item> struct AdTwin;

// The general template has no body, so an ad item without its own specialization fails to compile
// instead of picking up the wrong calls. kPlacement is a pointer to a member of the ad config row;
// OnAd applies it to the loaded row.
template <> struct AdTwin<offers::BattlePassMusicalCoinTradeAdItem> {
    static constexpr auto kPlacement = &config::DocAdEventConfig::ESBattlePassMusicalCoinAdItem;
    static bool Claim(offers::BattlePassMusicalCoinTradeAdItem& item) {
        return offers::BattlePassMusicalCoinTradeAdItemSystem::ClaimReward(item);
    }
    static bool Left(const offers::BattlePassMusicalCoinTradeAdItem& item) {
        return offers::BattlePassMusicalCoinTradeAdItemSystem::CanClaimReward(item);
    }
    static int32_t Value(const offers::BattlePassMusicalCoinTradeAdItem& item) {
        return offers::BattlePassMusicalCoinTradeAdItemSystem::GetRewardValue(item);
    }
};

template <> struct AdTwin<offers::BattlePassPointAdItem> {
    static constexpr auto kPlacement = &config::DocAdEventConfig::ESBattlePassPointAdItem;
    static bool Claim(offers::BattlePassPointAdItem& item) {
        return offers::BattlePassPointAdItemSystem::ClaimReward(item);
    }
    static bool Left(const offers::BattlePassPointAdItem& item) {
        return offers::BattlePassPointAdItemSystem::CanClaimReward(item);
    }
    static int32_t Value(const offers::BattlePassPointAdItem& item) {
        return offers::BattlePassPointAdItemSystem::GetRewardValue(item);
    }
};

} // namespace

// The currency pack

void ESBattlePassCurrencyPackSystem::RegisterUIEvent(ESBattlePassCurrencyPack& self) {
    // The offer goes in as a function, not as a value, so the button can be registered while the
    // widget has no pack yet.
    BuyAction::Add(self, self.View()->ES_RealCurrencyBtn(), &PackOffer, &Refresh);
}

void ESBattlePassCurrencyPackSystem::ShowWindow(ESBattlePassCurrencyPack& self, framework::Entity*) {
    // The cells of an earlier showing go first; without this, a second show would append its cells
    // to the old ones.
    HideWindow(self);
    const BattlePassCurrencyPackPurchaseItem* pack = self.data.Get();
    uikit::RectTransform* group = self.View()->EG_RewardGroup();
    if (pack && group)
        for (const config::DocReward& reward : pack->DocData().RewardSet.RewardList) {
            ESRewardItemImportData& record = ESRewardItemImportDataFactory::New(self, reward);
            auto& cell = self.AddChild<ESRewardItem>();
            // The cell is listed before its node is requested. Set is not awaited, so HideWindow
            // can already find and dispose a cell that is still filling in.
            self.esRewardItemList.emplace_back(cell);
            ESRewardItemSystem::Set(cell, &group->Owner(), record).Forget();
        }
    Refresh(self);
}

void ESBattlePassCurrencyPackSystem::Refresh(ESBattlePassCurrencyPack& self) {
    const BattlePassCurrencyPackPurchaseItem* pack = self.data.Get();
    // Without a pack the cover and the count keep what they last showed.
    if (!pack) return;
    auto* view = self.View();
    if (uikit::RectTransform* cover = view->EG_SoldOut())
        SetActiveEx(scene::ObjectRef(&cover->Owner()), !CanClaimReward(*pack));
    if (uikit::Text* count = view->E_NumText())
        count->SetText("(" + Fraction(pack->claimedRewardTimes, pack->DocData().MaxTimes) + ")");
}

void ESBattlePassCurrencyPackSystem::HideWindow(ESBattlePassCurrencyPack& self) {
    BattlePassSupport::DisposeAll(self.esRewardItemList);
}

void ESBattlePassCurrencyPackSystem::PurchaseSuccess(ESBattlePassCurrencyPack& self) {
    FlyUI(self);
    Refresh(self);
}

void ESBattlePassCurrencyPackSystem::FlyUI(ESBattlePassCurrencyPack& self) {
    framework::EntityScene* scene = self.Domain();
    const BattlePassCurrencyPackPurchaseItem* pack = self.data.Get();
    if (!scene || !pack) return;
    // Taken once, so all flights of the set start from the same point. A set of gems, money and
    // musical coins makes two flights, ten icons in all.
    const scene::Vec3 from = BattlePassSupport::WorldPosition(self.View()->UITransform());
    for (const config::DocReward& reward : pack->DocData().RewardSet.RewardList)
        if (const config::CurrencyType currency = FlyingCurrency(reward.Type); currency != config::CurrencyType::None)
            UIUtil::FlyCurrency(*scene, from, kFlyIcons, currency).Forget();
}

async::Task<> BattlePassCurrencyPackPurchaseItemPurchaseSuccessEventHandleUIRewardInfo::Run(
    framework::EntityScene& scene, offers::BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent a) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    UIBattlePassStore* store = windows ? UIComponentSystem::GetWindow<UIBattlePassStore>(*windows) : nullptr;
    if (!store) co_return;
    for (const auto& listed : store->esBattlePassCurrencyPackList) {
        ESBattlePassCurrencyPack* pack = listed.Get();
        const BattlePassCurrencyPackPurchaseItem* item = pack ? pack->data.Get() : nullptr;
        const auto* id = item ? item->GetComponent<economy::ConfigIdComponent>() : nullptr;
        // Matched by config id because the event carries no widget. The search ends at the first
        // match, so a row listed twice celebrates once; entries whose widget, item or id is gone
        // are passed over.
        if (id && id->configId == a.configId) {
            ESBattlePassCurrencyPackSystem::PurchaseSuccess(*pack);
            co_return;
        }
    }
}

// The ad items

template <class W> void BattlePassAdItemSystem<W>::RegisterUIEvent(W& self) {
    auto* view = self.View();
    // The listeners hold an entity reference, not the widget itself: a click that arrives after
    // the widget is disposed finds nothing and does nothing.
    const framework::EntityRef<W> item(self);
    if (ESAdBtn* ad = view->ES_AdBtn())
        ESAdBtnSystem::AddListener(*ad, [item] {
            if (W* live = item.Get()) OnAd(*live);
        });
    if (ESGetBtn* get = view->ES_GetBtn())
        ESGetBtnSystem::AddListener(*get, [item] {
            if (W* live = item.Get()) OnGet(*live);
        });
}

template <class W> void BattlePassAdItemSystem<W>::ShowWindow(W& self, framework::Entity*) {
    // When the scene has no such item, data keeps its former value, and Refresh leaves the widget
    // untouched if that is empty.
    if (const framework::EntityScene* scene = self.Domain())
        if (auto* item = offers::BattlePassStoreComponentSystem::GetItem<typename W::ItemType>(*scene))
            self.data = *item;
    Refresh(self);
}

template <class W> void BattlePassAdItemSystem<W>::Refresh(W& self) {
    using Twin = AdTwin<typename W::ItemType>;
    const typename W::ItemType* item = self.data.Get();
    if (!item) return;
    auto* view = self.View();
    // The two flags decide all three nodes, so exactly one of them is wanted at a time: a claim
    // left with ads on shows the ad button, a claim left with ads off the get button, and no claim
    // left the cover, whatever the ads.
    const bool left = Twin::Left(*item);
    const bool adsOn = offers::IsRewardAdEnable(self);
    if (ESAdBtn* ad = view->ES_AdBtn()) {
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
        ESAdBtnSystem::SetActive(*ad, left && adsOn);
    }
    if (ESGetBtn* get = view->ES_GetBtn()) ESGetBtnSystem::SetActive(*get, left && !adsOn);
    if (uikit::RectTransform* cover = view->EG_SoldOut()) SetActiveEx(scene::ObjectRef(&cover->Owner()), !left);
    if (uikit::Text* value = view->E_BpDotsNumber()) value->SetText("x" + std::to_string(Twin::Value(*item)));
    if (uikit::Text* count = view->E_Count())
        count->SetText(Fraction(item->claimedRewardTimes, item->DocData().MaxTimes));
}

template <class W> void BattlePassAdItemSystem<W>::OnAd(W& self) {
    using Twin = AdTwin<typename W::ItemType>;
    const typename W::ItemType* item = self.data.Get();
    const framework::EntityScene* scene = self.Domain();
    const auto* ads = scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
    auto* view = ads ? ads->GetComponent<offers::AdViewComponent>() : nullptr;
    // Asked before the ad starts, so nobody watches one for a claim that is already used up.
    // Nothing is claimed here.
    if (!item || !view || !Twin::Left(*item)) return;
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    offers::AdViewComponentSystem::ShowRewarded(*view, (placements.*Twin::kPlacement).Str(),
                                                [widget = framework::EntityRef<W>(self)] {
                                                    // The widget may be gone by the time the ad ends,
                                                    // hence the lookup. OnGet then checks again that a
                                                    // claim is left, since the count may have changed
                                                    // during the ad.
                                                    if (W* live = widget.Get()) OnGet(*live);
                                                });
}

template <class W> void BattlePassAdItemSystem<W>::OnGet(W& self) {
    using Twin = AdTwin<typename W::ItemType>;
    typename W::ItemType* item = self.data.Get();
    // The order matters: Claim changes the model, so it comes last and runs only with an item that
    // has a claim left. When it returns false, neither popup nor refresh follows.
    if (!item || !Twin::Left(*item) || !Twin::Claim(*item)) return;
    // The claim grants the set's first reward alone, so that is what the popup lists.
    UIRewardImportData& granted = UIRewardImportDataFactory::New(self, item->DocData().RewardSet, false);
    // Needs a set with at least one reward. Only the popup's record is narrowed: a set of three
    // rewards still has three in its config row.
    granted.RewardList = granted.RewardList.first(1);
    if (UIComponent* windows = BattlePassSupport::Windows(self))
        UIRewardSystem::ShowGranted(*windows, granted);
    else
        granted.Dispose();
    // Runs with or without the popup, so the count and the buttons reflect the claim just made.
    Refresh(self);
}

// The template's bodies live in this source file, so other sources can link only to the
// instantiations listed here. A further ad item needs its own AdTwin specialization and a line
// beside these.
template struct BattlePassAdItemSystem<ESBattlePassMusicalCoinAdItem>;
template struct BattlePassAdItemSystem<ESBattlePassPointAdItem>;

} // namespace ui
