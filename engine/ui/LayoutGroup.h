#pragma once

// Layout groups place the active children of their node (inactive ones are skipped) inside the node's
// rectangle less its padding, from the top-left, and compute the size the children need (the preferred
// size: the children, their spacing and the padding). With "fitWidth" or "fitHeight" the group's own
// rectangle takes that size, which is how a scroll list's content gets its height. With
// "childControlWidth" or "childControlHeight" a vertical or horizontal group gives each child its preferred
// size along that axis, so that a label or an icon sizes its cell: a text's size on one line, an image's sprite size, a
// nested group's preferred size; any other child keeps its own.
//   VerticalLayoutGroup / HorizontalLayoutGroup   children one after another with `spacing` between,
//       each keeping its size (a nested group that fits itself counts with its preferred size); the block
//       of children, and each child across the main axis, sit where `childAlignment` says.
//   GridLayoutGroup   children in cells of `cellSize` with `spacing`, filled along `startAxis` from
//       `startCorner`; the cells per row or column come from the width (Flexible) or the constraint.
// Children are pinned to the group's top-left corner (their anchors are moved there), as the group
// drives their position. Groups are laid out once a frame by the UI system, and only when what they lay
// out changed (a child added, removed, shown, hidden or resized, the group resized or re-set): a child's
// position changed by other code (a tween) stays until then. RebuildLayout lays out a subtree at once.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RichText.h"

namespace uikit {

class RectTransform;
struct LayoutScratch;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    friend constexpr bool operator==(const Padding&, const Padding&) = default;
};

class LayoutGroup : public scene::Behaviour {
public:
    [[nodiscard]] const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) {
        padding_ = padding;
        Changed();
    }
    [[nodiscard]] TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) {
        childAlignment_ = alignment;
        Changed();
    }
    /// Whether the group's own width and height take its preferred size.
    void SetFit(bool width, bool height) {
        fit_[0] = width;
        fit_[1] = height;
        Changed();
    }
    /// Whether the children's widths and heights are their preferred sizes.
    void SetChildControl(bool width, bool height) {
        controlChild_[0] = width;
        controlChild_[1] = height;
        Changed();
    }

    /// The size the children need, as of the last layout.
    [[nodiscard]] Vec2 PreferredSize() const { return preferred_; }

protected:
    explicit LayoutGroup(scene::ComponentType type) : Behaviour(type) {}
    LayoutGroup(const LayoutGroup& other);
    /// Reads "padding" ([left, right, top, bottom]), "childAlignment", "fitWidth", "fitHeight",
    /// "childControlWidth" and "childControlHeight".
    void ReadGroupValues(const assets::AuthoredValues& values);
    void Changed() { ++version_; }

    void OnEnable() override;
    void OnDisable() override;

    /// The preferred size from the children's layout sizes.
    [[nodiscard]] virtual Vec2 ComputePreferred() const = 0;
    /// Places the children in the group's rectangle.
    virtual void Arrange() = 0;
    /// The size a child counts for: its present size, or the preferred size of a nested group along the
    /// axes that group fits itself to, or its preferred size along the axes the group controls.
    [[nodiscard]] Vec2 ChildLayoutSize(const RectTransform& child) const;
    /// The room inside the padding, and where a block of `size` starts along an axis (from the left or
    /// the top) to sit as the alignment says.
    [[nodiscard]] Vec2 InnerSize() const;
    [[nodiscard]] float StartOffset(int axis, float size) const;
    /// Pins a child `position` from the group's left (axis 0) or top (axis 1) edge, `size` long.
    static void PlaceChild(RectTransform& child, int axis, float position, float size);
    template <class Visit> void ForEachChild(Visit&& visit) const;

private:
    friend void RebuildLayouts(std::span<LayoutGroup* const> groups, bool force, LayoutScratch& scratch);
    [[nodiscard]] uint64_t InputHash() const;

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool fit_[2] = {false, false};
    bool controlChild_[2] = {false, false};
    Vec2 preferred_;
    uint32_t version_ = 0;
    uint64_t arrangedHash_ = 0; // the inputs of the last arrangement; 0 for none yet
};

class LinearLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        spacing_ = spacing;
        Changed();
    }

protected:
    explicit LinearLayoutGroup(scene::ComponentType type) : LayoutGroup(type) {}
    LinearLayoutGroup(const LinearLayoutGroup&) = default;
    /// Reads the group's values and "spacing".
    void ReadLinearValues(const assets::AuthoredValues& values);

    [[nodiscard]] Vec2 ComputePreferred() const override;
    void Arrange() override;
    /// The axis the children follow one another on: 0 x, 1 y.
    [[nodiscard]] virtual int MainAxis() const = 0;

private:
    float spacing_ = 0.0f;
};

class VerticalLayoutGroup : public scene::ComponentOf<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() = default;
    explicit VerticalLayoutGroup(const assets::AuthoredValues& values) { ReadLinearValues(values); }

protected:
    [[nodiscard]] int MainAxis() const override { return 1; }
};

class HorizontalLayoutGroup : public scene::ComponentOf<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() = default;
    explicit HorizontalLayoutGroup(const assets::AuthoredValues& values) { ReadLinearValues(values); }

protected:
    [[nodiscard]] int MainAxis() const override { return 0; }
};

enum class GridCorner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis : uint8_t { Horizontal, Vertical };
enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
inline constexpr std::array<std::string_view, 4> kGridCornerNames = {"UpperLeft", "UpperRight", "LowerLeft",
                                                                     "LowerRight"};
inline constexpr std::array<std::string_view, 2> kGridAxisNames = {"Horizontal", "Vertical"};
inline constexpr std::array<std::string_view, 3> kGridConstraintNames = {"Flexible", "FixedColumnCount",
                                                                         "FixedRowCount"};

class GridLayoutGroup : public scene::ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    GridLayoutGroup() = default;
    /// Reads the group's values and "cellSize", "spacing" (arrays of two numbers), "startCorner",
    /// "startAxis", "constraint" and "constraintCount".
    explicit GridLayoutGroup(const assets::AuthoredValues& values);

    [[nodiscard]] Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) {
        cellSize_ = size;
        Changed();
    }
    [[nodiscard]] Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) {
        spacing_ = spacing;
        Changed();
    }
    void SetStart(GridCorner corner, GridAxis axis) {
        startCorner_ = corner;
        startAxis_ = axis;
        Changed();
    }
    /// `count` is at least 1.
    void SetConstraint(GridConstraint constraint, int count);

protected:
    [[nodiscard]] Vec2 ComputePreferred() const override;
    void Arrange() override;

private:
    /// Cells per row and per column for `count` children.
    void CellCounts(int count, int& columns, int& rows) const;
    [[nodiscard]] int ChildCount() const;

    Vec2 cellSize_{100.0f, 100.0f};
    Vec2 spacing_;
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

/// The room a layout pass works in, kept by a caller that lays out every frame so that it allocates nothing.
struct LayoutScratch {
    struct Entry {
        size_t depth;
        size_t given;
        LayoutGroup* group;
    };
    std::vector<Entry> entries;
};

/// Lays out `groups`: each one's preferred size, children first, then each one's arrangement, parents
/// first. With `force` every group is arranged again, changed or not.
void RebuildLayouts(std::span<LayoutGroup* const> groups, bool force, LayoutScratch& scratch);
void RebuildLayouts(std::span<LayoutGroup* const> groups, bool force);
/// Lays out the enabled groups on `root` and below it that changed.
void RebuildLayout(scene::SceneObject& root);
/// Lays out every enabled group on `root` and below it, changed or not.
void ForceRebuildLayoutImmediate(scene::SceneObject& root);

} // namespace uikit
