#pragma once

// What a window does with its recycling lists: the items of a list (one entity per row, bound to whichever
// cell shows its row), and showing a list with a number of rows.
//
// A window fills or refills a list with ClearCells, AddUIScrollItems with the number of rows, then
// SetVisible(list, true, rows); its render callback takes the item of the row, binds it to the cell
// (BindTrans), registers its controls and refreshes it for the row. On hide it calls RemoveUIScrollItems and
// ClearCells.

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/LoopVerticalScrollView.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

/// A list item: an entity that is its own view, bound to the cell its row is shown in.
template <class Self> class UIScrollItem : public UIView {
public:
    /// Binds the item to `trans`, a cell; moved to another cell it forgets what it found in the last one, so
    /// that it never writes into a cell that now shows another row.
    Self& BindTrans(scene::SceneObject* trans) {
        Bind(trans);
        return static_cast<Self&>(*this);
    }
};

namespace ScrollViewHelper {

/// Shows or hides the list, with `count` rows, and builds its first screenful of cells. Nothing for null.
void SetVisible(LoopVerticalScrollView* loopScrollRect, bool isVisible, int32_t count);

/// With `count` at least 1, disposes the items of `items` and makes `count` new children T of `self`, the
/// item of row i at index i; with a smaller count the items stay as they are.
template <class T>
void AddUIScrollItems(framework::Entity& self, std::vector<framework::EntityRef<T>>& items, int32_t count) {
    if (count < 1) return;
    for (const framework::EntityRef<T>& item : items)
        if (T* live = item.Get()) live->Dispose();
    items.clear();
    items.reserve(static_cast<size_t>(count));
    for (int32_t row = 0; row < count; ++row)
        items.emplace_back(self.AddChild<T>());
}

/// Disposes every item and empties the list.
template <class T> void RemoveUIScrollItems(std::vector<framework::EntityRef<T>>& items) {
    for (const framework::EntityRef<T>& item : items)
        if (T* live = item.Get()) live->Dispose();
    items.clear();
}

} // namespace ScrollViewHelper
} // namespace ui
