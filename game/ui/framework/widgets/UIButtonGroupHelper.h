#pragma once

// The choice of the one visible button of a holder's group of price and claim buttons. Any button may be
// null (a holder that has no such button) and is then left alone.

#include <cstdint>

#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"

namespace ui {

enum class EUIButtonGroupPattern : int32_t {
    Get = 0,
    Money = 1,
    Gem = 2,
    Ad = 3,
    CanNotUnlock = 4,
    GemAndAd = 5,
    Max = 6
};

namespace UIButtonGroupHelper {

/// Shows the buttons of the pattern and hides the others; Money and Gem keep their pair as it is, for the
/// holder to choose between the normal and the gray button (SetMoneyBtnActive, SetGemBtnActive). Throws
/// std::out_of_range naming "uiButtonGroupPattern" for a value with no row (GemAndAd has none).
void SetGroupPattern(EUIButtonGroupPattern uiButtonGroupPattern, ESGetBtn* esGetBtn, ESMoneyBtn* esMoneyBtn,
                     ESMoneyGrayBtn* esMoneyGrayBtn, ESGemBtn* esGemBtn, ESGemGrayBtn* esGemGrayBtn, ESAdBtn* esAdBtn,
                     ESCanNotUnlockBtn* esCanNotUnlockBtn, ESMaxBtn* esMaxBtn);
/// The normal button shown with the price when `active` (the player can pay), else the gray twin with it.
void SetMoneyBtnActive(ESMoneyBtn* esMoneyBtn, ESMoneyGrayBtn* esMoneyGrayBtn, bool active, double costValue);
void SetGemBtnActive(ESGemBtn* esGemBtn, ESGemGrayBtn* esGemGrayBtn, bool active, double costValue);

} // namespace UIButtonGroupHelper
} // namespace ui
