#pragma once

// The transform of every UI node: a rectangle placed in its parent's rectangle by anchors, a pivot, a
// size and an anchored position.
//   anchors     two points of the parent's rectangle, as fractions of it (0,0 bottom-left, 1,1 top-right);
//               equal anchors pin the node to a point, apart ones stretch it with the parent
//   pivot       the point of the node's own rectangle that its position is, as a fraction of it
//   sizeDelta   the size beyond the span of the anchors (the size itself when the anchors meet)
//   anchoredPosition   the pivot's offset from the anchors' reference point
// The local position is kept in step: a parent that is resized, or a new parent, moves and resizes the
// node as its anchors say, while writing the local or world position moves the anchored position with
// it. Under a parent without a rectangle, the size is the size delta and the anchored position the local
// position.
//
// Sections: anchoring - rectangle and corners - layout helpers.

#include <memory>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Geometry.h"

namespace uikit {

class RectTransform : public scene::TransformOf<RectTransform> {
public:
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    /// Reads "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" (arrays of two numbers),
    /// "z", "rotation" (Euler degrees) and "scale"; throws assets::ContentError for a value it does not
    /// know or of the wrong kind.
    explicit RectTransform(const assets::AuthoredValues& values);
    RectTransform(const RectTransform&) = default;

    // Anchoring
    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax_; }
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta_; }
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchors(Vec2 min, Vec2 max) { Place(min, max, pivot_, sizeDelta_, AnchoredPosition()); }
    /// Keeps the anchored position, so the rectangle moves around its new pivot.
    void SetPivot(Vec2 pivot) { Place(anchorMin_, anchorMax_, pivot, sizeDelta_, AnchoredPosition()); }
    void SetSizeDelta(Vec2 size) { Place(anchorMin_, anchorMax_, pivot_, size, AnchoredPosition()); }
    void SetAnchoredPosition(Vec2 position) { Place(anchorMin_, anchorMax_, pivot_, sizeDelta_, position); }

    // Rectangle and corners
    /// The node's rectangle in its own local space (the pivot at the origin).
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vec2 Size() const { return size_; }
    /// Bottom-left, top-left, top-right, bottom-right, in local space (z 0).
    void GetLocalCorners(scene::Vec3 corners[4]) const;
    /// The same corners in world space.
    void GetWorldCorners(scene::Vec3 corners[4]) const;
    /// The parent's rect transform, or null under a parent without a rectangle (or none).
    [[nodiscard]] const RectTransform* ParentRect() const;

    // Layout helpers
    /// Makes the size along an axis (0 x, 1 y) `size`, whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Pins the node to one edge of its parent: `inset` from that edge and `size` long along its axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

protected:
    void OnParentChanged() override { Reanchor(); }

private:
    /// Sets every anchoring value at once and places the node in its parent's rectangle.
    void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);
    /// Places the node again in its parent's rectangle, keeping its anchored position.
    void Reanchor() { Place(anchorMin_, anchorMax_, pivot_, sizeDelta_, AnchoredPosition()); }

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // Derived from the parent at the last placement: the point of the parent's rectangle the anchored
    // position is measured from, and the node's size.
    Vec2 reference_;
    Vec2 size_{100.0f, 100.0f};
};

} // namespace uikit
