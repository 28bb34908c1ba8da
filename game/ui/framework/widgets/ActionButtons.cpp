/*
 * Gives the gray gem button an empty click handler, called through an entity reference so a click
 * after the widget is gone is ignored.
 */
#include "game/ui/framework/widgets/ActionButtons.h"

#include "game/framework/EntityRef.h"

namespace ui {

void ESGemGrayBtnSystem::RegisterUIEvent(ESGemGrayBtn& self) {
    if (uikit::Button* button = self.View()->E_GemGrayButton())
        button->OnClick().Add([widget = framework::EntityRef<ESGemGrayBtn>(self)] {
            if (ESGemGrayBtn* live = widget.Get()) OnGemGray(*live);
        });
}

void ESGemGrayBtnSystem::OnGemGray(ESGemGrayBtn&) {}

} // namespace ui
