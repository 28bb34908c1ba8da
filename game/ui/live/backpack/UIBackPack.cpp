/*
 * Builds the backpack window's list from the model and keeps it current. A show and both events
 * lead to Refresh, which waits for Load; Load clears the old cells, then adds a pooled cell for
 * each usable pocket and after them for each usable gift, one fetch at a time. Clear raises
 * listVersion, the shared mark by which a load suspended in a fetch learns that its list is gone.
 * The cell code is one template for both kinds, with CellKind supplying what differs, and a tap
 * passes the cell's model entity on to the window it opens.
 */
#include "game/ui/live/backpack/UIBackPack.h"

#include <string>
#include <utility>

#include "game/economy/NumberUnitConversion.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWidgetHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

// What sets the two kinds of cell apart: the model's entity, its sprite and count, and the window a tap
// opens.
template <class W> struct CellKind;

template <> struct CellKind<ESBackPackItem> {
    static constexpr std::string_view kTemplate = presentation::ResourcesPathWrap::ESBackPackItem();
    static std::string_view Sprite(const economy::Pocket& pocket) { return pocket.DocItem().SpritePath; }
    static double Count(const economy::Pocket& pocket) { return pocket.count; }
    // The ad state is read at the tap, not when the cell is built, so a cell made while rewarded
    // ads were enabled still opens the use window once they are off.
    static std::optional<UIWindowId> Window(const ESBackPackItem& cell, const economy::Pocket& pocket) {
        return PocketWindow(pocket.DocData().Type, offers::IsRewardAdEnable(cell));
    }
};

template <> struct CellKind<ESBackPackGiftItem> {
    static constexpr std::string_view kTemplate = presentation::ResourcesPathWrap::ESBackPackGiftItem();
    static std::string_view Sprite(const production::LiveGift& gift) { return gift.DocData().SpritePath; }
    static double Count(const production::LiveGift& gift) { return gift.count; }
    static std::optional<UIWindowId> Window(const ESBackPackGiftItem&, const production::LiveGift&) {
        return UIWindowId::UIGiftInstruction;
    }
};

// Appends one cell of kind W for `data` under the content rect; false when the list was cleared (by a later
// rebuild or the window's hide) while the cell was fetched, and the cell then goes back at once.
template <class W>
async::Task<bool> AddCell(UIBackPack& window, typename W::Data& data,
                          std::vector<framework::EntityRef<W>> UIBackPack::*list) {
    framework::EntityScene* scene = window.Domain();
    auto* pool = scene ? scene->GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
    uikit::RectTransform* content = window.GetComponent<UIBackPackViewComponent>()->EG_Content();
    // A false result ends the caller's whole load, so a missing pool, content node or cell stops
    // the list here instead of skipping one entry.
    if (!pool || !content) co_return false;
    // The window, the model entity and the pool can all go away during the fetch. They are
    // therefore held as entity references and looked up again afterwards; the plain references are
    // not used once the coroutine resumes.
    const framework::EntityRef<UIBackPack> self(window);
    const framework::EntityRef<typename W::Data> model(data);
    // Taken before the wait: if the list is at version 4 here and a hide or a rebuild makes it 5
    // meanwhile, the comparison below fails and the cell is dropped.
    const int32_t version = window.listVersion;
    const framework::EntityRef<presentation::SceneObjectPoolContainer> owner(*pool);
    // This closure can outlive the coroutine, so it captures the pool's entity reference by value
    // and does nothing once the pool is gone.
    NodeReturn giveBack = [owner](scene::SceneObject& node) {
        if (auto* container = owner.Get()) presentation::SceneObjectPoolContainerSystem::Recycle(*container, &node);
    };
    async::Task<scene::SceneObject*> fetching = presentation::SceneObjectPoolContainerSystem::FetchAsync(
        *pool, std::string(CellKind<W>::kTemplate), &content->Owner());
    W* cell = co_await UIWidgetHelper::AddPooledWidgetAsync<W>(window, std::move(fetching), std::move(giveBack));
    if (!cell) co_return false;
    UIBackPack* live = self.Get();
    typename W::Data* entity = model.Get();
    if (!live || !entity || live->listVersion != version) {
        // The cell is not in the list yet, so no later Clear would reach it; it has to be disposed
        // here.
        cell->Dispose();
        co_return false;
    }
    BackPackCellSystem<W>::RegisterUIEvent(*cell);
    BackPackCellSystem<W>::ShowWindow(*cell, entity);
    (live->*list).emplace_back(*cell);
    co_return true;
}

// Entries whose cell is already gone resolve to null and are skipped. The list is emptied in
// either case, so a second call finds nothing to do.
template <class List> void DisposeAll(List& list) {
    for (auto& cell : list)
        if (auto* live = cell.Get()) live->Dispose();
    list.clear();
}

// A window without a root node counts as hidden.
bool IsShown(const UIBackPack& window) {
    const scene::SceneObject* root = window.GetComponent<UIBackPackViewComponent>()->UITransform();
    return root && root->ActiveSelf();
}

} // namespace

std::optional<UIWindowId> PocketWindow(config::ERewardType type, bool rewardAdEnabled) {
    if (type == config::ERewardType::AdTicket)
        return rewardAdEnabled ? UIWindowId::UIBackpackGoodsInstruction : UIWindowId::UIBackpackUseGoods;
    if (type == config::ERewardType::AlarmClock) return UIWindowId::UIBackpackUseGoods;
    // OnBtn does nothing without a window, so cells of other item types are listed but do not
    // react to a tap.
    return std::nullopt;
}

template <class W> void BackPackCellSystem<W>::RegisterUIEvent(W& self) {
    uikit::Button* button = self.View()->E_Bg();
    if (!button) return;
    // This has to come before AddClick; the other way round it would remove the cell's own action
    // as well.
    button->OnClick().RemoveAll();
    AddClick(self, button, &OnBtn);
}

template <class W> void BackPackCellSystem<W>::ShowWindow(W& self, framework::Entity* contextData) {
    auto* data = ContextAs<typename W::Data>(contextData);
    if (!data) return;
    // Bound before Refresh, which reads the count through this reference.
    self.data = *data;
    SetSprite(self, self.View()->E_ItemImg(), CellKind<W>::Sprite(*data));
    Refresh(self);
}

// Reads the count from the bound entity at each call, so the same cell can be refreshed after its
// pocket or gift changed. Once that entity is gone, the last text stays.
template <class W> void BackPackCellSystem<W>::Refresh(W& self) {
    const auto* data = self.data.Get();
    if (uikit::Text* num = self.View()->E_ItemNum(); num && data)
        num->SetText(economy::NumberUnitConversion::ToUnit(CellKind<W>::Count(*data), 1000, 3));
}

template <class W> void BackPackCellSystem<W>::OnBtn(W& self) {
    auto* data = self.data.Get();
    if (!data) return;
    if (const std::optional<UIWindowId> window = CellKind<W>::Window(self, *data)) OpenWindow(self, *window, data);
}

// The member functions are defined in this file only, so other files link against these two
// instantiations. A further cell kind needs its own line here and its own CellKind.
template struct BackPackCellSystem<ESBackPackItem>;
template struct BackPackCellSystem<ESBackPackGiftItem>;

void UIBackPackSystem::RegisterUIEvent(UIBackPack& self) {
    AddClick(self, CloseButton(self.GetComponent<UIBackPackViewComponent>()->ES_CloseBtn()), &OnClose);
}

async::Task<> UIBackPackSystem::ShowWindowAsync(UIBackPack& self, framework::Entity*) {
    // The show does not wait for the fetches: it completes while the load may still be adding
    // cells.
    Refresh(self).Forget();
    co_return;
}

async::Task<> UIBackPackSystem::Refresh(UIBackPack& self) {
    const framework::EntityRef<UIBackPack> window(self);
    co_await Load(self);
    UIBackPack* live = window.Get();
    if (!live) co_return;
    // Cells get their count when they are added, but a count may change while later cells are
    // being fetched; this pass brings the earlier ones up to date. It also runs when Load stopped
    // early, over whatever cells the list then holds.
    for (auto& cell : live->esBackPackItemList)
        if (ESBackPackItem* item = cell.Get()) ESBackPackItemSystem::Refresh(*item);
    for (auto& cell : live->esBackPackGiftItemList)
        if (ESBackPackGiftItem* gift = cell.Get()) ESBackPackGiftItemSystem::Refresh(*gift);
}

async::Task<> UIBackPackSystem::Load(UIBackPack& self) {
    // Tested before Clear, so a refresh of a hidden window neither fetches cells nor changes the
    // version.
    if (!IsShown(self)) co_return;
    // Besides emptying the list, this stops an earlier load that still waits for a cell, so two
    // overlapping refreshes leave one set of cells, not two.
    Clear(self);
    const framework::EntityRef<UIBackPack> window(self);
    framework::EntityScene* scene = self.Domain();
    if (const auto* backpack = scene ? scene->GetComponent<economy::BackpackComponent>() : nullptr) {
        for (auto& entry : economy::BackpackComponentSystem::GetChildDict(*backpack).dict) {
            // The cast is unchecked and relies on the backpack's children being pockets.
            auto* pocket = static_cast<economy::Pocket*>(entry.value.Get());
            if (!pocket || !economy::PocketSystem::CanUse(*pocket)) continue;
            // Looked up anew for each cell, because the window may have gone while the previous
            // one was fetched.
            UIBackPack* live = window.Get();
            if (!live || !co_await AddCell<ESBackPackItem>(*live, *pocket, &UIBackPack::esBackPackItemList)) co_return;
        }
    }
    // The current world is read after the pockets: a world switch meanwhile lists the world then shown.
    UIBackPack* live = window.Get();
    production::LiveComponent* stream =
        live && live->Domain() ? production::LiveComponentSystem::OfCurrentWorld(*live->Domain()) : nullptr;
    // Without a live component in the current world, the list ends with the pockets.
    if (!stream) co_return;
    auto& gifts = production::LiveGiftComponentSystem::GetChildDict(
        production::LiveComponentSystem::GetLiveGiftComponent(*stream));
    for (auto& entry : gifts.dict) {
        auto* gift = static_cast<production::LiveGift*>(entry.value.Get());
        if (!gift || !production::LiveGiftSystem::CanUse(*gift)) continue;
        live = window.Get();
        if (!live || !co_await AddCell<ESBackPackGiftItem>(*live, *gift, &UIBackPack::esBackPackGiftItemList))
            co_return;
    }
}

void UIBackPackSystem::Clear(UIBackPack& self) {
    // Raised even when both lists are empty: a load may be waiting for its very first cell, and
    // only the version tells it to stop.
    ++self.listVersion;
    DisposeAll(self.esBackPackItemList);
    DisposeAll(self.esBackPackGiftItemList);
}

void UIBackPackSystem::OnClose(UIBackPack& self) {
    HideWindow(self, UIBackPack::kWindowId);
}

void UIBackPackEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIBackPack* window = uiWindow.GetComponent<UIBackPack>()) UIBackPackSystem::RegisterUIEvent(*window);
}

async::Task<> UIBackPackEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIBackPack* window = uiWindow.GetComponent<UIBackPack>())
        co_await UIBackPackSystem::ShowWindowAsync(*window, contextData);
}

// Clearing at the hide hands the cells back and also ends a load still under way.
void UIBackPackEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UIBackPack* window = uiWindow.GetComponent<UIBackPack>()) UIBackPackSystem::Clear(*window);
}

async::Task<> LiveGiftClearMoneyEventUIBackpackRefresh::Run(framework::EntityScene& scene,
                                                            production::LiveGiftClearMoneyEvent) {
    // No test for a shown window is needed here, since Load returns before touching the list of a
    // hidden one.
    if (const UIComponent* windows = scene.GetComponent<UIComponent>())
        if (UIBackPack* window = UIComponentSystem::GetWindow<UIBackPack>(*windows))
            UIBackPackSystem::Refresh(*window).Forget();
    co_return;
}

async::Task<> PocketUseEventUIBackpackRefresh::Run(framework::EntityScene& scene, economy::PocketUseEvent) {
    if (const UIComponent* windows = scene.GetComponent<UIComponent>())
        if (UIBackPack* window = UIComponentSystem::GetWindow<UIBackPack>(*windows); window && IsShown(*window))
            UIBackPackSystem::Refresh(*window).Forget();
    co_return;
}

} // namespace ui
