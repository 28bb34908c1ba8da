/*
 * Resolves a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position against the parent rectangle. The setters work out new inputs and hand them to Place,
 * which stores the results and has the children re-anchored when the size or pivot changed. The
 * local position is the stored truth: the anchored position is derived from it by subtracting the
 * reference point Place computed last.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"

namespace uikit {

RectTransform::RectTransform(const assets::AuthoredValues& values) {
    RejectUnknownValues(
        values, {"type", "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "z", "rotation", "scale"});
    anchorMin_ = ReadVec2(values, "anchorMin", anchorMin_);
    anchorMax_ = ReadVec2(values, "anchorMax", anchorMax_);
    pivot_ = ReadVec2(values, "pivot", pivot_);
    sizeDelta_ = ReadVec2(values, "sizeDelta", sizeDelta_);
    // The parent's size is not counted here; stretched anchors take effect in Place.
    size_ = sizeDelta_;
    const Vec2 anchored = ReadVec2(values, "anchoredPosition", {});
    SetLocalPosition({anchored.x, anchored.y, values.Float("z", 0.0f)});
    SetLocalRotation(scene::Quat::FromEulerDegrees(values.Vector("rotation", {})));
    SetLocalScale(values.Vector("scale", {1, 1, 1}));
}

Vec2 RectTransform::AnchoredPosition() const {
    const scene::Vec3 local = LocalPosition();
    return {local.x - reference_.x, local.y - reference_.y};
}

const RectTransform* RectTransform::ParentRect() const {
    if (!HasOwner()) return nullptr;
    const scene::SceneObject* parent = Owner().Parent();
    return parent ? parent->GetTransformAs<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
    // The pivot is the local origin: a width of 200 with pivot 0.25 spans x from -50 to 150.
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::GetLocalCorners(scene::Vec3 corners[4]) const {
    const Rect r = GetRect();
    corners[0] = {r.x, r.y, 0.0f};
    corners[1] = {r.x, r.YMax(), 0.0f};
    corners[2] = {r.XMax(), r.YMax(), 0.0f};
    corners[3] = {r.XMax(), r.y, 0.0f};
}

void RectTransform::GetWorldCorners(scene::Vec3 corners[4]) const {
    GetLocalCorners(corners);
    const scene::Affine world = LocalToWorld();
    for (int i = 0; i < 4; ++i)
        corners[i] = world.TransformPoint(corners[i]);
}

void RectTransform::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition) {
    const Vec2 oldSize = size_;
    const Vec2 oldPivot = pivot_;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    // These values stand when there is no parent rectangle: the anchors then have no effect.
    reference_ = {};
    size_ = sizeDelta;
    if (const RectTransform* parent = ParentRect()) {
        const Rect area = parent->GetRect();
        for (int axis = 0; axis < 2; ++axis) {
            const float span = anchorMax[axis] - anchorMin[axis];
            const float start = axis == 0 ? area.x : area.y;
            const float length = axis == 0 ? area.width : area.height;
            // For a parent 200 wide with x from -100, anchors 0 and 0.5, pivot 0.5 and size delta
            // -20, the size is 100 - 20 = 80 and the reference is -100 + 200 * 0.25 = -50.
            size_[axis] = length * span + sizeDelta[axis];
            reference_[axis] = start + length * (anchorMin[axis] + span * pivot[axis]);
        }
    }
    const scene::Vec3 local = LocalPosition();
    // Depth is not anchored, so z is carried over.
    SetLocalPosition({reference_.x + anchoredPosition.x, reference_.y + anchoredPosition.y, local.z});

    // The children are anchored in this rectangle, which moves in local space only with its size or pivot.
    if (!HasOwner() || (size_ == oldSize && pivot_ == oldPivot)) return;
    const scene::SceneObject& owner = Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        if (RectTransform* child = owner.Child(i).GetTransformAs<RectTransform>()) child->Reanchor();
    }
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentLength = parent ? parent->size_[axis] : 0.0f;
    Vec2 sizeDelta = sizeDelta_;
    // Inverts the size formula in Place: for 80 in a parent of 200 with an anchor span of 0.5, the
    // delta is 80 - 100 = -20.
    sizeDelta[axis] = size - parentLength * (anchorMax_[axis] - anchorMin_[axis]);
    Place(anchorMin_, anchorMax_, pivot_, sizeDelta, AnchoredPosition());
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Vec2 anchorMin = anchorMin_;
    Vec2 anchorMax = anchorMax_;
    Vec2 sizeDelta = sizeDelta_;
    Vec2 anchored = AnchoredPosition();
    // With both anchors on one edge the span is zero, so the size delta is the size itself.
    anchorMin[axis] = anchorMax[axis] = fromEnd ? 1.0f : 0.0f;
    sizeDelta[axis] = size;
    // The offset runs from the edge to the pivot: inset 10, size 40 and pivot 0.5 give 30 from the
    // left or bottom, -30 from the right or top.
    anchored[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Place(anchorMin, anchorMax, pivot_, sizeDelta, anchored);
}

} // namespace uikit
