/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel and set positions.
 * Each path calls UpdateBounds before it moves anything, to measure view and content in the
 * viewport's local space; dragging, the wheel and Step then ask CalculateOffset how far a move
 * would leave a gap. The pointer methods keep the drag state and place the content, while Step,
 * called with the time passed, glides, springs back and learns the drag's speed from the move
 * between two steps.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectConversions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uikit {
namespace {

// How far content pulled `overStretching` past an end shows, in a view `viewSize` long.
float RubberDelta(float overStretching, float viewSize) {
    // Grows ever slower and stays below the view's length: 100 past the end of a view of 200 shows
    // as about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below from a zero time. `velocity` is read and written, so the
    // caller has to hand it back at the next step.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// An empty path means the owner itself. The path is searched only while the cache gives no object,
// so a node that was not found is looked for again at the next call.
scene::SceneObject* Resolve(scene::SceneObject& owner, const std::string& path, scene::ObjectRef& cache) {
    if (scene::SceneObject* found = cache.Get()) return found;
    scene::SceneObject* found = path.empty() ? &owner : owner.Find(path);
    cache = found;
    return found;
}

} // namespace

ScrollRect::ScrollRect(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"content", "viewport", "horizontal", "vertical", "movementType", "elasticity",
                                 "inertia", "decelerationRate", "scrollSensitivity"});
    contentPath_ = values.String("content", "");
    viewportPath_ = values.String("viewport", "");
    horizontal_ = values.Bool("horizontal", horizontal_);
    vertical_ = values.Bool("vertical", vertical_);
    movementType_ = ReadChoice(values, "movementType", kMovementTypeNames, movementType_);
    elasticity_ = values.Float("elasticity", elasticity_);
    inertia_ = values.Bool("inertia", inertia_);
    decelerationRate_ = values.Float("decelerationRate", decelerationRate_);
    scrollSensitivity_ = values.Float("scrollSensitivity", scrollSensitivity_);
}

// Copies the settings alone: the cached nodes, the drag and the speed stay with the original. The
// copy finds its nodes by path from its own owner, so content given through SetContent does not
// carry over.
ScrollRect::ScrollRect(const ScrollRect& other)
    : ComponentOf(other), contentPath_(other.contentPath_), viewportPath_(other.viewportPath_),
      horizontal_(other.horizontal_), vertical_(other.vertical_), movementType_(other.movementType_),
      elasticity_(other.elasticity_), inertia_(other.inertia_), decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_) {}

RectTransform* ScrollRect::Content() const {
    // Without this test an empty path would resolve to the ScrollRect's own node, as it does for
    // the viewport.
    if (contentPath_.empty() && !content_) return nullptr;
    scene::SceneObject* node = Resolve(Owner(), contentPath_, content_);
    return node ? node->GetTransformAs<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    scene::SceneObject* node = Resolve(Owner(), viewportPath_, viewport_);
    return node ? node->GetTransformAs<RectTransform>() : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content ? &content->Owner() : nullptr;
    // With the path kept, Content would find the authored node again after SetContent(nullptr).
    contentPath_.clear();
}

void ScrollRect::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Track(*this);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Untrack(*this);
}

// False when either node is absent. After true, Content() is not null, and the callers dereference
// it on that ground.
bool ScrollRect::UpdateBounds() {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return false;
    const Rect viewRect = viewport->GetRect();
    view_ = {{viewRect.x, viewRect.y}, {viewRect.XMax(), viewRect.YMax()}};

    scene::Vec3 corners[4];
    content->GetWorldCorners(corners);
    const scene::Affine toView = viewport->WorldToLocal();
    Bounds bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const scene::Vec3& corner : corners) {
        const scene::Vec3 p = toView.TransformPoint(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const Vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view_.Size()[axis] - bounds.Size()[axis];
        if (excess <= 0.0f) continue;
        // Grows away from the pivot: in a view from 0 to 200, content from 100 to 200 with its
        // pivot at 1 gets the centre 150 - 100 * 0.5 = 100 and spans 0 to 200.
        const float centre = (bounds.min[axis] + bounds.max[axis]) * 0.5f - excess * (pivot[axis] - 0.5f);
        bounds.min[axis] = centre - view_.Size()[axis] * 0.5f;
        bounds.max[axis] = centre + view_.Size()[axis] * 0.5f;
    }
    contentBounds_ = bounds;
    return true;
}

// The correction to add after moving the content by `delta`, so that no gap opens at an end. In a
// view from 0 to 200, content that would span -250 to 150 leaves 50 free at the high end and gets
// +50. Gaps up to 0.001 count as none.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float low = view_.min[axis] - (contentBounds_.min[axis] + delta[axis]);
        const float high = view_.max[axis] - (contentBounds_.max[axis] + delta[axis]);
        // Vertically the top end wins, horizontally the left one: the start of the content shows first.
        if (axis == 1) {
            if (high > 0.001f) {
                offset[axis] = high;
            } else if (low < -0.001f) {
                offset[axis] = low;
            }
        } else if (low < -0.001f) {
            offset[axis] = low;
        } else if (high > 0.001f) {
            offset[axis] = high;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vec2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (!(position == current)) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::PointerInViewport(const PointerEvent& event, Vec2& local) const {
    const RectTransform* viewport = Viewport();
    return viewport && ScreenPointToLocalPointInRectangle(*viewport, event.position, event.camera, local);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent& /*event*/) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsLive() || !UpdateBounds()) return;
    Vec2 local;
    if (!PointerInViewport(event, local)) return;
    pointerStart_ = local;
    contentStart_ = Content()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !IsLive() || !UpdateBounds()) return;
    Vec2 local;
    if (!PointerInViewport(event, local)) return;
    // Measured from the start of the drag, not from the last event, so the rubber effect does not
    // build on itself.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset has put the content back at its end; this lets part of the pull show again.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view_.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(Vec2 wheel) {
    if (!IsLive() || !UpdateBounds()) return;
    // Content moving up (or right) shows what comes later (or earlier).
    Vec2 move{-wheel.x, -wheel.y};
    if (vertical_ && !horizontal_) {
        if (std::fabs(wheel.x) > std::fabs(wheel.y)) move.y = wheel.x;
        move.x = 0.0f;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(wheel.y) > std::fabs(wheel.x)) move.x = wheel.y;
        move.y = 0.0f;
    }
    const RectTransform& content = *Content();
    Vec2 position = content.AnchoredPosition() + move * scrollSensitivity_;
    // Elastic content may pass its end here; Step brings it back.
    if (movementType_ == MovementType::Clamped)
        position = position + CalculateOffset(position - content.AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::Step(float deltaTime) {
    if (!UpdateBounds()) return;
    RectTransform& content = *Content();
    if (deltaTime > 0.0f) {
        const Vec2 offset = CalculateOffset({});
        if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
            Vec2 position = content.AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    position[axis] =
                        SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, deltaTime);
                    velocity_[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (inertia_) {
                    // The power makes the slowing independent of the step length: a rate of 0.25
                    // halves the speed in half a second, in one step or in many.
                    velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                    if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                const Vec2 clamp = CalculateOffset(position - content.AnchoredPosition());
                position = position + clamp;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            const Vec2 speed = (content.AnchoredPosition() - previousPosition_) * (1.0f / deltaTime);
            // Blends the measured speed in, so one jerky step does not set the glide: a step of
            // 0.02 takes a fifth of the difference, one of 0.1 or more all of it.
            const float t = std::min(1.0f, deltaTime * 10.0f);
            velocity_ = velocity_ + (speed - velocity_) * t;
        }
    }
    // Stored last and for a zero step too, so the next speed covers a single step.
    previousPosition_ = content.AnchoredPosition();
}

float ScrollRect::NormalizedPosition(int axis) {
    if (RectTransform* content = Content()) RebuildLayout(content->Owner());
    if (!UpdateBounds()) return 0.0f;
    const float hidden = contentBounds_.Size()[axis] - view_.Size()[axis];
    if (hidden <= 0.0f) return view_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    // 0 is the left or bottom end, 1 the right or top: content from -150 to 350 in a view from 0
    // to 200 hides 300 and gives 150 / 300 = 0.5.
    return (view_.min[axis] - contentBounds_.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    RectTransform* content = Content();
    if (!content || std::isnan(position)) return;
    RebuildLayout(content->Owner());
    if (!UpdateBounds()) return;
    const float hidden = contentBounds_.Size()[axis] - view_.Size()[axis];
    const float contentMin = view_.min[axis] - position * hidden;
    Vec2 anchored = content->AnchoredPosition();
    const float target = anchored[axis] + contentMin - contentBounds_.min[axis];
    if (std::fabs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        // Written directly, so it also moves an axis that is switched off for scrolling.
        content->SetAnchoredPosition(anchored);
        // A glide left running would carry the content away from the place just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

} // namespace uikit
