/*
 * Drives two windows that each work on one pocket: one shows the item and closes, the other uses a
 * chosen number of items. The event handlers forward to the system functions; a show stores the
 * pocket reference, and Refresh draws from it. In the use window each add or subtract tap changes
 * the count and redraws, and that redraw decides which buttons the next tap can reach. OnUse
 * limits the count to what the pocket still holds, pays, starts the flying icons and closes.
 */
#include "game/ui/live/backpack/UIBackpackItemWindows.h"

#include <algorithm>

#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;

// The two view types declare these nodes separately but under the same names, so a template serves
// both.
template <class View> void WriteItemTexts(View& view, const economy::Pocket& pocket) {
    RichTextHelper::SetTextL10N(view.E_ItemName(), pocket.DocItem().ItemName);
    RichTextHelper::SetTextL10N(view.E_ItemDesc(), pocket.DocItem().ItemDesc);
}

} // namespace

// The goods instruction

void UIBackpackGoodsInstructionSystem::RegisterUIEvent(UIBackpackGoodsInstruction& self) {
    if (ESGetBtn* get = self.GetComponent<UIBackpackGoodsInstructionViewComponent>()->ES_GetBtn())
        ESGetBtnSystem::AddListener(*get, Bound(self, &OnClose));
}

async::Task<> UIBackpackGoodsInstructionSystem::ShowWindowAsync(UIBackpackGoodsInstruction& self,
                                                                framework::Entity* contextData) {
    if (auto* pocket = ContextAs<economy::Pocket>(contextData)) {
        self.data = *pocket;
        Refresh(self);
    }
    co_return;
}

void UIBackpackGoodsInstructionSystem::Refresh(UIBackpackGoodsInstruction& self) {
    const economy::Pocket* pocket = self.data.Get();
    // If the pocket has gone since the show, the nodes keep what was last written.
    if (!pocket) return;
    auto& view = *self.GetComponent<UIBackpackGoodsInstructionViewComponent>();
    SetSprite(self, view.E_ItemImg(), pocket->DocItem().SpritePath);
    if (uikit::Text* num = view.E_NumText()) num->SetText(framework::StringFormat::Format("{0}", pocket->count));
    WriteItemTexts(view, *pocket);
}

void UIBackpackGoodsInstructionSystem::OnClose(UIBackpackGoodsInstruction& self) {
    HideWindow(self, UIBackpackGoodsInstruction::kWindowId);
}

void UIBackpackGoodsInstructionEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIBackpackGoodsInstruction>())
        UIBackpackGoodsInstructionSystem::RegisterUIEvent(*window);
}

async::Task<> UIBackpackGoodsInstructionEventHandler::OnShowWindowAsync(UIWindow& uiWindow,
                                                                        framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIBackpackGoodsInstruction>())
        co_await UIBackpackGoodsInstructionSystem::ShowWindowAsync(*window, contextData);
}

// The use window

void UIBackpackUseGoodsSystem::RegisterUIEvent(UIBackpackUseGoods& self) {
    auto& view = *self.GetComponent<UIBackpackUseGoodsViewComponent>();
    AddClick(self, CloseButton(view.ES_CloseBtn()), &OnClose);
    AddClick(self, view.E_AddButton(), &Add);
    AddClick(self, view.E_SubtractBtn(), &Reduce);
    // The use button is a composite widget, so its action is bound to this window and handed to
    // the widget's own system instead of going through AddClick.
    if (ESGetBtn* use = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*use, Bound(self, &OnUse));
}

async::Task<> UIBackpackUseGoodsSystem::ShowWindowAsync(UIBackpackUseGoods& self, framework::Entity* contextData) {
    if (auto* pocket = ContextAs<economy::Pocket>(contextData)) {
        self.data = *pocket;
        // Reset before Refresh, which derives the buttons and the preview from it; otherwise a
        // count left from an earlier show would carry over to this pocket.
        self.count = 0;
        // Set here and not in Refresh, because add and subtract taps redraw the window without
        // changing the item.
        SetSprite(self, self.GetComponent<UIBackpackUseGoodsViewComponent>()->E_ItemImg(),
                  pocket->DocItem().SpritePath);
        Refresh(self);
    }
    co_return;
}

void UIBackpackUseGoodsSystem::Add(UIBackpackUseGoods& self) {
    ++self.count;
    Refresh(self);
}

void UIBackpackUseGoodsSystem::Reduce(UIBackpackUseGoods& self) {
    --self.count;
    Refresh(self);
}

void UIBackpackUseGoodsSystem::Refresh(UIBackpackUseGoods& self) {
    const economy::Pocket* pocket = self.data.Get();
    if (!pocket) return;
    auto& view = *self.GetComponent<UIBackpackUseGoodsViewComponent>();
    const int32_t n = self.count;
    const bool canUse = economy::PocketSystem::CanUse(*pocket);
    // For a usable pocket of 3, a count of 0 leaves only add active, 1 and 2 leave both, and 3
    // leaves only subtract. A pocket that cannot be used turns both gray whatever the count.
    const bool canAdd = canUse && n < pocket->count;
    const bool canReduce = canUse && n > 0;
    SetActive(view.E_AddButton(), canAdd);
    SetActive(view.E_AddGray(), !canAdd);
    SetActive(view.E_SubtractBtn(), canReduce);
    SetActive(view.E_SubtractGray(), !canReduce);
    // Using needs at least one chosen item, the same condition as subtracting, so both share
    // canReduce.
    if (ESGetBtn* use = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*use, canReduce);
    if (ESGrayGetBtn* gray = view.ES_GrayGetBtn()) ESGrayGetBtnSystem::SetActive(*gray, !canReduce);
    if (uikit::Text* number = view.E_numberText()) number->SetText(framework::StringFormat::Format("{0}", n));

    // One of the two preview texts is active at a time. Any value type other than money is
    // previewed as gems.
    const bool money = pocket->DocData().ValueType == config::CurrencyType::Money;
    if (ESMoneyText* text = view.ES_MoneyText()) {
        ESMoneyTextSystem::SetActive(*text, money);
        if (money) ESMoneyTextSystem::SetText(*text, economy::PocketSystem::GetValue(*pocket, n));
    }
    if (ESGemText* text = view.ES_GemText()) {
        ESGemTextSystem::SetActive(*text, !money);
        if (!money) ESGemTextSystem::SetText(*text, economy::PocketSystem::GetGemValue(*pocket, n));
    }
    WriteItemTexts(view, *pocket);
}

// The count is checked against the pocket again at the tap: with 5 chosen and 2 left, 2 are used
// and paid. A refused use returns before any icon flies.
void UIBackpackUseGoodsSystem::OnUse(UIBackpackUseGoods& self) {
    economy::Pocket* pocket = self.data.Get();
    if (!pocket) return;
    // The pocket may have been spent elsewhere (a ticket on a rewarded ad) since the count was chosen.
    const int32_t n = std::min(self.count, pocket->count);
    // Read before the payment, so the choice of icons does not depend on the pocket's state
    // afterwards.
    const config::ERewardType type = pocket->DocData().Type;
    if (!economy::PocketSystem::UseAndPay(*pocket, n)) return;
    auto& view = *self.GetComponent<UIBackpackUseGoodsViewComponent>();
    // The icons start at the text that previews this currency. An item type other than these two
    // closes the window without icons.
    if (type == config::ERewardType::AdTicket) {
        const ESGemText* from = view.ES_GemText();
        FlyCurrencyFrom(self, from ? from->View() : nullptr, config::CurrencyType::Gem);
    } else if (type == config::ERewardType::AlarmClock) {
        const ESMoneyText* from = view.ES_MoneyText();
        FlyCurrencyFrom(self, from ? from->View() : nullptr, config::CurrencyType::Money);
    }
    // Comes last, so the icons are started from this window's text node before the window is
    // hidden.
    OnClose(self);
}

void UIBackpackUseGoodsSystem::OnClose(UIBackpackUseGoods& self) {
    HideWindow(self, UIBackpackUseGoods::kWindowId);
}

void UIBackpackUseGoodsEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIBackpackUseGoods>()) UIBackpackUseGoodsSystem::RegisterUIEvent(*window);
}

async::Task<> UIBackpackUseGoodsEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIBackpackUseGoods>())
        co_await UIBackpackUseGoodsSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
