/*
 * Fills and runs the window that sells a world's research items: a scroll list paid with money,
 * plus one extra row that offers the first item for gems. Showing it stores the world and the
 * page, and RefreshItems rebuilds list, rows and offer from the model. A tap goes through Buy into
 * the model and draws nothing itself; gem, money and upgrade events lead to UIResearchRefresh,
 * which rebuilds the window while isShow is set. Hiding restarts the tip countdown, drops the rows
 * and clears isShow.
 */
#include "game/ui/live/research/UIResearch.h"

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/live/research/ResearchButtons.h"
#include "game/ui/live/research/ResearchSupport.h"

namespace ui {
namespace {

using config::CurrencyType;
using production::ResearchItemSystem::CanLevelUp;
using production::ResearchItemSystem::GetCostValue;

// The icon, the name and the description of the row's item.
void DrawItem(Scroll_ItemResearchInfo& self, const production::ResearchItem& item) {
    const config::DocResearchItem& doc = item.DocData();
    SetSprite(self, self.E_ResearchIcon(), doc.IconPath);
    RichTextHelper::SetTextL10N(self.E_ResearchName(), doc.Title);
    RichTextHelper::SetTextL10N(self.E_ResearchDesc(), doc.Desc);
}

// The pattern picks the kind of button, money for list rows and gem for the extra offer. Whether
// the normal or the gray button of that kind applies is settled by the callers just before.
void ApplyPattern(Scroll_ItemResearchInfo& self, EUIButtonGroupPattern pattern) {
    UIButtonGroupHelper::SetGroupPattern(pattern, nullptr, self.ES_MoneyBtn(), self.ES_MoneyGrayBtn(), self.ES_GemBtn(),
                                         self.ES_GemGrayBtn(), self.ES_AdBtn(), nullptr, nullptr);
}

void Buy(Scroll_ItemResearchInfo& self, CurrencyType currency) {
    production::ResearchItem* item = self.research.Get();
    // Fetched before the purchase because the sound needs the scene afterwards, when the row can
    // no longer be asked for it. Without a scene no purchase is attempted.
    framework::EntityScene* scene = self.Domain();
    // A purchase rebuilds the open window's rows, this one among them: nothing of the row is used after it.
    if (item && scene && production::ResearchItemSystem::LevelUp(*item, currency)) research::PlayUpgradeSound(*scene);
}

UIResearchViewComponent& ViewOf(const UIResearch& self) {
    return *self.GetComponent<UIResearchViewComponent>();
}

} // namespace

// Both listeners are set on every row, since the same row type serves the money list and the gem
// offer; the pattern applied later decides which button is in use.
void Scroll_ItemResearchInfoSystem::RegisterUIEvent(Scroll_ItemResearchInfo& self) {
    if (ESMoneyBtn* money = self.ES_MoneyBtn()) ESMoneyBtnSystem::AddListener(*money, Bound(self, &OnMoney));
    if (ESGemBtn* gem = self.ES_GemBtn()) ESGemBtnSystem::AddListener(*gem, Bound(self, &OnGem));
}

void Scroll_ItemResearchInfoSystem::RefreshInScrollView(
    Scroll_ItemResearchInfo& self, int32_t index,
    const std::vector<framework::EntityRef<production::ResearchItem>>& list) {
    self.index = index;
    // An index outside the list empties the reference, so a tap on this row then buys nothing, and
    // the cell keeps its last drawing.
    self.research = index >= 0 && static_cast<size_t>(index) < list.size()
                        ? list[static_cast<size_t>(index)]
                        : framework::EntityRef<production::ResearchItem>();
    const production::ResearchItem* item = self.research.Get();
    if (!item) return;
    DrawItem(self, *item);
    // The cost is passed whether or not the item can be bought, so the price does not depend on
    // which of the two buttons is active.
    UIButtonGroupHelper::SetMoneyBtnActive(self.ES_MoneyBtn(), self.ES_MoneyGrayBtn(),
                                           CanLevelUp(*item, CurrencyType::Money),
                                           GetCostValue(*item, CurrencyType::Money).doubleValue);
    ApplyPattern(self, EUIButtonGroupPattern::Money);
}

// Draws whatever item the row already refers to, without index or list, so RefreshScrollItem has
// to set the reference first. With an empty reference the row keeps its last drawing.
void Scroll_ItemResearchInfoSystem::RefreshGemPattern(Scroll_ItemResearchInfo& self) {
    const production::ResearchItem* item = self.research.Get();
    if (!item) return;
    DrawItem(self, *item);
    // The gem price comes from the cost's `value`, while the money row reads `doubleValue`.
    UIButtonGroupHelper::SetGemBtnActive(self.ES_GemBtn(), self.ES_GemGrayBtn(), CanLevelUp(*item, CurrencyType::Gem),
                                         GetCostValue(*item, CurrencyType::Gem).value);
    ApplyPattern(self, EUIButtonGroupPattern::Gem);
}

void Scroll_ItemResearchInfoSystem::OnMoney(Scroll_ItemResearchInfo& self) {
    Buy(self, CurrencyType::Money);
}

void Scroll_ItemResearchInfoSystem::OnGem(Scroll_ItemResearchInfo& self) {
    Buy(self, CurrencyType::Gem);
}

// Makes the offer's row on first use and remembers it by reference; if that row has been disposed
// of, the next call makes another.
Scroll_ItemResearchInfo* ESResearchItemAdditionOptionViewComponent::Row() {
    if (Scroll_ItemResearchInfo* row = row_.Get()) return row;
    scene::SceneObject* root = UITransform();
    scene::SceneObject* node = root ? UIFindHelper::FindDeepChild(*root, "bg/Item_ResearchInfo") : nullptr;
    // Checked before the child is added, so a missing node leaves no unbound row behind. Nothing
    // is remembered in that case, and the next call searches again.
    if (!node) return nullptr;
    Scroll_ItemResearchInfo& made = AddChild<Scroll_ItemResearchInfo>();
    made.BindTrans(node);
    row_ = made;
    return &made;
}

void ESResearchItemAdditionOptionSystem::RegisterUIEvent(ESResearchItemAdditionOption& self) {
    if (Scroll_ItemResearchInfo* row = self.View()->Row()) Scroll_ItemResearchInfoSystem::RegisterUIEvent(*row);
}

// Offers the page's first item for gems only while money cannot buy it. If that item costs 500 and
// the player's 200 is not enough, CanLevelUp is false and the offer shows; once money suffices,
// the offer hides. An empty or null page gives no first item and hides it too.
void ESResearchItemAdditionOptionSystem::Refresh(ESResearchItemAdditionOption& self,
                                                 const production::ResearchPage* page) {
    if (!research::IsAddOptionActive(research::CurrentResearch(self))) {
        framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, false);
        return;
    }
    // Emptiness is tested before front(), which is undefined on an empty vector. The entry is
    // itself a reference and may still resolve to null.
    production::ResearchItem* first =
        page && !page->childToUpgradeList.empty() ? page->childToUpgradeList.front().Get() : nullptr;
    const bool offer = first && !CanLevelUp(*first, CurrencyType::Money);
    RefreshScrollItem(self, offer, offer ? first : nullptr);
}

void ESResearchItemAdditionOptionSystem::RefreshScrollItem(ESResearchItemAdditionOption& self, bool show,
                                                           production::ResearchItem* item) {
    // The add-option is checked again here, so a direct call with `show` set cannot reveal the
    // offer while the option is closed. In that case the row is still filled, but stays hidden.
    const bool visible = show && research::IsAddOptionActive(research::CurrentResearch(self));
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, visible);
    if (!show) return;
    if (Scroll_ItemResearchInfo* row = self.View()->Row()) {
        // A null item becomes an empty reference, on which RefreshGemPattern returns at once and
        // the gem button buys nothing.
        row->research = item ? framework::EntityRef<production::ResearchItem>(*item)
                             : framework::EntityRef<production::ResearchItem>();
        Scroll_ItemResearchInfoSystem::RefreshGemPattern(*row);
    }
}

void UIResearchSystem::RegisterUIEvent(UIResearch& self) {
    UIResearchViewComponent& view = ViewOf(self);
    if (ESCloseBtn* close = view.ES_CloseBtn()) ESCloseBtnSystem::RegisterUIEvent(*close);
    if (LoopVerticalScrollView* list = view.E_LoopVerticalScrollView())
        list->SetRenderCellAction(
            [window = framework::EntityRef<UIResearch>(self)](int32_t index, scene::SceneObject& cell) {
                // The window is resolved on each call, so a cell request that outlives it ends
                // here.
                if (UIResearch* live = window.Get()) RenderCell(*live, index, cell);
            });
    if (ESResearchItemAdditionOption* option = view.ES_ResearchItemAdditionOption())
        ESResearchItemAdditionOptionSystem::RegisterUIEvent(*option);
}

async::Task<> UIResearchSystem::ShowWindowAsync(UIResearch& self, framework::Entity*) {
    // From here on the refresh events may rebuild this window.
    self.isShow = true;
    const framework::EntityScene* scene = self.Domain();
    production::World* current = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    self.world =
        current ? framework::EntityRef<production::World>(*current) : framework::EntityRef<production::World>();
    if (ESCloseBtn* close = ViewOf(self).ES_CloseBtn()) ESCloseBtnSystem::ShowWindow(*close, self.Parent());
    // World and page both have to be set before RefreshItems, which finds its list through them.
    // Each opening starts at page One again, whatever was shown before.
    self.currentPageType = config::ResearchPageType::One;
    RefreshItems(self);
    co_return;
}

// Undoes what showing built up. Once the rows are removed and the world reference is empty, a late
// cell request finds no page to draw from, and with isShow cleared the money, gem and upgrade
// events no longer refill the hidden window.
void UIResearchSystem::HideWindow(UIResearch& self) {
    RestartResearchTip(self);
    ScrollViewHelper::RemoveUIScrollItems(self.scrollItemResearchInfos);
    if (LoopVerticalScrollView* list = ViewOf(self).E_LoopVerticalScrollView()) list->ClearCells();
    self.world = {};
    self.isShow = false;
}

// Rebuilds everything on each opening and each refresh event, so rows from before the call must
// not be used after it. The list is populated first because its size sets the row count: four
// items give rows 0 to 3. A null page gives no rows.
void UIResearchSystem::RefreshItems(UIResearch& self) {
    production::ResearchPage* page = GetCurrentPage(self);
    if (page) production::ResearchPageSystem::PopulateToUpgradeList(*page);
    UIResearchViewComponent& view = ViewOf(self);
    LoopVerticalScrollView* list = view.E_LoopVerticalScrollView();
    if (list) list->ClearCells();
    const auto rows = page ? static_cast<int32_t>(page->childToUpgradeList.size()) : 0;
    ScrollViewHelper::AddUIScrollItems(self, self.scrollItemResearchInfos, rows);
    ScrollViewHelper::SetVisible(list, true, rows);
    // Comes after the list has been populated, because the offer is taken from its first entry.
    if (ESResearchItemAdditionOption* option = view.ES_ResearchItemAdditionOption())
        ESResearchItemAdditionOptionSystem::Refresh(*option, page);
}

// Row and item share the index, and either side may be missing: the row may be gone, or the page
// may no longer be reachable. Such a cell is skipped.
void UIResearchSystem::RenderCell(UIResearch& self, int32_t index, scene::SceneObject& cell) {
    if (index < 0 || static_cast<size_t>(index) >= self.scrollItemResearchInfos.size()) return;
    Scroll_ItemResearchInfo* row = self.scrollItemResearchInfos[static_cast<size_t>(index)].Get();
    const production::ResearchPage* page = GetCurrentPage(self);
    if (!row || !page) return;
    row->BindTrans(&cell);
    // Set again on every draw, after binding, because the row may now sit on another cell with
    // other buttons.
    Scroll_ItemResearchInfoSystem::RegisterUIEvent(*row);
    Scroll_ItemResearchInfoSystem::RefreshInScrollView(*row, index, page->childToUpgradeList);
}

// Goes through the world stored at opening, so the window stays with that world even if the
// current one changes.
production::ResearchPage* UIResearchSystem::GetCurrentPage(const UIResearch& self) {
    const production::World* world = self.world.Get();
    const auto* research = world ? world->GetComponent<production::ResearchComponent>() : nullptr;
    return research
               ? production::ResearchComponentSystem::GetPage(*research, static_cast<int32_t>(self.currentPageType))
               : nullptr;
}

void UIResearchEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIResearch* window = uiWindow.GetComponent<UIResearch>()) UIResearchSystem::RegisterUIEvent(*window);
}

async::Task<> UIResearchEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIResearch* window = uiWindow.GetComponent<UIResearch>())
        co_await UIResearchSystem::ShowWindowAsync(*window, contextData);
}

void UIResearchEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UIResearch* window = uiWindow.GetComponent<UIResearch>()) UIResearchSystem::HideWindow(*window);
}

// Finding the window is not enough: isShow must be set as well, or an event would refill a window
// that HideWindow has emptied. The event's content is not used, since the rebuild reads everything
// from the model.
template <class E> async::Task<> UIResearchRefresh<E>::Run(framework::EntityScene& scene, E) {
    if (const UIComponent* windows = scene.GetComponent<UIComponent>())
        if (UIResearch* window = UIComponentSystem::GetWindow<UIResearch>(*windows); window && window->isShow)
            UIResearchSystem::RefreshItems(*window);
    co_return;
}

// Run is defined in this source file, so other sources cannot instantiate it themselves. Handling
// a further event type needs its own line here, or its use elsewhere fails to link.
template class UIResearchRefresh<economy::GemRefreshEvent>;
template class UIResearchRefresh<economy::MoneyRefreshEvent>;
template class UIResearchRefresh<production::ResearchUpgradeEvent>;

} // namespace ui
