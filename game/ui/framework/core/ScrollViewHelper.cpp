/*
 * Sets visibility and row count before the refill, because RefillCells works out its cells from
 * that count.
 */
#include "game/ui/framework/core/ScrollViewHelper.h"

namespace ui::ScrollViewHelper {

void SetVisible(LoopVerticalScrollView* loopScrollRect, bool isVisible, int32_t count) {
    if (!loopScrollRect) return;
    loopScrollRect->SetActive(isVisible);
    loopScrollRect->SetCount(count);
    loopScrollRect->RefillCells();
}

} // namespace ui::ScrollViewHelper
