/*
 * Declares each button as three parts: a view that lists the layout nodes it binds, a widget type
 * around that view, and a system struct put together from operation templates. The kMain and
 * kPrice member pointers give such templates a view's button and price under the same name for
 * different buttons, so a new button is mostly a list of paths and bases. The widget classes add
 * nothing to UIWidget and serve to keep the buttons apart as types.
 */
#pragma once

// The shared action buttons the windows and list items build their claim, price, unlock, reset and marker
// buttons from. They hold no game rules: the holder decides when a button shows, what price it shows and
// what a click does. Each payable price button has a gray twin beside it in the holder's layout, shown when
// the player cannot pay; the twins never act on a click. Captions that no operation writes are the
// layout's (the holder may write them through the view).
//
// Sections: claim - prices - unlock - state markers. The buttons that hide their window, and the settings
// button, are in WindowButtons.h.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ButtonOperations.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

// Claim

class ESGetBtnViewComponent final : public UIView {
public:
    // Button and image share one path because both are components of the same node; the caption is
    // a child of that node.
    ENode<uikit::Button> E_GetButton{this, "E_GetButton"};
    ENode<uikit::Image> E_GetButtonImage{this, "E_GetButton"};
    ENode<uikit::Text> E_GetText{this, "E_GetButton/E_GetText"};
    // A pointer to member rather than a value: combined with a view it yields that view's button,
    // so shared templates need not know the name E_GetButton.
    static constexpr auto kMain = &ESGetBtnViewComponent::E_GetButton;
};
class ESGetBtn final : public UIWidget<ESGetBtnViewComponent> {};
// Operations come in through the bases, each given the widget type as its argument, so the struct
// itself stays empty.
struct ESGetBtnSystem : ShowsMainButton<ESGetBtn>, ReplacesListener<ESGetBtn> {};

class ESGrayGetBtnViewComponent final : public UIView {
public:
    // The paths are the same as in ESGetBtnViewComponent, which works because each view looks
    // below its own widget's node. A node renamed in one layout is changed in that view alone.
    ENode<uikit::Button> E_GetButton{this, "E_GetButton"};
    ENode<uikit::Image> E_GetButtonImage{this, "E_GetButton"};
    ENode<uikit::Text> E_GetText{this, "E_GetButton/E_GetText"};
    static constexpr auto kMain = &ESGrayGetBtnViewComponent::E_GetButton;
};
class ESGrayGetBtn final : public UIWidget<ESGrayGetBtnViewComponent> {};
// Has no listener base, unlike ESGetBtnSystem, so code that registers a claim action must be given
// the other button.
struct ESGrayGetBtnSystem : ShowsMainButton<ESGrayGetBtn> {};

class ESFreeBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_FreeButton{this, "E_FreeButton"};
    ENode<uikit::Image> E_FreeButtonImage{this, "E_FreeButton"};
    ENode<uikit::Text> E_FreeText{this, "E_FreeButton/E_FreeText"};
    static constexpr auto kMain = &ESFreeBtnViewComponent::E_FreeButton;
};
class ESFreeBtn final : public UIWidget<ESFreeBtnViewComponent> {};
// Uses AddsListener where the claim button uses ReplacesListener; look at the base before
// registering, as the operation differs from button to button.
struct ESFreeBtnSystem : ShowsMainButton<ESFreeBtn>, AddsListener<ESFreeBtn> {};

// Prices

class ESMoneyBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_MoneyButton{this, "E_MoneyButton"};
    ENode<uikit::Image> E_MoneyButtonImage{this, "E_MoneyButton"};
    ENode<uikit::Text> E_MoneyValue{this, "E_MoneyButton/E_MoneyValue"};
    ENode<uikit::Text> E_GetText{this, "E_MoneyButton/E_GetText"};
    static constexpr auto kMain = &ESMoneyBtnViewComponent::E_MoneyButton;
    // Names the amount and not E_GetText, the second text under the same button, so a price write
    // leaves that caption as it is.
    static constexpr auto kPrice = &ESMoneyBtnViewComponent::E_MoneyValue;
};
class ESMoneyBtn final : public UIWidget<ESMoneyBtnViewComponent> {};
// The formatter is a template argument, fixed at compile time for the type. ESMoneyGrayBtnSystem
// takes the same one, so a price reads alike on both twins; change the two together.
struct ESMoneyBtnSystem : ShowsMainButton<ESMoneyBtn>,
                          WritesPrice<ESMoneyBtn, &RichTextHelper::GetMoneyFormat>,
                          ReplacesListener<ESMoneyBtn> {};

class ESMoneyGrayBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_MoneyGrayButton{this, "E_MoneyGrayButton"};
    ENode<uikit::Image> E_MoneyGrayButtonImage{this, "E_MoneyGrayButton"};
    ENode<uikit::Text> E_MoneyGrayValue{this, "E_MoneyGrayButton/E_MoneyGrayValue"};
    static constexpr auto kMain = &ESMoneyGrayBtnViewComponent::E_MoneyGrayButton;
    static constexpr auto kPrice = &ESMoneyGrayBtnViewComponent::E_MoneyGrayValue;
};
class ESMoneyGrayBtn final : public UIWidget<ESMoneyGrayBtnViewComponent> {};
struct ESMoneyGrayBtnSystem : ShowsMainButton<ESMoneyGrayBtn>,
                              WritesPrice<ESMoneyGrayBtn, &RichTextHelper::GetMoneyFormat> {};

class ESGemBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_GemButton{this, "E_GemButton"};
    ENode<uikit::Image> E_GemButtonImage{this, "E_GemButton"};
    ENode<uikit::Text> E_GemValue{this, "E_GemButton/E_GemValue"};
    static constexpr auto kMain = &ESGemBtnViewComponent::E_GemButton;
    static constexpr auto kPrice = &ESGemBtnViewComponent::E_GemValue;
};
class ESGemBtn final : public UIWidget<ESGemBtnViewComponent> {};
struct ESGemBtnSystem : ShowsMainButton<ESGemBtn>,
                        WritesPrice<ESGemBtn, &RichTextHelper::GetGemFormat>,
                        ReplacesListener<ESGemBtn> {};

class ESGemGrayBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_GemGrayButton{this, "E_GemGrayButton"};
    ENode<uikit::Image> E_GemGrayButtonImage{this, "E_GemGrayButton"};
    ENode<uikit::Text> E_GemGrayValue{this, "E_GemGrayButton/E_GemGrayValue"};
    static constexpr auto kMain = &ESGemGrayBtnViewComponent::E_GemGrayButton;
    static constexpr auto kPrice = &ESGemGrayBtnViewComponent::E_GemGrayValue;
};
class ESGemGrayBtn final : public UIWidget<ESGemGrayBtnViewComponent> {};
struct ESGemGrayBtnSystem : ShowsMainButton<ESGemGrayBtn>, WritesPrice<ESGemGrayBtn, &RichTextHelper::GetGemFormat> {
    /// Gives the button its own click handler, which does nothing: a tap on the gray twin is only taken.
    static void RegisterUIEvent(ESGemGrayBtn& self);
    // Reached through the listener that RegisterUIEvent adds, which looks the widget up first, so
    // the reference is to a live widget.
    static void OnGemGray(ESGemGrayBtn& self);
};

class ESYueQiBiBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_YueQiBiButton{this, "E_YueQiBiButton"};
    ENode<uikit::Text> E_YueQiBiValue{this, "E_YueQiBiButton/E_YueQiBiValue"};
    static constexpr auto kMain = &ESYueQiBiBtnViewComponent::E_YueQiBiButton;
    static constexpr auto kPrice = &ESYueQiBiBtnViewComponent::E_YueQiBiValue;
};
class ESYueQiBiBtn final : public UIWidget<ESYueQiBiBtnViewComponent> {};
struct ESYueQiBiBtnSystem : ShowsMainButton<ESYueQiBiBtn>,
                            WritesPrice<ESYueQiBiBtn, &RichTextHelper::GetYueQiBiFormat>,
                            AddsListener<ESYueQiBiBtn> {};

// Unlock: the price is a nested money text.

template <class W> struct WritesMoneyText {
    // Compiles for a widget whose view has a member named ES_MoneyText; both unlock buttons do.
    // The nested widget may be null, and then the amount is dropped, not kept for later.
    // Formatting is left to ESMoneyTextSystem, so no formatter is passed as in WritesPrice.
    static void SetText(W& self, double v) {
        if (ESMoneyText* text = self.View()->ES_MoneyText()) ESMoneyTextSystem::SetText(*text, v);
    }
};

class ESMoneyUnlockBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_MoneyUnlockButton{this, "E_MoneyUnlockButton"};
    ENode<uikit::Image> E_MoneyUnlockButtonImage{this, "E_MoneyUnlockButton"};
    // A nested widget with its own view, not a plain text, which is why this view has no kPrice.
    // If the node is missing, MissingNodes reports 'E_MoneyUnlockButton/ES_MoneyText' once and
    // does not look below it.
    ESNode<ESMoneyText> ES_MoneyText{this, "E_MoneyUnlockButton/ES_MoneyText"};
    static constexpr auto kMain = &ESMoneyUnlockBtnViewComponent::E_MoneyUnlockButton;
};
class ESMoneyUnlockBtn final : public UIWidget<ESMoneyUnlockBtnViewComponent> {};
struct ESMoneyUnlockBtnSystem : ShowsMainButton<ESMoneyUnlockBtn>,
                                WritesMoneyText<ESMoneyUnlockBtn>,
                                AddsListener<ESMoneyUnlockBtn> {};

class ESMoneyUnlockGrayBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_MoneyUnlockGrayButton{this, "E_MoneyUnlockGrayButton"};
    ENode<uikit::Image> E_MoneyUnlockGrayButtonImage{this, "E_MoneyUnlockGrayButton"};
    ESNode<ESMoneyText> ES_MoneyText{this, "E_MoneyUnlockGrayButton/ES_MoneyText"};
    static constexpr auto kMain = &ESMoneyUnlockGrayBtnViewComponent::E_MoneyUnlockGrayButton;
};
class ESMoneyUnlockGrayBtn final : public UIWidget<ESMoneyUnlockGrayBtnViewComponent> {};
struct ESMoneyUnlockGrayBtnSystem : ShowsMainButton<ESMoneyUnlockGrayBtn>, WritesMoneyText<ESMoneyUnlockGrayBtn> {};

// State markers

class ESResetBtnViewComponent final : public UIView {
public:
    // The button node is spelled Rest and the caption Reset. These strings are looked up in the
    // layout, so a spelling can change only together with the layout's node.
    ENode<uikit::Button> E_RestButton{this, "E_RestButton"};
    ENode<uikit::Image> E_RestButtonImage{this, "E_RestButton"};
    ENode<uikit::Text> E_ResetText{this, "E_RestButton/E_ResetText"};
    static constexpr auto kMain = &ESResetBtnViewComponent::E_RestButton;
};
class ESResetBtn final : public UIWidget<ESResetBtnViewComponent> {};
struct ESResetBtnSystem : ShowsMainButton<ESResetBtn>, ReplacesListener<ESResetBtn> {};

class ESMaxBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_MaxButton{this, "E_MaxButton"};
    ENode<uikit::Image> E_MaxButtonImage{this, "E_MaxButton"};
    ENode<uikit::Text> E_MaxText{this, "E_MaxButton/E_MaxText"};
    static constexpr auto kMain = &ESMaxBtnViewComponent::E_MaxButton;
};
class ESMaxBtn final : public UIWidget<ESMaxBtnViewComponent> {};
struct ESMaxBtnSystem : ShowsMainButton<ESMaxBtn> {};

class ESCanNotUnlockBtnViewComponent final : public UIView {
public:
    // No text is bound, so a holder cannot write a caption through this view.
    ENode<uikit::Button> E_CanNotUnlockButton{this, "E_CanNotUnlockButton"};
    ENode<uikit::Image> E_CanNotUnlockButtonImage{this, "E_CanNotUnlockButton"};
    static constexpr auto kMain = &ESCanNotUnlockBtnViewComponent::E_CanNotUnlockButton;
};
class ESCanNotUnlockBtn final : public UIWidget<ESCanNotUnlockBtnViewComponent> {};
struct ESCanNotUnlockBtnSystem : ShowsMainButton<ESCanNotUnlockBtn> {};

} // namespace ui
