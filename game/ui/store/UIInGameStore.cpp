/*
 * Runs the store window: it builds list widgets from the item dictionaries of the offer families,
 * shows and refreshes them together with the fixed widgets, and switches between the three pages.
 * Tables at the top tie each list to its view group and its items, and the slot tables supply the
 * operations to run on each widget, so the window code never names a widget type. The store and
 * its view must exist before InitWindow, which fills store.lists; registering, showing, refreshing
 * and hiding then walk those lists and reach fixed widgets through FixedWidget, which makes them
 * on demand. Tab handlers and ShowTab both end in a scroll to the top, held as one tween in the
 * view. References are weak throughout, so a widget or store that has gone is skipped.
 */
#include "game/ui/store/UIInGameStore.h"

#include <stdexcept>
#include <string>

#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/store/CoinTrades.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/world/World.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/store/offer/CurrencyLift.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActiveEx;
using offers::InGameStoreComponentSystem::GetFamily;
using View = UIInGameStoreViewComponent;
using Dict = economy::ConfigIdChildDictComponent;

constexpr float kTabScrollSeconds = 0.3f;

// Throws when the entity is in no scene, so callers can use the result without a null check.
framework::EntityScene& SceneOf(const framework::Entity& entity) {
    framework::EntityScene* scene = entity.Domain();
    if (!scene) throw std::logic_error("the store is in no scene");
    return *scene;
}

// Turns a null lookup into a logic_error that names what was missing. Use it for what the store
// can't work without; optional nodes such as toggles are tested for null where they are used.
template <class T> T& Required(T* found, std::string_view what) {
    if (!found) throw std::logic_error("the store has no " + std::string(what));
    return *found;
}

template <class Family> Family& FamilyOf(const framework::EntityScene& scene) {
    return Required(GetFamily<Family>(scene), framework::TypeOf<Family>().ShortName());
}

// The accessor is a template argument rather than a parameter, so each instantiation is a plain
// function of the scene alone. That gives all families one signature, which ListRow::items can
// point to.
template <class Family, Dict& (*GetChildDict)(const Family&)> Dict& ItemsOf(const framework::EntityScene& scene) {
    return GetChildDict(FamilyOf<Family>(scene));
}

/// Where the items of one family go (the group, found by the view) and where they come from.
struct ListRow {
    // Used both to find the slot table entry and, cast to size_t, to index store.lists.
    StoreList list;
    // A pointer to member, because the table is static while each window has its own view;
    // InitWindow applies it with view.*row.group.
    ENode<uikit::RectTransform> View::*group;
    Dict& (*items)(const framework::EntityScene&);
};

// In the order of StoreList.
const ListRow kListRows[] = {
    {StoreList::GemTrade, &View::EG_GemTradeGroup,
     &ItemsOf<offers::GemTradeComponent, &offers::GemTradeComponentSystem::GetChildDict>},
    {StoreList::MusicalCoinTrade, &View::EG_MusicalCoiniGroup,
     &ItemsOf<offers::MusicalCoinTradeComponent, &offers::MusicalCoinTradeComponentSystem::GetChildDict>},
    {StoreList::ProductionLine, &View::EG_ConductorGroup,
     &ItemsOf<offers::SpecialProductionLineComponent, &offers::SpecialProductionLineComponentSystem::GetChildDict>},
    {StoreList::GiftPackage, &View::EG_GiftGroup,
     &ItemsOf<offers::GiftPackageComponent, &offers::GiftPackageComponentSystem::GetChildDict>},
    {StoreList::AdTicket, &View::EG_AdTicketGroup,
     &ItemsOf<offers::AdTicketPackageComponent, &offers::AdTicketPackageComponentSystem::GetChildDict>},
    {StoreList::AlarmClockTrade, &View::EG_AlarmClockGroup,
     &ItemsOf<offers::AlarmClockTradeComponent, &offers::AlarmClockTradeComponentSystem::GetChildDict>},
    {StoreList::PropTrade, &View::EG_OtherPropGroup,
     &ItemsOf<offers::PropTradeComponent, &offers::PropTradeComponentSystem::GetChildDict>},
};

// CloseBtn is left out because ShowWindowAsync shows it separately, with the window as its context
// instead of null.
constexpr StoreFixed kShowOrder[] = {StoreFixed::PermanentlyAdRemove,    StoreFixed::RemoveInterstitialAd,
                                     StoreFixed::RemoveRewardAd,         StoreFixed::GemTradeAdItem,
                                     StoreFixed::MusicalCoinTradeAdItem, StoreFixed::NewbiePack,
                                     StoreFixed::FirstPurchasePack,      StoreFixed::RandomGiftPurchaseItem};
// Only these slots are refreshed by Refresh. CloseBtn and the two ad items, GemTradeAdItem and
// MusicalCoinTradeAdItem, are not among them, so a refresh operation given to one of those runs
// only through RefreshFixed.
constexpr StoreFixed kRefreshOrder[] = {StoreFixed::RemoveInterstitialAd,   StoreFixed::RemoveRewardAd,
                                        StoreFixed::PermanentlyAdRemove,    StoreFixed::NewbiePack,
                                        StoreFixed::RandomGiftPurchaseItem, StoreFixed::FirstPurchasePack};

const StoreListWidgets& Lists() {
    return framework::EntityEventSystem::Instance()->Slots<StoreListWidgets>();
}
const StoreFixedWidgets& Fixed() {
    return framework::EntityEventSystem::Instance()->Slots<StoreFixedWidgets>();
}

View& ViewOf(const UIInGameStore& store) {
    return Required(store.View(), "view");
}

// Passes null through, so a node the layout lacks stays null and each caller decides whether that
// is an error.
scene::SceneObject* NodeOf(uikit::RectTransform* transform) {
    return transform ? &transform->Owner() : nullptr;
}

/// Every list widget of the filled rows, list by list, items in list order.
template <class Visit> void ForEachListWidget(const UIInGameStore& store, Visit&& visit) {
    // The entry is looked up once per row and given to the visitor with each widget. Operations in
    // an entry may be absent, so the visitor must test the one it wants before calling it.
    for (const ListRow& row : kListRows) {
        const StoreWidget* entry = Lists().Find(row.list);
        if (!entry) continue;
        for (const framework::EntityRef<framework::Entity>& widget : store.lists[static_cast<size_t>(row.list)])
            if (framework::Entity* live = widget.Get()) visit(*entry, *live);
    }
}

// Visits at most one widget, and makes it first if it doesn't exist yet. Nothing is called when
// the slot is empty or the view has no root.
void ForFixed(UIInGameStore& store, StoreFixed slot,
              const std::function<void(const StoreWidget&, framework::Entity&)>& visit) {
    const StoreWidget* entry = Fixed().Find(slot);
    if (framework::Entity* widget = entry ? UIInGameStoreSystem::FixedWidget(store, slot) : nullptr)
        visit(*entry, *widget);
}

void SetPage(uikit::RectTransform* page, bool shown) {
    SetActiveEx(NodeOf(page), shown);
}

void SetMark(uikit::Image* mark, bool shown) {
    framework::ScriptBehaviourExtension::SetActive(mark, shown);
}

/// A page handler: its own page and mark as `isOn` says, the two other pages the other way, the other marks
/// hidden.
void ShowPage(UIInGameStore& store, StoreTab tab, bool isOn) {
    // Each page is shown when (its tab == tab) == isOn. Package switched on gives true, false,
    // false: only the packages page shows. Package switched off gives false, true, true: both
    // other pages show, until the handler of a tab switched on picks one. When several handlers
    // run, the last one decides which pages remain.
    View& view = ViewOf(store);
    SetPage(view.EG_PackagesPage(), (tab == StoreTab::Package) == isOn);
    SetPage(view.EG_DiamondPage(), (tab == StoreTab::Diamond) == isOn);
    SetPage(view.EG_YueQiBiMaiDaoJu(), (tab == StoreTab::PropStore) == isOn);
    SetMark(view.E_SelectPackage(), tab == StoreTab::Package && isOn);
    SetMark(view.E_SelectDiamond(), tab == StoreTab::Diamond && isOn);
    SetMark(view.E_SelectDecorate(), false);
    SetMark(view.E_SelectPropStore(), tab == StoreTab::PropStore && isOn);
    UIInGameStoreSystem::SetScrollRect(store);
}

// Lays the group out at once instead of leaving it for a later layout pass; a missing group is
// skipped.
void Rebuild(uikit::RectTransform* group) {
    if (scene::SceneObject* node = NodeOf(group)) uikit::ForceRebuildLayoutImmediate(*node);
}

} // namespace

// Expects to run once per store with the view already attached: widgets are appended to
// store.lists without clearing it, and ViewOf throws if there is no view.
void UIInGameStoreSystem::InitWindow(UIInGameStore& store) {
    const framework::EntityScene& scene = SceneOf(store);
    View& view = ViewOf(store);
    for (const ListRow& row : kListRows) {
        const StoreWidget* entry = Lists().Find(row.list);
        if (!entry) continue;
        const Dict& items = row.items(scene);
        const StoreLayout::ListPlace& place = StoreLayout::PlaceOf(row.list);
        const std::string_view kind = StoreListWidgets::Name(row.list);
        // The group is demanded only for rows whose slot is filled, so a layout may lack the group
        // of a family that has no widget.
        scene::SceneObject& group = Required(NodeOf((view.*row.group)()), std::string((view.*row.group).Path()));
        auto& list = store.lists[static_cast<size_t>(row.list)];
        size_t k = 0;
        for (const auto& [configId, item] : items.dict) {
            // An item that is gone is passed over without advancing k, so the remaining items
            // still take consecutive slots.
            framework::Entity* shown = item.Get();
            if (!shown) continue;
            // Tested after the item is known to be live, so the warning appears only when a real
            // item has no place. With 6 slots and 8 live items, the seventh arrives with k at 6,
            // the warning reports 8 - 6 = 2 left out, and the loop ends.
            if (k == place.slots) {
                framework::LogPrinter::Warning("the store has " + std::to_string(place.slots) + " slots for " +
                                               std::string(kind) + "; " + std::to_string(items.dict.Size() - k) +
                                               " left out");
                break;
            }
            // List slots may start after other children of the group. With firstSlot 1, the third
            // item has k = 2 and goes on child 3.
            const size_t position = place.firstSlot + k;
            // The bound is checked before Child is called, and a place beyond the group's children
            // becomes null, which Required turns into an error naming the widget kind.
            scene::SceneObject* slot = position < group.ChildCount() ? &group.Child(position) : nullptr;
            // List widgets are children of the store itself, unlike the fixed ones, which are
            // children of the view.
            framework::Entity& widget = entry->add(store, &Required(slot, std::string(kind) + " slot"));
            // The item is set only after the widget has been made, so code that runs while the
            // widget is being added can't rely on its data yet.
            if (entry->setData) entry->setData(widget, *shown);
            list.emplace_back(widget);
            ++k;
        }
    }
}

void UIInGameStoreSystem::RegisterUIEvent(UIInGameStore& store) {
    ForEachListWidget(store, [](const StoreWidget& entry, framework::Entity& widget) {
        if (entry.registerUIEvent) entry.registerUIEvent(widget);
    });
    // ForFixed looks the entry up again and makes the widget if needed, so this pass is where the
    // filled fixed slots normally get their widgets, before the first show.
    Fixed().ForEach([&](StoreFixed slot, const StoreWidget*) {
        ForFixed(store, slot, [](const StoreWidget& entry, framework::Entity& widget) {
            if (entry.registerUIEvent) entry.registerUIEvent(widget);
        });
    });
    View& view = ViewOf(store);
    // Each listener keeps its own copy of this weak reference, so a toggle that fires after the
    // store has gone does nothing. Listeners are added and not removed here, so a second call
    // would make every change run its handler twice.
    const framework::EntityRef<UIInGameStore> self(store);
    const auto listen = [&self](uikit::Toggle* toggle, void (*handler)(UIInGameStore&, bool)) {
        if (toggle)
            toggle->OnValueChanged().Add([self, handler](bool isOn) {
                if (UIInGameStore* live = self.Get()) handler(*live, isOn);
            });
    };
    listen(view.E_PackageToggle(), &PackageToggleValueChanged);
    listen(view.E_DiamondToggle(), &DiamondToggleValueChanged);
    listen(view.E_DecorateToggle(), &DecorateToggleValueChanged);
    listen(view.E_PropStoreToggle(), &PropStoreToggleValueChanged);
}

// The context passed in is ignored: widgets get null, apart from the close button. Nothing is
// awaited, so the whole sequence runs without a pause.
async::Task<> UIInGameStoreSystem::ShowWindowAsync(UIInGameStore& store, framework::Entity*) {
    ForEachListWidget(store, [](const StoreWidget& entry, framework::Entity& widget) {
        if (entry.showWindow) entry.showWindow(widget, nullptr);
    });
    for (const StoreFixed slot : kShowOrder)
        ForFixed(store, slot, [](const StoreWidget& entry, framework::Entity& widget) {
            if (entry.showWindow) entry.showWindow(widget, nullptr);
        });
    // The close button receives the window that owns the store as its context.
    ForFixed(store, StoreFixed::CloseBtn, [&store](const StoreWidget& entry, framework::Entity& widget) {
        if (entry.showWindow) entry.showWindow(widget, store.GetParent<UIWindow>());
    });
    // Paired with the Lower in HideWindow, which must use the same window id.
    CurrencyLift::Raise(SceneOf(store), UIInGameStore::kWindowId);
    // Groups are switched and laid out first; ShowTab then chooses the page and starts the scroll.
    // Every show therefore opens on the packages page, whichever tab was open before.
    Refresh(store);
    ShowTab(store, StoreTab::Package);
    co_return;
}

void UIInGameStoreSystem::Refresh(UIInGameStore& store) {
    const framework::EntityScene& scene = SceneOf(store);
    View& view = ViewOf(store);
    const auto& removals = FamilyOf<offers::RemoveAdComponent>(scene);
    // A removal offer that doesn't exist counts as not owned.
    const auto owned = [&removals](const auto* item) { return item && item->hasPurchased; };
    const bool allAdsOwned = owned(removals.GetComponent<offers::RemoveAllAdsPermanentlyComponent>());
    const bool bothOthersOwned = owned(removals.GetComponent<offers::RemoveInterstitialAdComponent>()) &&
                                 owned(removals.GetComponent<offers::RemoveRewardAdComponent>());
    // The group goes once nothing in it is worth buying: either the all-ads removal is owned, or
    // both separate ones are. Owning only the interstitial removal keeps it visible.
    SetActiveEx(NodeOf(view.EG_RemoveAds()), !allAdsOwned && !bothOthersOwned);
    // In this and the next three checks a missing family or component throws; it does not just
    // hide the group.
    SetActiveEx(NodeOf(view.EG_ConductorPack()), offers::SpecialProductionLineComponentSystem::CanShow(
                                                     FamilyOf<offers::SpecialProductionLineComponent>(scene)));
    SetActiveEx(NodeOf(view.EG_YueQiBiBoost()), offers::BattlePassComponentSystem::IsActivate(Required(
                                                    scene.GetComponent<offers::BattlePassComponent>(), "battle pass")));
    SetActiveEx(NodeOf(view.EG_Other()), offers::FirstChargePackageComponentSystem::CanShow(
                                             FamilyOf<offers::FirstChargePackageComponent>(scene)));
    SetActiveEx(NodeOf(view.EG_GiftPack()), production::WorldComponentSystem::IsLiveGiftUnlock(
                                                Required(scene.GetComponent<production::WorldComponent>(), "worlds")));
    // Runs after the groups have been switched, and before the rebuilds so that the layout takes
    // in whatever the widgets change.
    for (const StoreFixed slot : kRefreshOrder)
        RefreshFixed(store, slot);
    // Innermost first: the conductor pack lies in the packages page, which lies in the content, so
    // each parent is laid out with its child's size already settled.
    Rebuild(view.EG_ConductorPack());
    Rebuild(view.EG_PackagesPage());
    Rebuild(view.EG_Content());
}

// Only the gift packages and the first-purchase pack have their hide operation called. A
// hideWindow given to any other slot is not run from here.
void UIInGameStoreSystem::HideWindow(UIInGameStore& store) {
    if (const StoreWidget* gifts = Lists().Find(StoreList::GiftPackage); gifts && gifts->hideWindow)
        for (const auto& widget : store.lists[static_cast<size_t>(StoreList::GiftPackage)])
            if (framework::Entity* live = widget.Get()) gifts->hideWindow(*live);
    ForFixed(store, StoreFixed::FirstPurchasePack, [](const StoreWidget& entry, framework::Entity& widget) {
        if (entry.hideWindow) entry.hideWindow(widget);
    });
    CurrencyLift::Lower(SceneOf(store), UIInGameStore::kWindowId);
}

void UIInGameStoreSystem::PackageToggleValueChanged(UIInGameStore& store, bool isOn) {
    ShowPage(store, StoreTab::Package, isOn);
}

void UIInGameStoreSystem::DiamondToggleValueChanged(UIInGameStore& store, bool isOn) {
    ShowPage(store, StoreTab::Diamond, isOn);
}

// Changes no page: whichever was open stays, and only this tab's own mark follows the toggle. The
// page handlers clear this mark whenever they run.
void UIInGameStoreSystem::DecorateToggleValueChanged(UIInGameStore& store, bool isOn) {
    SetMark(ViewOf(store).E_SelectDecorate(), isOn);
    SetScrollRect(store);
}

void UIInGameStoreSystem::PropStoreToggleValueChanged(UIInGameStore& store, bool isOn) {
    ShowPage(store, StoreTab::PropStore, isOn);
}

void UIInGameStoreSystem::ShowTab(UIInGameStore& store, StoreTab tab) {
    // Indexed by StoreTab, as is the toggle array below, so both must keep the order of its
    // enumerators.
    static constexpr void (*kHandlers[])(UIInGameStore&,
                                         bool) = {&PackageToggleValueChanged, &DiamondToggleValueChanged,
                                                  &DecorateToggleValueChanged, &PropStoreToggleValueChanged};
    // Called directly because the toggles are set without notifying, so their listeners would not
    // open the page.
    kHandlers[static_cast<size_t>(tab)](store, true);
    View& view = ViewOf(store);
    uikit::Toggle* const toggles[] = {view.E_PackageToggle(), view.E_DiamondToggle(), view.E_DecorateToggle(),
                                      view.E_PropStoreToggle()};
    // The one switched on last, so that its group's others are off whatever they were.
    for (size_t i = 0; i < std::size(toggles); ++i)
        if (toggles[i] && i != static_cast<size_t>(tab)) toggles[i]->SetIsOnWithoutNotify(false);
    if (uikit::Toggle* on = toggles[static_cast<size_t>(tab)]) on->SetIsOnWithoutNotify(true);
}

void UIInGameStoreSystem::SetScrollRect(UIInGameStore& store) {
    ScrollTo(store, 1, kTabScrollSeconds);
}

void UIInGameStoreSystem::ScrollTo(UIInGameStore& store, float position, float seconds) {
    View& view = ViewOf(store);
    uikit::ScrollRect* scroll = view.E_ScrollView();
    const presentation::SceneGlobal* global = presentation::SceneGlobal::Instance();
    // Without a scroll view or the scene's global object the sheet stays where it is, and a scroll
    // under way is left alone.
    if (!scroll || !global) return;
    // The old scroll must end before the new one starts, or two tweens would drive the same
    // position.
    view.scrollTween.Kill();
    view.scrollTween = tween::VerticalNormalizedPosition(global->Engine().Tweens(), *scroll, position, seconds);
}

framework::Entity* UIInGameStoreSystem::FixedWidget(UIInGameStore& store, StoreFixed slot) {
    const StoreWidget* entry = Fixed().Find(slot);
    if (!entry) return nullptr;
    View& view = ViewOf(store);
    framework::EntityRef<framework::Entity>& made = view.fixedWidgets[static_cast<size_t>(slot)];
    // The reference is weak, so a widget that has been destroyed reads as null here and is made
    // again below.
    if (framework::Entity* widget = made.Get()) return widget;
    scene::SceneObject* root = view.UITransform();
    if (!root) return nullptr;
    // The slot's name doubles as the node path under the root. If the layout has no such node, the
    // widget is still made, with a null node.
    framework::Entity& widget = entry->add(view, UIFindHelper::FindDeepChild(*root, StoreFixedWidgets::Name(slot)));
    made = widget;
    return &widget;
}

// Makes the widget first if it is not there yet, even when its family has no refresh.
void UIInGameStoreSystem::RefreshFixed(UIInGameStore& store, StoreFixed slot) {
    ForFixed(store, slot, [](const StoreWidget& entry, framework::Entity& widget) {
        if (entry.refresh) entry.refresh(widget);
    });
}

// Touches only widgets InitWindow built. It doesn't add or remove any, so items added to a family
// later get no widget from this.
void UIInGameStoreSystem::RefreshList(UIInGameStore& store, StoreList list) {
    const StoreWidget* entry = Lists().Find(list);
    if (!entry || !entry->refresh) return;
    for (const framework::EntityRef<framework::Entity>& widget : store.lists[static_cast<size_t>(list)])
        if (framework::Entity* live = widget.Get()) entry->refresh(*live);
}

void UIInGameStoreEventHandler::OnInitWindowData(UIWindow& uiWindow) {
    uiWindow.WindowType = UIWindowType::Fixed;
}

async::Task<> UIInGameStoreEventHandler::OnInitComponentAsync(UIWindow& uiWindow) {
    // The order matters: the view is a component of the store and is bound to the window's root,
    // and InitWindow needs it to find the groups.
    UIInGameStore& store = uiWindow.AddComponent<UIInGameStore>();
    store.AddComponent<UIInGameStoreViewComponent>(uiWindow.UITransform());
    UIInGameStoreSystem::InitWindow(store);
    co_return;
}

// Like the show, hide and refresh handlers below, does nothing when the window has no store
// component.
void UIInGameStoreEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIInGameStore* store = uiWindow.GetComponent<UIInGameStore>()) UIInGameStoreSystem::RegisterUIEvent(*store);
}

async::Task<> UIInGameStoreEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIInGameStore* store = uiWindow.GetComponent<UIInGameStore>())
        co_await UIInGameStoreSystem::ShowWindowAsync(*store, contextData);
}

void UIInGameStoreEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UIInGameStore* store = uiWindow.GetComponent<UIInGameStore>()) UIInGameStoreSystem::HideWindow(*store);
}

void UIInGameStoreEventHandler::BeforeUnload(UIWindow&) {}

void UIInGameStoreEventHandler::OnRefreshWindow(UIWindow& uiWindow) {
    if (UIInGameStore* store = uiWindow.GetComponent<UIInGameStore>()) UIInGameStoreSystem::Refresh(*store);
}

} // namespace ui
