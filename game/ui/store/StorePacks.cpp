/*
 * Draws the store's real-money packs from the model and starts their purchases. A tap leads to
 * PackPurchase::Buy with an offer id, a function that builds the reward popup's data, and the
 * pack's Refresh. The currency packs share one pair of templates for drawing and buying, the daily
 * packages share one for buying, and the Rules structs plug in the model calls; the newbie pack
 * and the production line have code of their own. A widget reaches its model item through a
 * reference that can come back null, so it is resolved again at each use and not kept as a
 * pointer.
 */
#include "game/ui/store/StorePacks.h"

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/store/offer/PackPurchase.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

// Icons per flight, the same for both currencies whatever amount was granted.
constexpr int32_t kFlyingIcons = 5;

// The model's operations each kind of pack uses, under one set of names.
struct GemPackRules {
    // Constant function pointers, called as Rules::Name(*item) without an object of this type.
    // Another currency pack would need a struct with the same three names to use
    // RefreshCurrencyPack and BuyCurrencyPack.
    static constexpr auto GetFirstTimeRewardValue = &offers::GemTradePurchaseItemSystem::GetFirstTimeRewardValue;
    static constexpr auto GetOriginRewardValue = &offers::GemTradePurchaseItemSystem::GetOriginRewardValue;
    static constexpr auto GetOfferId = &offers::GemTradePurchaseItemSystem::GetOfferId;
};
struct MusicalCoinPackRules {
    static constexpr auto GetFirstTimeRewardValue =
        &offers::MusicalCoinTradePurchaseItemSystem::GetFirstTimeRewardValue;
    static constexpr auto GetOriginRewardValue = &offers::MusicalCoinTradePurchaseItemSystem::GetOriginRewardValue;
    static constexpr auto GetOfferId = &offers::MusicalCoinTradePurchaseItemSystem::GetOfferId;
};
struct AdTicketPackageRules {
    // BuyDailyPackage hands this amount to the popup as the last argument, where the currency
    // packs and the newbie pack pass 0.
    static constexpr auto GetRewardOneAmount = &offers::AdTicketPackageItemSystem::GetRewardOneAmount;
    static constexpr auto GetOfferId = &offers::AdTicketPackageItemSystem::GetOfferId;
};
struct GiftPackageRules {
    static constexpr auto GetRewardOneAmount = &offers::GiftPackageItemSystem::GetRewardOneAmount;
    static constexpr auto GetOfferId = &offers::GiftPackageItemSystem::GetOfferId;
};

// Works for widgets that declare ItemType; ESNewbiePack does not, so its code reads data directly.
// The result is null once the item no longer resolves.
template <class W> typename W::ItemType* ItemOf(const W& self) {
    return self.data.Get();
}

// A node that resolves to null is skipped, so callers can pass view nodes unchecked.
void SetText(uikit::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The transform is only a component; it is the object owning it that is switched on or off.
void ShowNode(uikit::RectTransform* group, bool shown) {
    if (group) SetActiveEx(&group->Owner(), shown);
}

/// A list pack's slot is inactive in the layout until its pack shows there.
template <class W> void ShowInSlot(W& self) {
    SetActiveEx(self.View()->uiTransform, true);
}

/// Sets the set's picture; a key with no sprite leaves the layout's own.
template <class W>
void SetPicture(W& self, std::string_view key, ENode<uikit::Image> W::ViewType::*image, bool nativeSize) {
    framework::EntityScene* scene = self.Domain();
    // The node is chosen by a pointer to a view member, which lets both currency packs share this
    // code though their pictures sit at different layout paths. Without a scene there is no loader
    // to ask, so the target stays null.
    uikit::Image* target = scene ? (self.View()->*image)() : nullptr;
    if (!target) return;
    std::shared_ptr<const assets::Sprite> sprite =
        presentation::ResourcesComponentSystem::LoadSprite(presentation::AssetManagementHelper::Road(*scene), key);
    if (!sprite) return;
    target->SetSprite(std::move(sprite));
    // Must follow SetSprite, since the native size is that of the sprite just set.
    if (nativeSize) target->SetNativeSize();
}

/// The doubled pair while the first grant is to come, the plain amount after it, then the set's picture.
template <class W, class Rules> void RefreshCurrencyPack(W& self, bool nativeSize) {
    const auto* item = ItemOf(self);
    if (!item) return;
    auto* view = self.View();
    if (ESDiscountDoubleText* pair = view->ES_DiscountDoubleText()) {
        // The two amounts are written only while the pair is about to show; otherwise it is just
        // switched off below.
        if (item->isFirstPurchase) {
            ESDiscountDoubleTextSystem::SetDoubleText(*pair, Rules::GetFirstTimeRewardValue(*item));
            ESDiscountDoubleTextSystem::SetOriginText(*pair, Rules::GetOriginRewardValue(*item));
        }
        ESDiscountDoubleTextSystem::SetActive(*pair, item->isFirstPurchase);
    }
    // Takes the opposite of the pair's flag, so the plain amount and the pair do not show
    // together: a first purchase shows the pair, a later one the plain amount.
    SetActive(view->E_Reward(), !item->isFirstPurchase);
    if (!item->isFirstPurchase) SetText(view->E_Reward(), std::to_string(Rules::GetOriginRewardValue(*item)));
    SetPicture(self, item->DocData().RewardSet.ImagePath.View(), &W::ViewType::E_Image, nativeSize);
}

/// The grant of a currency pack: the popup doubles exactly when the grant does.
template <class W, class Rules> void BuyCurrencyPack(W& self, void (*refresh)(W&)) {
    const auto* item = ItemOf(self);
    if (!item) return;
    // Read now, before the purchase starts. The grant ends the first-purchase state and runs
    // before the popup opens, so reading the flag inside the function below would give false and
    // the popup would miss the doubling.
    const bool isDouble = item->isFirstPurchase;
    PackPurchase::Buy(
        self, Rules::GetOfferId(*item),
        [widget = framework::EntityRef<W>(self), isDouble]() -> std::shared_ptr<framework::Entity> {
            // The popup data is built after the purchase was started, when the widget or its item
            // may be gone. Hence a reference is captured and resolved here, and null is returned
            // if either is missing.
            W* live = widget.Get();
            const auto* shown = live ? ItemOf(*live) : nullptr;
            if (!shown) return nullptr;
            return PackPurchase::RewardPopupData(*live, shown->DocData().RewardSet, isDouble, 0);
        },
        refresh);
}

// Forget drops the task, so the caller goes on without waiting for the icons to land. Without a
// scene or a starting object no icons fly.
void FlyFrom(framework::Entity& widget, scene::SceneObject* from, config::CurrencyType type) {
    framework::EntityScene* scene = widget.Domain();
    if (scene && from) UIUtil::FlyCurrency(*scene, from->GetTransform().Position(), kFlyingIcons, type).Forget();
}

/// The grant of a daily package: the popup lists the set and the gems its grant adds on top.
template <class W, class Rules> void BuyDailyPackage(W& self, void (*refresh)(W&)) {
    // Only the item's presence is checked here; the daily limit is the caller's to check, and both
    // tap handlers do so with CanPurchase.
    const auto* item = ItemOf(self);
    if (!item) return;
    PackPurchase::Buy(
        self, Rules::GetOfferId(*item),
        [widget = framework::EntityRef<W>(self)]() -> std::shared_ptr<framework::Entity> {
            W* live = widget.Get();
            const auto* shown = live ? ItemOf(*live) : nullptr;
            if (!shown) return nullptr;
            // Daily packages have no first-purchase doubling, hence the constant false.
            return PackPurchase::RewardPopupData(*live, shown->DocData().RewardSet, false,
                                                 Rules::GetRewardOneAmount(*shown));
        },
        refresh);
}

} // namespace

// Gem pack

void ESGemTradePurchaseItemSystem::RegisterUIEvent(ESGemTradePurchaseItem& self) {
    // The tap has no CanPurchase check, unlike the daily and newbie packs: a currency pack has no
    // sold-out state, only a first purchase and later ones.
    PackPurchase::OnTap<ESGemTradePurchaseItem>(self, [](ESGemTradePurchaseItem& pack) {
        BuyCurrencyPack<ESGemTradePurchaseItem, GemPackRules>(pack, &Refresh);
    });
}

void ESGemTradePurchaseItemSystem::ShowWindow(ESGemTradePurchaseItem& self, framework::Entity*) {
    // Refresh fills in the content but does not activate this widget, so without this step the
    // pack would stay hidden in its slot.
    ShowInSlot(self);
    Refresh(self);
}

void ESGemTradePurchaseItemSystem::Refresh(ESGemTradePurchaseItem& self) {
    // False keeps the picture at the size the layout gives it.
    RefreshCurrencyPack<ESGemTradePurchaseItem, GemPackRules>(self, false);
}

void ESGemTradePurchaseItemSystem::ShowReward(ESGemTradePurchaseItem& self) {
    // The flight starts at the pack itself. Refresh follows at once, perhaps with icons still in
    // the air, and redraws the amount from the item's current first-purchase flag.
    FlyFrom(self, self.View()->UITransform(), config::CurrencyType::Gem);
    Refresh(self);
}

// Musical-coin pack

void ESMusicalCoinTradePurchaseItemSystem::RegisterUIEvent(ESMusicalCoinTradePurchaseItem& self) {
    PackPurchase::OnTap<ESMusicalCoinTradePurchaseItem>(self, [](ESMusicalCoinTradePurchaseItem& pack) {
        BuyCurrencyPack<ESMusicalCoinTradePurchaseItem, MusicalCoinPackRules>(pack, &Refresh);
    });
}

void ESMusicalCoinTradePurchaseItemSystem::ShowWindow(ESMusicalCoinTradePurchaseItem& self, framework::Entity*) {
    ShowInSlot(self);
    Refresh(self);
}

void ESMusicalCoinTradePurchaseItemSystem::Refresh(ESMusicalCoinTradePurchaseItem& self) {
    // True resizes the picture to its sprite, the one difference from the gem pack's drawing.
    RefreshCurrencyPack<ESMusicalCoinTradePurchaseItem, MusicalCoinPackRules>(self, true);
}

void ESMusicalCoinTradePurchaseItemSystem::ShowReward(ESMusicalCoinTradePurchaseItem& self) {
    FlyFrom(self, self.View()->UITransform(), config::CurrencyType::MusicalCoin);
    Refresh(self);
}

// Ad-ticket package

void ESAdTicketPurchaseItemSystem::RegisterUIEvent(ESAdTicketPurchaseItem& self) {
    PackPurchase::OnTap<ESAdTicketPurchaseItem>(self, [](ESAdTicketPurchaseItem& pack) {
        const offers::AdTicketPackageItem* item = ItemOf(pack);
        // The limit is asked at the tap, as the drawing may be out of date. A package that sold
        // out since the last refresh is not bought but redrawn, which brings up its cover.
        if (item && offers::AdTicketPackageItemSystem::CanPurchase(*item))
            BuyDailyPackage<ESAdTicketPurchaseItem, AdTicketPackageRules>(pack, &Refresh);
        else
            Refresh(pack);
    });
}

void ESAdTicketPurchaseItemSystem::ShowWindow(ESAdTicketPurchaseItem& self, framework::Entity*) {
    ShowInSlot(self);
    Refresh(self);
}

void ESAdTicketPurchaseItemSystem::Refresh(ESAdTicketPurchaseItem& self) {
    const offers::AdTicketPackageItem* item = ItemOf(self);
    if (!item) return;
    auto* view = self.View();
    // The same CanPurchase decides the tap, so the cover and the refusal agree.
    const bool soldOut = !offers::AdTicketPackageItemSystem::CanPurchase(*item);
    // The cover follows the model both ways: once the daily count is reset, the next refresh takes
    // it off again.
    ShowNode(view->EG_SoldOut(), soldOut);
    // The badge never comes back: a package sold out once today was not a bargain.
    if (soldOut) SetActive(view->E_ZheKou(), false);
    // Shows what is left, not what is used: with maxTimes 3 and times 1 the text is "2/3". An item
    // without the daily counter leaves the text as it was.
    if (const auto* daily = item->GetComponent<economy::WrapDailyTimes>())
        SetText(view->E_PurchaseTimes(),
                std::to_string(daily->maxTimes - daily->times) + "/" + std::to_string(daily->maxTimes));
    SetText(view->E_AdTicketCount(),
            "x" + std::to_string(offers::AdTicketPackageItemSystem::GetRewardOneAmount(*item)));
}

// Gift package

void ESGiftPackageItemSystem::RegisterUIEvent(ESGiftPackageItem& self) {
    PackPurchase::OnTap<ESGiftPackageItem>(self, [](ESGiftPackageItem& pack) {
        const offers::GiftPackageItem* item = ItemOf(pack);
        // A tap on a sold-out package does nothing at all; unlike the ad-ticket package, it does
        // not redraw either.
        if (item && offers::GiftPackageItemSystem::CanPurchase(*item))
            BuyDailyPackage<ESGiftPackageItem, GiftPackageRules>(pack, &Refresh);
    });
}

void ESGiftPackageItemSystem::ShowWindow(ESGiftPackageItem& self, framework::Entity*) {
    ShowInSlot(self);
    // The loop below only appends cells, so HideWindow has to run between two shows: a set of
    // three rewards shown twice without it would leave six cells.
    const offers::GiftPackageItem* item = ItemOf(self);
    uikit::RectTransform* group = self.View()->EG_RewardGroup();
    if (item && group)
        for (const config::DocReward& reward : item->DocData().RewardSet.RewardList) {
            ESRewardItemImportData& data = ESRewardItemImportDataFactory::New(self, reward);
            ESRewardItem& cell = AddWidget<ESRewardItem>(self, nullptr);
            // The task is not awaited, so the pack shows without waiting for its cells to be set
            // up.
            ESRewardItemSystem::Set(cell, &group->Owner(), data).Forget();
            // Recorded right away, so HideWindow can dispose even a cell whose Set has not
            // finished.
            self.esRewardItemList.emplace_back(cell);
        }
    Refresh(self);
}

void ESGiftPackageItemSystem::Refresh(ESGiftPackageItem& self) {
    const offers::GiftPackageItem* item = ItemOf(self);
    if (!item) return;
    auto* view = self.View();
    const bool soldOut = !offers::GiftPackageItemSystem::CanPurchase(*item);
    ShowNode(view->EG_SoldOut(), soldOut);
    if (soldOut) SetActive(view->E_BiaoQian(), false);
}

void ESGiftPackageItemSystem::HideWindow(ESGiftPackageItem& self) {
    // A cell may already be gone by now, so each reference is resolved before it is disposed.
    for (const framework::EntityRef<ESRewardItem>& cell : self.esRewardItemList)
        if (ESRewardItem* live = cell.Get()) live->Dispose();
    // Leaves the list empty for the next ShowWindow, which builds new cells.
    self.esRewardItemList.clear();
}

// Newbie pack

void ESNewbiePackSystem::RegisterUIEvent(ESNewbiePack& self) {
    PackPurchase::OnTap<ESNewbiePack>(self, [](ESNewbiePack& pack) {
        const offers::NewbiePackageComponent* item = pack.data.Get();
        // Checked before Buy, so a tap on a pack already taken never reaches the purchase step.
        if (!item || !offers::NewbiePackageComponentSystem::CanPurchase(*item)) return;
        PackPurchase::Buy(
            pack, offers::NewbiePackageComponentSystem::GetOfferId(*item),
            [widget = framework::EntityRef<ESNewbiePack>(pack)]() -> std::shared_ptr<framework::Entity> {
                ESNewbiePack* live = widget.Get();
                const offers::NewbiePackageComponent* shown = live ? live->data.Get() : nullptr;
                if (!shown) return nullptr;
                return PackPurchase::RewardPopupData(*live, shown->DocData().RewardSet, false, 0);
            },
            &Refresh);
    });
}

void ESNewbiePackSystem::ShowWindow(ESNewbiePack& self, framework::Entity*) {
    // Bound again at each show. If no package is found the earlier reference stays, and Refresh
    // decides from that.
    if (const framework::EntityScene* scene = self.Domain())
        if (auto* pack = offers::InGameStoreComponentSystem::GetFamily<offers::NewbiePackageComponent>(*scene))
            self.data = framework::EntityRef<offers::NewbiePackageComponent>(*pack);
    Refresh(self);
}

void ESNewbiePackSystem::Refresh(ESNewbiePack& self) {
    const offers::NewbiePackageComponent* item = self.data.Get();
    // A missing package counts as not shown, so the pack is hidden, where the list packs'
    // refreshes above return early and leave the widget as it is.
    const bool shown = item && offers::NewbiePackageComponentSystem::CanShow(*item);
    SetActiveEx(self.View()->uiTransform, shown);
    // shown implies a non-null item, which makes the dereference below valid.
    if (shown)
        SetText(self.View()->E_Text(),
                "x" + std::to_string(offers::NewbiePackageComponentSystem::GetRewardOneAmount(*item)));
}

// Special production line

void ESProductionLinePurchaseItemSystem::RegisterUIEvent(ESProductionLinePurchaseItem& self) {
    PackPurchase::OnTap<ESProductionLinePurchaseItem>(self, [](ESProductionLinePurchaseItem& pack) {
        const offers::SpecialProductionLineItem* item = ItemOf(pack);
        // CanShow doubles as the purchase check: a line no longer on offer ignores the tap.
        if (!item || !offers::SpecialProductionLineItemSystem::CanShow(*item)) return;
        PackPurchase::Buy(
            pack, offers::SpecialProductionLineItemSystem::GetOfferId(*item),
            [widget =
                 framework::EntityRef<ESProductionLinePurchaseItem>(pack)]() -> std::shared_ptr<framework::Entity> {
                ESProductionLinePurchaseItem* live = widget.Get();
                const offers::SpecialProductionLineItem* shown = live ? ItemOf(*live) : nullptr;
                // The grant upgrades the world's conductor and credits nothing of the set.
                return shown ? PackPurchase::PictureOnlyPopupData(*live, shown->DocData().RewardSet) : nullptr;
            },
            &Refresh);
    });
}

void ESProductionLinePurchaseItemSystem::ShowWindow(ESProductionLinePurchaseItem& self, framework::Entity*) {
    // ShowInSlot is not used here, because Refresh itself switches the widget on or off and a line
    // not on offer has to stay hidden.
    Refresh(self);
}

void ESProductionLinePurchaseItemSystem::Refresh(ESProductionLinePurchaseItem& self) {
    const offers::SpecialProductionLineItem* item = ItemOf(self);
    // The null test comes first, so a line whose item is gone is hidden without asking the model.
    SetActiveEx(self.View()->uiTransform, item && offers::SpecialProductionLineItemSystem::CanShow(*item));
}

} // namespace ui
