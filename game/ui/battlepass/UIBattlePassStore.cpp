/*
 * Fills the store window with one widget per currency pack and carries those widgets, the close
 * button and the two ad items through the window's lifecycle. The event handler passes each step
 * on to the system functions. InitWindow has to come first, because it builds the pack list that
 * registering, showing, refreshing and hiding all walk. Game events reach the same widgets through
 * the refresh handlers, which look the store up in the scene and redraw the part the event
 * concerns.
 */
#include "game/ui/battlepass/UIBattlePassStore.h"

#include <string>

#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

using View = UIBattlePassStoreViewComponent;

// Dereferences without a test, so the view must already be on the window entity; the base
// handler's init step adds the two together.
View& ViewOf(const UIBattlePassStore& self) {
    return *self.GetComponent<View>();
}

// Entries whose widget is gone are skipped, so callers can pass a system function or a lambda that
// takes a plain reference.
template <class Each> void ForEachPack(const UIBattlePassStore& self, Each each) {
    for (const auto& listed : self.esBattlePassCurrencyPackList)
        if (ESBattlePassCurrencyPack* pack = listed.Get()) each(*pack);
}

void RefreshAdItems(View& view) {
    if (ESBattlePassPointAdItem* item = view.ES_BattlePassPointAdItem()) ESBattlePassPointAdItemSystem::Refresh(*item);
    if (ESBattlePassMusicalCoinAdItem* item = view.ES_BattlePassMusicalCoinAdItem())
        ESBattlePassMusicalCoinAdItemSystem::Refresh(*item);
}

} // namespace

// Walks the model's packs and the group's children in step. Without a scene, a pack component or a
// group node it returns with the list empty, and the later steps then simply have no packs to
// visit.
void UIBattlePassStoreSystem::InitWindow(UIBattlePassStore& self) {
    const framework::EntityScene* scene = self.Domain();
    const auto* packs =
        scene ? offers::BattlePassStoreComponentSystem::GetItem<offers::BattlePassCurrencyPackComponent>(*scene)
              : nullptr;
    uikit::RectTransform* group = ViewOf(self).EG_BPGiftPack();
    if (!packs || !group) return;
    const economy::ConfigIdChildDictComponent& items =
        offers::BattlePassCurrencyPackComponentSystem::GetChildDict(*packs);
    size_t slot = 0;
    for (const auto& [configId, entry] : items.dict) {
        // The cast is unchecked: this dictionary must hold nothing but purchase items.
        auto* item = static_cast<offers::BattlePassCurrencyPackPurchaseItem*>(entry.Get());
        // Skipped before the slot advances, so an empty entry leaves no gap: item, null, item fill
        // slots 0 and 1.
        if (!item) continue;
        // With 3 slots and 5 packs, the fourth item arrives while slot is 3, which equals the
        // child count, so one warning is logged and the loop ends.
        if (slot == group->Owner().ChildCount()) {
            framework::LogPrinter::Warning("the battle-pass store has " + std::to_string(slot) + " pack slots for " +
                                           std::to_string(items.dict.Size()) + " packs; the rest are left out");
            break;
        }
        // The widget takes the current child as its node; the increment then moves on to the next
        // slot.
        auto& pack = AddWidget<ESBattlePassCurrencyPack>(self, &group->Owner().Child(slot++));
        pack.data = *item;
        self.esBattlePassCurrencyPackList.emplace_back(pack);
    }
}

// Reaches only the packs that InitWindow has listed by now; a widget added later would stay
// unbound.
void UIBattlePassStoreSystem::RegisterUIEvent(UIBattlePassStore& self) {
    ForEachPack(self, &ESBattlePassCurrencyPackSystem::RegisterUIEvent);
    View& view = ViewOf(self);
    if (ESCloseBtn* close = view.ES_CloseBtn()) ESCloseBtnSystem::RegisterUIEvent(*close);
    if (ESBattlePassPointAdItem* item = view.ES_BattlePassPointAdItem())
        ESBattlePassPointAdItemSystem::RegisterUIEvent(*item);
    if (ESBattlePassMusicalCoinAdItem* item = view.ES_BattlePassMusicalCoinAdItem())
        ESBattlePassMusicalCoinAdItemSystem::RegisterUIEvent(*item);
}

// The context entity is left unnamed because nothing here uses it. There is no wait in the body,
// so the whole showing is done in one go.
async::Task<> UIBattlePassStoreSystem::ShowWindowAsync(UIBattlePassStore& self, framework::Entity*) {
    ForEachPack(self,
                [](ESBattlePassCurrencyPack& pack) { ESBattlePassCurrencyPackSystem::ShowWindow(pack, nullptr); });
    View& view = ViewOf(self);
    if (ESCloseBtn* close = view.ES_CloseBtn()) ESCloseBtnSystem::ShowWindow(*close, self.Parent());
    if (ESBattlePassPointAdItem* item = view.ES_BattlePassPointAdItem())
        ESBattlePassPointAdItemSystem::ShowWindow(*item, nullptr);
    if (ESBattlePassMusicalCoinAdItem* item = view.ES_BattlePassMusicalCoinAdItem())
        ESBattlePassMusicalCoinAdItemSystem::ShowWindow(*item, nullptr);
    // Comes last, so the refresh runs over widgets that have all been through their own show step.
    Refresh(self);
    co_return;
}

void UIBattlePassStoreSystem::Refresh(UIBattlePassStore& self) {
    ForEachPack(self, &ESBattlePassCurrencyPackSystem::Refresh);
    RefreshAdItems(ViewOf(self));
}

// Only the packs get a hide step. The list itself is kept, so the next showing walks the same
// widgets.
void UIBattlePassStoreSystem::HideWindow(UIBattlePassStore& self) {
    // The reward popups answer their own waits when they hide; the store has none to answer.
    ForEachPack(self, &ESBattlePassCurrencyPackSystem::HideWindow);
}

async::Task<> UIBattlePassStoreEventHandler::OnInitComponentAsync(UIWindow& uiWindow) {
    // The base step adds the window entity and its view. Before it has run, the lookup below finds
    // no window and no packs would be built.
    co_await AUIEventHandler::OnInitComponentAsync(uiWindow);
    if (UIBattlePassStore* window = uiWindow.GetComponent<UIBattlePassStore>())
        UIBattlePassStoreSystem::InitWindow(*window);
}

void UIBattlePassStoreEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIBattlePassStore* window = uiWindow.GetComponent<UIBattlePassStore>())
        UIBattlePassStoreSystem::RegisterUIEvent(*window);
}

async::Task<> UIBattlePassStoreEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIBattlePassStore* window = uiWindow.GetComponent<UIBattlePassStore>())
        co_await UIBattlePassStoreSystem::ShowWindowAsync(*window, contextData);
}

void UIBattlePassStoreEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UIBattlePassStore* window = uiWindow.GetComponent<UIBattlePassStore>())
        UIBattlePassStoreSystem::HideWindow(*window);
}

namespace {

// What each event refreshes: the whole store unless said here.
template <class Event> void RefreshFor(UIBattlePassStore& store, const Event&) {
    UIBattlePassStoreSystem::Refresh(store);
}

// Specialisations have to stand ahead of the explicit instantiations at the end, which would
// otherwise need the general template for the same event.
template <> void RefreshFor(UIBattlePassStore& store, const offers::AdTicketPackageDailyTimesResetEvent&) {
    ForEachPack(store, &ESBattlePassCurrencyPackSystem::Refresh);
}

template <> void RefreshFor(UIBattlePassStore& store, const economy::PocketUseEvent&) {
    RefreshAdItems(ViewOf(store));
}

} // namespace

// Does nothing when the scene has no UI component or the lookup yields no store. Whether the store
// is visible is not tested.
template <class Event> async::Task<> UIBattlePassStoreRefresh<Event>::Run(framework::EntityScene& scene, Event a) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    if (UIBattlePassStore* store = windows ? UIComponentSystem::GetWindow<UIBattlePassStore>(*windows) : nullptr)
        RefreshFor(*store, a);
    co_return;
}

// Run is defined in this source file, so the handler classes in the header link only for events
// instantiated here. A handler for a new event needs its own line.
template class UIBattlePassStoreRefresh<offers::AdTicketPackageDailyTimesResetEvent>;
template class UIBattlePassStoreRefresh<offers::BattlePassPointAdItemClaimRewardEvent>;
template class UIBattlePassStoreRefresh<offers::BPMusicalCoinTradeAdItemClaimRewardEvent>;
template class UIBattlePassStoreRefresh<economy::PocketUseEvent>;
template class UIBattlePassStoreRefresh<offers::RemoveAdEvent>;
template class UIBattlePassStoreRefresh<offers::BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent>;
template class UIBattlePassStoreRefresh<offers::BPMusicalCoinTradeAdItemDailyTimesRefreshEvent>;
template class UIBattlePassStoreRefresh<offers::BattlePassPointAdItemDailyTimesRefreshEvent>;

} // namespace ui
