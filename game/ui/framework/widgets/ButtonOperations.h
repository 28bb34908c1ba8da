#pragma once

// The operations the shared buttons are made of. Every button widget has a main button, the child its
// SetActive shows or hides (never the widget's own node), named by its view's kMain; price buttons write
// their price into the view's kPrice text. A button's static class is the list of what it does:
//
//     struct ESMoneyBtnSystem : ShowsMainButton<ESMoneyBtn>, WritesPrice<ESMoneyBtn, &RichTextHelper::GetMoneyFormat>,
//                               ReplacesListener<ESMoneyBtn> {};
//
// Two listener rules: a replacing button keeps only the last action given (a list cell that registers its
// actions at every reuse keeps one), an adding button runs every action given, in order.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"

namespace ui {

/// The widget's main button; null while its view has no node or the layout lacks it.
template <class W> [[nodiscard]] uikit::Button* MainButton(W& self) {
    return (self.View()->*W::ViewType::kMain)();
}

template <class W> struct ShowsMainButton {
    /// Shows or hides the main button with everything under it; nothing when it already is so.
    static void SetActive(W& self, bool b) { framework::ScriptBehaviourExtension::SetActive(MainButton(self), b); }
};

template <class W> struct ReplacesListener {
    /// Makes `action` the main button's only click listener: every earlier one goes, the holder's own too.
    static void AddListener(W& self, std::function<void()> action) {
        if (uikit::Button* button = MainButton(self)) {
            button->OnClick().RemoveAll();
            button->OnClick().Add(std::move(action));
        }
    }
};

template <class W> struct AddsListener {
    /// Adds `action` after the main button's earlier click listeners.
    static void AddListener(W& self, std::function<void()> action) {
        if (uikit::Button* button = MainButton(self)) button->OnClick().Add(std::move(action));
    }
};

template <class W, std::string (*Format)(std::string_view)> struct WritesPrice {
    /// Writes the price's short number in the currency's picture pattern as the whole value text.
    static void SetText(W& self, double v) {
        if (uikit::Text* text = (self.View()->*W::ViewType::kPrice)())
            text->SetText(Format(economy::NumberUnitConversion::ToUnit(v, 1000, 3)));
    }
};

} // namespace ui
