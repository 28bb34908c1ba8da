/*
 * Shows what one gift kind has collected and lets the player claim it. A show binds the gift and
 * redraws; Refresh chooses between the claim button and its gray twin and writes the sprite,
 * amount and texts. A claim clears the gift's money, starts flying icons from the amount's node
 * and closes the window. The amount and the icons use the same rule, money or else gems, so both
 * name the same currency.
 */
#include "game/ui/live/backpack/UIGiftInstruction.h"

#include "game/economy/NumberUnitConversion.h"
#include "game/economy/Numeric.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {

void UIGiftInstructionSystem::RegisterUIEvent(UIGiftInstruction& self) {
    auto& view = *self.GetComponent<UIGiftInstructionViewComponent>();
    AddClick(self, CloseButton(view.ES_CloseBtn()), &OnClose);
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
}

async::Task<> UIGiftInstructionSystem::ShowWindowAsync(UIGiftInstruction& self, framework::Entity* contextData) {
    if (auto* gift = ContextAs<production::LiveGift>(contextData)) {
        self.data = *gift;
        Refresh(self);
    }
    co_return;
}

void UIGiftInstructionSystem::Refresh(UIGiftInstruction& self) {
    const production::LiveGift* gift = self.data.Get();
    // A gift that has gone leaves the window as it was last drawn.
    if (!gift) return;
    auto& view = *self.GetComponent<UIGiftInstructionViewComponent>();
    const bool canGet = production::LiveGiftSystem::CanGetReward(*gift);
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, canGet);
    if (ESGrayGetBtn* gray = view.ES_GrayGetBtn()) ESGrayGetBtnSystem::SetActive(*gray, !canGet);
    SetSprite(self, view.E_ItemImg(), gift->DocData().SpritePath);
    // The text node is written directly because GetMoneyStr returns a finished string, for gems as
    // well as for money.
    if (ESMoneyText* amount = view.ES_MoneyText())
        if (uikit::Text* text = amount->View()->E_MoneyValueText()) text->SetText(GetMoneyStr(*gift));
    if (uikit::Text* name = view.E_ItemName()) name->SetText(gift->DocData().Name.Str());
    if (uikit::Text* desc = view.E_ItemDesc()) desc->SetText(gift->DocData().Desc.Str());
}

// A gem gift that collected 12.7 is formatted from 12, and one with 0.6 from 0; a money gift is
// passed on with its fraction.
std::string UIGiftInstructionSystem::GetMoneyStr(const production::LiveGift& gift) {
    if (gift.DocData().CurrencyType == config::CurrencyType::Money)
        return RichTextHelper::GetMoneyFormat(economy::NumberUnitConversion::ToUnit(gift.collectMoney, 1000, 3));
    // A claim adds only the whole gems, so the window promises no more than that.
    const double gems = economy::Numeric::TruncToInt32(gift.collectMoney);
    return RichTextHelper::GetGemFormat(economy::NumberUnitConversion::ToUnit(gems, 1000, 3));
}

// Whether there is something to claim is settled in Refresh, which activates this button only when
// CanGetReward holds.
void UIGiftInstructionSystem::OnGet(UIGiftInstruction& self) {
    production::LiveGift* gift = self.data.Get();
    if (!gift) return;
    // Settled before the claim, so the icons do not depend on the gift's state after it.
    const config::CurrencyType currency = gift->DocData().CurrencyType == config::CurrencyType::Money
                                              ? config::CurrencyType::Money
                                              : config::CurrencyType::Gem;
    production::LiveGiftSystem::ClearSendMoney(*gift);
    const ESMoneyText* from = self.GetComponent<UIGiftInstructionViewComponent>()->ES_MoneyText();
    // Started before OnClose, while the amount's node is still on show; without that widget a null
    // view is passed.
    FlyCurrencyFrom(self, from ? from->View() : nullptr, currency);
    OnClose(self);
}

void UIGiftInstructionSystem::OnClose(UIGiftInstruction& self) {
    HideWindow(self, UIGiftInstruction::kWindowId);
}

void UIGiftInstructionEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIGiftInstruction* window = uiWindow.GetComponent<UIGiftInstruction>())
        UIGiftInstructionSystem::RegisterUIEvent(*window);
}

async::Task<> UIGiftInstructionEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIGiftInstruction* window = uiWindow.GetComponent<UIGiftInstruction>())
        co_await UIGiftInstructionSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
