#pragma once

// The text widgets: small sub-widgets that each wrap one text element of a layout and write one kind of
// value into it, an amount of money or gems (the short number text in its currency's picture pattern), a
// duration, the current world's income per second. Holders bind them from their layouts by path (ES_
// nodes) and call these operations, or write the wrapped element themselves (the level text, the
// musical-coin text, which have none).
//
// Sections: money and gems - musical coins and levels - durations - income per second.

#include <limits>

#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/framework/core/UIView.h"
namespace ui {

// Money and gems

class ESMoneyTextViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_MoneyValueText{this, "E_MoneyValueText"};
};
class ESMoneyText final : public UIWidget<ESMoneyTextViewComponent> {};

class ESGemTextViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_GemValueText{this, "E_GemValueText"};
};
class ESGemText final : public UIWidget<ESGemTextViewComponent> {};

namespace ESMoneyTextSystem {
/// Writes the money picture, a blank, the amount's short text and a blank.
void SetText(ESMoneyText& self, double v);
/// Shows or hides the amount only; a picture or frame the layout puts beside it stays.
void SetActive(ESMoneyText& self, bool b);
} // namespace ESMoneyTextSystem

namespace ESGemTextSystem {
/// Writes the gem picture, a blank, the amount's short text and a blank.
void SetText(ESGemText& self, double v);
/// Shows or hides the amount only.
void SetActive(ESGemText& self, bool b);
} // namespace ESGemTextSystem

// Musical coins and levels: their holders write the element.

class ESMusicalCoinTextViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_MusicalCoinGemValueText{this, "E_MusicalCoinGemValueText"};
};
class ESMusicalCoinText final : public UIWidget<ESMusicalCoinTextViewComponent> {};

class ESLevelTextViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_LevelText{this, "E_LevelText"};
};
class ESLevelText final : public UIWidget<ESLevelTextViewComponent> {};

// Durations

class ESTimeTextViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_TimeText{this, "E_TimeText"};
};
class ESTimeText final : public UIWidget<ESTimeTextViewComponent> {};

namespace ESTimeTextSystem {
/// Writes the duration of `v` seconds in the style; the empty text for a style that gives none. A style
/// outside ETimeFormatType throws std::out_of_range (the holder's guard logs it).
void SetText(ESTimeText& self, ETimeFormatType timeFormatType, double v);
/// Shows or hides the whole widget.
void SetActive(ESTimeText& self, bool b);
} // namespace ESTimeTextSystem

// Income per second

class ESTotalIncomePerSecondInfoViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_TotalIncomePerSecondText{this, "E_TotalIncomePerSecondText"};
};
class ESTotalIncomePerSecondInfo final : public UIWidget<ESTotalIncomePerSecondInfoViewComponent> {
public:
    /// The income last written: the line follows every money event, and an unchanged one is not written again.
    double shownIncome = std::numeric_limits<double>::quiet_NaN();
};

namespace ESTotalIncomePerSecondInfoSystem {
/// Refresh, at every showing of the holder; the context is not used.
void ShowWindow(ESTotalIncomePerSecondInfo& self, framework::Entity* contextData);
/// Writes the localised income line with the current world's income per second as it stands now; nothing
/// while there is no current world.
void Refresh(ESTotalIncomePerSecondInfo& self);
} // namespace ESTotalIncomePerSecondInfoSystem

} // namespace ui
