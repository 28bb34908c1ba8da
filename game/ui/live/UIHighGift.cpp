/*
 * Presents one high gift and pays its gems through one of two buttons. ShowWindowAsync stores the
 * gift and Refresh draws it; OnGet and OnAd both end in Grant, which pays, starts the flying icons
 * and closes the window. The gift is needed only for drawing: the amount comes from RewardAmount
 * at drawing and again at payment, so paying does not depend on `data`. The ad path pays from a
 * callback, which has to find the window again first.
 */
#include "game/ui/live/UIHighGift.h"

#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/LogPrinter.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

constexpr std::string_view kDescKey = "高级礼物界面/描述";
constexpr std::string_view kAdCaptionKey = "高级礼物界面/广告按钮";

UIHighGiftViewComponent& ViewOf(const UIHighGift& self) {
    return *self.GetComponent<UIHighGiftViewComponent>();
}

// The flight starts at the window's own gem text, so it is launched before Close hides the window.
// Both buttons pass through here, which keeps payment and closing together.
void Grant(UIHighGift& self, int32_t gems) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, gems});
    ESGemText* text = ViewOf(self).ES_GemText();
    FlyCurrencyFrom(self, text ? text->View() : nullptr, config::CurrencyType::Gem);
    UIHighGiftSystem::Close(self);
}

} // namespace

int32_t UIHighGiftSystem::RewardAmount() {
    return economy::NumericalCalculationComponent::Required().HighGiftGemReward();
}

void UIHighGiftSystem::RegisterUIEvent(UIHighGift& self) {
    UIHighGiftViewComponent& view = ViewOf(self);
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtn())
        AddClick(self, ad->View()->E_AdCurrencyValueButton(), &OnAd);
}

async::Task<> UIHighGiftSystem::ShowWindowAsync(UIHighGift& self, framework::Entity* contextData) {
    if (auto* gift = ContextAs<production::LiveGift>(contextData)) {
        self.data = *gift;
        Refresh(self);
    }
    co_return;
}

void UIHighGiftSystem::Refresh(UIHighGift& self) {
    const production::LiveGift* gift = self.data.Get();
    if (!gift) return;
    UIHighGiftViewComponent& view = ViewOf(self);
    const config::DocLiveGift& row = gift->DocData();
    // A gift without sender data still gets its description, with an empty name in the sender's
    // place.
    const std::string_view sender = gift->senderData ? gift->senderData->SenderName.View() : std::string_view();
    RichTextHelper::SetTextL10N(view.E_Desc(), kDescKey, sender, row.Desc.View());
    // A picture that fails to load is only logged. If the exception left this method, the amounts
    // and the buttons below would not be set up, and those buttons are the player's way out of the
    // window.
    try {
        SetSprite(self, view.E_GiftIcon(), row.SpritePath.View());
    } catch (const std::exception& e) {
        framework::LogPrinter::Error(e.what());
    }
    const int32_t amount = RewardAmount();
    if (ESGemText* gems = view.ES_GemText()) ESGemTextSystem::SetText(*gems, amount);
    if (ESAdCurrencyValueBtn* ad = view.ES_AdCurrencyValueBtn()) {
        // The ad button shows the product and not the base amount: for 20 gems the text above gets
        // 20 and this one 60. OnAd pays with the same multiple, so label and payment agree.
        if (uikit::Text* value = ad->View()->E_AdRewardValue())
            value->SetText(RichTextHelper::GetGemFormat(
                economy::NumberUnitConversion::ToUnit(static_cast<double>(amount) * UIHighGift::kAdMultiple, 1000, 3)));
        ESAdCurrencyValueBtnSystem::SetMulText(*ad, UIHighGift::kAdMultiple);
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
        ESAdCurrencyValueBtnSystem::SetActive(*ad, offers::IsRewardAdEnable(self));
    }
    // Shown whether or not ads are available, so that the window can be closed when the ad button
    // is hidden.
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, true);
}

void UIHighGiftSystem::OnGet(UIHighGift& self) {
    Grant(self, RewardAmount());
}

void UIHighGiftSystem::OnAd(UIHighGift& self) {
    // The callback holds this reference instead of `self`, because the window may be gone by the
    // time the ad ends.
    const framework::EntityRef<UIHighGift> window(self);
    offers::ShowRewardedFor(self, economy::LoadedTables().Get<config::TbAdEventConfig>()->HighGiftGemAdReward.View(),
                            [window] {
                                // The amount is read at this moment, not when the ad was started.
                                if (UIHighGift* live = window.Get())
                                    Grant(*live, RewardAmount() * UIHighGift::kAdMultiple);
                            });
}

void UIHighGiftSystem::Close(UIHighGift& self) {
    HideWindow(self, UIHighGift::kWindowId);
}

void UIHighGiftEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIHighGift* window = uiWindow.GetComponent<UIHighGift>()) UIHighGiftSystem::RegisterUIEvent(*window);
}

async::Task<> UIHighGiftEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIHighGift* window = uiWindow.GetComponent<UIHighGift>())
        co_await UIHighGiftSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
