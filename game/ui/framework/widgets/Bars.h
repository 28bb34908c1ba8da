#pragma once

// The bars and small indicators: sub-widgets that show a state rather than a number. A fill bar, a row of
// five stars, a clock icon with a duration text, and the row that tells how many of the stars a producer's
// reset needs the world has. Holders bind them from their layouts and drive them from their own refresh code;
// some also use the parts directly (a bar's fill they animate, the clock's duration text they write).
//
// Sections: the fill bar - the star row - the clock - the reset condition.

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

// The fill bar

class ESProgressBarViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_ProgressBg{this, "E_ProgressBg"};
    /// Its fill amount is the progress.
    ENode<uikit::Image> E_Progress{this, "E_Progress"};
};
class ESProgressBar final : public UIWidget<ESProgressBarViewComponent> {};

namespace ESProgressBarSystem {
/// Fills the bar to `v`, clamped to [0, 1].
void SetFillAmount(ESProgressBar& self, float v);
/// Shows or hides the whole bar.
void SetActive(ESProgressBar& self, bool b);
} // namespace ESProgressBarSystem

// The star row

class ESStarBarViewComponent final : public UIView {
public:
    /// Its first five children are the star slots.
    ENode<uikit::RectTransform> EG_StarGroup{this, "EG_StarGroup"};
};
class ESStarBar final : public UIWidget<ESStarBarViewComponent> {};

namespace ESStarBarSystem {
/// The number of star slots.
inline constexpr int32_t kStarSlots = 5;
/// Shows the slots 0 to star - 1 and hides the others of the five.
void Refresh(ESStarBar& self, int32_t star);
} // namespace ESStarBarSystem

// The clock

class ESTimeImgViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_TimeIcon{this, "E_TimeIcon"};
    /// Its holder writes the countdown into the nested text.
    ESNode<ESTimeText> ES_TimeText{this, "ES_TimeText"};
};
class ESTimeImg final : public UIWidget<ESTimeImgViewComponent> {};

namespace ESTimeImgSystem {
/// Shows or hides the clock with its text.
void SetActive(ESTimeImg& self, bool b);
} // namespace ESTimeImgSystem

// The reset condition

class ESResetConditionViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_Text{this, "E_Text"};
    ENode<uikit::Image> E_Icon{this, "E_Icon"};
    ENode<uikit::Text> E_Count{this, "E_Count"};
};
class ESResetCondition final : public UIWidget<ESResetConditionViewComponent> {};

namespace ESResetConditionSystem {
/// Writes "(a/b)": the stars the world has of the stars the reset needs.
void SetText(ESResetCondition& self, int32_t a, int32_t b);
/// Shows or hides the whole row.
void SetActive(ESResetCondition& self, bool b);
} // namespace ESResetConditionSystem

} // namespace ui
