/*
 * Shows a pop-up for one gift, pays out its bonus, and drives the tip button that presents a gift.
 * An event carrying a gift goes to ShowOrQueue; the window's handler then calls ShowWindowAsync,
 * which stores the gift and starts Load, and Load fills the texts and fetches the bonus cells one
 * after another. A claim comes through OnGet, directly or from the callback of OnAd, and ends in
 * OnClose. The coroutines and callbacks share the window through EntityRef and look it up again
 * after each suspension, because it may be gone by then. The cell list and its version number tie
 * each fetched cell to the show that asked for it.
 */
#include "game/ui/live/collection/UINewGift.h"

#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveIncome.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWidgetHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/live/collection/CollectionSupport.h"
#include "game/ui/live/collection/UIIllustrated.h"
#include "game/ui/main/windows/ShowOrQueue.h"

namespace ui {
namespace {

namespace Gift = production::LiveGiftSystem;
using framework::ScriptBehaviourExtension::SetActive;

// A reward is claimed for the ad, not started as a boost is: the claim caption of the gift pop-ups.
constexpr std::string_view kAdCaptionKey = "飞行物界面/免费广告";
constexpr std::string_view kLevelReachedKey = "新礼物界面/额外奖励项等级";

// The component is dereferenced unchecked, so callers need a window that already has its view.
UINewGiftViewComponent& ViewOf(const UINewGift& self) {
    return *self.GetComponent<UINewGiftViewComponent>();
}

const economy::NumericalCalculationComponent& Numbers() {
    return economy::NumericalCalculationComponent::Required();
}

// A missing picture is the content's fault: reported, and the rest of the window still shows.
template <class W> void ShowSprite(const W& owner, uikit::Image* image, const production::LiveGift& gift) {
    try {
        // Both reading the path and setting the sprite sit inside the try, so an exception from
        // either is logged and the caller carries on with its texts and cells.
        SetSprite(owner, image, gift.DocData().SpritePath.View());
    } catch (const std::exception& e) {
        framework::LogPrinter::Error(e.what());
    }
}

std::string PriceText(const production::LiveGift& gift) {
    const std::string price =
        economy::NumberUnitConversion::ToUnit(production::LiveIncome::GetGiftItemPrice(gift), 1000, 3);
    // Only Money gets the money format; every other currency type is written as gems.
    return gift.DocData().CurrencyType == config::CurrencyType::Money ? RichTextHelper::GetMoneyFormat(price)
                                                                      : RichTextHelper::GetGemFormat(price);
}

// Finds the neighbour by going up to the owning LiveGiftComponent and asking its child dictionary
// for the entry before this gift's config id. Null means that there is no such parent, no earlier
// entry, or an entry that is not a LiveGift.
production::LiveGift* PreviousInChain(const production::LiveGift& gift) {
    const auto* gifts = gift.GetParent<production::LiveGiftComponent>();
    if (!gifts) return nullptr;
    framework::Entity* previous = economy::ConfigIdChildDictComponentSystem::GetPre(
        production::LiveGiftComponentSystem::GetChildDict(*gifts), gift.DocData().Id);
    // The dictionary hands back a plain Entity, so the type is checked before the static_cast,
    // which checks nothing itself.
    return previous && framework::IsA<production::LiveGift>(*previous) ? static_cast<production::LiveGift*>(previous)
                                                                       : nullptr;
}

} // namespace

// -- The gift cell ---------------------------------------------------------------------------------------------

void ESExtraGiftItemSystem::ShowWindow(ESExtraGiftItem& self, framework::Entity* contextData) {
    auto* gift = ContextAs<production::LiveGift>(contextData);
    if (!gift) return;
    self.data = *gift;
    Refresh(self);
}

void ESExtraGiftItemSystem::Refresh(ESExtraGiftItem& self) {
    if (const production::LiveGift* gift = self.data.Get()) ShowSprite(self, self.View()->E_Icon(), *gift);
}

void ESExtraGiftItemSystem::SetLevel(ESExtraGiftItem& self, int32_t count) {
    const production::LiveGift* gift = self.data.Get();
    if (!gift) return;
    ESExtraGiftItemViewComponent& view = *self.View();
    if (uikit::Text* num = view.E_GiftNum()) num->SetText(std::to_string(count));
    // The count goes in as a float, which holds whole numbers exactly up to 16,777,216; larger
    // counts may be rounded.
    const bool levelUp = Gift::CanLevelUpByAddExp(*gift, static_cast<float>(count));
    collection::ShowGroup(view.EG_LevelUpArrow(), levelUp);
    const auto* level = gift->GetComponent<economy::WrapLevelComponent>();
    // The label names the level after the current one: a gift at level 4 shows 5. Without a level
    // component the arrow can still show, but its text stays as it was.
    if (levelUp && level)
        RichTextHelper::SetTextL10N(view.E_LevelUp(), kLevelReachedKey, std::to_string(level->level + 1));
}

// -- The window ------------------------------------------------------------------------------------------------

void UINewGiftSystem::RegisterUIEvent(UINewGift& self) {
    UINewGiftViewComponent& view = ViewOf(self);
    if (ESNoThanksBtn* decline = view.ES_NoThanksBtn()) ESNoThanksBtnSystem::RegisterUIEvent(*decline);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
}

async::Task<> UINewGiftSystem::ShowWindowAsync(UINewGift& self, framework::Entity* contextData) {
    auto* gift = ContextAs<production::LiveGift>(contextData);
    if (!gift) co_return;
    self.data = *gift;
    // A show over the shown window starts again, so that no gift gets a second cell.
    ReleaseIllustratedItem(self);
    if (ESNoThanksBtn* decline = ViewOf(self).ES_NoThanksBtn())
        ESNoThanksBtnSystem::ShowWindow(*decline, self.Parent());
    // Load is not awaited, so the show does not wait for the cells and the buttons are set by
    // Refresh without them.
    Load(self).Forget();
    Refresh(self);
}

void UINewGiftSystem::Refresh(UINewGift& self) {
    UINewGiftViewComponent& view = ViewOf(self);
    const bool byAd = offers::IsRewardAdEnable(self);
    if (ESAdBtn* ad = view.ES_AdBtn()) {
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
        ESAdBtnSystem::SetActive(*ad, byAd);
    }
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, !byAd);
}

async::Task<> UINewGiftSystem::Load(UINewGift& self) {
    production::LiveGift* gift = self.data.Get();
    if (!gift) co_return;
    UINewGiftViewComponent& view = ViewOf(self);
    ShowSprite(self, view.E_Icon(), *gift);
    if (uikit::Text* name = view.E_ItemName()) name->SetText(gift->DocData().Name.Str());
    if (uikit::Text* price = view.E_PriceText()) price->SetText(PriceText(*gift));
    if (uikit::Text* gems = view.E_GemNum()) gems->SetText(std::to_string(Numbers().ExtraGiftRewardGemCount()));
    // References are taken before the first co_await. After it neither the window nor the previous
    // gift may be assumed alive, so the code below goes through these and not through `self` or
    // `previous`.
    const framework::EntityRef<UINewGift> window(self);
    production::LiveGift* previous = PreviousInChain(*gift);
    const framework::EntityRef<production::LiveGift> previousRef =
        previous ? framework::EntityRef<production::LiveGift>(*previous) : framework::EntityRef<production::LiveGift>();
    // Awaiting this cell before asking for the next keeps the order fixed: the new gift's cell is
    // appended first, whatever time each fetch takes.
    co_await LoadGiftItem(self, *gift, Gift::GetLevelUpTotalExp(*gift));
    UINewGift* live = window.Get();
    if (!live) co_return;
    // An empty reference is stored as well, so a gift with nothing before it clears the value left
    // by an earlier show, and OnGet then credits no previous gift.
    live->preLiveGift = previousRef;
    if (production::LiveGift* pre = previousRef.Get())
        co_await LoadGiftItem(*live, *pre, Numbers().ExtraGiftRewardLastLevelCount());
}

async::Task<> UINewGiftSystem::LoadGiftItem(UINewGift& self, production::LiveGift& gift, int32_t count) {
    uikit::Image* content = ViewOf(self).E_ItemContent();
    if (!content) co_return;
    const framework::EntityRef<UINewGift> window(self);
    const framework::EntityRef<production::LiveGift> model(gift);
    // Captured before the fetch and compared after it. If 2 is captured here and the window hides
    // meanwhile, the counter reads 3 and the cell is disposed, even though the window entity still
    // exists.
    const int32_t version = self.itemsVersion;
    ESExtraGiftItem* cell = co_await UIWidgetHelper::FetchPooledWidgetAsync<ESExtraGiftItem>(
        self, presentation::ResourcesPathWrap::ESExtraGiftItem(), &content->Owner());
    if (!cell) co_return;
    UINewGift* live = window.Get();
    production::LiveGift* entity = model.Get();
    if (!live || !entity || live->itemsVersion != version) {
        // The cell is not in `items` yet, so ReleaseIllustratedItem could not find it; it has to
        // be given back here.
        cell->Dispose();
        co_return;
    }
    // ShowWindow has to run first: it sets the cell's `data`, and SetLevel returns at once without
    // it.
    ESExtraGiftItemSystem::ShowWindow(*cell, entity);
    ESExtraGiftItemSystem::SetLevel(*cell, count);
    // From here on ReleaseIllustratedItem is what disposes the cell.
    live->items.emplace_back(*cell);
}

void UINewGiftSystem::OnAd(UINewGift& self) {
    const framework::EntityRef<UINewGift> window(self);
    // The callback holds a reference instead of the window itself, so if the window is gone when
    // it runs, nothing is claimed.
    offers::ShowRewardedFor(self, economy::LoadedTables().Get<config::TbAdEventConfig>()->NewGiftAdReward.View(),
                            [window] {
                                if (UINewGift* live = window.Get()) OnGet(*live);
                            });
}

void UINewGiftSystem::OnGet(UINewGift& self) {
    const framework::EntityRef<UINewGift> window(self);
    if (production::LiveGift* previous = self.preLiveGift.Get())
        Gift::SetValue(*previous, Numbers().ExtraGiftRewardLastLevelCount());
    // The level's total is read now: gifts received while the window was open may have raised the level.
    if (UINewGift* live = window.Get(); live && live->data.Get())
        Gift::SetValue(*live->data.Get(), Gift::GetLevelUpTotalExp(*live->data.Get()));
    // The gems stand outside the window checks, so they are paid even when the window or its gift
    // no longer exists.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, Numbers().ExtraGiftRewardGemCount()});
    if (UINewGift* live = window.Get()) {
        // The flight starts from a node of this window, so its position is read before OnClose
        // hides the window.
        FlyGem(*live);
        OnClose(*live);
    }
}

void UINewGiftSystem::FlyGem(UINewGift& self) {
    framework::EntityScene* scene = self.Domain();
    uikit::RectTransform* from = ViewOf(self).EG_GemItem();
    // Returning here costs only the animation, since OnGet has already added the gems.
    if (!scene || !from) return;
    UIUtil::FlyCurrency(*scene, from->Owner().GetTransform().Position(), UINewGift::kFlyingGems,
                        config::CurrencyType::Gem)
        .Forget();
}

void UINewGiftSystem::OnClose(UINewGift& self) {
    // A window without a scene skips the collection's refresh but is still hidden.
    if (framework::EntityScene* scene = self.Domain()) RefreshCollection(*scene);
    HideWindow(self, UINewGift::kWindowId);
}

void UINewGiftSystem::ReleaseIllustratedItem(UINewGift& self) {
    // Stepped even when the list is empty, because a first cell may still be on its way.
    ++self.itemsVersion;
    // The list is moved to a local and the member cleared before anything is disposed, so the loop
    // does not depend on `items` staying unchanged. The explicit clear is needed because a
    // moved-from vector has no guaranteed content.
    const std::vector<framework::EntityRef<ESExtraGiftItem>> cells = std::move(self.items);
    self.items.clear();
    for (const auto& cell : cells)
        if (ESExtraGiftItem* live = cell.Get()) live->Dispose();
}

void UINewGiftEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UINewGift* window = uiWindow.GetComponent<UINewGift>()) UINewGiftSystem::RegisterUIEvent(*window);
}

async::Task<> UINewGiftEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UINewGift* window = uiWindow.GetComponent<UINewGift>())
        co_await UINewGiftSystem::ShowWindowAsync(*window, contextData);
}

void UINewGiftEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UINewGift* window = uiWindow.GetComponent<UINewGift>()) UINewGiftSystem::ReleaseIllustratedItem(*window);
}

// -- The handler -------------------------------------------------------------------------------------------------

async::Task<> LiveGiftManualAvailableEventShowUINewGift::Run(framework::EntityScene& scene,
                                                             production::LiveGiftManualAvailableEvent a) {
    UIComponent* windows = scene.GetComponent<UIComponent>();
    // The event carries a reference, so the gift may have gone before this runs; then no window is
    // opened.
    if (production::LiveGift* gift = a.data.Get(); gift && windows) ShowOrQueue(*windows, UINewGift::kWindowId, gift);
    co_return;
}

// -- The tip ---------------------------------------------------------------------------------------------------

async::Task<> ESNewGiftTipBtnSystem::Load(ESNewGiftTipBtn& self, framework::Entity* liveGift,
                                          scene::SceneObject* parent) {
    auto* gift = ContextAs<production::LiveGift>(liveGift);
    framework::EntityScene* scene = self.Domain();
    if (!gift || !scene) co_return;
    self.data = *gift;
    const framework::EntityRef<ESNewGiftTipBtn> tip(self);
    // The release step captures the scene by reference, not the tip, because it has to work while
    // the tip is being disposed. If the scene has gone too, it does nothing.
    NodeReturn release = [root = framework::EntityRef<framework::EntityScene>(*scene)](scene::SceneObject& node) {
        if (framework::EntityScene* live = root.Get())
            presentation::AssetManagementHelper::ReleaseInstance(*live, &node);
    };
    const bool loaded = co_await UIWidgetHelper::LoadOwnNodeAsync(
        self,
        presentation::AssetManagementHelper::InstantiateAsync(
            *scene, std::string(presentation::ResourcesPathWrap::ESNewGiftTipBtn()), parent),
        std::move(release));
    // The button and picture belong to the node just loaded, so wiring and drawing wait until the
    // load has succeeded and the tip is known to be alive.
    ESNewGiftTipBtn* live = tip.Get();
    if (!loaded || !live) co_return;
    RegisterUIEvent(*live);
    Refresh(*live);
}

void ESNewGiftTipBtnSystem::RegisterUIEvent(ESNewGiftTipBtn& self) {
    uikit::Button* button = self.View()->E_Button();
    if (!button) return;
    // Without this, registering twice would leave two listeners and one tap would run OnBtn twice.
    button->OnClick().RemoveAll();
    AddClick(self, button, &OnBtn);
}

void ESNewGiftTipBtnSystem::Refresh(ESNewGiftTipBtn& self) {
    if (const production::LiveGift* gift = self.data.Get()) ShowSprite(self, self.View()->E_GiftImg(), *gift);
}

void ESNewGiftTipBtnSystem::OnBtn(ESNewGiftTipBtn& self) {
    const framework::EntityRef<ESNewGiftTipBtn> tip(self);
    if (production::LiveGift* gift = self.data.Get()) Gift::ManualAvailable(*gift);
    // The tip is looked up again in case ManualAvailable led to its disposal. It goes even when
    // its gift no longer exists, so a dead tip does not stay on screen.
    if (ESNewGiftTipBtn* live = tip.Get()) live->Dispose();
}

} // namespace ui
