#pragma once

// The two sub-widgets every offer sold through the purchase road nests: its action button, whose caption is
// the layout's own (the holder decides what a tap does), and the pair of amounts a pack shows while its
// first grant still doubles: the normal amount beside the doubled one. Neither keeps state or reads the
// model.

#include <cstdint>
#include <functional>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESRealCurrencyBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_RealCurrencyButton{this, "E_RealCurrencyButton"};
    ENode<uikit::Image> E_RealCurrencyButtonImage{this, "E_RealCurrencyButton"};
    /// Names the action; nothing writes it.
    ENode<uikit::Text> E_RealCurrencyText{this, "E_RealCurrencyButton/E_RealCurrencyText"};
};
class ESRealCurrencyBtn final : public UIWidget<ESRealCurrencyBtnViewComponent> {};

class ESDiscountDoubleTextViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_DoubleText{this, "E_DoubleText"};
    ENode<uikit::Text> E_OriginText{this, "E_OriginText"};
};
class ESDiscountDoubleText final : public UIWidget<ESDiscountDoubleTextViewComponent> {};

namespace ESRealCurrencyBtnSystem {

/// Adds `action` to the button's click, after the ones added before.
void AddListener(ESRealCurrencyBtn& self, std::function<void()> action);
inline void RegisterUIEvent(ESRealCurrencyBtn&) {}
inline void ShowWindow(ESRealCurrencyBtn&, framework::Entity*) {}

} // namespace ESRealCurrencyBtnSystem

namespace ESDiscountDoubleTextSystem {

/// Plain decimal digits: no grouping, no unit, a minus sign for a negative amount.
void SetDoubleText(ESDiscountDoubleText& self, int32_t v);
void SetOriginText(ESDiscountDoubleText& self, int32_t v);
/// Shows or hides the whole pair; the numbers written stay.
void SetActive(ESDiscountDoubleText& self, bool b);
inline void RegisterUIEvent(ESDiscountDoubleText&) {}
inline void ShowWindow(ESDiscountDoubleText&, framework::Entity*) {}

} // namespace ESDiscountDoubleTextSystem
} // namespace ui
