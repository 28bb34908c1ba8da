/*
 * Writes the captions, amounts and counts of the ad buttons and decides between their ad, ticket
 * and plain forms. Two questions steer this: whether rewarded ads are enabled for the widget, and
 * whether the backpack has a usable ad ticket. Both are asked at the time of the call, so a holder
 * must call again after either changes. The setters that write a text directly do nothing when its
 * node is null.
 */
#include "game/ui/framework/widgets/AdButtons.h"

#include <string>

#include "game/config/AdConfig.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/TextFormat.h"

namespace ui {
namespace {

// An ad ticket is spent instead of an ad while the backpack's ticket pocket holds one.
bool AdTicketUsable(const framework::Entity& widget) {
    // A widget outside a scene, a scene without a backpack and a backpack without the pocket all
    // count as no ticket.
    const framework::EntityScene* scene = widget.Domain();
    const auto* backpack = scene ? scene->GetComponent<economy::BackpackComponent>() : nullptr;
    const economy::Pocket* pocket =
        backpack ? economy::BackpackComponentSystem::GetChildByType(*backpack, config::ERewardType::AdTicket) : nullptr;
    return pocket && economy::PocketSystem::CanUse(*pocket);
}

void ShowElement(scene::Component* element, bool b) {
    framework::ScriptBehaviourExtension::SetActive(element, b);
}

std::string ShortAmount(double v) {
    return economy::NumberUnitConversion::ToUnit(v, 1000, 3);
}

} // namespace

template <class W> void ShowsOfferButton<W>::SetActive(W& self, bool b) {
    ShowsMainButton<W>::SetActive(self, b);
    if (AdTicketUsable(self)) RichTextHelper::SetTextL10N((self.View()->*W::ViewType::kCaption)(), kAdTicketCaptionKey);
}

// The body above is in a source file, so other files can link only against the types instantiated
// here; a new offer button needs its own line.
template struct ShowsOfferButton<ESAdBtn>;
template struct ShowsOfferButton<ESAdCurrencyValueBtn>;

void ESAdCurrencyValueBtnSystem::SetText(ESAdCurrencyValueBtn& self, double v) {
    if (uikit::Text* text = self.View()->E_AdRewardValue())
        text->SetText(RichTextHelper::GetAdMoneyFormat(ShortAmount(v)));
}

void ESAdCurrencyValueBtnSystem::SetGemText(ESAdCurrencyValueBtn& self, int32_t v) {
    if (uikit::Text* text = self.View()->E_AdRewardValue())
        text->SetText(RichTextHelper::GetGemFormat(ShortAmount(static_cast<double>(v))));
}

void ESAdCurrencyValueBtnSystem::SetMulText(ESAdCurrencyValueBtn& self, int32_t v) {
    if (uikit::Text* text = self.View()->E_AdMulValue()) text->SetText("x" + std::to_string(v));
}

void ESAdCountBtnSystem::SetText(ESAdCountBtn& self, int32_t n1, int32_t n2) {
    uikit::Text* text = self.View()->E_AdCountText();
    if (!text) return;
    using Caption = ESAdCountBtn::Caption;
    // Ads being disabled wins over a ticket: with both, the caption is Plain.
    const Caption caption = !offers::IsRewardAdEnable(self) ? Caption::Plain
                            : AdTicketUsable(self)          ? Caption::AdTicket
                                                            : Caption::Ad;
    const ESAdCountBtn::Written wanted{n1, n2, caption};
    // The caption is part of the comparison: 1 of 5 with the last ticket spent still has to change
    // from AdTicket to Ad.
    if (self.written == wanted) return;
    self.written = wanted;
    const std::string count = TextFormat::TwoVarSplash(std::to_string(n1), std::to_string(n2));
    switch (caption) {
    case Caption::Plain:
        text->SetText(count);
        break;
    case Caption::AdTicket:
        text->SetText(RichTextHelper::GetAdTicketFormat(count));
        break;
    case Caption::Ad:
        text->SetText(RichTextHelper::GetAdFormat(count));
        break;
    }
}

// With a cap of 5, a value of 4 is shown and 5 hides the whole button, whether or not rewarded ads
// are enabled.
void ESAdCountBtn1System::Refresh(ESAdCountBtn1& self, int32_t times) {
    // The plain claims of a day, once rewarded ads are removed; a cap above the shipped one stays reachable.
    if (times >= economy::LoadedTables().Get<config::TbAdConfig>()->RemoveAdCanWatchCount) {
        SetActive(self, false);
        return;
    }
    SetActive(self, true);
    const bool rewardAds = offers::IsRewardAdEnable(self);
    // Image and count exclude each other; the number is written only when its text is shown.
    SetAdImgActive(self, rewardAds);
    SetTextActive(self, !rewardAds);
    if (!rewardAds) SetText(self, times);
}

void ESAdCountBtn1System::SetAdImgActive(ESAdCountBtn1& self, bool b) {
    ShowElement(self.View()->E_AdImg(), b);
}

void ESAdCountBtn1System::SetTextActive(ESAdCountBtn1& self, bool b) {
    ShowElement(self.View()->E_AdCountText(), b);
}

void ESAdCountBtn1System::SetText(ESAdCountBtn1& self, int32_t v) {
    if (uikit::Text* text = self.View()->E_AdCountText()) text->SetText(std::to_string(v));
}

} // namespace ui
