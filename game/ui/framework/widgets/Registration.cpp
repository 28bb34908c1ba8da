/*
 * Puts the view type of each shared widget listed here on the class list, one AddView call per
 * type. The calls run top to bottom on the same list, so their order in the function is the order
 * of registration. They stand in groups: texts and indicators, action and window buttons, ad
 * buttons, then the flying icon and the currency bar.
 */
#include "game/ui/framework/widgets/Registration.h"

#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/ESCurrencyBar.h"
#include "game/ui/framework/widgets/ESFlyObj.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

void RegisterWidgetClasses(framework::ClassList& classes) {
    AddView<ESMoneyTextViewComponent>(classes);
    AddView<ESGemTextViewComponent>(classes);
    AddView<ESMusicalCoinTextViewComponent>(classes);
    AddView<ESLevelTextViewComponent>(classes);
    AddView<ESTimeTextViewComponent>(classes);
    AddView<ESTotalIncomePerSecondInfoViewComponent>(classes);
    AddView<ESProgressBarViewComponent>(classes);
    AddView<ESStarBarViewComponent>(classes);
    // This view nests an ESTimeText, whose own view is added above.
    AddView<ESTimeImgViewComponent>(classes);
    AddView<ESResetConditionViewComponent>(classes);

    // A button and its gray counterpart are separate view types, so each needs its own entry.
    AddView<ESGetBtnViewComponent>(classes);
    AddView<ESGrayGetBtnViewComponent>(classes);
    AddView<ESFreeBtnViewComponent>(classes);
    AddView<ESMoneyBtnViewComponent>(classes);
    AddView<ESMoneyGrayBtnViewComponent>(classes);
    AddView<ESGemBtnViewComponent>(classes);
    AddView<ESGemGrayBtnViewComponent>(classes);
    AddView<ESYueQiBiBtnViewComponent>(classes);
    AddView<ESMoneyUnlockBtnViewComponent>(classes);
    AddView<ESMoneyUnlockGrayBtnViewComponent>(classes);
    AddView<ESResetBtnViewComponent>(classes);
    AddView<ESMaxBtnViewComponent>(classes);
    AddView<ESCanNotUnlockBtnViewComponent>(classes);
    AddView<ESCloseBtnViewComponent>(classes);
    AddView<ESCloseBtn2ViewComponent>(classes);
    AddView<ESNoThanksBtnViewComponent>(classes);
    AddView<ESSettingBtnViewComponent>(classes);

    // The two count buttons name their main node alike but are distinct types, and one entry does
    // not cover the other.
    AddView<ESAdBtnViewComponent>(classes);
    AddView<ESAdCurrencyValueBtnViewComponent>(classes);
    AddView<ESAdCountBtnViewComponent>(classes);
    AddView<ESAdCountBtn1ViewComponent>(classes);
    AddView<ESAdSkipBtnViewComponent>(classes);

    AddView<ESFlyObjViewComponent>(classes);
    // The bar nests the money, gem, musical-coin and income widgets, whose views are added at the
    // top.
    AddView<ESCurrencyBarViewComponent>(classes);
}

} // namespace ui
