#pragma once

// The recycling vertical list of the long windows (achievements, research): a script on a list node that
// keeps cells only for the rows that fit into its view, gives the cells that scroll out back to its pool and
// takes them again for the rows that scroll in, and asks its owner to fill a cell for a row index. It does
// its own dragging, with inertia and elastic ends, instead of the toolkit's scroll rect.
//
// The layout gives it three nodes by path below the list node: "template", the cell template (kept
// inactive); "view", the visible area (it should take touches, so that a drag anywhere on it scrolls); and
// "content", the moving content, anchored to the view's top, whose vertical layout group fits its height to
// the cells. Between a refill and the next clear exactly the rows CellStartIndex() to CellEndIndex() - 1
// have cells, in order from the top, and never a row outside [0, Count()).
//
// Each frame: once the behaviours update, on the frame's unscaled time, a list at an end is pulled back to
// it when no finger holds it (and loses its speed there), and a finger that pulls it 30 units or more past
// an end moves it no further out (back towards its rows it still may); once the frame's other updates are
// done, a list with speed moves by it, slows down (and stops once it creeps), and, as the content then
// stands, recycles a cell at the end it scrolls away from into the end it scrolls towards.
//
// Sections: set-up - rows - the frame - the pointer.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/app/FrameTime.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/assets/SceneObjectPool.h"

namespace ui {

class LoopVerticalScrollView final : public scene::ComponentOf<LoopVerticalScrollView, scene::Behaviour> {
public:
    static constexpr const char* kTypeName = "LoopVerticalScrollView";

    /// How the ends behave: Elastic pulls a list back to an end it was dragged past; Clamped neither pulls
    /// nor limits.
    enum class MovementType : uint8_t { Elastic, Clamped };
    /// Fills a cell for a row index.
    using RenderCell = std::function<void(int32_t index, scene::SceneObject& cell)>;

    // Set-up
    /// Reads "template", "view", "content" (paths below the list node), "itemCount" (20), "deceleration"
    /// (6.5), "elasticity" (5), "movementType" ("Elastic" or "Clamped") and "maxDragValue" (50); runs on
    /// `time`'s unscaled frame time.
    LoopVerticalScrollView(const assets::AuthoredValues& values, const engine::FrameTime& time);
    /// A copy of the authored values, without the cells or the pool of a list that runs.
    LoopVerticalScrollView(const LoopVerticalScrollView& other);

    void SetRenderCellAction(RenderCell renderCell) { renderCell_ = std::move(renderCell); }
    /// Activates or deactivates the list node.
    void SetActive(bool b);

    // Rows
    [[nodiscard]] int32_t Count() const { return itemCount; }
    void SetCount(int32_t count) { itemCount = count; }
    /// Builds the first screenful of cells: every row when all fit (the list then cannot be dragged),
    /// otherwise as many as the view's height takes. It does not clear; the owner calls ClearCells first.
    void RefillCells();
    /// Moves the content back to the top and parks every cell, the last first.
    void ClearCells();

    [[nodiscard]] int32_t CellStartIndex() const { return cellStartIndex_; }
    [[nodiscard]] int32_t CellEndIndex() const { return cellEndIndex_; }
    [[nodiscard]] bool CanDrag() const { return canDrag_; }
    /// The movement the content makes in the coming frame (positive: up, towards later rows).
    [[nodiscard]] float DragDelta() const { return dragDelta_; }

    int32_t itemCount = 20;
    float deceleration = 6.5f;
    float elasticity = 5.0f;
    MovementType movementType = MovementType::Elastic;
    float maxDragValue = 50.0f;

protected:
    /// Finds its nodes, logs a missing template ("没有设置单元的预制体"), makes its pool and listens to drags.
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    [[nodiscard]] uikit::RectTransform* Rect(const scene::ObjectRef& node) const;
    /// A rectangle's world corners in the view's local space: the smallest box holding them.
    [[nodiscard]] uikit::Rect BoundsInView(const uikit::RectTransform& rect, const uikit::RectTransform& view) const;
    void RefreshCellSize();
    void MoveContent(float dy);
    /// The content's position with its last row at the view's bottom, its layout rebuilt first.
    void RefreshBottomTarget();

    /// False when the pool has no cell to give (no template).
    bool AddCellAtEnd();
    void AddCellAtStart();
    void RemoveCellFromStart();
    void RemoveCellFromEnd();

    void BeginDrag();
    void Drag(const uikit::PointerEvent& event);
    void EndDrag();

    const engine::FrameTime* time_;
    std::string templatePath_;
    std::string viewPath_;
    std::string contentPath_;
    scene::ObjectRef template_;
    scene::ObjectRef view_;
    scene::ObjectRef content_;
    presentation::SceneObjectPool pool_;
    RenderCell renderCell_;

    float cellSizeWithSpacing_ = 0.0f;
    int32_t cellStartIndex_ = 0;
    int32_t cellEndIndex_ = 0;
    float dragDelta_ = 0.0f;
    float deltaTime_ = 0.0f;
    uikit::Vec2 contentAnchorTopTarget_;
    uikit::Vec2 contentAnchorBottomTarget_;
    bool canDrag_ = false;
    bool isDragging_ = false;
};

} // namespace ui
