#include "game/ui/framework/widgets/Registration.h"

#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/TextWidgets.h"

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
    AddView<ESTimeImgViewComponent>(classes);
    AddView<ESResetConditionViewComponent>(classes);
}

} // namespace ui
