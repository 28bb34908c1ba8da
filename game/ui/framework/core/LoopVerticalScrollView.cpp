/*
 * Scrolls a long vertical list with only about as many cells as the view can show, fetching them
 * from a pool and recycling them. The rows that have a cell run from `cellStartIndex_` up to, but
 * not including, `cellEndIndex_`, in the order of the content's children. The pointer only sets
 * `dragDelta_`; in each frame OnUpdate eases the list towards an end it has reached, then
 * OnLateUpdate moves the content and swaps cells at the edges. RefillCells removes nothing itself,
 * so a filled list must go through ClearCells first.
 */
#include "game/ui/framework/core/LoopVerticalScrollView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/LayoutGroup.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"

namespace ui {
namespace {

constexpr std::array<std::string_view, 2> kMovementTypeNames = {"Elastic", "Clamped"};
// How far a finger may pull the list past an end before the pull stops moving it.
constexpr float kEndTolerance = 30.0f;
// Below this movement a frame (layout units) a gliding list stands still, rather than creeping on for ever.
constexpr float kRestSpeed = 0.05f;

// Keeps a step scaled by frame time from passing its target: a frame of 0.5 s at a rate of 10
// would give 5 and is held at 1, which lands exactly on the target.
float Fraction(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

// ---- set-up ----------------------------------------------------------------------------------------------

LoopVerticalScrollView::LoopVerticalScrollView(const assets::AuthoredValues& values, const engine::FrameTime& time)
    : time_(&time) {
    uikit::RejectUnknownValues(values, {"template", "view", "content", "itemCount", "deceleration", "elasticity",
                                        "movementType", "maxDragValue"});
    templatePath_ = values.String("template", "");
    viewPath_ = values.String("view", "");
    contentPath_ = values.String("content", "");
    // Clamped while still 64 bits wide, so the cast cannot wrap: -3 becomes 0 and 5000000000
    // becomes 2147483647.
    itemCount = static_cast<int32_t>(std::clamp<int64_t>(values.Int("itemCount", itemCount), 0, INT32_MAX));
    deceleration = values.Float("deceleration", deceleration);
    elasticity = values.Float("elasticity", elasticity);
    movementType = uikit::ReadChoice(values, "movementType", kMovementTypeNames, movementType);
    maxDragValue = values.Float("maxDragValue", maxDragValue);
}

// Copies the settings and the paths only. The nodes, the pool, the row indices and the render
// callback belong to one list; OnCreate finds the nodes and sets up the pool for the copy.
LoopVerticalScrollView::LoopVerticalScrollView(const LoopVerticalScrollView& other)
    : ComponentOf(other), itemCount(other.itemCount), deceleration(other.deceleration), elasticity(other.elasticity),
      movementType(other.movementType), maxDragValue(other.maxDragValue), time_(other.time_),
      templatePath_(other.templatePath_), viewPath_(other.viewPath_), contentPath_(other.contentPath_) {}

void LoopVerticalScrollView::OnCreate() {
    scene::SceneObject& self = Owner();
    // Paths are looked up from the list's own object; an empty path gives null without a search.
    const auto find = [&self](const std::string& path) { return path.empty() ? nullptr : self.Find(path); };
    template_ = find(templatePath_);
    view_ = find(viewPath_);
    content_ = find(contentPath_);
    // Only logged: set-up goes on, and filling stops at the first cell the pool cannot supply.
    if (!template_) framework::LogPrinter::Error("没有设置单元的预制体");
    pool_.Init(&self, template_.Get());

    auto* drags = self.GetComponent<uikit::DragEvents>();
    if (!drags) drags = &self.AddComponent<uikit::DragEvents>();
    // The listeners hold a reference that is checked on each event, since the drag component may
    // outlive the list.
    const scene::Ref<LoopVerticalScrollView> list(this);
    drags->OnBeginDrag().Add([list](const uikit::PointerEvent&) {
        if (LoopVerticalScrollView* scroll = list.Get()) scroll->BeginDrag();
    });
    drags->OnDrag().Add([list](const uikit::PointerEvent& event) {
        if (LoopVerticalScrollView* scroll = list.Get()) scroll->Drag(event);
    });
    drags->OnEndDrag().Add([list](const uikit::PointerEvent&) {
        if (LoopVerticalScrollView* scroll = list.Get()) scroll->EndDrag();
    });
}

void LoopVerticalScrollView::SetActive(bool b) {
    framework::ScriptBehaviourExtension::SetActiveEx(&Owner(), b);
}

uikit::RectTransform* LoopVerticalScrollView::Rect(const scene::ObjectRef& node) const {
    scene::SceneObject* found = node.Get();
    return found ? found->GetTransformAs<uikit::RectTransform>() : nullptr;
}

// Carries the world corners into the view's local space and takes the box around them, so that the
// result can be compared directly with the view's own GetRect, whatever scale lies between the
// two.
uikit::Rect LoopVerticalScrollView::BoundsInView(const uikit::RectTransform& rect,
                                                 const uikit::RectTransform& view) const {
    scene::Vec3 corners[4];
    rect.GetWorldCorners(corners);
    const scene::Affine toView = view.WorldToLocal();
    uikit::Quad quad;
    for (size_t i = 0; i < 4; ++i) {
        const scene::Vec3 p = toView.TransformPoint(corners[i]);
        quad.corners[i] = {p.x, p.y};
    }
    return quad.Bounds();
}

void LoopVerticalScrollView::RefreshCellSize() {
    const uikit::RectTransform* cell = Rect(template_);
    const scene::SceneObject* content = content_.Get();
    const auto* group = content ? content->GetComponent<uikit::VerticalLayoutGroup>() : nullptr;
    // The distance from one row to the next, such as 90 of height and 10 of spacing making 100. It
    // is taken from the template, so all rows must have the template's height.
    cellSizeWithSpacing_ = (group ? group->Spacing() : 0.0f) + (cell ? cell->Size().y : 0.0f);
}

// A positive `dy` moves the content up and so brings later rows into view.
void LoopVerticalScrollView::MoveContent(float dy) {
    if (uikit::RectTransform* content = Rect(content_)) {
        const uikit::Vec2 position = content->AnchoredPosition();
        content->SetAnchoredPosition({position.x, position.y + dy});
    }
}

void LoopVerticalScrollView::RefreshBottomTarget() {
    uikit::RectTransform* content = Rect(content_);
    const uikit::RectTransform* view = Rect(view_);
    if (!content || !view) return;
    // Cells may just have been added, and without the rebuild the content would still report its
    // former height.
    uikit::ForceRebuildLayoutImmediate(content->Owner());
    // The position at which the last row meets the bottom of the view: a content 500 high in a
    // view of 350 has to stand at 150.
    contentAnchorBottomTarget_ = {0.0f, content->Size().y - view->Size().y};
}

// ---- rows ------------------------------------------------------------------------------------------------

void LoopVerticalScrollView::RefillCells() {
    RefreshCellSize();
    cellStartIndex_ = 0;
    cellEndIndex_ = 0;
    const uikit::RectTransform* view = Rect(view_);
    const float viewHeight = view ? view->Size().y : 0.0f;
    // A template without height has no rows to scroll through: every row then counts as fitting.
    canDrag_ = cellSizeWithSpacing_ > 0.0f && viewHeight / cellSizeWithSpacing_ < static_cast<float>(itemCount);
    // A view of 350 with rows of 100 and 10 items gives 3.5, less than 10, so the list can be
    // dragged and gets 4 cells. With 3 items everything fits, dragging is off and all 3 get a
    // cell. The rounded-up count cannot exceed `itemCount`, because the quotient is below it.
    const int32_t rows = canDrag_ ? static_cast<int32_t>(std::ceil(viewHeight / cellSizeWithSpacing_)) : itemCount;
    for (int32_t row = 0; row < rows; ++row) {
        // Stopping at the first failure keeps the rows that have cells in one unbroken range.
        if (!AddCellAtEnd()) break;
    }
}

void LoopVerticalScrollView::ClearCells() {
    if (uikit::RectTransform* content = Rect(content_)) {
        content->SetAnchoredPosition({0.0f, 0.0f});
        scene::SceneObject& cells = content->Owner();
        // Ends only because recycling takes the cell out from under the content. Going from the
        // last child leaves the places of the others unchanged.
        while (cells.ChildCount() > 0)
            pool_.Recycle(&cells.Child(cells.ChildCount() - 1));
    }
    // A fresh fill starts at rest.
    dragDelta_ = 0.0f;
}

// Does not check `itemCount`: callers must make sure that a further row exists.
bool LoopVerticalScrollView::AddCellAtEnd() {
    presentation::SceneObjectPoolMark* cell = pool_.Fetch(content_.Get());
    if (!cell) return false;
    // A fetched cell may stand anywhere among the children, while the layout and the removals rely
    // on child order being row order.
    cell->Owner().SetAsLastSibling();
    const int32_t index = cellEndIndex_++;
    if (renderCell_) renderCell_(index, cell->Owner());
    // The bottom end is known once its row has a cell, before the list can be pulled back to it.
    if (cellEndIndex_ == itemCount) RefreshBottomTarget();
    return true;
}

void LoopVerticalScrollView::AddCellAtStart() {
    presentation::SceneObjectPoolMark* cell = pool_.Fetch(content_.Get());
    if (!cell) return;
    cell->Owner().SetAsFirstSibling();
    // Lowered before rendering, because the start index is itself a shown row while the end index
    // is one past the last. With rows 3 to 7 shown, the start is 3 and the end 8: a row added in
    // front is 2, one added behind is 8. Callers check that the start is above 0.
    --cellStartIndex_;
    if (renderCell_) renderCell_(cellStartIndex_, cell->Owner());
}

void LoopVerticalScrollView::RemoveCellFromStart() {
    scene::SceneObject* content = content_.Get();
    // Without a child the index stays as it is, so the range keeps matching the cells.
    if (!content || content->ChildCount() == 0) return;
    pool_.Recycle(&content->Child(0));
    ++cellStartIndex_;
}

void LoopVerticalScrollView::RemoveCellFromEnd() {
    scene::SceneObject* content = content_.Get();
    if (!content || content->ChildCount() == 0) return;
    pool_.Recycle(&content->Child(content->ChildCount() - 1));
    --cellEndIndex_;
}

// ---- the frame -------------------------------------------------------------------------------------------

void LoopVerticalScrollView::OnUpdate() {
    if (!canDrag_) return;
    // Stored before the movement type is looked at, because OnLateUpdate slows the glide with it
    // in either mode. Unscaled time keeps the list moving while the game's time is slowed or
    // stopped.
    deltaTime_ = time_->UnscaledDeltaTime();
    uikit::RectTransform* content = Rect(content_);
    if (movementType != MovementType::Elastic || !content) return;
    // The share of the remaining distance covered in this frame: at 0.02 s and an elasticity of 10
    // it is 0.2, so a list 50 units off its end stands 40 off afterwards.
    const float pull = Fraction(deltaTime_ * elasticity);
    const auto end = [&](bool reached, uikit::Vec2 target, bool pastEnd) {
        if (!reached) return;
        // With no finger down the list eases to the end and loses its glide, which would otherwise
        // work against the pull.
        if (!isDragging_) {
            const uikit::Vec2 position = content->AnchoredPosition();
            content->SetAnchoredPosition(position + (target - position) * pull);
            dragDelta_ = 0.0f;
        } else if (pastEnd) {
            dragDelta_ = 0.0f;
        }
    };
    // A finger held past an end may still move the list back towards its rows; only a pull further out stops.
    const float y = content->AnchoredPosition().y;
    // With a top target of 0 and the content at -30, a delta of -5 is dropped while one of +5
    // still moves the list back.
    end(cellStartIndex_ == 0, contentAnchorTopTarget_,
        dragDelta_ < 0.0f && y <= contentAnchorTopTarget_.y - kEndTolerance);
    end(cellEndIndex_ >= itemCount, contentAnchorBottomTarget_,
        dragDelta_ > 0.0f && y >= contentAnchorBottomTarget_.y + kEndTolerance);
}

void LoopVerticalScrollView::OnLateUpdate() {
    if (dragDelta_ == 0.0f) return;
    const uikit::RectTransform* content = Rect(content_);
    const uikit::RectTransform* view = Rect(view_);
    if (!content || !view) return;
    // Kept apart because `dragDelta_` is slowed, and may become 0, before the direction is tested
    // below.
    const float moved = dragDelta_;
    MoveContent(moved);
    // Takes off a share of the speed each frame: a deceleration of 5 at 0.02 s turns 20 into 18.
    // This also applies under a resting finger, so an old delta fades when no new drag event
    // comes.
    dragDelta_ += (0.0f - dragDelta_) * Fraction(deceleration * deltaTime_);
    if (!isDragging_ && std::fabs(dragDelta_) < kRestSpeed) dragDelta_ = 0.0f;
    // Where the content stands after this frame's move decides what is recycled, so that no edge of the
    // view shows a gap for a frame.
    const uikit::Rect contentBounds = BoundsInView(*content, *view);
    const uikit::Rect viewBounds = view->GetRect();

    const float cell = cellSizeWithSpacing_;
    if (moved > 0.0f) {
        // The last row already has a cell, so nothing is recycled; only the end to ease back to is
        // measured again.
        if (cellEndIndex_ >= itemCount) {
            RefreshBottomTarget();
            return;
        }
        // The first row is now wholly above the view. With rows of 100 and the content's top 110
        // above the view's, the row goes and the content is set back by 100, leaving 10.
        if (contentBounds.YMax() > viewBounds.YMax() + cell) {
            RemoveCellFromStart();
            // The remaining rows close up by one place when the first goes; this shift keeps them
            // where the player sees them.
            MoveContent(-cell);
            AddCellAtEnd();
        }
        // Fills a gap at the bottom. The index is tested again because the step above may just
        // have used the last row. The bounds are those from before that step.
        if (contentBounds.y > viewBounds.y && cellEndIndex_ < itemCount) AddCellAtEnd();
    } else if (cellStartIndex_ > 0) {
        // A row removed at the end does not displace those before it, so no shift follows, unlike
        // at the start.
        if (contentBounds.y < viewBounds.y - cell) RemoveCellFromEnd();
        if (contentBounds.YMax() < viewBounds.YMax() && cellStartIndex_ > 0) {
            AddCellAtStart();
            // The new first row pushes the others down by one place, and this takes that back.
            MoveContent(cell);
        }
    }
}

// ---- the pointer -----------------------------------------------------------------------------------------

void LoopVerticalScrollView::BeginDrag() {
    if (!canDrag_) return;
    // Touching a gliding list stops it at once.
    dragDelta_ = 0.0f;
    isDragging_ = true;
}

void LoopVerticalScrollView::Drag(const uikit::PointerEvent& event) {
    if (!canDrag_) return;
    // Replaces the former delta rather than adding to it. The limit bounds how far one frame can
    // move the content, which matters because each edge test in OnLateUpdate handles a single row
    // per frame.
    dragDelta_ = std::min(std::max(event.delta.y, -maxDragValue), maxDragValue);
}

void LoopVerticalScrollView::EndDrag() {
    if (!canDrag_) return;
    // `dragDelta_` is left as it is: the last movement of the finger becomes the glide, which
    // OnLateUpdate slows to a stop.
    isDragging_ = false;
}

} // namespace ui
