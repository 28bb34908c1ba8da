/*
 * Passes a click action, two amounts and a visibility flag on to the nodes of the widgets' views.
 * The button and text nodes are looked up on each call, and a null node turns that call into a
 * no-op; the view itself must already exist.
 */
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

#include <string>
#include <utility>

#include "game/framework/engine/ScriptBehaviourExtension.h"

namespace ui {

void ESRealCurrencyBtnSystem::AddListener(ESRealCurrencyBtn& self, std::function<void()> action) {
    if (uikit::Button* button = self.View()->E_RealCurrencyButton()) button->OnClick().Add(std::move(action));
}

void ESDiscountDoubleTextSystem::SetDoubleText(ESDiscountDoubleText& self, int32_t v) {
    if (uikit::Text* text = self.View()->E_DoubleText()) text->SetText(std::to_string(v));
}

void ESDiscountDoubleTextSystem::SetOriginText(ESDiscountDoubleText& self, int32_t v) {
    if (uikit::Text* text = self.View()->E_OriginText()) text->SetText(std::to_string(v));
}

void ESDiscountDoubleTextSystem::SetActive(ESDiscountDoubleText& self, bool b) {
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, b);
}

} // namespace ui
